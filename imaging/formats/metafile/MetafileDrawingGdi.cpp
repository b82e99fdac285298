/*
 * Draws metafiles through GDI, which knows no transparency, and works the transparency out from
 * two drawings of the same records. Both entry points end up with an enhanced metafile handle that
 * CheckedMetafile owns and tests; DrawWmf first has GDI convert the Windows metafile, then settles
 * the picture's size and allocates it. DrawWithTransparency then plays the handle onto two
 * canvases, one black and one white, and merges their pixels into the premultiplied picture. GDI
 * batches its calls, so the canvas memory is touched directly only after a GdiFlush.
 */
#include "imaging/formats/metafile/MetafileDrawing.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/formats/metafile/PlaceableWmfHeader.h"

#include <QDeadlineTimer>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>
#include <windows.h>

namespace tavolux {

namespace {

// METAFILEPICT takes its extents in hundredths of a millimetre under MM_ANISOTROPIC; an inch is
// 25.4 mm.
constexpr double HundredthsOfMmPerInch = 2540.0;

struct EnhMetafileDeleter
{
    void operator()(HENHMETAFILE metafile) const { DeleteEnhMetaFile(metafile); }
};
using EnhMetafile = std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, EnhMetafileDeleter>;

// A 32-bit top-down bitmap that GDI draws into, with its own memory device context.
class DibCanvas
{
public:
    DibCanvas(QSize size, const QString& fileName) : FSize(size)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = size.width();
        // A negative height puts the top row first, as in QImage; rows of 32-bit pixels have no
        // padding, so row y starts at y * width.
        info.bmiHeader.biHeight = -size.height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        FDc = CreateCompatibleDC(nullptr);
        FBitmap = FDc ? CreateDIBSection(FDc, &info, DIB_RGB_COLORS, &FBits, nullptr, 0) : nullptr;
        // The destructor does not run for a constructor that throws, so the device context is
        // released here.
        if (!FBitmap) {
            if (FDc)
                DeleteDC(FDc);
            throw PictureError::CannotRead(fileName,
                                           PictureError::tr("no memory to draw the metafile"));
        }
        FOld = SelectObject(FDc, FBitmap);
    }
    ~DibCanvas()
    {
        // A bitmap cannot be deleted while it is selected into a device context, so the original
        // object goes back first.
        SelectObject(FDc, FOld);
        DeleteObject(FBitmap);
        DeleteDC(FDc);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC Dc() const { return FDc; }
    void Fill(quint32 pixel)
    {
        GdiFlush();
        std::fill_n(Pixels(), qsizetype(FSize.width()) * FSize.height(), pixel);
    }
    // The memory belongs to the bitmap and is valid only as long as the canvas.
    quint32* Pixels() { return static_cast<quint32*>(FBits); }

private:
    QSize FSize;
    HDC FDc = nullptr;
    HBITMAP FBitmap = nullptr;
    HGDIOBJ FOld = nullptr;
    void* FBits = nullptr;
};

struct Playback
{
    QDeadlineTimer deadline;
    // Tells a playback stopped by the deadline from one that ended for another reason.
    bool late = false;
};

// Plays the records one by one, so that a metafile that takes too long is stopped between two.
int CALLBACK PlayRecord(HDC dc, HANDLETABLE* handles, const ENHMETARECORD* record, int objects,
                        LPARAM data)
{
    auto& playback = *reinterpret_cast<Playback*>(data);
    if (playback.deadline.hasExpired()) {
        playback.late = true;
        // Zero ends the enumeration; a nonzero value asks for the next record.
        return 0;
    }
    PlayEnhMetaFileRecord(dc, handles, record, objects);
    return 1;
}

// Each call starts its own deadline, so the two drawings of one metafile may together take up to
// about twice the limit.
void Play(HENHMETAFILE metafile, DibCanvas& canvas, const RECT& frame, quint32 background,
          const QString& fileName)
{
    canvas.Fill(background);
    Playback playback{QDeadlineTimer(PictureLimits::ConverterTimeLimitMs)};
    EnumEnhMetaFile(canvas.Dc(), metafile, &PlayRecord, &playback, &frame);
    GdiFlush();
    if (playback.late)
        throw PictureError::CannotRead(fileName,
                                       PictureError::tr("the metafile takes too long to draw"));
}

// GDI draws no transparency. The metafile is drawn twice, on black and on white: where a pixel
// lets the background through, the two differ by the part of white that shows, which gives the
// pixel's coverage; drawn on black, the pixel is its colour already multiplied by that coverage.
void DrawWithTransparency(HENHMETAFILE metafile, QImage& picture, const QRectF& drawn,
                          const QString& fileName)
{
    const QRect frameRect = drawn.toRect();
    // QRect::right() is left + width - 1, so the edges are summed instead: left 0 and width 100
    // give 100, not 99.
    const RECT frame{frameRect.left(), frameRect.top(), frameRect.left() + frameRect.width(),
                     frameRect.top() + frameRect.height()};
    DibCanvas onBlack(picture.size(), fileName);
    DibCanvas onWhite(picture.size(), fileName);
    Play(metafile, onBlack, frame, 0x000000, fileName);
    Play(metafile, onWhite, frame, 0xFFFFFF, fileName);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const quint32* black = onBlack.Pixels() + qsizetype(y) * width;
        const quint32* white = onWhite.Pixels() + qsizetype(y) * width;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // An untouched pixel is 0 on black and 255 on white, so shown is 255 and alpha 0; an
            // opaque one is equal on both, so alpha is 255. Red at half coverage gives (128, 0, 0)
            // and (255, 127, 127): shown is 127 and alpha 128. The 0 covers records that invert
            // the background, whose differences are negative.
            const int shown =
                std::max({qRed(white[x]) - qRed(black[x]), qGreen(white[x]) - qGreen(black[x]),
                          qBlue(white[x]) - qBlue(black[x]), 0});
            const int alpha = 255 - shown;
            // Premultiplied colours must not exceed alpha. With (200, 0, 0) on black and (200,
            // 100, 0) on white, alpha is 155 and red is cut from 200 to 155.
            out[x] = qRgba(std::min(qRed(black[x]), alpha), std::min(qGreen(black[x]), alpha),
                           std::min(qBlue(black[x]), alpha), alpha);
        }
    }
}

