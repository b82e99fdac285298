/*
 * Draws on an image or a paint device through painters that live for one call each. A drawing
 * method opens its painter with BeginPainting, which applies the clip box and refuses an empty
 * one, then ends it and calls Changed, so the callback runs once the pixels are written. Font,
 * colours, brush and clip therefore live in the canvas, not in a painter. Measuring and drawing
 * text both take their metrics from FFont, so a size asked for beforehand matches what is drawn.
 */
#include "platform/Canvas.h"

#include "platform/Bitmap.h"
#include "platform/PlainStretch.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace tavolux {

namespace {

// The x of each piece of a line between tabs, and the line's width. Tab stops lie every
// tabWidth pixels from the line's start; with tabWidth 0 a tab is as wide as a space (Qt itself
// would expand it to its own stops).
struct LineLayout
{
    QStringList Pieces;
    QList<int> Offsets;
    int Width = 0;
};

LineLayout LayOutLine(const QString& line, const QFontMetrics& metrics, int tabWidth)
{
    LineLayout layout;
    if (tabWidth <= 0) {
        layout.Pieces.append(QString(line).replace(QLatin1Char('\t'), QLatin1Char(' ')));
        layout.Offsets.append(0);
        layout.Width = metrics.horizontalAdvance(layout.Pieces.first());
        return layout;
    }
    int x = 0;
    // An empty line still gives one empty piece, at offset 0 with width 0.
    const QStringList pieces = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // A tab moves on by at least one pixel, even from a stop: with tabWidth 56, x = 60 goes to
        // 112 and x = 56 goes to 112 too.
        if (i > 0)
            x = (x / tabWidth + 1) * tabWidth;
        layout.Pieces.append(pieces[i]);
        layout.Offsets.append(x);
        x += metrics.horizontalAdvance(pieces[i]);
    }
    layout.Width = x;
    return layout;
}

} // namespace

TCanvas::TCanvas(QImage& image, std::function<void()> changed)
    : FImage(&image), FChanged(std::move(changed))
{}

TCanvas::TCanvas(QPaintDevice& device, const QRect& area) : FDevice(&device), FArea(area) {}

TCanvas::~TCanvas() = default;

void TCanvas::SetBrushColor(const QColor& color)
{
    FBrushColor = color;
    FBrushStyle = TBrushStyle::bsSolid;
}

int TCanvas::TextHeight(const QString&) const
{
    // Every line of a font is as high as its ascent plus its descent, whatever the characters.
    return QFontMetrics(FFont).height();
}

int TCanvas::TextWidth(const QString& text) const
{
    return QFontMetrics(FFont).horizontalAdvance(text);
}

QRect TCanvas::DeviceRect() const
{
    return FImage ? FImage->rect() : FArea;
}

qreal TCanvas::DeviceRatio() const
{
    return FImage ? FImage->devicePixelRatio() : FDevice->devicePixelRatioF();
}

QRect TCanvas::ClipBox() const
{
    // Cut to the target at every call, because the image may have been replaced by a smaller one
    // since the clip was set.
    return FClipped ? FClip & DeviceRect() : DeviceRect();
}

void TCanvas::IntersectClipRect(const QRect& rect)
{
    // Starting from the current clip box means that nested calls can only narrow the clip. A rect
    // outside it leaves an empty clip, and nothing is drawn until RestoreClip.
    FClip = ClipBox() & rect;
    FClipped = true;
}

void TCanvas::RestoreClip(const TClipState& state)
{
    FClipped = state.Clipped;
    FClip = state.Clip;
}

// On false the painter is not active, so callers must skip both end() and Changed().
bool TCanvas::BeginPainting(QPainter& painter) const
{
    const QRect clip = ClipBox();
    if (clip.isEmpty())
        return false;
    QPaintDevice* device = FImage ? static_cast<QPaintDevice*>(FImage) : FDevice;
    if (!painter.begin(device))
        return false;
    // Qt would count a bitmap of a higher device pixel ratio in widget pixels.
    if (FImage)
        painter.scale(1 / FImage->devicePixelRatio(), 1 / FImage->devicePixelRatio());
    // Set after the scale, so that it counts the canvas's own pixels: at ratio 2 the scale of 0.5
    // cancels Qt's doubling, and x = 10 means image column 10.
    painter.setClipRect(clip);
    return true;
}

void TCanvas::Changed() const
{
    if (FChanged)
        FChanged();
}

void TCanvas::BitBlt(int x, int y, int width, int height, const TCanvas& source, int sourceX,
                     int sourceY)
{
    if (width <= 0 || height <= 0 || !source.FImage)
        return;
    // Source pixels per pixel of this canvas.
    const qreal scale =
        source.FImage->devicePixelRatio() / (FImage ? FImage->devicePixelRatio() : 1);
    // From a bitmap of ratio 2 to a widget the scale is 2, so a 10 x 5 block reads 20 x 10 source
    // pixels.
    const auto scaled = [scale](int length) { return qRound(length * scale); };
    // A copy first: source and destination may be the same image.
    QImage block =
        source.FImage->copy(scaled(sourceX), scaled(sourceY), scaled(width), scaled(height));
    // The copy carries the source's ratio; with 1 it is plain pixels, and the target rectangle
    // alone decides its size.
    block.setDevicePixelRatio(1);
    QPainter painter;
    if (!BeginPainting(painter))
        return;
    // Replaces the destination's pixels, alpha included; the default mode would blend translucent
    // ones with what is there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Whole device pixels per source pixel repeat pixels as they are; any other density blends
    // rather than dropping rows and columns unevenly.
    const qreal devicePixels = DeviceRatio() / source.FImage->devicePixelRatio();
    // A source of ratio 1 gives 2 on a screen of ratio 2 and stays sharp, but 1.5 on one of ratio
    // 1.5 and is smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          devicePixels != std::round(devicePixels));
    painter.drawImage(QRect(x, y, width, height), block);
    painter.end();
    Changed();
}

