/*
 * Looks for an active modal dialog every 10 ms. The timer also fires inside that dialog's own
 * event loop, so it can be closed while its caller waits.
 */
#include "tests/ui/ModalCloser.h"

#include <QApplication>
#include <QFileDialog>

ModalCloser::ModalCloser(std::function<void(QDialog&)> inspect, int result)
    : Inspect(std::move(inspect)), Result(result)
{
    Timer.setInterval(10);
    connect(&Timer, &QTimer::timeout, this, &ModalCloser::Poll);
    Timer.start();
}

void ModalCloser::Poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() || qobject_cast<QFileDialog*>(dialog) != nullptr)
        return;
    ++FSeen;
    Inspect(*dialog);
    dialog->done(Result);
}
