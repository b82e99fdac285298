#include "imaging/MetafileDecoder.h"

#include "imaging/EmfConverterInput.h"
#include "imaging/MagickPictureDecoder.h"
#include "imaging/MetafileSvg.h"
#include "imaging/PictureError.h"
#include "imaging/PictureLimits.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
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

QByteArray ReadWhole(const QString& path, const QString& fileName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError::CannotRead(fileName, file.errorString());
    if (file.size() > PictureLimits::MaxFileBytes)
        throw PictureError::CannotRead(fileName, QStringLiteral("the file is too large"));
    return file.readAll();
}

// The converter reads the prepared copy, never the file itself.
QByteArray ConvertToSvg(const QByteArray& emf, qint64 boundsWidth, const QString& fileName)
{
    QTemporaryDir workDir;
    const QString emfPath = workDir.filePath(QStringLiteral("picture.emf"));
    const QString svgPath = workDir.filePath(QStringLiteral("picture.svg"));
    QFile copy(emfPath);
    if (!workDir.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(emf) != emf.size() ||
        !copy.flush())
        throw PictureError::CannotRead(
            fileName, QStringLiteral("no room for the metafile converter's files"));
    copy.close();

    QProcess converter;
    converter.setProgram(QStringLiteral("emf2svg-conv"));
    QStringList arguments{QStringLiteral("-i"), emfPath, QStringLiteral("-o"), svgPath};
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

// Windows metafile records that only set state or define objects; all others may draw.
bool IsWmfStateRecord(quint16 function)
{
    static const QSet<quint16> state{
        0x0000, 0x001E, 0x0127, 0x012D, 0x01F0, 0x0102, 0x0103, 0x0104, 0x0106, 0x0107, 0x0108,
        0x0201, 0x0209, 0x020B, 0x020C, 0x020D, 0x020E, 0x012E, 0x0214, 0x02FA, 0x02FB, 0x02FC,
        0x00F7, 0x0234, 0x0035, 0x0142, 0x0626, 0x0416, 0x0415, 0x0220, 0x012C, 0x0231, 0x06FF};
    return state.contains(function);
}

// ImageMagick draws a Windows metafile's shapes slowly, each over its whole bounding box, and
// cannot be stopped once it draws. The records are counted before: a placeable file's header
// gives the picture's size, and each drawing record may cover all of it.
void CheckWmfWork(const QString& path, const QString& fileName)
{
    const QByteArray wmf = ReadWhole(path, fileName);
    constexpr qsizetype placeableBytes = 22;
    constexpr quint32 placeableKey = 0x9AC6CDD7;
    const bool placeable =
        wmf.size() >= placeableBytes && qFromLittleEndian<quint32>(wmf.constData()) == placeableKey;
    qint64 width = 0;
    qint64 height = 0;
    if (placeable) {
        const auto word = [&](int at) { return qFromLittleEndian<qint16>(wmf.constData() + at); };
        const int unitsPerInch = qFromLittleEndian<quint16>(wmf.constData() + 14);
        if (unitsPerInch > 0) {
            width = qAbs(qint64(word(10)) - word(6)) * PictureLimits::MetafileDotsPerInch /
                    unitsPerInch;
            height = qAbs(qint64(word(12)) - word(8)) * PictureLimits::MetafileDotsPerInch /
                     unitsPerInch;
        }
    }
    PictureLimits::CheckDeclaredSize(width, height, fileName);
    const qint64 pixels = width * height;
    qsizetype record = (placeable ? placeableBytes : 0) + 18;
    qint64 records = 0;
    qint64 shapes = 0;
    while (record + 6 <= wmf.size()) {
        const qint64 words = qFromLittleEndian<quint32>(wmf.constData() + record);
        const quint16 function = qFromLittleEndian<quint16>(wmf.constData() + record + 4);
        if (words < 3 || function == 0)
            break;
        if (++records > PictureLimits::MaxMetafileRecords)
            throw PictureError::CannotRead(fileName,
                                           QStringLiteral("the metafile has more than %L1 records")
                                               .arg(PictureLimits::MaxMetafileRecords));
        if (!IsWmfStateRecord(function) && pixels > 0 &&
            ++shapes > PictureLimits::MaxWmfDrawingWork / pixels)
            throw PictureError::CannotRead(
                fileName, QStringLiteral("the metafile has too many shapes to draw at %1 x %2 "
                                         "pixels (at most %L3)")
                              .arg(width)
                              .arg(height)
                              .arg(PictureLimits::MaxWmfDrawingWork / pixels));
        record += 2 * words;
    }
}

} // namespace

QImage DecodeWmf(const QString& path, const QString& fileName)
{
    CheckWmfWork(path, fileName);
    return DecodeWithMagick(path, "WMF", fileName, PictureLimits::MetafileDotsPerInch);
}

DecodedPicture DecodeEmf(const QString& path, const QString& fileName)
{
    const EmfHeader header = ReadEmfHeader(path, fileName);
    const QSize size = header.picture;
    if (size.isEmpty())
        return {QImage(), size};

    const EmfConverterInput input = PrepareEmfForConverter(ReadWhole(path, fileName), fileName);
    const QByteArray svg = ConvertToSvg(input.emf, header.boundsWidth, fileName);
    QSvgRenderer renderer(RebuildMetafileSvg(svg, input.texts, size, fileName));
    if (!renderer.isValid())
        throw PictureError::CannotRead(fileName, QStringLiteral("the metafile cannot be drawn"));
    // The converter sizes its SVG by the bounds, which can be a pixel short of the frame or cover
    // only part of it; the frame is what the picture shows.
    if (header.frame.isValid())
        renderer.setViewBox(header.frame);
    QImage picture =
        PictureLimits::AllocatePicture(size, QImage::Format_ARGB32_Premultiplied, fileName);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return {picture, size};
}

} // namespace tavolux
