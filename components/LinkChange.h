#pragma once

#include <QObject>
#include <functional>

namespace tavolux {

class TBitmapHolder;

// A change link: a client owns it, registers it with one holder, and hears the holder's bitmap
// changes through OnChange. A link destroyed while registered unregisters itself.
class TLinkChange
{
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    TLinkChange() = default;
    TLinkChange(const TLinkChange&) = delete;
    TLinkChange& operator=(const TLinkChange&) = delete;
    virtual ~TLinkChange();

    // Calls OnChange, if set, with the holder as the sender.
    virtual void Change();

    // Written only by the holder's AddLink and RemoveLink.
    TBitmapHolder* Holder = nullptr;
    TNotifyEvent OnChange;
};

} // namespace tavolux
