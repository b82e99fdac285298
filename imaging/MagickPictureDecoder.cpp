#include "imaging/MagickPictureDecoder.h"

#include "imaging/MagickModule.h"
#include "imaging/PictureError.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tavolux {

namespace {

// The module lies in the library folder beside the program's own, in the build tree as in an
// install, so the program never loads it from a place fixed when it was built.
QString ModuleFile()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" TAVOLUX_MAGICK_MODULE_FROM_PROGRAM));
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
