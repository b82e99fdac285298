/*
 * Throws from a QObject's event handler and checks that the exception's text appears in an error
 * box while sendEvent still returns to its caller.
 */
#include "ui/Application.h"
#include "tests/ui/MessageBoxReader.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FailingHandler : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("The file could not be read.");
        return QObject::event(event);
    }
};

TEST(Application, AnEscapedExceptionIsShownAndTheProgramGoesOn)
{
    const MessageBoxReader boxes;
    FailingHandler handler;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&handler, &event);
    EXPECT_EQ(boxes.Shown(), QList<ShownMessage>{ErrorBox("The file could not be read.")});

    // The same handler throws again: the count must go from 1 to 2, so handling one exception
    // doesn't silence the next.
    QEvent next(QEvent::User);
    QCoreApplication::sendEvent(&handler, &next);
    EXPECT_EQ(boxes.Shown().size(), 2);
}

} // namespace
