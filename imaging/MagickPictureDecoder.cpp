#include "MagickPictureDecoder.h"

#include "MagickModule.h"
#include "PictureError.h"

#include <QLibrary>

#include <filesystem>
#include <system_error>

namespace tavolux {

namespace {

// A program that runs from the build tree uses the module built beside it; an installed one,
// the module installed beside it. An installed program must never load a file from the folder
// that happened to be the build tree where it was built: on the player's machine anyone could
// put one there.
QString ModuleFile()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path buildTree =
        std::filesystem::weakly_canonical(TAVOLUX_BUILD_TREE, error);
    const std::filesystem::path inside = program.lexically_relative(buildTree);
    if (!error && !inside.empty() && *inside.begin() != "..")
        return QString::fromLocal8Bit(TAVOLUX_MAGICK_MODULE_BUILT);
    const std::filesystem::path installed =
        program.parent_path() / TAVOLUX_MAGICK_MODULE_FROM_PROGRAM;
    return QString::fromStdString(installed.lexically_normal().string());
}

MagickDecodeFunction LoadModule()
{
    static QLibrary module(ModuleFile());
    static const auto decode =
        reinterpret_cast<MagickDecodeFunction>(module.resolve(MagickDecodeSymbol));
    return decode;
}

} // namespace

QImage DecodeWithMagick(const QString& path, const char* coder, const QString& fileName,
                        int dotsPerInch)
{
    const MagickDecodeFunction decode = LoadModule();
    if (!decode)
        throw PictureError(QStringLiteral("Cannot read %1: the ImageMagick decoder module "
                                          "of this program is missing.")
                               .arg(fileName)
                               .toStdString());
    return decode(path, coder, fileName, dotsPerInch);
}

} // namespace tavolux
