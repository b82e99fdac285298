// Times the whole Load Image command of the main window, dialog aside (decode, stretch the
// shorter side to 280, crop the centred square, cut the sixteen 70 x 70 tiles), against decoding
// the same file with the library alone, and measures the peak memory of the JPEG load. Not a
// test: run it (it needs no display) and read the figures.

#include "bench/DirectDecoders.h"
#include "ui/Application.h"
#include "ui/Unit1.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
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
    void Load(const QString& path) { Form.LoadPictureFile(path); }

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

void Compare(Window& window, const char* format, const QString& path,
             const std::function<std::vector<unsigned char>(const QString&)>& direct)
{
    std::vector<double> whole;
    std::vector<double> alone;
    for (int run = 0; run < Runs; ++run) {
        whole.push_back(Milliseconds([&] { window.Load(path); }));
        alone.push_back(Milliseconds([&] { direct(path); }));
    }
    const double wholeMs = Median(whole);
    const double aloneMs = Median(alone);
    std::printf("%-4s whole load %7.1f ms   library alone %7.1f ms   ratio %.2f\n", format, wholeMs,
                aloneMs, wholeMs / aloneMs);
}

long StatusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    return -1;
}

// Run in a process of its own (the program started again with --peak), so that earlier runs
// leave nothing behind: the rise of the resident set's high-water mark during one load.
int PeakMemory(const QString& path)
{
    Window window;
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return 1;
    clear.close();
    const long before = StatusKilobytes("VmRSS:");
    window.Load(path);
    const long peak = StatusKilobytes("VmHWM:");
    const double decoded = double(Width) * Height * 4 / 1024;
    std::printf("jpeg peak memory of the load %.1f MB = %.2f x its decoded size at 32 bits "
                "(%.1f MB)\n",
                (peak - before) / 1024.0, (peak - before) / decoded, decoded / 1024);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--peak"))
        return PeakMemory(arguments[2]);

    QTemporaryDir folder;
    const QString jpeg = folder.filePath(QStringLiteral("photo.jpg"));
    const QString png = folder.filePath(QStringLiteral("photo.png"));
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
    std::printf("%d x %d, medians of %d runs\n", Width, Height, Runs);
    std::fflush(stdout);
    QProcess peak;
    peak.setProcessChannelMode(QProcess::ForwardedChannels);
    peak.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), jpeg});
    peak.waitForFinished(-1);
    Window window;
    Compare(window, "jpeg", jpeg, &bench::DecodeJpegDirectly);
    Compare(window, "png", png, &bench::DecodePngDirectly);
    return 0;
}
