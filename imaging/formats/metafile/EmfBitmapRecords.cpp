#include "imaging/formats/metafile/EmfBitmapRecords.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/formats/metafile/DibPixels.h"
#include "imaging/formats/metafile/EmfSelectedPalette.h"
#include "platform/PlainStretch.h"

#include <QRect>
#include <QtEndian>
#include <climits>
#include <map>
#include <optional>
#include <vector>

namespace tavolux {

namespace {

enum EmfRecord : quint32
{
    EmrHeader = 1,
    EmrEof = 14,
    EmrSetBkMode = 18,
    EmrSetRop2 = 20,
    EmrSetStretchBltMode = 21,
    EmrSetTextColor = 24,
    EmrSetBkColor = 25,
    EmrSelectObject = 37,
    EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40,
    EmrBitBlt = 76,
    EmrStretchBlt = 77,
    EmrMaskBlt = 78,
    EmrSetDiBitsToDevice = 80,
    EmrStretchDiBits = 81,
    EmrAlphaBlend = 114,
};

constexpr quint32 SrcCopy = 0x00CC0020;
constexpr quint32 DibPalColours = 1;
constexpr quint32 White = 0xFFFFFF;
constexpr qsizetype MarkerRecordBytes = 80 + 40 + 4;
// Markers number the pictures in 23 bits, more than a metafile's records; the 24th tells a corner
// marker.
constexpr quint32 CornerBit = 0x800000;

// What one bitmap record draws: its source pixels (the record's source rectangle, at the
// source's resolution) at its destination, through its raster operation.
struct Blit
{
    QRect destination; // in the record's logical units, left to right and top to bottom
    bool mirrored = false;
    bool flipped = false;
    QImage source;
    quint8 operation = 0xCC;      // ternary raster operation code
    QImage mask;                  // MASKBLT: where it is white, operation applies, elsewhere back
    quint8 background = 0xAA;     // the operation where the mask is black
    std::optional<quint32> blend; // ALPHABLEND's BLENDFUNCTION
};

struct RecordView
{
    const QByteArray& emf;
    qsizetype start;
    qsizetype size;

    qint32 I32(qsizetype at) const
    {
        return qFromLittleEndian<qint32>(emf.constData() + start + at);
    }
    quint32 U32(qsizetype at) const { return quint32(I32(at)); }

