#include "MagickPictureDecoder.h"

#include "MagickModule.h"
#include "PictureError.h"

#include <QFileInfo>
#include <QLibrary>

namespace tavolux {

namespace {

// The module as built, when the program runs from its build folder, else as installed.
MagickDecodeFunction LoadModule()
{
    static QLibrary module;
    static MagickDecodeFunction decode = nullptr;
    if (decode)
        return decode;
    for (const char* file : {TAVOLUX_MAGICK_MODULE_BUILT, TAVOLUX_MAGICK_MODULE_INSTALLED}) {
        if (!QFileInfo::exists(QString::fromLocal8Bit(file)))
            continue;
        module.setFileName(QString::fromLocal8Bit(file));
        decode = reinterpret_cast<MagickDecodeFunction>(module.resolve(MagickDecodeSymbol));
        if (decode)
            return decode;
    }
    return nullptr;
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
