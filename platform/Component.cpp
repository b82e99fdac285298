/*
 * Records each request on both sides, in FFreeNotifies and in the receiver's FNotifiers, so that
 * whichever object dies first can take itself off the other's list.
 */
#include "platform/Component.h"

#include <algorithm>

namespace tavolux {

TComponent::TComponent(QObject* owner) : QObject(owner) {}

TComponent::~TComponent()
{
    // Moved out first, so that a handler calling RemoveFreeNotification cannot change the list
    // being walked.
    const std::vector<TNotificationReceiver*> receivers = std::move(FFreeNotifies);
    FFreeNotifies.clear();
    for (TNotificationReceiver* receiver : receivers) {
        // Before the notice, so that the receiver no longer refers to this component while
        // handling it.
        std::erase(receiver->FNotifiers, this);
        receiver->Notification(this, TOperation::opRemove);
    }
}

void TComponent::FreeNotification(TNotificationReceiver& receiver)
{
    if (std::ranges::find(FFreeNotifies, &receiver) != FFreeNotifies.end())
        return;
    FFreeNotifies.push_back(&receiver);
    receiver.FNotifiers.push_back(this);
}

void TComponent::RemoveFreeNotification(TNotificationReceiver& receiver)
{
    std::erase(FFreeNotifies, &receiver);
    std::erase(receiver.FNotifiers, this);
}

} // namespace tavolux
