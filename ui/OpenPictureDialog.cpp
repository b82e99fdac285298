#include "ui/OpenPictureDialog.h"

#include "imaging/core/PictureFormatRegistry.h"
#include "imaging/core/PicturePreview.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QtConcurrent>

#include <algorithm>

namespace tavolux {

namespace {

// The columns of the file list's detail view, as Qt's file-system model numbers them.
constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;

} // namespace

TOpenPictureDialog::TOpenPictureDialog(QObject* parent) : QObject(parent) {}

bool TOpenPictureDialog::Execute(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setModal(true);
    if (!FInitialDir.isEmpty())
        dialog.setDirectory(FInitialDir);

    // File names are matched without regard to case, as the loader matches extensions.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList filters = PictureFormatRegistry::Instance().FileFilters();
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    UseFilter(dialog, filters.first());
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { UseFilter(dialog, filter); });

    FitDetailColumns(dialog);

    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(PicturePreviewSide, PicturePreviewSide);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    else
        dialog.layout()->addWidget(preview);
    connect(&dialog, &QFileDialog::currentChanged, preview,
            [this, preview](const QString& path) { ShowPreview(*preview, path); });

    emit Shown(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FFileName = dialog.selectedFiles().constFirst();
    FInitialDir = QFileInfo(FFileName).absolutePath();
    return true;
}

// Qt's file dialog reads a filter's patterns as a list separated by blanks, but the registry's
// filters join them with semicolons; the file list gets them one by one.
void TOpenPictureDialog::UseFilter(QFileDialog& dialog, const QString& filter)
{
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        model->setNameFilters(PictureFormatRegistry::FilterPatterns(filter));
}

// Qt sizes the detail view's columns after the name for English samples ("128.88 GB",
// "10/29/81 02:02PM"), which cuts a size in kibibytes, another language's headings and dates, and
// the wider glyphs of a Japanese or Chinese font ("13…iB"). Those columns follow their texts; the
// name's column gives up what the size needs to show beside it in the list, down to the width of
// its heading, and the player can still drag it.
void TOpenPictureDialog::FitDetailColumns(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView& header = *details->header();
    for (int column = 1; column < header.count(); ++column)
        header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The sizes come with the folder's listing; before the dialog is shown, the list has no width
    // of its own to measure against.
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model)
        return;
    connect(
        model, &QFileSystemModel::directoryLoaded, details,
        [details] {
            if (!details->isVisible())
                return;
            QHeaderView& header = *details->header();
            const QAbstractItemView& view = *details;
            const int size =
                std::max(header.sectionSizeHint(SizeColumn), view.sizeHintForColumn(SizeColumn));
            const int room = details->viewport()->width() - size;
            if (header.sectionSize(NameColumn) > room)
                header.resizeSection(NameColumn,
                                     std::max(room, header.sectionSizeHint(NameColumn)));
        },
        Qt::QueuedConnection);
}

// The preview is read on a worker thread, so that a large file does not hold up the dialog. A
// preview that arrives after the selection has moved on is dropped.
void TOpenPictureDialog::ShowPreview(QLabel& preview, const QString& path)
{
    preview.clear();
    const quint64 request = ++FPreviewRequest;
    const QSize box = preview.contentsRect().size();
    auto* watcher = new QFutureWatcher<QImage>(&preview);
    connect(watcher, &QFutureWatcher<QImage>::finished, &preview,
            [this, watcher, request, &preview, box] {
                watcher->deleteLater();
                if (request != FPreviewRequest)
                    return;
                const QImage picture = watcher->result();
                if (picture.isNull())
                    return;
                const QSize fitted = picture.size().boundedTo(box);
                preview.setPixmap(QPixmap::fromImage(
                    picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            });
    // The worker is the boundary of the preview: whatever stops it (a file that cannot be read,
    // memory that runs out), the player only selected the file and sees no preview. Choosing the
    // file gives the loader's message; an exception let through would reach the slot above as
    // Qt's wrapper, whose only text is "std::exception".
    watcher->setFuture(QtConcurrent::run(&PreviewThreads(), [path, box] {
        try {
            return DecodePreview(path, box);
        } catch (...) {
            return QImage();
        }
    }));
}

QThreadPool& TOpenPictureDialog::PreviewThreads()
{
    // Its own threads, so that previews still being read never wait behind other work; it
    // waits for them when the program ends.
    static QThreadPool threads;
    return threads;
}

} // namespace tavolux