    // A part of the record given by an offset and a size at the given places; nullopt when it does
    // not lie inside the record.
    std::optional<QByteArrayView> Part(qsizetype offsetAt, qsizetype sizeAt) const
    {
        const qint64 offset = U32(offsetAt);
        const qint64 bytes = U32(sizeAt);
        if (offset > size || bytes > size - offset)
            return std::nullopt;
        return QByteArrayView(emf.constData() + start + offset, bytes);
    }
};

// Where each kind of record keeps what a blit needs.
struct Layout
{
    qsizetype fixedBytes;
    qsizetype destination;     // x, y (and, unless sourceSized, cx, cy)
    bool sourceSized;          // the destination is as large as the source rectangle
    qsizetype source;          // x, y of the source rectangle
    qsizetype sourceSize;      // cx, cy of it; 0 for the destination's size
    qsizetype operation;       // 0 for SRCCOPY
    qsizetype bitmap;          // offBmi, cbBmi, offBits, cbBits
    qsizetype destinationSize; // cx, cy when not right after x, y
    bool dibOrigin;            // the source's rows count from the DIB's bottom, however stored
    qsizetype usage;           // DIB_RGB_COLORS or DIB_PAL_COLORS
};

std::optional<Layout> LayoutOf(quint32 type)
{
    switch (type) {
    case EmrBitBlt:
        return Layout{100, 24, false, 44, 0, 40, 84, 32, false, 80};
    case EmrStretchBlt:
    case EmrAlphaBlend:
        return Layout{108, 24, false, 44, 100, 40, 84, 32, false, 80};
    case EmrMaskBlt:
        return Layout{128, 24, false, 44, 0, 40, 84, 32, false, 80};
    case EmrSetDiBitsToDevice:
        return Layout{76, 24, true, 32, 40, 0, 48, 0, true, 64};
    case EmrStretchDiBits:
        return Layout{80, 24, false, 32, 40, 68, 48, 72, true, 64};
    default:
        return std::nullopt;
    }
}

// The record's source rectangle of a decoded bitmap, at the source's resolution. Parts outside
// the bitmap are transparent.
std::optional<QImage> Crop(const QImage& bitmap, qint64 x, qint64 y, qint64 width, qint64 height,
                           bool fromBottom, DecodeBudget& budget, const QString& fileName)
{
    if (width == 0 || height == 0 || qAbs(x) > INT_MAX / 2 || qAbs(y) > INT_MAX / 2)
        return std::nullopt;
    width = qAbs(width);
    height = qAbs(height);
    const qint64 top = fromBottom ? bitmap.height() - y - height : y;
    if (x == 0 && top == 0 && width == bitmap.width() && height == bitmap.height())
        return bitmap;
    // A part is a copy of its own, charged as a bitmap.
    if (!budget.Charge(DecodeBudget::Work::MetafileBitmapPixels, width * height))
        throw BitmapsTooLarge(width, height, fileName);
    return bitmap.copy(QRect(int(x), int(top), int(width), int(height)));
}

enum class Kind
{
    NotABitmap, // left to the converter
    Broken,     // left out of its copy and undrawn
    Drawn,
};

Kind ReadBlit(const RecordView& record, quint32 type, const EmfSelectedPalette& palette,
              DecodeBudget& budget, Blit& blit, const QString& fileName)
{
    const std::optional<Layout> layout = LayoutOf(type);
    if (!layout)
        return Kind::NotABitmap;
    if (record.size < layout->fixedBytes)
        return Kind::Broken;
    // A BITBLT without a bitmap fills with the brush, as shapes do.
    if ((type == EmrBitBlt || type == EmrStretchBlt || type == EmrMaskBlt) &&
        record.U32(layout->bitmap + 4) == 0)
        return type == EmrMaskBlt ? Kind::Broken : Kind::NotABitmap;
    const auto info = record.Part(layout->bitmap, layout->bitmap + 4);
    const auto bits = record.Part(layout->bitmap + 8, layout->bitmap + 12);
    if (!info || !bits)
        return Kind::Broken;

    const qint64 x = record.I32(layout->destination);
    const qint64 y = record.I32(layout->destination + 4);
    const qsizetype sizeAt = layout->sourceSized ? layout->sourceSize : layout->destinationSize;
    const qint64 width = record.I32(sizeAt);
    const qint64 height = record.I32(sizeAt + 4);
    const qint64 sourceWidth = layout->sourceSize ? record.I32(layout->sourceSize) : width;
    const qint64 sourceHeight = layout->sourceSize ? record.I32(layout->sourceSize + 4) : height;
    if (width == 0 || height == 0 || qAbs(x) > INT_MAX / 4 || qAbs(y) > INT_MAX / 4 ||
        qAbs(width) > INT_MAX / 4 || qAbs(height) > INT_MAX / 4)
        return Kind::Broken;
    // A negative extent covers the pixels from x (or y) back to just after x + width: GDI's
    // rectangle of a mirrored blit is one pixel further on than that of its upright twin.
    blit.destination =
        QRect(QPoint(int(width < 0 ? x + width + 1 : x), int(height < 0 ? y + height + 1 : y)),
              QSize(int(qAbs(width)), int(qAbs(height))));
    blit.mirrored = (width < 0) != (sourceWidth < 0);
    blit.flipped = (height < 0) != (sourceHeight < 0);
    if (layout->operation)
        blit.operation = quint8(record.U32(layout->operation) >> 16);
    if (type == EmrAlphaBlend) {
        blit.blend = record.U32(layout->operation);
        blit.operation = quint8(SrcCopy >> 16);
    }
    if (type == EmrMaskBlt)
        blit.background = quint8(record.U32(layout->operation) >> 24);

    const auto coloursAt = [&](qsizetype usageAt) {
        return record.U32(usageAt) == DibPalColours ? &palette.Colours() : nullptr;
    };
    DibParts dib{*info, *bits, coloursAt(layout->usage)};
    // iStartScan and cScans: the rows that the record carries.
    if (type == EmrSetDiBitsToDevice)
        dib.band = DibBand{record.U32(68), record.U32(72)};
    const QImage bitmap =
        DecodeDib(dib, blit.blend ? DibAlpha::Kept : DibAlpha::Ignored, budget, fileName);
    if (bitmap.isNull())
        return Kind::Broken;
    const auto source = Crop(bitmap, record.I32(layout->source), record.I32(layout->source + 4),
                             sourceWidth, sourceHeight, layout->dibOrigin, budget, fileName);
    if (!source)
        return Kind::Broken;
    blit.source = *source;

    if (type == EmrMaskBlt) {
        const auto maskInfo = record.Part(112, 116);
        const auto maskBits = record.Part(120, 124);
        if (maskInfo && maskBits && !maskInfo->isEmpty()) {
            const QImage mask = DecodeDib({*maskInfo, *maskBits, coloursAt(108)}, DibAlpha::Ignored,
                                          budget, fileName);
            if (!mask.isNull())
                blit.mask = Crop(mask, record.I32(100), record.I32(104), sourceWidth, sourceHeight,
                                 false, budget, fileName)
                                .value_or(QImage());
        }
        // Without a mask, MASKBLT draws as BITBLT does.
    }
    return Kind::Drawn;
}

// A ternary raster operation on 24-bit colours: each bit of the code is the result for one
// combination of pattern, source and destination bits.
quint32 Raster(quint8 code, quint32 pattern, quint32 source, quint32 destination)
{
    quint32 result = 0;
    for (int i = 0; i < 8; ++i)
        if ((code >> i) & 1)
            result |= ((i & 4) ? pattern : ~pattern) & ((i & 2) ? source : ~source) &
                      ((i & 1) ? destination : ~destination);
    return result & White;
}

// A group's blits one after the other, each pixel followed over a black and over a white
// destination: where the two stay black and white, the group keeps what is below; where they
// agree, the group paints that colour.
QImage Compose(const std::vector<Blit>& group, const std::vector<quint32>& patterns,
               const QString& fileName)
{
    const QSize size = group.front().source.size();
    // GDI stretches by repeating and dropping pixels.
    const auto atSize = [&](const QImage& bitmap) {
        if (bitmap.isNull() || bitmap.size() == size)
            return bitmap;
        QImage stretched = PlainStretch(bitmap, size.width(), size.height());
        if (stretched.isNull())
            throw PictureError::CannotRead(
                fileName, PictureError::tr("there is not enough memory to load it"));
        return stretched;
    };
    std::vector<QImage> sources;
    std::vector<QImage> masks;
    for (const Blit& blit : group) {
        sources.push_back(atSize(blit.source));
        masks.push_back(atSize(blit.mask));
    }
    QImage picture = PictureLimits::AllocatePicture(size, QImage::Format_ARGB32, fileName);
    for (int y = 0; y < size.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            quint32 overBlack = 0;
            quint32 overWhite = White;
            for (size_t member = 0; member < group.size(); ++member) {
                const QRgb pixel =
                    reinterpret_cast<const QRgb*>(sources[member].constScanLine(y))[x];
                if (qAlpha(pixel) == 0)
                    continue; // a pixel that a run-length bitmap skips
                const QImage& mask = masks[member];
                const bool foreground =
                    mask.isNull() ||
                    qGray(reinterpret_cast<const QRgb*>(mask.constScanLine(y))[x]) >= 128;
                const Blit& blit = group[member];
                const quint8 code = foreground ? blit.operation : blit.background;
                overBlack = Raster(code, patterns[member], pixel & White, overBlack);
                overWhite = Raster(code, patterns[member], pixel & White, overWhite);
            }
            out[x] =
                overBlack == 0 && overWhite == White ? qRgba(0, 0, 0, 0) : 0xFF000000 | overWhite;
        }
    }
    return picture;
}

// ALPHABLEND: the source's own alpha (premultiplied in the file) and the record's constant one.
QImage Blend(const Blit& blit)
{
    const quint32 function = *blit.blend;
    const int constant = (function >> 16) & 0xFF;
    const bool sourceAlpha = (function >> 24) & 1;
    QImage picture = blit.source;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = row[x];
            const int alpha = sourceAlpha ? qAlpha(pixel) : 255;
            const auto straight = [&](int channel) {
                return sourceAlpha ? (alpha == 0 ? 0 : std::min(255, channel * 255 / alpha))
                                   : channel;
            };
            row[x] = qRgba(straight(qRed(pixel)), straight(qGreen(pixel)), straight(qBlue(pixel)),
                           alpha * constant / 255);
        }
    }
    return picture;
}

