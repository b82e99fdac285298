#pragma once

#include "platform/NotificationReceiver.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace tavolux {

class TCanvas;

// The panel that every panel of the windows is made of: a fill in Color (or the parent's
// background showing through), bevels, a border and a caption.
//
// A repaint runs in two phases, as PaintTo does: PaintBackground erases, Paint draws. Derived
// panels replace either. Bevel colours come from the palette: QPalette::Light as the highlight
// and QPalette::Dark as the shadow; the sunken edge of bsSingle adds QPalette::Shadow and
// QPalette::Midlight inside them. The caption takes the widget's font in QPalette::WindowText.
class TPanel : public QWidget, public TNotificationReceiver
{
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool ParentBackground READ ParentBackground WRITE setParentBackground)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)

public:
    enum TAlignment
    {
        taLeftJustify,
        taRightJustify,
        taCenter
    };
    Q_ENUM(TAlignment)
    enum TBevelCut
    {
        bvNone,
        bvLowered,
        bvRaised,
        bvSpace
    };
    Q_ENUM(TBevelCut)
    enum TBorderStyle
    {
        bsNone,
        bsSingle
    };
    Q_ENUM(TBorderStyle)

    // The width of the sunken edge that bsSingle puts around the client area.
    static constexpr int SingleBorderWidth = 2;

    explicit TPanel(QWidget* parent = nullptr);
    ~TPanel() override;

    QColor Color() const { return FColor; }
    void setColor(const QColor& value);
    bool ParentBackground() const { return FParentBackground; }
    void setParentBackground(bool value);
    QString Caption() const { return FCaption; }
    void setCaption(const QString& value);
    TAlignment Alignment() const { return FAlignment; }
    void setAlignment(TAlignment value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void setBevelOuter(TBevelCut value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void setBevelInner(TBevelCut value);
    int BevelWidth() const { return FBevelWidth; }
    // At least 1: a bevel that is asked for is always seen.
    void setBevelWidth(int value);
    int BorderWidth() const { return FBorderWidth; }
    void setBorderWidth(int value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void setBorderStyle(TBorderStyle value);

    // The area inside the border of bsSingle, in widget coordinates.
    QRect ClientRect() const { return contentsRect(); }

    // Repaints the client area onto canvas: the erase phase, then the paint phase, either of
    // which may be left out. paintEvent calls it with a canvas on the widget; tests with one on
    // an image.
    void PaintTo(TCanvas& canvas, bool erase = true, bool paint = true);

signals:
    // A left-button press and release, both inside the panel.
    void OnClick();

protected:
    // The canvas of the repaint under way; only valid inside PaintBackground and Paint.
    TCanvas& Canvas() const;

    // The erase phase. Fills the client area in Color unless the parent's background shows.
    virtual void PaintBackground(TCanvas& dc);
    // The paint phase: bevels, border, the fill inside them, and the caption.
    virtual void Paint();

    // Frames rect with the outer bevel, the border in Color and the inner bevel, each inside the
    // one before, and leaves rect as the area inside them.
    void DrawFrames(QRect& rect);
    // Draws the caption of the given flags over rect, the line of text centred in its height.
    void DrawCaption(QRect rect, unsigned flags);
    unsigned AlignmentFlags() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // bvRaised and bvSpace look alike.
    QColor BevelTopLeftColor(TBevelCut cut) const;
    QColor BevelBottomRightColor(TBevelCut cut) const;
    void DrawSingleBorder(TCanvas& canvas);

    QColor FColor;
    bool FParentBackground = true;
    QString FCaption;
    TAlignment FAlignment = taCenter;
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    TCanvas* FCanvas = nullptr;
    bool FPressed = false;
};

} // namespace tavolux
