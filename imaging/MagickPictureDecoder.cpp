#include "imaging/MagickPictureDecoder.h"

#include "imaging/MagickModule.h"
#include "imaging/PictureError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The system's ImageMagick policy caps every resource limit, below pictures that the program's
// own limits admit; the policy beside the module is read first and lifts those caps.
void UsePolicyBesideModule()
{
    QByteArray paths = QFile::encodeName(QFileInfo(ModuleFile()).path());
    const QByteArray others = qgetenv("MAGICK_CONFIGURE_PATH");
    if (!others.isEmpty())
        paths += QDir::listSeparator().toLatin1() + others;
    qputenv("MAGICK_CONFIGURE_PATH", paths);
}

MagickDecodeFunction LoadModule()
{
    static const auto decode = [] {
        UsePolicyBesideModule();
        static QLibrary module(ModuleFile());
        return reinterpret_cast<MagickDecodeFunction>(module.resolve(MagickDecodeSymbol));
    }();
    return decode;
}

} // namespace

QImage DecodeWithMagick(const QString& path, const char* coder, const QString& fileName,
                        int dotsPerInch, const std::function<void(QSize)>& checkSize)
{
    const MagickDecodeFunction decode = LoadModule();
    if (!decode)
        throw PictureError::CannotRead(
            fileName,
            PictureError::tr("the ImageMagick decoder module of this program is missing"));
    return decode(path, coder, fileName, dotsPerInch, checkSize);
}

} // namespace tavolux