QImage Finished(const std::vector<Blit>& group, const std::vector<quint32>& patterns,
                const QString& fileName)
{
    QImage picture =
        group.front().blend ? Blend(group.front()) : Compose(group, patterns, fileName);
    const Blit& first = group.front();
    if (first.mirrored || first.flipped)
        picture = picture.mirrored(first.mirrored, first.flipped);
    return picture;
}

// The one-pixel STRETCHDIBITS that stands for a picture in the converter's copy, at the
// destination's top left; a corner marker's at the point just past its bottom right.
QByteArray MarkerRecord(QRect destination, QRgb marker)
{
    if (marker & CornerBit)
        destination = QRect(destination.bottomRight() + QPoint(1, 1), QSize(1, 1));
    QByteArray record(MarkerRecordBytes, '\0');
    char* at = record.data();
    const auto put = [&](qsizetype offset, quint32 value) {
        qToLittleEndian<quint32>(value, at + offset);
    };
    put(0, EmrStretchDiBits);
    put(4, MarkerRecordBytes);
    put(8, destination.left());
    put(12, destination.top());
    put(16, destination.right());
    put(20, destination.bottom());
    put(24, destination.left());
    put(28, destination.top());
    put(40, 1);
    put(44, 1);
    put(48, 80);
    put(52, 40);
    put(56, 120);
    put(60, 4);
    put(68, SrcCopy);
    put(72, destination.width());
    put(76, destination.height());
    put(80, 40);
    put(84, 1);
    put(88, 1);
    qToLittleEndian<quint16>(1, at + 92);
    qToLittleEndian<quint16>(24, at + 94);
    put(100, 4);
    at[120] = char(qBlue(marker));
    at[121] = char(qGreen(marker));
    at[122] = char(qRed(marker));
    return record;
}

