#pragma once

namespace tavolux {

// Shows the busy cursor over the whole application for as long as it lives, also when the work
// it covers ends by an exception.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace tavolux
