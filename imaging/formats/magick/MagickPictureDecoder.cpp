#include "imaging/formats/magick/MagickPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/formats/magick/MagickModule.h"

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

// ImageMagick tells a picture's size only once it is loaded; the module checks it there, against
// the program's limits, and charges its processor time to the budget.
class MagickReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FSource = source;
        PictureHeader header;
        header.costFollowsFile = true;
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        QImage picture = DecodeWithMagick(FSource.path, FSource.format.constData(),
                                          FSource.fileName, plan.budget);
        const QSize size = picture.size();
        return {std::move(picture), size};
    }

private:
    PictureSource FSource;
};

} // namespace

std::unique_ptr<PictureReader> MakeMagickReader()
{
    return std::make_unique<MagickReader>();
}

QImage DecodeWithMagick(const QString& path, const char* coder, const QString& fileName,
                        DecodeBudget& budget, int dotsPerInch,
                        const std::function<void(QSize)>& checkSize)
{
    const MagickDecodeFunction decode = LoadModule();
    if (!decode)
        throw PictureError::CannotRead(
            fileName,
            PictureError::tr("the ImageMagick decoder module of this program is missing"));
    return decode(path, coder, fileName, dotsPerInch, budget, checkSize);
}

} // namespace tavolux
