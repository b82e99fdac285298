#include "ui/PictureLoadTask.h"

#include "ui/LoadBoardSquare.h"

#include <QtConcurrent>

namespace tavolux {

PictureLoadTask::PictureLoadTask(QObject* parent)
    : QObject(parent), Watcher(new QFutureWatcher<Outcome>(this))
{
    connect(Watcher, &QFutureWatcher<Outcome>::finished, this, &PictureLoadTask::End);
}

PictureLoadTask::~PictureLoadTask()
{
    Watcher->waitForFinished();
}

void PictureLoadTask::Start(const QString& fileName, int side, const QImage& earlier)
{
    Q_ASSERT(!Running());
    Cursor.emplace();
    // The worker is the boundary of the load: whatever stops it is carried whole to the window's
    // thread. Let through, an exception would reach the window as Qt's wrapper, whose only text
    // is "std::exception", instead of the reason that the player is to read.
    Watcher->setFuture(QtConcurrent::run([fileName, side, earlier] {
        try {
            return Outcome{LoadBoardSquare(fileName, side, earlier), nullptr};
        } catch (...) {
            return Outcome{QImage(), std::current_exception()};
        }
    }));
}

QImage PictureLoadTask::Square() const
{
    const Outcome outcome = Watcher->result();
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    return outcome.square;
}

void PictureLoadTask::End()
{
    Cursor.reset();
    emit Finished();
}

} // namespace tavolux
