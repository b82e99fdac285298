#pragma once

#include <vector>

namespace tavolux {

class TComponent;

enum class TOperation
{
    opInsert,
    opRemove
};

// Whatever keeps a pointer to a component and must drop it when that component goes away. It asks
// the component with TComponent::FreeNotification; the notice arrives through Notification. When
// the receiver is destroyed first, its requests are withdrawn, so no notice reaches a dead object.
class TNotificationReceiver
{
public:
    TNotificationReceiver() = default;
    TNotificationReceiver(const TNotificationReceiver&) = delete;
    TNotificationReceiver& operator=(const TNotificationReceiver&) = delete;

    // The base handler ignores every notice; receivers override it and call it first.
    virtual void Notification(TComponent* component, TOperation operation);

protected:
    virtual ~TNotificationReceiver();

private:
    friend class TComponent;
    std::vector<TComponent*> FNotifiers;
};

} // namespace tavolux
