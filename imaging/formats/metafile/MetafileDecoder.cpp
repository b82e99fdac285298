#include "imaging/formats/metafile/MetafileDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/core/PictureSourceFile.h"
#include "imaging/formats/metafile/EmfHeader.h"
#include "imaging/formats/metafile/MetafileDrawing.h"
#include "imaging/formats/metafile/PlaceableWmfHeader.h"

#include <QFile>
#include <QSet>
#include <QtEndian>

#include <algorithm>

namespace tavolux {

namespace {

// A little-endian value at a place of the file; 0 past its end.
template <typename Value> Value ValueAt(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || at > bytes.size() - qsizetype(sizeof(Value)))
        return 0;
    return qFromLittleEndian<Value>(bytes.constData() + at);
}

void ChargeRecord(DecodeBudget& budget, const QString& fileName)
{
    if (!budget.Charge(DecodeBudget::Work::Records))
        throw PictureError::CannotRead(fileName,
                                       PictureError::tr("the metafile has more than %L1 records")
                                           .arg(DecodeBudget::Limit(DecodeBudget::Work::Records)));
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

// What drawing a Windows metafile's records may cost for each pixel of its picture. ImageMagick's
// reader may fill each shape over the whole picture, slowly, and cannot be stopped once it draws.
// A curve costs more the larger it is, since ImageMagick traces it with a point for every pixel of
// its radius (a flat ellipse across a picture of 16,462 x 56 pixels took 35 s), and a pen wider
// than a pixel costs about one fill for every pixel of its width (a 20-pixel pen round one ellipse
// of a 10-megapixel picture, 16 s).
struct WmfWork
{
    qint64 shapes = 0;
    qint64 perPixel = 0; // each shape's fills: its pen's width times its curve's passes
};

constexpr int PenRecord = 0x02FA;
// Ellipse, round rectangle, arc, pie and chord: the last four parameters of each are the rectangle
// of its curve.
bool IsWmfCurveRecord(quint16 function)
{
    return function == 0x0418 || function == 0x061C || function == 0x0817 || function == 0x081A ||
           function == 0x0830;
}
// A curve as wide as this in pixels costs about one fill of the picture.
constexpr qint64 CurvePixelsPerFill = 64;
// ImageMagick's reader takes the units of a file without a placeable header as points.
constexpr int PointsPerInch = 72;

void CheckWmfDrawing(QSize size, const WmfWork& work, const QString& fileName)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels <= 0)
        return;
    const qint64 most = PictureLimits::MaxWmfDrawingWork / pixels;
    if (work.shapes > most)
        throw PictureError::CannotRead(
            fileName, PictureError::tr("the metafile has too many shapes to draw at %1 x %2 "
                                       "pixels; each may fill the whole picture, and its shapes "
                                       "are drawn up to %L3 times the picture's area in all")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(most));
    if (work.perPixel > most)
        throw PictureError::CannotRead(
            fileName,
            PictureError::tr("the metafile's shapes are too large or its pens too wide to draw at "
                             "%1 x %2 pixels; its shapes are drawn up to %L3 times the picture's "
                             "area in all")
                .arg(size.width())
                .arg(size.height())
                .arg(most));
}

