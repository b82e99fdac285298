#include "imaging/MetafileDecoder.h"

#include "imaging/MagickPictureDecoder.h"
#include "imaging/PictureError.h"
#include "imaging/PictureLimits.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <sys/resource.h>

namespace tavolux {

namespace {

constexpr quint32 EmrHeader = 1;
constexpr quint32 EmfSignature = 0x464D4520; // " EMF"
constexpr double HundredthsOfMmPerInch = 2540.0;

// What the header tells about the picture: its size at the metafile resolution (from the frame,
// in 0.01 mm), the frame in the converter's SVG units, and the width of the bounds (in device
// pixels) that the converter's drawing spans.
struct EmfHeader
{
    QSize picture;
    QRectF frame;
    qint64 boundsWidth;
};

EmfHeader ReadEmfHeader(const QString& path, const QString& fileName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError::CannotRead(fileName, file.errorString());
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 type = 0;
    quint32 recordSize = 0;
    qint32 bounds[4];
    qint32 frame[4];
    quint32 signature = 0;
    quint32 skipped[3];
    quint16 handles = 0;
    quint16 reserved = 0;
    quint32 more[3];
    qint32 device[2];
    qint32 millimetres[2];
    in >> type >> recordSize;
    for (qint32& side : bounds)
        in >> side;
    for (qint32& side : frame)
        in >> side;
    in >> signature;
    if (in.status() != QDataStream::Ok || type != EmrHeader || signature != EmfSignature)
        throw PictureError::CannotRead(fileName, QStringLiteral("not an enhanced metafile"));
    for (quint32& value : skipped)
        in >> value;
    in >> handles >> reserved;
    for (quint32& value : more)
        in >> value;
    in >> device[0] >> device[1] >> millimetres[0] >> millimetres[1];

    const auto pixels = [](qint64 from, qint64 to) {
        return std::llround(static_cast<double>(to - from) * PictureLimits::MetafileDotsPerInch /
                            HundredthsOfMmPerInch);
    };
    const qint64 width = pixels(frame[0], frame[2]);
    const qint64 height = pixels(frame[1], frame[3]);
    PictureLimits::CheckDeclaredSize(width, height, fileName);

    // The converter draws in the reference device's pixels, shifted so that the bounds start at 0.
    const bool deviceKnown = in.status() == QDataStream::Ok && device[0] > 0 && device[1] > 0 &&
                             millimetres[0] > 0 && millimetres[1] > 0;
    const double perHundredthX =
        deviceKnown ? device[0] / (millimetres[0] * 100.0) : 96.0 / HundredthsOfMmPerInch;
    const double perHundredthY =
        deviceKnown ? device[1] / (millimetres[1] * 100.0) : 96.0 / HundredthsOfMmPerInch;
    const QRectF frameInSvg(
        QPointF(frame[0] * perHundredthX - bounds[0], frame[1] * perHundredthY - bounds[1]),
        QPointF(frame[2] * perHundredthX - bounds[0], frame[3] * perHundredthY - bounds[1]));
    return {QSize(static_cast<int>(width), static_cast<int>(height)), frameInSvg,
            qint64(bounds[2]) - bounds[0]};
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

QByteArray ConvertToSvg(const QString& path, qint64 boundsWidth, const QString& fileName)
{
    QTemporaryDir workDir;
    if (!workDir.isValid())
        throw PictureError::CannotRead(
            fileName, QStringLiteral("no room for the metafile converter's output"));
    const QString svgPath = workDir.filePath(QStringLiteral("picture.svg"));

    QProcess converter;
    converter.setProgram(QStringLiteral("emf2svg-conv"));
    QStringList arguments{QStringLiteral("-i"), QFileInfo(path).absoluteFilePath(),
                          QStringLiteral("-o"), svgPath};
    // Asked for the bounds' own width, every version of the converter draws at one SVG unit per
    // device pixel.
    if (boundsWidth > 0 && boundsWidth <= std::numeric_limits<int>::max())
        arguments << QStringLiteral("-w") << QString::number(boundsWidth);
    converter.setArguments(arguments);
    converter.setStandardOutputFile(QProcess::nullDevice());
    converter.setStandardErrorFile(QProcess::nullDevice());
    converter.setChildProcessModifier(&LimitConverter);
    converter.start(QIODevice::ReadOnly);
    if (!converter.waitForStarted())
        throw PictureError::CannotRead(
            fileName, QStringLiteral("the metafile converter emf2svg-conv cannot be started"));
    if (!converter.waitForFinished(PictureLimits::ConverterTimeLimitMs)) {
        converter.kill();
        converter.waitForFinished();
        throw PictureError::CannotRead(fileName,
                                       QStringLiteral("the metafile takes too long to convert"));
    }
    if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0)
        throw PictureError::CannotRead(fileName,
                                       QStringLiteral("the metafile cannot be converted"));

    QFile svg(svgPath);
    if (!svg.open(QIODevice::ReadOnly) || svg.size() == 0)
        throw PictureError::CannotRead(fileName,
                                       QStringLiteral("the metafile cannot be converted"));
    return svg.readAll();
}

} // namespace

QImage DecodeWmf(const QString& path, const QString& fileName)
{
    return DecodeWithMagick(path, "WMF", fileName, PictureLimits::MetafileDotsPerInch);
}

DecodedPicture DecodeEmf(const QString& path, const QString& fileName, const PictureTarget& target)
{
    const EmfHeader header = ReadEmfHeader(path, fileName);
    const QSize size = header.picture;
    if (size.isEmpty())
        return {QImage(), size};
    const GatherPlan plan = PlanGathering(size, Upright, target, fileName);

    QSvgRenderer renderer(ConvertToSvg(path, header.boundsWidth, fileName));
    if (!renderer.isValid())
        throw PictureError::CannotRead(fileName, QStringLiteral("the metafile cannot be drawn"));
    // The converter sizes its SVG by the bounds, which can be a pixel short of the frame or cover
    // only part of it; the frame is what the picture shows.
    if (header.frame.isValid())
        renderer.setViewBox(header.frame);
    QImage picture =
        PictureLimits::AllocatePicture(plan.size, QImage::Format_ARGB32_Premultiplied, fileName);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // A metafile is drawn, so it is drawn straight at the stretched size, or only the crop's part
    // of it at its own size.
    const QRectF drawn = plan.part.isNull() ? QRectF(QPointF(0, 0), QSizeF(plan.size))
                                            : QRectF(QPointF(-plan.part.topLeft()), QSizeF(size));
    renderer.render(&painter, drawn);
    return {picture, plan.size, plan.stretched, !plan.part.isNull()};
}

} // namespace tavolux
