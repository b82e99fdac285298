/*
 * Paints panels into images, sends them mouse events and checks the pixels, properties and clicks
 * that result. Render can run the erase phase and the paint phase separately, so a test can tell
 * which of them drew a pixel. Expected edge colours are read from the panel's own palette, so they
 * hold under any widget style. Clicks are counted through the OnClick signal.
 */
#include "platform/Panel.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace tavolux;

namespace {

// An unusual colour, so a pixel the panel left alone can be told from one it painted.
constexpr QRgb Paper = qRgb(1, 2, 3);

QImage Render(TPanel& panel, bool erase, bool paint)
{
    QImage image(panel.size(), QImage::Format_RGB32);
    image.fill(Paper);
    TCanvas canvas(image, {});
    panel.PaintTo(canvas, erase, paint);
    return image;
}

QRgb Rgb(const TPanel& panel, QPalette::ColorRole role)
{
    return panel.palette().color(role).rgb();
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // The position is given both in the widget and on the screen. sendEvent returns after the
    // widget has handled the event, so a test can read the effect right away.
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(Panel, Defaults)
{
    TPanel panel;
    EXPECT_EQ(panel.Color(), panel.palette().color(QPalette::Button));
    EXPECT_TRUE(panel.ParentBackground());
    EXPECT_TRUE(panel.Caption().isEmpty());
    EXPECT_EQ(panel.Alignment(), TPanel::taCenter);
    EXPECT_EQ(panel.BevelOuter(), TPanel::bvRaised);
    EXPECT_EQ(panel.BevelInner(), TPanel::bvNone);
    EXPECT_EQ(panel.BevelWidth(), 1);
    EXPECT_EQ(panel.BorderWidth(), 0);
    EXPECT_EQ(panel.BorderStyle(), TPanel::bsNone);
}

TEST(Panel, PropertiesAreReachableByName)
{
    TPanel panel;
    // setProperty returns true just for properties declared in the class; a misspelt or undeclared
    // name would create a dynamic property and return false.
    EXPECT_TRUE(panel.setProperty("BevelOuter", QVariant::fromValue(TPanel::bvLowered)));
    EXPECT_TRUE(panel.setProperty("Caption", QStringLiteral("Steps = 3")));
    EXPECT_TRUE(panel.setProperty("Color", QColor(228, 196, 163)));
    EXPECT_EQ(panel.BevelOuter(), TPanel::bvLowered);
    EXPECT_EQ(panel.Caption(), QStringLiteral("Steps = 3"));
    EXPECT_EQ(panel.Color(), QColor(228, 196, 163));
}

TEST(Panel, EraseFillsColorOnlyWithoutTheParentsBackground)
{
    TPanel panel;
    panel.resize(20, 10);
    panel.setColor(QColor(10, 200, 30));
    // While the parent's background shows through, erasing must leave the pixels alone even though
    // a colour has been set.
    EXPECT_EQ(Render(panel, true, false).pixel(10, 5), Paper);

    panel.setParentBackground(false);
    const QImage erased = Render(panel, true, false);
    EXPECT_EQ(erased.pixel(0, 0), qRgb(10, 200, 30));
    EXPECT_EQ(erased.pixel(19, 9), qRgb(10, 200, 30));
}

TEST(Panel, PaintDrawsOuterBevelBorderAndInnerBevel)
{
    TPanel panel;
    panel.resize(20, 20);
    panel.setColor(QColor(10, 200, 30));
    panel.setParentBackground(false);
    panel.setBevelInner(TPanel::bvLowered);
    panel.setBorderWidth(1);

    // The erase phase is off, so the panel's colour between and inside the bevels must come from
    // the paint phase itself.
    const QImage image = Render(panel, false, true);

    const QRgb light = Rgb(panel, QPalette::Light);
    const QRgb dark = Rgb(panel, QPalette::Dark);
    // From the left, column 0 is the outer bevel, column 1 the border and column 2 the inner
    // bevel; on the right they are columns 19, 18 and 17.
    EXPECT_EQ(image.pixel(0, 5), light); // outer raised: highlight left
    EXPECT_EQ(image.pixel(19, 5), dark); // and shadow right
    EXPECT_EQ(image.pixel(1, 5), qRgb(10, 200, 30));
    EXPECT_EQ(image.pixel(2, 5), dark);   // inner lowered: shadow left
    EXPECT_EQ(image.pixel(17, 5), light); // and highlight right
    EXPECT_EQ(image.pixel(10, 3), qRgb(10, 200, 30));
}

TEST(Panel, CaptionIsCentredBothWays)
{
    TPanel panel;
    panel.resize(200, 19);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    panel.setFont(font);
    // Without a bevel and on white, the caption is the only thing that leaves ink.
    panel.setBevelOuter(TPanel::bvNone);
    panel.setParentBackground(false);
    panel.setColor(Qt::white);
    panel.setCaption(QStringLiteral("Time: 0 sec"));

    const QImage image = Render(panel, true, true);

    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isNull());
    // The middle of 200 by 19 pixels is about (100, 9). The three pixels of tolerance allow for
    // bearings and for glyphs that don't fill the line's height.
    EXPECT_NEAR(ink.center().x(), 100, 3);
    EXPECT_NEAR(ink.center().y(), 9, 3);
}

TEST(Panel, SingleBorderIsASunkenEdgeOutsideTheClientArea)
{
    TPanel panel;
    panel.resize(30, 30);
    panel.setBorderStyle(TPanel::bsSingle);
    panel.setBevelOuter(TPanel::bvNone);
    panel.setParentBackground(false);
    panel.setColor(QColor(10, 200, 30));
    // The edge takes two pixels on each side, which leaves 30 - 4 = 26 for the client area.
    EXPECT_EQ(panel.ClientRect(), QRect(2, 2, 26, 26));

    const QImage image = Render(panel, true, true);

    EXPECT_EQ(image.pixel(0, 10), Rgb(panel, QPalette::Dark));
    EXPECT_EQ(image.pixel(29, 10), Rgb(panel, QPalette::Light));
    // The edge has two rings: Dark and Light outside, Shadow and Midlight inside, with the darker
    // colours on the left so that it looks sunken.
    EXPECT_EQ(image.pixel(1, 10), Rgb(panel, QPalette::Shadow));
    EXPECT_EQ(image.pixel(28, 10), Rgb(panel, QPalette::Midlight));
    EXPECT_EQ(image.pixel(2, 10), qRgb(10, 200, 30));
    EXPECT_EQ(image.pixel(27, 27), qRgb(10, 200, 30));
}

// Painting narrows the canvas to the client area; afterwards the canvas is clipped as before,
// so a target without clipping is reached whole, also after it has grown.
TEST(Panel, PaintToLeavesTheClippingAsItWas)
{
    TPanel panel;
    panel.resize(20, 10);
    panel.setBorderStyle(TPanel::bsSingle);

    TBitmap unclipped;
    unclipped.SetSize(20, 10);
    panel.PaintTo(unclipped.Canvas());
    EXPECT_FALSE(unclipped.Canvas().Clipped());
    // A clip left behind by PaintTo would stop the fill within the old 20 by 10, and pixel (39,
    // 29) would stay unpainted.
    unclipped.SetSize(40, 30);
    unclipped.Canvas().SetBrushColor(Qt::black);
    unclipped.Canvas().FillRect(QRect(0, 0, 40, 30));
    EXPECT_EQ(unclipped.Image().pixel(39, 29), qRgb(0, 0, 0));

    TBitmap clipped;
    clipped.SetSize(20, 10);
    clipped.Canvas().IntersectClipRect(QRect(1, 1, 12, 8));
    panel.PaintTo(clipped.Canvas());
    // A clip set by the caller has to come back exactly, neither removed nor narrowed to the
    // panel's client area.
    EXPECT_EQ(clipped.Canvas().ClipBox(), QRect(1, 1, 12, 8));
}

TEST(Panel, RepaintOfTheWidgetRunsBothPhases)
{
    TPanel panel;
    panel.resize(16, 16);
    panel.setParentBackground(false);
    panel.setColor(QColor(10, 200, 30));
    // grab sends the widget through its real paint event, so this covers the path that a repaint
    // on the screen takes: bevel at the corners, panel colour in the middle.
    const QImage image = panel.grab().toImage();
    EXPECT_EQ(image.pixel(0, 0), Rgb(panel, QPalette::Light));
    EXPECT_EQ(image.pixel(15, 15), Rgb(panel, QPalette::Dark));
    EXPECT_EQ(image.pixel(8, 8), qRgb(10, 200, 30));
}

// One press at (10, 10) with the given button, the place of its release, and how many clicks must
// follow.
struct ClickCase
{
    Qt::MouseButton Button;
    QPoint ReleaseAt;
    int Clicks;
};

void PrintTo(const ClickCase& click, std::ostream* out)
{
    *out << (click.Button == Qt::LeftButton ? "left" : "other") << "_release_at_"
         << click.ReleaseAt.x() << "_" << click.ReleaseAt.y();
}

class PanelClick : public testing::TestWithParam<ClickCase>
{
};

TEST_P(PanelClick, NeedsLeftPressAndReleaseInside)
{
    TPanel panel;
    panel.resize(70, 70);
    int clicks = 0;
    QObject::connect(&panel, &TPanel::OnClick, [&] { ++clicks; });

    SendMouse(panel, QEvent::MouseButtonPress, QPoint(10, 10), GetParam().Button);
    // The release goes to the panel even when it lies outside, as Qt does for the widget that took
    // the press, so the panel has to check the position itself.
    SendMouse(panel, QEvent::MouseButtonRelease, GetParam().ReleaseAt, GetParam().Button);

    EXPECT_EQ(clicks, GetParam().Clicks);
}

// The panel is 70 pixels wide, so x = 60 is inside and x = 75 outside. The right button is
// released inside, which leaves the button as the reason for no click.
INSTANTIATE_TEST_SUITE_P(Clicks, PanelClick,
                         testing::Values(ClickCase{Qt::LeftButton, QPoint(60, 5), 1},
                                         ClickCase{Qt::LeftButton, QPoint(75, 5), 0},
                                         ClickCase{Qt::RightButton, QPoint(10, 10), 0}));
