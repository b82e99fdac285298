#include "MetafileDecoder.h"

#include "MagickPictureDecoder.h"
#include "PictureError.h"
#include "PictureLimits.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <sys/resource.h>

namespace tavolux {

namespace {

[[noreturn]] void Fail(const QString& fileName, const QString& reason)
{
    throw PictureError(QStringLiteral("Cannot read %1: %2").arg(fileName, reason).toStdString());
}

constexpr quint32 EmrHeader = 1;
constexpr quint32 EmfSignature = 0x464D4520; // " EMF"
constexpr double HundredthsOfMmPerInch = 2540.0;

// The picture size that the header's frame (in 0.01 mm) gives at the metafile resolution.
QSize EmfPictureSize(const QString& path, const QString& fileName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(fileName, file.errorString());
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 type = 0;
    quint32 recordSize = 0;
    qint32 bounds[4];
    qint32 frame[4];
    quint32 signature = 0;
    in >> type >> recordSize;
    for (qint32& side : bounds)
        in >> side;
    for (qint32& side : frame)
        in >> side;
    in >> signature;
    if (in.status() != QDataStream::Ok || type != EmrHeader || signature != EmfSignature)
        Fail(fileName, QStringLiteral("not an enhanced metafile"));

    const auto pixels = [](qint64 from, qint64 to) {
        return std::llround(static_cast<double>(to - from) * PictureLimits::MetafileDotsPerInch /
                            HundredthsOfMmPerInch);
    };
    const qint64 width = pixels(frame[0], frame[2]);
    const qint64 height = pixels(frame[1], frame[3]);
    PictureLimits::CheckDeclaredSize(width, height, fileName);
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

// Runs in the converter's child process, before it starts: bounds on what it may write and use.
void LimitConverter()
{
    const rlimit fileSize{PictureLimits::ConverterOutputBytes, PictureLimits::ConverterOutputBytes};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    constexpr rlim_t memory = 2048ULL * 1024 * 1024;
    const rlimit addressSpace{memory, memory};
    setrlimit(RLIMIT_AS, &addressSpace);
}

QByteArray ConvertToSvg(const QString& path, const QString& fileName)
{
    QTemporaryDir workDir;
    if (!workDir.isValid())
        Fail(fileName, QStringLiteral("no room for the metafile converter's output"));
    const QString svgPath = workDir.filePath(QStringLiteral("picture.svg"));

    QProcess converter;
    converter.setProgram(QStringLiteral("emf2svg-conv"));
    converter.setArguments(
        {QStringLiteral("-i"), QFileInfo(path).absoluteFilePath(), QStringLiteral("-o"), svgPath});
    converter.setStandardOutputFile(QProcess::nullDevice());
    converter.setStandardErrorFile(QProcess::nullDevice());
    converter.setChildProcessModifier(&LimitConverter);
    converter.start(QIODevice::ReadOnly);
    if (!converter.waitForStarted())
        Fail(fileName, QStringLiteral("the metafile converter emf2svg-conv cannot be started"));
    if (!converter.waitForFinished(PictureLimits::ConverterTimeLimitMs)) {
        converter.kill();
        converter.waitForFinished();
        Fail(fileName, QStringLiteral("the metafile takes too long to convert"));
    }
    if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0)
        Fail(fileName, QStringLiteral("the metafile cannot be converted"));

    QFile svg(svgPath);
    if (!svg.open(QIODevice::ReadOnly) || svg.size() == 0)
        Fail(fileName, QStringLiteral("the metafile cannot be converted"));
    return svg.readAll();
}

} // namespace

QImage DecodeWmf(const QString& path, const QString& fileName)
{
    return DecodeWithMagick(path, "WMF", fileName, PictureLimits::MetafileDotsPerInch);
}

QImage DecodeEmf(const QString& path, const QString& fileName)
{
    const QSize size = EmfPictureSize(path, fileName);
    if (size.isEmpty())
        return {};

    QSvgRenderer renderer(ConvertToSvg(path, fileName));
    if (!renderer.isValid())
        Fail(fileName, QStringLiteral("the metafile cannot be drawn"));
    QImage picture =
        PictureLimits::AllocatePicture(size, QImage::Format_ARGB32_Premultiplied, fileName);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

} // namespace tavolux