// Records between the blits of a masked pair that change nothing that either draws.
bool KeepsGroupOpen(quint32 type)
{
    switch (type) {
    case EmrSetBkMode:
    case EmrSetRop2:
    case EmrSetStretchBltMode:
    case EmrSetTextColor:
    case EmrSetBkColor:
    case EmrSelectObject:
    case EmrCreateBrushIndirect:
    case EmrDeleteObject:
        return true;
    default:
        return false;
    }
}

// A COLORREF is 0x00BBGGRR; pixels are 0x00RRGGBB.
quint32 AsPixel(quint32 colourRef)
{
    return (colourRef & 0xFF) << 16 | (colourRef & 0xFF00) | (colourRef >> 16 & 0xFF);
}

// The colour of the selected brush, the pattern of a raster operation: solid brushes that the
// file creates and the stock ones.
class BrushColours
{
public:
    void See(const RecordView& record, quint32 type)
    {
        if (type == EmrCreateBrushIndirect && record.size >= 24)
            FCreated[record.U32(8)] = AsPixel(record.U32(16));
        else if (type == EmrSelectObject && record.size >= 12)
            Select(record.U32(8));
    }
    quint32 Selected() const { return FSelected; }

private:
    void Select(quint32 handle)
    {
        // Stock brushes: white, light grey, grey, dark grey, black, and none.
        static constexpr quint32 stock[] = {White, 0xC0C0C0, 0x808080, 0x404040, 0, White};
        if (handle & 0x80000000) {
            if ((handle & 0x7FFFFFFF) < std::size(stock))
                FSelected = stock[handle & 0x7FFFFFFF];
        } else if (const auto found = FCreated.find(handle); found != FCreated.end()) {
            FSelected = found->second;
        }
    }

