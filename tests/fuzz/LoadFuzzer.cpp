// A libFuzzer target for one reader family: each input is written to a file with the family's
// extension, loaded as Load Image loads it and previewed as the Open dialog previews it. A reader
// that stretches or crops while it reads is also asked for that, a path of its own. A
// PictureError is a correct answer; a crash, a sanitizer report, a leak or a hang is not.
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "imaging/core/PicturePreview.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

QString InputPath()
{
    static const QTemporaryDir dir;
    return dir.filePath(QStringLiteral("input." TAVOLUX_FUZZ_EXTENSION));
}

void Decode(const std::function<void()>& decode)
{
    try {
        decode();
    } catch (const tavolux::PictureError&) {
    }
}

// Sizes of the kinds the board asks for: a stretch to other proportions, and a part of a picture
// that stays at its own size, reaching a pixel past its right and bottom edges. Declared sizes
// come here before any limit, up to the largest int: the corners are taken as they are.
const tavolux::PictureTarget Stretched{
    [](int width, int height) { return QSize(width / 3 + 5, height / 2 + 3); }};
const tavolux::PictureTarget Cropped{{}, false, [](QSize picture) {
                                         return QRect(
                                             QPoint(picture.width() / 2, picture.height() / 4),
                                             QPoint(picture.width(), picture.height()));
                                     }};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The ImageMagick module is found beside the program, which the application object knows;
    // metafiles draw their text with fonts, which need a GUI application (with no screen).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const auto application = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(InputPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    const QString path = InputPath();
    Decode([&] { tavolux::DecodePicture(path); });
#ifdef TAVOLUX_FUZZ_STREAMED
    Decode([&] { tavolux::DecodePicture(path, Stretched); });
    Decode([&] { tavolux::DecodePicture(path, Cropped); });
#endif
    Decode([&] { tavolux::DecodePreview(path, QSize(120, 90)); });
    return 0;
}
