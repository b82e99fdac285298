#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

// Waits for the next modal window, hands it to inspect and closes it with done(result), so that
// a test can drive code that shows a modal dialog and returns when the dialog closes. File
// dialogs are left to the test.
class ModalCloser : public QObject
{
public:
    ModalCloser(std::function<void(QDialog&)> inspect, int result = QDialog::Accepted);

    int Seen() const { return FSeen; }

private:
    void Poll();

    std::function<void(QDialog&)> Inspect;
    int Result;
    int FSeen = 0;
    QTimer Timer;
};
