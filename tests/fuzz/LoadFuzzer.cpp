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
#include <algorithm>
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

// The run looks for faults, not for the time that a large declared picture rightly takes: a
// run-length bitmap of 156 bytes may declare 200 megapixels, whose every pixel a large stretch
// then has to make. What the run asks for is kept below PictureLimits' sizes, which the unit
// tests reach (LargeFileTest).
constexpr int LargestSide = 2048;
constexpr qint64 LargestWholePixels = 16'000'000;

// Sizes of the kinds the board asks for: a stretch to other proportions, and a part of a picture
// that stays at its own size, reaching a pixel past its right and bottom edges. Declared sizes
// come here before any limit, up to the largest int: the corners are taken as they are.
const tavolux::PictureTarget Stretched{[](int width, int height) {
    return QSize(std::min(width / 3 + 5, LargestSide), std::min(height / 2 + 3, LargestSide));
}};
const tavolux::PictureTarget Cropped{
    {}, false, [](QSize picture) {
        const QPoint corner(picture.width() / 2, picture.height() / 4);
        return QRect(corner, QSize(std::min(picture.width() - corner.x() + 1, LargestSide),
                                   std::min(picture.height() - corner.y() + 1, LargestSide)));
    }};

bool SmallEnoughWhole(const tavolux::PictureHeader& header, qint64)
{
    return !header.stored.isValid() ||
           qint64(header.stored.width()) * header.stored.height() <= LargestWholePixels;
}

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
    Decode([&] { tavolux::DecodePictureIf(path, {}, SmallEnoughWhole); });
#ifdef TAVOLUX_FUZZ_STREAMED
    Decode([&] { tavolux::DecodePicture(path, Stretched); });
    Decode([&] { tavolux::DecodePicture(path, Cropped); });
#endif
    Decode([&] { tavolux::DecodePreview(path, QSize(120, 90)); });
    return 0;
}
