// The icons of the tool bar and the About box, which the Windows build draws at build time for a
// Qt without an SVG reader, under the names that the windows use.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace tavolux::test {
namespace {

// The share of a picture's pixels that are not fully transparent.
double CoveredShare(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    qsizetype covered = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            covered += qAlpha(argb.pixel(x, y)) > 0;
    return double(covered) / double(argb.width() * argb.height());
}

TEST(WindowsIcons, EachIconIsDrawnAtItsSizeAndAtTwiceItForHighDensityScreens)
{
    for (const char* name :
         {"new-game", "restore-image", "load-image", "about", "exit", "tavolux"}) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
        const QImage standard(path);
        const QImage dense(QStringLiteral(":/icons/%1@2x.svg").arg(QLatin1String(name)));
        EXPECT_EQ(standard.size(), QSize(32, 32));
        EXPECT_EQ(dense.size(), QSize(64, 64));
        // A drawing, not an empty square nor a filled one.
        for (const QImage* drawn : {&standard, &dense}) {
            EXPECT_GT(CoveredShare(*drawn), 0.1);
            EXPECT_LT(CoveredShare(*drawn), 1.0);
        }
        EXPECT_FALSE(QIcon(path).pixmap(32, 32).isNull());
    }
}

} // namespace
} // namespace tavolux::test
