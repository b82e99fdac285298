// Times the open-picture dialog's preview as the player sees it, from the selection of a file to
// the preview painted, against QImageReader reading the same file scaled to the preview's size;
// and measures the dialog's peak memory while it previews, above the same dialog showing no
// preview. Not a test: run it (it needs no display, but make_large_picture built beside it) and
// read the figures.

#include "bench/ProcessMemory.h"
#include "ui/OpenPictureDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tavolux;

namespace {

constexpr int Runs = 7;
// Long enough for the dialog to list its folder and paint itself before a file is selected.
constexpr int SettleMs = 500;

// Stops the clock when the preview is painted with a picture in it.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QLabel& preview) : FPreview(preview) { preview.installEventFilter(this); }
    bool Painted() const { return FPainted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &FPreview && event->type() == QEvent::Paint && !FPreview.pixmap().isNull())
            FPainted = true;
        return false;
    }

private:
    QLabel& FPreview;
    bool FPainted = false;
};

struct Preview
{
    double milliseconds = -1;
    long peakKilobytes = -1;
};

// Runs the dialog, lets it settle showing no preview, selects the file and waits for its preview.
Preview RunDialog(const QString& path)
{
    Preview result;
    TOpenPictureDialog dialog;
    dialog.SetInitialDir(QFileInfo(path).path());
    QObject::connect(&dialog, &TOpenPictureDialog::Shown, [&](QFileDialog* fileDialog) {
        QTimer::singleShot(SettleMs, fileDialog, [&, fileDialog] {
            auto* preview = fileDialog->findChild<QLabel*>(QStringLiteral("preview"));
            auto* model = fileDialog->findChild<QFileSystemModel*>();
            auto* list = fileDialog->findChild<QListView*>(QStringLiteral("listView"));
            if (!preview || !model || !list || !model->index(path).isValid() ||
                !bench::ResetPeakResident()) {
                fileDialog->reject();
                return;
            }
            PaintWatch watch(*preview);
            const long before = bench::ResidentKilobytes();
            QElapsedTimer clock;
            clock.start();
            // As the player's click does: the list's current file changes.
            list->setCurrentIndex(model->index(path));
            while (!watch.Painted() && clock.elapsed() < 60'000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            if (watch.Painted()) {
                result.milliseconds = clock.nsecsElapsed() / 1e6;
                result.peakKilobytes = bench::PeakResidentKilobytes() - before;
            }
            fileDialog->reject();
        });
    });
    dialog.Execute(nullptr);
    return result;
}

double ScaledRead(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    QImageReader reader(path);
    const QSize box(PicturePreviewSide, PicturePreviewSide);
    reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
    if (reader.read().isNull())
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The memory figure comes from a process of its own (this program again, with --peak), so that
// earlier previews leave nothing behind.
void MeasurePeak(const QString& path)
{
    QProcess peak;
    peak.setProcessChannelMode(QProcess::ForwardedChannels);
    peak.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), path});
    peak.waitForFinished(-1);
}

bool MakeLarge(const QString& format, int width, int height, const QString& path)
{
    const QString tool = QCoreApplication::applicationDirPath() + "/make_large_picture";
    return QProcess::execute(tool, {format, QString::number(width), QString::number(height), path,
                                    QStringLiteral("textured"), QStringLiteral("textured")}) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--peak")) {
        const Preview preview = RunDialog(arguments[2]);
        if (preview.peakKilobytes < 0)
            return 1;
        std::printf("  %-18s dialog peak +%6.1f MB above the dialog without a preview\n",
                    qPrintable(QFileInfo(arguments[2]).fileName()), preview.peakKilobytes / 1024.0);
        return 0;
    }

    QTemporaryDir folder;
    const QString jpeg24 = folder.filePath(QStringLiteral("6000x4000.jpg"));
    const QString jpeg100 = folder.filePath(QStringLiteral("12500x8000.jpg"));
    const QString png = folder.filePath(QStringLiteral("16000x6000.png"));
    if (!MakeLarge("jpeg", 6'000, 4'000, jpeg24) || !MakeLarge("jpeg", 12'500, 8'000, jpeg100) ||
        !MakeLarge("png", 16'000, 6'000, png)) {
        std::fprintf(stderr, "cannot write the pictures (is make_large_picture built?)\n");
        return 1;
    }

    std::printf("select -> preview painted, medians of %d alternating runs\n", Runs);
    for (const QString& path : {jpeg24, jpeg100, png}) {
        std::vector<double> dialogs;
        std::vector<double> readers;
        for (int run = 0; run < Runs; ++run) {
            const double dialog = RunDialog(path).milliseconds;
            const double reader = ScaledRead(path);
            if (dialog < 0 || reader < 0) {
                std::fprintf(stderr, "no preview of %s\n", qPrintable(path));
                return 1;
            }
            dialogs.push_back(dialog);
            readers.push_back(reader);
        }
        const double dialog = Median(dialogs);
        const double reader = Median(readers);
        std::printf("  %-18s dialog %8.1f ms   QImageReader setScaledSize %8.1f ms   ratio %.2f\n",
                    qPrintable(QFileInfo(path).fileName()), dialog, reader, dialog / reader);
        std::fflush(stdout);
    }
    std::printf("one preview each in a fresh process\n");
    std::fflush(stdout);
    for (const QString& path : {jpeg24, jpeg100, png})
        MeasurePeak(path);
    return 0;
}