    std::map<quint32, quint32> FCreated;
    quint32 FSelected = White;
};

} // namespace

QRgb BitmapMarker(qsizetype index)
{
    return 0xFF000000 | quint32(index + 1);
}

qsizetype BitmapOfMarker(QRgb colour)
{
    return colour & CornerBit ? -1 : qsizetype(colour & White) - 1;
}

QRgb BitmapCornerMarker(qsizetype index)
{
    return BitmapMarker(index) | CornerBit;
}

qsizetype BitmapOfCornerMarker(QRgb colour)
{
    return colour & CornerBit ? qsizetype(colour & (White & ~CornerBit)) - 1 : -1;
}

EmfBitmaps TakeEmfBitmaps(const QByteArray& emf, const QString& fileName, DecodeBudget& budget)
{
    EmfBitmaps bitmaps;
    BrushColours brushes;
    EmfSelectedPalette palette;
    StretchMode stretchMode = StretchMode::BlackOnWhite;
    std::vector<Blit> group;
    std::vector<quint32> patterns;
    const auto close = [&] {
        if (!group.empty())
            bitmaps.pictures.back() = Finished(group, patterns, fileName);
        group.clear();
        patterns.clear();
    };

    qint64 records = 0;
    qsizetype start = 0;
    while (start + 8 <= emf.size()) {
        const RecordView record{emf, start,
                                qFromLittleEndian<quint32>(emf.constData() + start + 4)};
        const quint32 type = qFromLittleEndian<quint32>(emf.constData() + start);
        if (record.size < 8 || record.size > emf.size() - start)
            throw PictureError::Damaged(fileName, PictureError::tr("in its records"));
        start += record.size;
        Blit blit;
        switch (ReadBlit(record, type, palette, budget, blit, fileName)) {
        case Kind::NotABitmap:
            if (!KeepsGroupOpen(type))
                close();
            brushes.See(record, type);
            palette.See(type, QByteArrayView(emf.constData() + record.start, record.size));
            // GDI refuses a mode that is none of its four, and keeps the one it has.
            if (type == EmrSetStretchBltMode && record.size >= 12 && record.U32(8) >= 1 &&
                record.U32(8) <= 4)
                stretchMode = StretchMode(record.U32(8));
            bitmaps.emf.append(emf.constData() + record.start, record.size);
            ++records;
            break;
        case Kind::Broken:
            break;
        case Kind::Drawn: {
            const bool joins = !group.empty() && !group.front().blend && !blit.blend &&
                               group.front().destination == blit.destination &&
                               group.front().mirrored == blit.mirrored &&
                               group.front().flipped == blit.flipped;
            if (joins) {
                // It is composed at the size of the group's first bitmap.
                const QSize size = group.front().source.size();
                const qint64 pixels = qint64(size.width()) * size.height();
                if (blit.source.size() != size &&
                    !budget.Charge(DecodeBudget::Work::MetafileBitmapPixels, pixels))
                    throw BitmapsTooLarge(size.width(), size.height(), fileName);
            } else {
                close();
                bitmaps.pictures.push_back(QImage());
                bitmaps.stretchModes.push_back(blit.blend ? StretchMode::ColorOnColor
                                                          : stretchMode);
                const qsizetype index = bitmaps.pictures.size() - 1;
                bitmaps.emf.append(MarkerRecord(blit.destination, BitmapCornerMarker(index)));
                bitmaps.emf.append(MarkerRecord(blit.destination, BitmapMarker(index)));
                records += 2;
            }
            patterns.push_back(brushes.Selected());
            group.push_back(std::move(blit));
            break;
        }
        }
        if (type == EmrEof)
            break;
    }
    close();
    // The header tells the copy's length and its number of records.
    if (bitmaps.emf.size() >= 56) {
        qToLittleEndian<quint32>(quint32(bitmaps.emf.size()), bitmaps.emf.data() + 48);
        qToLittleEndian<quint32>(quint32(records), bitmaps.emf.data() + 52);
    }
    return bitmaps;
}

} // namespace tavolux
