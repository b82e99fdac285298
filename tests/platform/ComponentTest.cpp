#include "platform/Component.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace tavolux;

namespace {

using Log = std::vector<std::string>;

class LoggingComponent : public TComponent
{
public:
    LoggingComponent(Log& log, QObject* owner = nullptr) : TComponent(owner), FLog(log) {}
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
        Removed.push_back(component == Expected);
        FLog.push_back(operation == TOperation::opRemove ? "removal notice" : "insert notice");
    }

    const TComponent* Expected = nullptr;
    // Whether each notice named the expected component, which is gone when a test reads this.
    std::vector<bool> Removed;

private:
    Log& FLog;
};

} // namespace

TEST(Component, RemovalNoticeFollowsTheDestructorBodyAndComesOnce)
{
    Log log;
    LoggingReceiver receiver(log);
    auto component = std::make_unique<LoggingComponent>(log);
    receiver.Expected = component.get();
    component->FreeNotification(receiver);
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
    {
        LoggingReceiver goesFirst(log);
        component->FreeNotification(goesFirst);
    }

    component.reset();

    EXPECT_EQ(log, Log{"destructor body"});
}
