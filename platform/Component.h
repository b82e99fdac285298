#pragma once

#include "platform/NotificationReceiver.h"

#include <QObject>
#include <vector>

namespace tavolux {

// A non-visual component: its owner (the QObject parent) destroys it, and it sends a removal
// notice to every receiver that asked for one. The notice goes out from this base destructor, so
// it arrives after the destructor body of the derived component has run.
class TComponent : public QObject
{
    Q_OBJECT

public:
    explicit TComponent(QObject* owner = nullptr);
    ~TComponent() override;

    QObject* Owner() const { return parent(); }

    // Asking twice still gives one notice.
    void FreeNotification(TNotificationReceiver& receiver);
    void RemoveFreeNotification(TNotificationReceiver& receiver);

private:
    std::vector<TNotificationReceiver*> FFreeNotifies;
};

} // namespace tavolux