void TCanvas::CopyRect(const QRect& dest, const TCanvas& source, const QRect& src)
{
    if (dest.isEmpty() || src.isEmpty() || !source.FImage)
        return;
    // The copy keeps overlapping areas of one image from disturbing each other. Unlike in BitBlt,
    // src counts the source image's own pixels, whatever its ratio.
    const QImage block = source.FImage->copy(src);
    QPainter painter;
    if (!BeginPainting(painter))
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(dest, block);
    painter.end();
    Changed();
}

void TCanvas::FillRect(const QRect& rect)
{
    QPainter painter;
    if (rect.isEmpty() || !BeginPainting(painter))
        return;
    // The brush style is not consulted: a clear brush fills with its last colour as well.
    painter.fillRect(rect, FBrushColor);
    painter.end();
    Changed();
}

void TCanvas::Draw(int x, int y, const QImage& picture)
{
    QPainter painter;
    if (picture.isNull() || !BeginPainting(painter))
        return;
    painter.drawImage(x, y, picture);
    painter.end();
    Changed();
}

void TCanvas::StretchDraw(const QRect& rect, const TBitmap& bitmap)
{
    QPainter painter;
    if (rect.isEmpty() || bitmap.Empty() || !BeginPainting(painter))
        return;
    // Row by row, so that the stretch needs no picture of the rectangle's size beside the
    // canvas's own.
    QImage source = bitmap.Image();
    // Rows are sampled in whole bytes per pixel, and depth() / 8 would be 0 for a 1-bit image.
    if (source.depth() < 8)
        source.convertTo(QImage::Format_RGB32);
    const std::vector<int> columns = StretchSamples(source.width(), rect.width());
    const std::vector<int> rows = StretchSamples(source.height(), rect.height());
    QImage line(rect.width(), 1, source.format());
    // The pixels of an indexed image are copied as indexes, so the line needs the same table to
    // show the same colours.
    line.setColorTable(source.colorTable());
    for (int y = 0; y < rect.height(); ++y) {
        // While consecutive rows take the same source row, line still holds it and is just drawn
        // again.
        if (y == 0 || rows[y] != rows[y - 1])
            SampleRow(source.constScanLine(rows[y]), columns, source.depth() / 8, line.scanLine(0));
        painter.drawImage(rect.left(), rect.top() + y, line);
    }
    painter.end();
    Changed();
}

void TCanvas::DrawText(const QString& text, const QRect& rect, unsigned flags)
{
    const QFontMetrics metrics(FFont);
    const int lineHeight = metrics.height();
    // With an average character width of 7 the stops lie 56 pixels apart.
    const int tabWidth = (flags & DT_EXPANDTABS) ? 8 * metrics.averageCharWidth() : 0;
    QStringList lines;
    if (flags & DT_SINGLELINE) {
        lines.append(text);
    } else {
        QString unified = text;
        // The pairs go first; otherwise each would become two breaks and add an empty line. A lone
        // carriage return ends a line too.
        unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        lines = unified.split(QLatin1Char('\n'));
    }

    int y = rect.top();
    // Text higher than rect starts above it and loses both ends to the clip: heights of 10 and 16
    // give an offset of -3.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
        y = rect.top() + (rect.height() - lineHeight) / 2;

    QPainter painter;
    if (!BeginPainting(painter))
        return;
    // setClipRect replaces the painter's clip, so the clip box has to be intersected again or text
    // could leave it.
    painter.setClipRect(ClipBox() & rect);
    painter.setFont(FFont);
    painter.setPen(FFontColor);
    const int right = rect.x() + rect.width();
    for (const QString& line : lines) {
        const LineLayout layout = LayOutLine(line, metrics, tabWidth);
        int x = rect.left();
        if (flags & DT_CENTER)
            x = (rect.left() + right - layout.Width) / 2;
        else if (flags & DT_RIGHT)
            x = right - layout.Width;
        if (FBrushStyle == TBrushStyle::bsSolid)
            painter.fillRect(QRect(x, y, layout.Width, lineHeight), FBrushColor);
        // drawText takes the baseline, which lies the ascent below the line's top.
        for (qsizetype i = 0; i < layout.Pieces.size(); ++i)
            painter.drawText(QPoint(x + layout.Offsets[i], y + metrics.ascent()), layout.Pieces[i]);
        y += lineHeight;
    }
    painter.end();
    Changed();
}

void TCanvas::Frame3D(QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width)
{
    if (width <= 0)
        return;
    QPainter painter;
    // The loop runs even when nothing can be painted, because callers go on with the shrunken
    // rect.
    const bool painting = BeginPainting(painter);
    for (int ring = 0; ring < width; ++ring) {
        if (painting && rect.width() > 0 && rect.height() > 0) {
            const int left = rect.left();
            const int top = rect.top();
            const int right = rect.left() + rect.width() - 1;
            const int bottom = rect.top() + rect.height() - 1;
            // In a 5 x 4 rect at (0, 0), topLeft takes columns 0 to 3 of the top row and rows 0 to
            // 2 of the left column; bottomRight takes the whole right column and bottom row.
            painter.fillRect(QRect(left, top, right - left, 1), topLeft);
            painter.fillRect(QRect(left, top, 1, bottom - top), topLeft);
            painter.fillRect(QRect(right, top, 1, bottom - top + 1), bottomRight);
            painter.fillRect(QRect(left, bottom, right - left + 1, 1), bottomRight);
        }
        rect.adjust(1, 1, -1, -1);
    }
    if (painting) {
        painter.end();
        Changed();
    }
}

} // namespace tavolux
