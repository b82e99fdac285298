/*
 * Throws from inside an event handler and checks that the failure ends in a critical message box
 * with the exception's text instead of leaving sendEvent. A ModalCloser, created beforehand, reads
 * and closes the box so that sendEvent can return.
 */
#include "ui/Application.h"
#include "tests/ui/ModalCloser.h"

#include <QCoreApplication>
#include <QMessageBox>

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
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalCloser closer([&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        text = box.text();
        title = box.windowTitle();
        icon = box.icon();
    });
    FailingHandler handler;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&handler, &event);
    EXPECT_EQ(closer.Seen(), 1);
    EXPECT_EQ(text, "The file could not be read.");
    EXPECT_EQ(title, "Tavolux");
    EXPECT_EQ(icon, QMessageBox::Critical);

    // A second throw must bring a second box: the count going from 1 to 2 shows that events are
    // still delivered.
    QEvent next(QEvent::User);
    QCoreApplication::sendEvent(&handler, &next);
    EXPECT_EQ(closer.Seen(), 2);
}

} // namespace
