// A libFuzzer target for one decoder family: each input is written to a file with the family's
// extension and loaded as Load Image loads it. A PictureError is a correct answer; a crash, a
// sanitizer report, a leak or a hang is not.
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

QString InputPath()
{
    static const QTemporaryDir dir;
    return dir.filePath(QStringLiteral("input." TAVOLUX_FUZZ_EXTENSION));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The ImageMagick module is found beside the program, which the application object knows.
    static const auto application = std::make_unique<QCoreApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(InputPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    try {
        tavolux::DecodePicture(InputPath());
    } catch (const tavolux::PictureError&) {
    }
    return 0;
}
