#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class QPaintDevice;
class QPainter;

namespace tavolux {

class TBitmap;

// Flags of TCanvas::DrawText, with the values that stored forms and callers use.
inline constexpr unsigned DT_LEFT = 0x00;
inline constexpr unsigned DT_CENTER = 0x01;
inline constexpr unsigned DT_RIGHT = 0x02;
inline constexpr unsigned DT_VCENTER = 0x04;
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_EXPANDTABS = 0x40;

enum class TBrushStyle
{
    bsSolid,
    bsClear
};

// A drawing target: a bitmap's image, or a widget (or any paint device) during a repaint.
// Rectangles are QRects; a rectangle's right and bottom edges are x() + width() and
// y() + height(), the first column and row outside it. Every operation keeps within the clip box.
// A bitmap's canvas counts the bitmap's pixels; a widget's counts the widget's pixels, which a
// screen of device pixel ratio r shows with r x r device pixels each.
// BitBlt and DrawText are virtual so that a test can watch what a component draws.
class TCanvas
{
public:
    // Draws on image (which may be replaced while the canvas lives); changed runs after every
    // operation that may have touched a pixel.
    TCanvas(QImage& image, std::function<void()> changed);
    // Draws on device during its repaint; area is the part being repainted and the first clip box.
    TCanvas(QPaintDevice& device, const QRect& area);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas();

    QColor BrushColor() const { return FBrushColor; }
    // Setting a colour makes the brush solid.
    void SetBrushColor(const QColor& color);
    TBrushStyle BrushStyle() const { return FBrushStyle; }
    // A clear brush draws text on a transparent background; a solid one fills behind each line.
    void SetBrushStyle(TBrushStyle style) { FBrushStyle = style; }

    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& font) { FFont = font; }
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& color) { FFontColor = color; }
    int TextHeight(const QString& text) const;
    int TextWidth(const QString& text) const;

    // The clipping itself: none, or a rectangle. An unclipped canvas reaches the whole target
    // whatever its size, now or later; a clipped one keeps to its rectangle.
    struct TClipState
    {
        bool Clipped = false;
        QRect Clip;
    };

    QRect ClipBox() const;
    // Whether a clip box narrower than the whole target has been selected.
    bool Clipped() const { return FClipped; }
    void IntersectClipRect(const QRect& rect);
    // A drawing routine that narrows the clipping saves it first and restores it when done, so
    // that a canvas without clipping is left without clipping, not clipped to its present size.
    TClipState SaveClip() const { return {FClipped, FClip}; }
    void RestoreClip(const TClipState& state);

    // Copies a width x height block of source's image at (sourceX, sourceY) to (x, y), pixels as
    // they are (alpha included). A block with a width or height of 0 or less copies nothing. The
    // source must be a bitmap's canvas. All in this canvas's pixels: a source bitmap of a higher
    // device pixel ratio gives the block more of its pixels, which keeps their detail on a widget
    // of that ratio. Where a source pixel covers no whole number of device pixels, the block is
    // resampled smoothly.
    virtual void BitBlt(int x, int y, int width, int height, const TCanvas& source, int sourceX,
                        int sourceY);
    // Copies src of source to dest, stretched without blending (pixels repeated or dropped).
    void CopyRect(const QRect& dest, const TCanvas& source, const QRect& src);
    void FillRect(const QRect& rect);
    // The picture at its own size, with its transparency.
    void Draw(int x, int y, const QImage& picture);
    // The bitmap over the whole rectangle with the plain stretch (PlainStretch.h).
    void StretchDraw(const QRect& rect, const TBitmap& bitmap);

    // Lines break at line feeds only (no word wrap). DT_EXPANDTABS puts tab stops every eight
    // average character widths; without it a tab is as wide as a space. DT_VCENTER centres
    // the text vertically only together with DT_SINGLELINE; otherwise the text starts at the top
    // of rect. The output is clipped to rect.
    virtual void DrawText(const QString& text, const QRect& rect, unsigned flags);

    // Draws width nested one-pixel rings inside rect, each with its left and top edges in
    // topLeft and its right and bottom edges in bottomRight (the top-right and bottom-left corner
    // pixels take bottomRight), and shrinks rect by width on every side.
    void Frame3D(QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width);

private:
    QRect DeviceRect() const;
    // Device pixels per pixel of this canvas.
    qreal DeviceRatio() const;
    bool BeginPainting(QPainter& painter) const;
    void Changed() const;

    QImage* FImage = nullptr;
    QPaintDevice* FDevice = nullptr;
    QRect FArea;
    std::function<void()> FChanged;
    QRect FClip;
    bool FClipped = false;
    QColor FBrushColor = Qt::white;
    TBrushStyle FBrushStyle = TBrushStyle::bsSolid;
    QFont FFont;
    QColor FFontColor = Qt::black;
};

} // namespace tavolux
