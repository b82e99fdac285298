#include "platform/NotificationReceiver.h"

#include "platform/Component.h"

namespace tavolux {

void TNotificationReceiver::Notification(TComponent*, TOperation) {}

TNotificationReceiver::~TNotificationReceiver()
{
    // Withdrawing a request erases it from FNotifiers, so always take the last one.
    while (!FNotifiers.empty())
        FNotifiers.back()->RemoveFreeNotification(*this);
}

} // namespace tavolux
