#pragma once

#include <stdexcept>

namespace tavolux {

// The one error that loading a picture throws. Its message is shown to the player as it stands,
// so it names at most the file's own name, never a path or a library's source location.
class PictureError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavolux
