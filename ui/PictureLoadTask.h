#pragma once

#include "ui/BusyCursor.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QString>

#include <exception>
#include <optional>

namespace tavolux {

// Makes the board's square of a picture file (LoadBoardSquare) on a worker thread, so that the
// window goes on painting and answering the system while a large picture decodes. The busy
// cursor shows from Start until Finished. The worker works on copies alone; destroying the task
// waits for it, so that no worker outlives the window that started it.
class PictureLoadTask : public QObject
{
    Q_OBJECT

public:
    explicit PictureLoadTask(QObject* parent = nullptr);
    ~PictureLoadTask() override;

    // Starts the square of fileName for a board of side x side pixels, drawn over earlier. Not
    // while a load runs.
    void Start(const QString& fileName, int side, const QImage& earlier);
    // From Start until Finished is emitted.
    bool Running() const { return Cursor.has_value(); }
    // The square of the load that has finished; throws what stopped it, as LoadBoardSquare
    // would have thrown on the caller's own thread.
    QImage Square() const;

signals:
    void Finished();

private:
    struct Outcome
    {
        QImage square;
        std::exception_ptr error;
    };
    void End();

    QFutureWatcher<Outcome>* Watcher;
    std::optional<BusyCursor> Cursor;
};

} // namespace tavolux