EnhMetafile CheckedMetafile(HENHMETAFILE handle, const QString& fileName)
{
    // Ownership is taken before the checks, so a throw below still frees the handle. A null handle
    // means that GDI did not accept the bytes.
    EnhMetafile metafile(handle);
    if (!metafile)
        throw PictureError::Damaged(fileName, PictureError::tr("in its records"));
    ENHMETAHEADER header{};
    if (GetEnhMetaFileHeader(metafile.get(), sizeof header, &header) == 0)
        throw PictureError::Damaged(fileName, PictureError::tr("in its records"));
    return metafile;
}

QByteArray EnhancedBits(HENHMETAFILE metafile)
{
    // Called without a buffer, GetEnhMetaFileBits returns the size needed; the second call fills
    // it.
    QByteArray bits(GetEnhMetaFileBits(metafile, 0, nullptr), Qt::Uninitialized);
    GetEnhMetaFileBits(metafile, UINT(bits.size()), reinterpret_cast<BYTE*>(bits.data()));
    return bits;
}

} // namespace

void DrawEmf(const QByteArray& emf, const EmfHeader&, QImage& picture, const QRectF& drawn,
             const QString& fileName, DecodeBudget&)
{
    const EnhMetafile metafile = CheckedMetafile(
        SetEnhMetaFileBits(UINT(emf.size()), reinterpret_cast<const BYTE*>(emf.constData())),
        fileName);
    DrawWithTransparency(metafile.get(), picture, drawn, fileName);
}

// GDI turns the Windows metafile into an enhanced one. A placeable file's header gives the
// picture's size, as its frame; a file without one is as large as what its records draw.
QImage DrawWmf(const QString&, const QByteArray& wmf, const QString& fileName, DecodeBudget&,
               const std::function<void(QSize)>& checkSize)
{
    const std::optional<PlaceableWmfHeader> placeable = ReadPlaceableWmfHeader(wmf);
    METAFILEPICT frame{MM_ANISOTROPIC, 0, 0, nullptr};
    if (placeable) {
        // The scaling to physical size below needs a positive number of units per inch.
        if (placeable->unitsPerInch <= 0)
            throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
        frame.xExt = LONG(placeable->At(placeable->width, HundredthsOfMmPerInch));
        frame.yExt = LONG(placeable->At(placeable->height, HundredthsOfMmPerInch));
    }
    // SetWinMetaFileBits expects the plain metafile, so the placeable header in front is cut off.
    const QByteArray records = placeable ? wmf.mid(PlaceableWmfHeader::Bytes) : wmf;
    const EnhMetafile metafile = CheckedMetafile(
        SetWinMetaFileBits(UINT(records.size()), reinterpret_cast<const BYTE*>(records.constData()),
                           nullptr, placeable ? &frame : nullptr),
        fileName);
    // The converted bytes go through ReadEmfHeader, so the size and frame come from the enhanced
    // header that GDI wrote.
    const QByteArray emf = EnhancedBits(metafile.get());
    const EmfHeader header = ReadEmfHeader(emf, fileName);

    QSize size = header.picture;
    QRectF drawn(QPointF(0, 0), QSizeF(size));
    if (!placeable) {
        ENHMETAHEADER bounds{};
        GetEnhMetaFileHeader(metafile.get(), sizeof bounds, &bounds);
        // The bounds include their last row and column, hence the 1: left 10 and right 109 make
        // 100 pixels. The sums are in 64 bits so that extreme coordinates cannot overflow, and the
        // size is checked before it is narrowed to int.
        const qint64 width = qint64(bounds.rclBounds.right) - bounds.rclBounds.left + 1;
        const qint64 height = qint64(bounds.rclBounds.bottom) - bounds.rclBounds.top + 1;
        PictureLimits::CheckDeclaredSize(width, height, fileName);
        size = QSize(int(width), int(height));
        // The picture is now as large as the bounds, not the frame, so the metafile is played into
        // the header's frame rectangle instead of one filling the picture from its origin.
        drawn = header.frame;
    }
    if (size.isEmpty())
        return {};
    // The caller can refuse the size here by throwing, before memory is taken for the picture and
    // the two canvases.
    checkSize(size);
    QImage picture =
        PictureLimits::AllocatePicture(size, QImage::Format_ARGB32_Premultiplied, fileName);
    DrawWithTransparency(metafile.get(), picture, drawn, fileName);
    return picture;
}

} // namespace tavolux
