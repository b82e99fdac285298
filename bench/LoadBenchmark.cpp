// Times the whole Load Image command of the main window, dialog aside (decode, stretch the
// shorter side to 280, crop the centred square, cut the sixteen 70 x 70 tiles), against decoding
// the same file with the library alone; times the open dialog's preview decode against Qt's
// scaled reading; and measures the time and peak memory of single loads, large pictures and thin
// strips among them. Not a test: run it (it needs no display, but make_large_picture built
// beside it) and read the figures; --strips measures only the thin strips, a bilevel TIFF page in
// one strip and the wide netpbm files.

#include "bench/DirectDecoders.h"
#include "bench/ProcessMemory.h"
#include "imaging/core/PicturePreview.h"
#include "tests/support/MetafileWriter.h"
#include "ui/Application.h"
#include "ui/OpenPictureDialog.h"
#include "ui/Unit1.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <tiffio.h>
#include <vector>

using namespace tavolux;

namespace {

constexpr int Width = 6000;
constexpr int Height = 4000;
constexpr int Runs = 11;

// A photo-like picture: smooth gradients with fine texture, so that neither encoder has it easy.
QImage MakePicture()
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            const int texture = ((x * 7919 + y * 104729) >> 3) & 31;
            line[x] = qRgb((x * 255 / Width + texture) & 255, (y * 255 / Height + texture) & 255,
                           ((x + y) * 255 / (Width + Height) + 2 * texture) & 255);
        }
    }
    return picture;
}

// The main window, shown, as the player has it before the first Load Image.
class Window
{
public:
    Window()
    {
        Form.show();
        QCoreApplication::processEvents();
    }
    // Loads as Load Image does, waiting for the picture. Returns the message that the window
    // showed for a refused file, which is read and closed here, or an empty text.
    QString Load(const QString& path)
    {
        QString message;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        closer.start();
        Form.LoadPictureFile(path);
        while (Form.PictureLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return message;
    }

private:
    TForm1 Form;
};

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

using Work = std::function<void()>;

// Medians of alternating runs of the load and its yardstick.
void Compare(const char* what, const Work& load, const char* yardstickName, const Work& yardstick,
             int runs = Runs)
{
    std::vector<double> loads;
    std::vector<double> yardsticks;
    for (int run = 0; run < runs; ++run) {
        loads.push_back(Milliseconds(load));
        yardsticks.push_back(Milliseconds(yardstick));
    }
    const double loadMs = Median(loads);
    const double yardstickMs = Median(yardsticks);
    std::printf("%-34s %8.1f ms   %-26s %8.1f ms   ratio %.2f\n", what, loadMs, yardstickName,
                yardstickMs, loadMs / yardstickMs);
    std::fflush(stdout);
}

// Run in a process of its own (the program started again with --peak), so that earlier runs
// leave nothing behind: the time of one load and the rise of the resident set's high-water mark
// during it. A load that is refused prints its message.
int PeakMemory(const QString& path, bool afterALoad)
{
    Window window;
    if (afterALoad)
        window.Load(path.section(u'|', 1));
    if (!bench::ResetPeakResident())
        return 1;
    const long before = bench::ResidentKilobytes();
    QElapsedTimer clock;
    clock.start();
    QString outcome = window.Load(path.section(u'|', 0, 0));
    if (outcome.isEmpty())
        outcome = QStringLiteral("loaded");
    const double ms = clock.nsecsElapsed() / 1e6;
    const long peak = bench::PeakResidentKilobytes();
    std::printf("  %-32s %8.1f ms  peak +%6.1f MB  %s\n",
                qPrintable(QFileInfo(path.section(u'|', 0, 0)).fileName()), ms,
                (peak - before) / 1024.0, qPrintable(outcome));
    return 0;
}

void MeasurePeak(const QString& path, const QString& earlierLoad = {})
{
    QProcess peak;
    peak.setProcessChannelMode(QProcess::ForwardedChannels);
    peak.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--peak"), earlierLoad.isEmpty() ? path : path + '|' + earlierLoad});
    peak.waitForFinished(-1);
}

// The test tool that writes JPEG and PNG pictures row by row, beside this program.
bool MakeLarge(const QString& format, int width, int height, const QString& path,
               const QString& kind = QStringLiteral("textured"))
{
    const QString tool = QCoreApplication::applicationDirPath() + "/make_large_picture";
    return QProcess::execute(tool, {format, QString::number(width), QString::number(height), path,
                                    kind, QStringLiteral("textured")}) == 0;
}

QString PreviewFilter(const QString& path)
{
    QImageReader reader(path);
    const QSize box(PicturePreviewSide, PicturePreviewSide);
    reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
    return reader.read().isNull() ? QString() : path;
}

// A scanned page's kind of picture: one bit a pixel, in one LZW strip of every row.
bool WriteBilevelTiff(const QString& path, int width, int height)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
    std::vector<uchar> row(std::size_t(width + 7) / 8);
    bool written = true;
    for (int y = 0; y < height && written; ++y) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = uchar((y / 40) % 2 ? (i * 2654435761u + std::size_t(y) * 40503u) >> 13 : 0);
        written = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
    }
    TIFFClose(tiff);
    return written;
}

