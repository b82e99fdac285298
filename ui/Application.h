#pragma once

#include <QApplication>

#include <exception>

namespace tavolux {

// The application object. It carries the title "Tavolux" and shows the player every error that
// ends a command: the handler that started the work catches the error and hands it to
// ShowException, and the program goes on with the next event.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // The error's message in a box titled with the application's name; returns when the player
    // has closed it.
    static void ShowException(const std::exception& error);

    // The last resort for an exception that a handler failed to catch.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    static void ShowMessage(const QString& message);
};

} // namespace tavolux
