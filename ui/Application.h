#pragma once

#include <QApplication>

namespace tavolux {

// The application object. It carries the title "Tavolux" and is the program's one error handler:
// an exception that escapes an event handler is shown to the player in a message box and the
// program goes on with the next event.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ShowException(const QString& message);
};

} // namespace tavolux
