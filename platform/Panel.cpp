/*
 * Paints a panel from the outside in: single border, background, bevels with the border band
 * between them, inner fill, caption. paintEvent wraps the widget in a canvas and hands it to
 * PaintTo, which lends it to the drawing methods through FCanvas; Canvas() works only during that
 * call. The setters store their value and schedule a repaint. A left press followed by a release
 * inside the panel emits OnClick.
 */
#include "platform/Panel.h"

#include "platform/Canvas.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>

namespace tavolux {

TPanel::TPanel(QWidget* parent) : QWidget(parent), FColor(palette().color(QPalette::Button)) {}

TPanel::~TPanel() = default;

void TPanel::setColor(const QColor& value)
{
    FColor = value;
    update();
}

void TPanel::setParentBackground(bool value)
{
    FParentBackground = value;
    update();
}

void TPanel::setCaption(const QString& value)
{
    FCaption = value;
    update();
    // A panel that shows only its caption is read as a label of that text.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TPanel::setAlignment(TAlignment value)
{
    FAlignment = value;
    update();
}

void TPanel::setBevelOuter(TBevelCut value)
{
    FBevelOuter = value;
    update();
}

void TPanel::setBevelInner(TBevelCut value)
{
    FBevelInner = value;
    update();
}

void TPanel::setBevelWidth(int value)
{
    FBevelWidth = std::max(value, 1);
    update();
}

void TPanel::setBorderWidth(int value)
{
    FBorderWidth = std::max(value, 0);
    update();
}

void TPanel::setBorderStyle(TBorderStyle value)
{
    FBorderStyle = value;
    // Layouts stay out of the contents margins, so the children they place do not cover the
    // border.
    const int margin = value == bsSingle ? SingleBorderWidth : 0;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void TPanel::PaintTo(TCanvas& canvas, bool erase, bool paint)
{
    // The border runs along the widget's own edge, so it comes before the clip narrows to the
    // client area.
    DrawSingleBorder(canvas);
    // Only the clip is put back at the end; the canvas keeps the font, colours and brush that the
    // panel sets.
    const TCanvas::TClipState saved = canvas.SaveClip();
    canvas.IntersectClipRect(ClientRect());
    canvas.SetFont(font());
    canvas.SetFontColor(palette().color(QPalette::WindowText));
    FCanvas = &canvas;
    if (erase)
        PaintBackground(canvas);
    if (paint)
        Paint();
    FCanvas = nullptr;
    canvas.RestoreClip(saved);
}

TCanvas& TPanel::Canvas() const
{
    Q_ASSERT(FCanvas);
    return *FCanvas;
}

void TPanel::PaintBackground(TCanvas& dc)
{
    // With the parent's background the parent has been painted underneath already.
    if (FParentBackground)
        return;
    dc.SetBrushColor(FColor);
    dc.FillRect(ClientRect());
}

void TPanel::Paint()
{
    TCanvas& canvas = Canvas();
    QRect rect = ClientRect();
    // Shrinks rect to what lies inside the frames: two bevels of width 1 and a border of 3 take 5
    // pixels from each side.
    DrawFrames(rect);
    // PaintTo can be called without erasing, so the inside is filled here as well.
    if (!FParentBackground) {
        canvas.SetBrushColor(FColor);
        canvas.FillRect(rect);
    }
    DrawCaption(rect, AlignmentFlags() | DT_EXPANDTABS | DT_VCENTER);
}

void TPanel::DrawFrames(QRect& rect)
{
    TCanvas& canvas = Canvas();
    if (FBevelOuter != bvNone)
        canvas.Frame3D(rect, BevelTopLeftColor(FBevelOuter), BevelBottomRightColor(FBevelOuter),
                       FBevelWidth);
    // One colour for all edges makes a plain band, drawn even over the parent's background. A
    // width of 0 leaves rect as it is.
    canvas.Frame3D(rect, FColor, FColor, FBorderWidth);
    if (FBevelInner != bvNone)
        canvas.Frame3D(rect, BevelTopLeftColor(FBevelInner), BevelBottomRightColor(FBevelInner),
                       FBevelWidth);
}

QColor TPanel::BevelTopLeftColor(TBevelCut cut) const
{
    // Light falls from the top left, so a lowered cut has its dark edge here; other cuts count as
    // raised.
    return palette().color(cut == bvLowered ? QPalette::Dark : QPalette::Light);
}

QColor TPanel::BevelBottomRightColor(TBevelCut cut) const
{
    return palette().color(cut == bvLowered ? QPalette::Light : QPalette::Dark);
}

void TPanel::DrawCaption(QRect rect, unsigned flags)
{
    TCanvas& canvas = Canvas();
    // SetBrushColor has left the brush solid, which would paint a box behind the caption.
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.SetFont(font());
    const int height = canvas.TextHeight(QStringLiteral("W"));
    // Centres one line in the rectangle itself: the text flags do not centre text that may
    // break into lines.
    const int top = (rect.top() + rect.top() + rect.height() - height) / 2;
    // For a rect at top 10 with height 50 and text 16 high, top is 27, with 17 pixels free above
    // and below. setTop moves only the upper edge, so the height is set after it. Further lines of
    // a caption fall outside this one-line rectangle and are clipped.
    rect.setTop(top);
    rect.setHeight(height);
    canvas.DrawText(FCaption, rect, flags);
}

unsigned TPanel::AlignmentFlags() const
{
    switch (FAlignment) {
    case taLeftJustify:
        return DT_LEFT;
    case taRightJustify:
        return DT_RIGHT;
    case taCenter:
        break;
    }
    return DT_CENTER;
}

void TPanel::DrawSingleBorder(TCanvas& canvas)
{
    if (FBorderStyle != bsSingle)
        return;
    QRect edge = rect();
    // Shrinks edge by one pixel, so that the next ring lies just inside this one.
    canvas.Frame3D(edge, palette().color(QPalette::Dark), palette().color(QPalette::Light), 1);
    canvas.Frame3D(edge, palette().color(QPalette::Shadow), palette().color(QPalette::Midlight), 1);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    TCanvas canvas(*this, event->rect());
    PaintTo(canvas);
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    QWidget::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before FPressed is cleared below; a release outside the panel is no click.
    const bool click = event->button() == Qt::LeftButton && FPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        FPressed = false;
    QWidget::mouseReleaseEvent(event);
    // Emitted last, when the press is cleared and the base handler is done, so a slot finds the
    // panel settled.
    if (click)
        emit OnClick();
}

} // namespace tavolux