// Thin strips, whose scaled size no bitmap may have, and netpbm files over Qt's reader's sides.
bool MeasureStrips(const QTemporaryDir& folder, const QString& earlierLoad)
{
    const auto file = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    const QString tallPng = file("10x1000000.png");
    const QString tallBmp = file("20x2000000.bmp");
    const QString wideEmf = file("1000000x10.emf");
    const QString widePpm = file("1000000x10.ppm");
    const QString bigPgm = file("40000x20000.pgm");
    const QString palettePng = file("256x1-palette.png");
    const QString bilevelTiff = file("7795x3122-bilevel.tif");
    QImage palette(256, 1, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours << qRgb(i, 255 - i, (i * 7) & 255);
    palette.setColorTable(colours);
    for (int i = 0; i < 256; ++i)
        palette.setPixel(i, 0, uint(i));
    if (!palette.save(palettePng) || !WriteBilevelTiff(bilevelTiff, 7795, 3122))
        return false;
    QImage strip(10, 1'000'000, QImage::Format_RGB888);
    strip.fill(Qt::darkCyan);
    if (!strip.save(tallPng))
        return false;
    strip = QImage(20, 2'000'000, QImage::Format_RGB888);
    strip.fill(Qt::darkYellow);
    if (!strip.save(tallBmp))
        return false;
    QFile emf(wideEmf);
    if (!emf.open(QIODevice::WriteOnly) ||
        emf.write(test::QuadrantEmf({1'000'000, 10}, {1'000'000, 10},
                                    {Qt::red, Qt::green, Qt::blue, Qt::yellow})) <= 0)
        return false;
    emf.close();
    const auto netpbm = [](const QString& path, const QByteArray& header, qint64 bytes) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(header) != header.size())
            return false;
        const QByteArray block(1 << 20, '\x5a');
        for (; bytes > 0; bytes -= block.size())
            if (out.write(block.constData(), std::min<qint64>(bytes, block.size())) <= 0)
                return false;
        return true;
    };
    if (!netpbm(widePpm, "P6\n1000000 10\n255\n", 30'000'000) ||
        !netpbm(bigPgm, "P5\n40000 20000\n255\n", 800'000'000))
        return false;
    MeasurePeak(palettePng);
    MeasurePeak(bilevelTiff);
    MeasurePeak(tallPng);
    MeasurePeak(tallBmp);
    MeasurePeak(wideEmf, earlierLoad);
    MeasurePeak(widePpm);
    MeasurePeak(bigPgm);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--peak")) {
        const QString path = arguments[2];
        return PeakMemory(path, path.contains(u'|'));
    }

    QTemporaryDir folder;
    const auto file = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    // With --strips, only the thin strips, the bilevel page and wide netpbm files, in fresh
    // windows.
    const bool onlyStrips = arguments.contains(QLatin1String("--strips"));
    const QString jpeg = file("photo.jpg");
    const QString png = file("photo.png");
    {
        const QImage picture = MakePicture();
        QImageWriter jpegWriter(jpeg, "jpeg");
        jpegWriter.setQuality(90);
        QImageWriter pngWriter(png, "png");
        if (!jpegWriter.write(picture) ||
            !pngWriter.write(picture.convertToFormat(QImage::Format_RGB888))) {
            std::fprintf(stderr, "cannot write the pictures\n");
            return 1;
        }
    }
    if (onlyStrips)
        return MeasureStrips(folder, jpeg) ? 0 : 1;

    const QString hugeJpeg = file("20000x12000.jpg");
    const QString hugePng = file("20000x12000.png");
    const QString preview24 = file("6000x4000.jpg");
    const QString preview100 = file("12500x8000.jpg");
    const QString previewPng = file("16000x6000.png");
    if (!MakeLarge("jpeg", 20'000, 12'000, hugeJpeg) ||
        !MakeLarge("png", 20'000, 12'000, hugePng) || !QFile::copy(jpeg, preview24) ||
        !MakeLarge("jpeg", 12'500, 8'000, preview100) ||
        !MakeLarge("png", 16'000, 6'000, previewPng)) {
        std::fprintf(stderr, "cannot write the large pictures (is make_large_picture built?)\n");
        return 1;
    }

    Window window;
    std::printf("file -> sixteen tiles, medians of %d alternating runs\n", Runs);
    Compare(
        "6000 x 4000 jpeg load", [&] { window.Load(jpeg); }, "libjpeg whole RGB",
        [&] { bench::DecodeJpegDirectly(jpeg); });
    Compare(
        "6000 x 4000 png load", [&] { window.Load(png); }, "libpng whole",
        [&] { bench::DecodePngDirectly(png); });
    Compare(
        "20000 x 12000 jpeg load", [&] { window.Load(hugeJpeg); }, "libjpeg 1/8 (djpeg)",
        [&] { bench::DecodeJpegDirectly(hugeJpeg, 8); }, 5);
    Compare(
        "20000 x 12000 png load", [&] { window.Load(hugePng); }, "libpng row by row",
        [&] { bench::DecodePngRowByRow(hugePng); }, 5);

    std::printf("preview (decode at %d x %d, fitted), medians of %d alternating runs\n",
                PicturePreviewSide, PicturePreviewSide, Runs);
    for (const QString& path : {preview24, preview100, previewPng})
        Compare(
            qPrintable(QFileInfo(path).fileName() + " preview"),
            [&] { DecodePreview(path, QSize(PicturePreviewSide, PicturePreviewSide)); },
            "QImageReader setScaledSize", [&] { PreviewFilter(path); }, 5);

    std::printf("one load each in a fresh window: time and peak memory above before\n");
    MeasurePeak(jpeg);
    MeasurePeak(png);
    MeasurePeak(hugeJpeg);
    MeasurePeak(hugePng);
    return MeasureStrips(folder, jpeg) ? 0 : 1;
}
