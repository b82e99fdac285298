/*
 * Destroys components and checks which receivers hear of it, how often and at what moment.
 * Components and receivers write to one log that they hold by reference, so the order of events
 * can be compared as a list. The log is declared first in each test because it has to outlive
 * them.
 */
#include "platform/Component.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace tavolux;

namespace {

using Log = std::vector<std::string>;

class LoggingComponent : public TComponent
{
public:
    LoggingComponent(Log& log, QObject* owner = nullptr) : TComponent(owner), FLog(log) {}
    // A derived destructor's body runs before the base destructor, so this entry marks the moment
    // before TComponent's own teardown.
    ~LoggingComponent() override { FLog.push_back("destructor body"); }

private:
    Log& FLog;
};

class LoggingReceiver : public TNotificationReceiver
{
public:
    explicit LoggingReceiver(Log& log) : FLog(log) {}
    ~LoggingReceiver() override = default;

    void Notification(TComponent* component, TOperation operation) override
    {
        TNotificationReceiver::Notification(component, operation);
        // The notice comes after the derived destructor has run, so the pointer is compared and
        // not followed.
        Removed.push_back(component == Expected);
        FLog.push_back(operation == TOperation::opRemove ? "removal notice" : "insert notice");
    }

    const TComponent* Expected = nullptr;
    // Whether each notice named the expected component, which is gone when a test reads this.
    std::vector<bool> Removed;

private:
    Log& FLog;
};

class CountingReceiver : public TNotificationReceiver
{
public:
    void Notification(TComponent* component, TOperation operation) override
    {
        TNotificationReceiver::Notification(component, operation);
        ++Notices;
    }

    int Notices = 0;
};

} // namespace

TEST(Component, RemovalNoticeFollowsTheDestructorBodyAndComesOnce)
{
    Log log;
    LoggingReceiver receiver(log);
    auto component = std::make_unique<LoggingComponent>(log);
    receiver.Expected = component.get();
    component->FreeNotification(receiver);
    // Asking twice must still give a single notice.
    component->FreeNotification(receiver);

    component.reset();

    EXPECT_EQ(log, (Log{"destructor body", "removal notice"}));
    EXPECT_EQ(receiver.Removed, std::vector<bool>{true});
}

TEST(Component, OwnerDestroysItsComponentsAndTheirNoticesGoOut)
{
    Log log;
    LoggingReceiver receiver(log);
    auto owner = std::make_unique<QObject>();
    // The owner deletes this component as its QObject child, so the test must not delete it.
    auto* component = new LoggingComponent(log, owner.get());
    EXPECT_EQ(component->Owner(), owner.get());
    component->FreeNotification(receiver);

    owner.reset();

    EXPECT_EQ(log, (Log{"destructor body", "removal notice"}));
}

TEST(Component, WithdrawnOrDeadReceiversHearNothing)
{
    Log log;
    LoggingReceiver stays(log);
    auto component = std::make_unique<LoggingComponent>(log);
    component->FreeNotification(stays);
    component->RemoveFreeNotification(stays);

    // A receiver that dies must take its request with it: a new receiver made in its place, which
    // asked for nothing, would otherwise hear the notice meant for the dead one.
    std::optional<CountingReceiver> slot(std::in_place);
    const CountingReceiver* dead = &*slot;
    component->FreeNotification(*slot);
    slot.reset();
    slot.emplace();
    // The optional builds its value in its own storage, so the new receiver has the dead one's
    // address. Without that, the check for a stale request would prove nothing.
    ASSERT_EQ(&*slot, dead);

    component.reset();

    EXPECT_EQ(log, Log{"destructor body"});
    EXPECT_EQ(slot->Notices, 0);
}
