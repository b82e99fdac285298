#include "imaging/formats/metafile/MetafileDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/formats/metafile/EmfHeader.h"
#include "imaging/formats/metafile/MetafileDrawing.h"

#include <QFile>
#include <QSet>
#include <QtEndian>

namespace tavolux {

namespace {

QByteArray ReadWhole(const QString& path, const QString& fileName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError::CannotRead(fileName, file.errorString());
    if (file.size() > PictureLimits::MaxFileBytes)
        throw PictureError::CannotRead(fileName, QStringLiteral("the file is too large"));
    return file.readAll();
}

// A little-endian value at a place of the file; 0 past its end.
template <typename Value> Value ValueAt(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || at > bytes.size() - qsizetype(sizeof(Value)))
        return 0;
    return qFromLittleEndian<Value>(bytes.constData() + at);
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

// A Windows metafile's shapes may each be drawn over the whole picture (ImageMagick's reader
// does so, slowly, and cannot be stopped once it draws). The records are counted before: a
// placeable file's header gives the picture's size, and each drawing record may cover all of it.
void CheckWmfWork(const QByteArray& wmf, const QString& fileName)
{
    constexpr qsizetype placeableBytes = 22;
    constexpr quint32 placeableKey = 0x9AC6CDD7;
    const bool placeable = wmf.size() >= placeableBytes && ValueAt<quint32>(wmf, 0) == placeableKey;
    qint64 width = 0;
    qint64 height = 0;
    if (placeable) {
        const auto word = [&](int at) { return ValueAt<qint16>(wmf, at); };
        const int unitsPerInch = ValueAt<quint16>(wmf, 14);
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
        const qint64 words = ValueAt<quint32>(wmf, record);
        const quint16 function = ValueAt<quint16>(wmf, record + 4);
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
    const QByteArray wmf = ReadWhole(path, fileName);
    CheckWmfWork(wmf, fileName);
    return DrawWmf(path, wmf, fileName);
}

DecodedPicture DecodeEmf(const QString& path, const QString& fileName, const PictureTarget& target)
{
    const QByteArray emf = ReadWhole(path, fileName);
    const EmfHeader header = ReadEmfHeader(emf, fileName);
    CheckEmfRecords(emf, fileName);
    const QSize size = header.picture;
    if (size.isEmpty())
        return {QImage(), size};
    const GatherPlan plan = PlanGathering(size, Upright, target, fileName);
    QImage picture =
        PictureLimits::AllocatePicture(plan.size, QImage::Format_ARGB32_Premultiplied, fileName);
    picture.fill(Qt::transparent);
    // A metafile is drawn, so it is drawn straight at the stretched size, or only the crop's part
    // of it at its own size.
    const QRectF drawn = plan.part.isNull() ? QRectF(QPointF(0, 0), QSizeF(plan.size))
                                            : QRectF(QPointF(-plan.part.topLeft()), QSizeF(size));
    DrawEmf(emf, header, picture, drawn, fileName);
    return {picture, plan.size, plan.stretched, !plan.part.isNull()};
}

} // namespace tavolux