// The records are counted before anything is drawn, each drawing record with the widest pen made
// until then. A placeable file's header gives the picture's size, which is checked here; the size
// of any other file is known only to the drawing, which is handed the count.
WmfWork CheckWmfWork(const QByteArray& wmf, const QString& fileName, DecodeBudget& budget)
{
    const std::optional<PlaceableWmfHeader> placeable = ReadPlaceableWmfHeader(wmf);
    qint64 width = 0;
    qint64 height = 0;
    int unitsPerInch = PointsPerInch;
    if (placeable) {
        unitsPerInch = placeable->unitsPerInch;
        if (unitsPerInch > 0) {
            width = placeable->At(placeable->width, PictureLimits::MetafileDotsPerInch);
            height = placeable->At(placeable->height, PictureLimits::MetafileDotsPerInch);
        }
    }
    PictureLimits::CheckDeclaredSize(width, height, fileName);
    qsizetype record = (placeable ? PlaceableWmfHeader::Bytes : 0) + 18;
    qint64 penPixels = 1;
    WmfWork work;
    while (record + 6 <= wmf.size()) {
        const qint64 words = ValueAt<quint32>(wmf, record);
        const quint16 function = ValueAt<quint16>(wmf, record + 4);
        if (words < 3 || function == 0)
            break;
        ChargeRecord(budget, fileName);
        if (function == PenRecord && unitsPerInch > 0) {
            const qint64 units = ValueAt<quint16>(wmf, record + 8);
            penPixels =
                std::max(penPixels, units * PictureLimits::MetafileDotsPerInch / unitsPerInch);
        }
        if (!IsWmfStateRecord(function)) {
            qint64 fills = penPixels;
            if (IsWmfCurveRecord(function) && words >= 7 && unitsPerInch > 0) {
                const qsizetype rectangle = record + 2 * words - 8;
                const qint64 side = std::max(qAbs(qint64(ValueAt<qint16>(wmf, rectangle + 2)) -
                                                  ValueAt<qint16>(wmf, rectangle + 6)),
                                             qAbs(qint64(ValueAt<qint16>(wmf, rectangle)) -
                                                  ValueAt<qint16>(wmf, rectangle + 4)));
                fills *= std::max<qint64>(1, side * PictureLimits::MetafileDotsPerInch /
                                                 unitsPerInch / CurvePixelsPerFill);
            }
            ++work.shapes;
            work.perPixel += fills;
        }
        // A placeable file's size is known: the count stops as soon as it is too much.
        if (placeable)
            CheckWmfDrawing(QSize(int(width), int(height)), work, fileName);
        record += 2 * words;
    }
    return work;
}

// ImageMagick draws a Windows metafile and tells its size only then; its shapes are counted first.
class WmfReader final : public PictureReader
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
        const QByteArray wmf = ReadWholeFile(FSource.path, FSource.fileName);
        const QString& fileName = FSource.fileName;
        const WmfWork work = CheckWmfWork(wmf, fileName, plan.budget);
        QImage picture = DrawWmf(FSource.path, wmf, fileName, plan.budget,
                                 [&](QSize size) { CheckWmfDrawing(size, work, fileName); });
        const QSize size = picture.size();
        return {std::move(picture), size};
    }

private:
    PictureSource FSource;
};

// The converter's time grows with the file; the drawing is at the plan's size.
class EmfReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FSource = source;
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly))
            throw PictureError::CannotRead(source.fileName,
                                           PictureError::tr("the file cannot be opened"));
        FHeader = ReadEmfHeader(file.read(EmfHeaderBytes), source.fileName);
        PictureHeader header;
        // An empty frame gives an empty picture, with no plan to make for it.
        if (!FHeader.picture.isEmpty())
            header.stored = FHeader.picture;
        header.streams = true;
        header.costFollowsFile = true;
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        const QString& fileName = FSource.fileName;
        const QByteArray emf = ReadWholeFile(FSource.path, fileName);
        CheckEmfRecords(emf, fileName, plan.budget);
        const QSize size = FHeader.picture;
        if (size.isEmpty())
            return {QImage(), size};
        const GatherPlan& gather = plan.gather;
        const QSize gathered = gather.GatheredSize();
        QImage picture =
            PictureLimits::AllocatePicture(gathered, QImage::Format_ARGB32_Premultiplied, fileName);
        picture.fill(Qt::transparent);
        // A metafile is drawn, so it is drawn straight at the stretched size or its own, and of
        // that only the crop's part.
        const QRectF drawn(QPointF(-gather.part.topLeft()), QSizeF(gather.size));
        DrawEmf(emf, FHeader, picture, drawn, fileName, plan.budget);
        return {picture, gathered, gather.stretched, !gather.part.isNull()};
    }

private:
    PictureSource FSource;
    EmfHeader FHeader{};
};

} // namespace

std::unique_ptr<PictureReader> MakeWmfReader()
{
    return std::make_unique<WmfReader>();
}

std::unique_ptr<PictureReader> MakeEmfReader()
{
    return std::make_unique<EmfReader>();
}

} // namespace tavolux
