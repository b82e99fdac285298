#include "imaging/formats/metafile/MetafileSvg.h"
#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"
#include "imaging/formats/metafile/EmfBitmapRecords.h"
#include "tests/imaging/FixtureTools.h"
#include "tests/support/MetafileWriter.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace tavolux::test {
namespace {

// The elements of an SVG document in order, with the text inside text elements.
QStringList Outline(const QByteArray& svg)
{
    QStringList outline;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            outline << reader.name().toString();
        else if (reader.isCharacters() && !reader.isWhitespace())
            outline << "'" + reader.text().toString() + "'";
    }
    // The loop also ends at the first syntax error, so without this check a broken document would
    // pass for a short one.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return outline;
}

// Leaves svg and g open: a test that wants a well-formed document has to close both.
const char* const ConverterHead =
    R"s(<?xml version="1.0"  encoding="UTF-8" standalone="no"?>
<svg version="1.1" xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="400" height="100">
<g transform="translate(-0.0000, -0.0000)">)s";

TEST(RebuildMetafileSvg, PutsTheTextRunsBackAsCharacters)
{
    const QString run = R"s(]]></text><rect width="400" height="100" fill="red"/><text>&amp;)s";
    const QByteArray svg = QByteArray(ConverterHead) +
                           R"s(<text x="10" y="50" style="white-space:pre;"><![CDATA[)s" +
                           QString(run.size(), 'A').toUtf8() +
                           R"s(]]></text><text x="10" y="90"><![CDATA[BB]]></text></g></svg>)s";
    const QByteArray rebuilt = RebuildMetafileSvg(svg, {run, "<b>"}, {}, {}, {400, 100}, "t.emf");
    EXPECT_EQ(Outline(rebuilt),
              QStringList({"svg", "g", "text", "'" + run + "'", "text", "'<b>'"}));
}

TEST(RebuildMetafileSvg, LeavesOutWhatAMetafileDoesNotNeed)
{
    const QByteArray svg = QByteArray(ConverterHead) +
                           R"s(<image xlink:href="/dev/zero" width="10" height="10"/>
<use xlink:href="#a"/><script>alert(1)</script><style>rect{fill:red}</style>
<rect id="a" width="10" height="10" fill="url(http://example.org/#x)" onclick="x()"/>
<path d="M0 0L10 10" clip-path="url(#clip1)" stroke="#000000" style="@import 'sheet.css'"
 fill="\75rl(sheet.svg#x)"/></g></svg>)s";
    const QByteArray rebuilt = RebuildMetafileSvg(svg, {}, {}, {}, {400, 100}, "t.emf");
    EXPECT_EQ(Outline(rebuilt), QStringList({"svg", "g", "rect", "path"}));
    EXPECT_FALSE(rebuilt.contains("example.org"));
    EXPECT_FALSE(rebuilt.contains("onclick"));
    // A style sheet brought in by a rule, or a reference spelled with an escape.
    EXPECT_FALSE(rebuilt.contains("sheet"));
    EXPECT_TRUE(rebuilt.contains(R"s(clip-path="url(#clip1)")s"));
}

// A one-pixel PNG of the colour, as the converter writes the image of a bitmap record.
QByteArray PixelImage(QRgb colour, const QByteArray& more = {})
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixel.save(&buffer, "PNG");
    return R"s(<image width="40" height="20" x="10" y="5" )s" + more +
           R"s( xlink:href="data:image/png;base64,)s" + png.toBase64() + R"s("/>)s";
}

// Only the stand-in of a picture of the program's becomes an image, the program's picture at the
// stand-in's place, stretched to the pixels it covers, and with none of the converter's other
// attributes; any other image is left out.
TEST(RebuildMetafileSvg, PutsThePicturesInPlaceOfTheirStandIns)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    const QByteArray svg = QByteArray(ConverterHead) +
                           PixelImage(BitmapMarker(0), R"s(onload="x()" style="fill:red")s") +
                           PixelImage(BitmapMarker(1)) + PixelImage(qRgb(1, 2, 3)) + "</g></svg>";
    const QByteArray rebuilt = RebuildMetafileSvg(svg, {}, {picture}, {}, {400, 100}, "t.emf");
    EXPECT_EQ(Outline(rebuilt), QStringList({"svg", "g", "image"}));
    EXPECT_FALSE(rebuilt.contains("onload"));
    EXPECT_FALSE(rebuilt.contains("style"));

    QXmlStreamReader reader(rebuilt);
    while (!reader.atEnd() &&
           !(reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"image")) {
    }
    const QXmlStreamAttributes attributes = reader.attributes();
    EXPECT_EQ(attributes.value("x"), u"10");
    EXPECT_EQ(attributes.value("width"), u"40");
    const QString href = attributes.value("http://www.w3.org/1999/xlink", "href").toString();
    ASSERT_TRUE(href.startsWith("data:image/png;base64,"));
    QImage drawn;
    ASSERT_TRUE(drawn.loadFromData(QByteArray::fromBase64(href.mid(22).toLatin1()), "PNG"));
    ASSERT_EQ(drawn.size(), QSize(40, 20));
    EXPECT_EQ(drawn.pixel(19, 10), qRgb(255, 0, 0));
    EXPECT_EQ(drawn.pixel(20, 10), qRgb(0, 0, 255));
}

// A stand-in that a file's transform stretches beyond any int (found by the fuzz run) keeps the
// picture at its own size, for the renderer to stretch; rounding such a size is undefined.
TEST(RebuildMetafileSvg, KeepsAPictureStretchedBeyondAnyIntAtItsOwnSize)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (const char* transform : {"scale(300000000000000000 2)", "scale(2 1e300)",
                                  "scale(1e308 1e308) scale(1e308 1e308)"}) {
        const QByteArray svg =
            QByteArray(ConverterHead) +
            PixelImage(BitmapMarker(0), QByteArray("transform=\"") + transform + "\"") +
            "</g></svg>";
        const QByteArray rebuilt = RebuildMetafileSvg(svg, {}, {picture}, {}, {400, 100}, "t.emf");
        const qsizetype at = rebuilt.indexOf("base64,");
        ASSERT_GE(at, 0) << transform;
        const qsizetype end = rebuilt.indexOf('"', at);
        QImage drawn;
        ASSERT_TRUE(
            drawn.loadFromData(QByteArray::fromBase64(rebuilt.mid(at + 7, end - at - 7)), "PNG"))
            << transform;
        EXPECT_EQ(drawn.size(), picture.size()) << transform;
    }
}

TEST(RebuildMetafileSvg, RefusesADocumentNotOfTheConvertersShape)
{
    const QByteArray deep = QByteArray(ConverterHead) + QByteArray("<g>").repeated(100) +
                            QByteArray("</g>").repeated(100) + "</g></svg>";
    const QByteArray entities = R"s(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "aaaa">]>
<svg xmlns="http://www.w3.org/2000/svg"><text>&a;</text></svg>)s";
    for (const QByteArray& svg : {deep, entities, QByteArray(ConverterHead)})
        EXPECT_THROW(RebuildMetafileSvg(svg, {}, {}, {}, {400, 100}, "t.emf"), PictureError);
}

// A chart's 79,056 records of small marks at 672 x 480 is far less work than as many shapes over
// the whole picture, which stay refused (HostileFilesTest). The header, three records of the pen
// and brush, the marks and the end. Outside the bounded files' table, as a sanitized build
// takes a minute over the many allocations of Qt's parsing of it.
TEST(LoadPicture, DrawsAChartOfManySmallShapes)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("chart.emf");
    WriteFile(path, SmallShapesEmf({672, 480}, 79'051));
    const QImage picture = LoadPicture(path);
    ASSERT_EQ(picture.size(), QSize(672, 480));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(670, 478), QColor(Qt::red));
}

// A text is charged the squares of its letters at its font size: a chart's tens of thousands of
// empty texts (its filled rectangles, whose background the converter does not draw) are cheap,
// while as many texts over the whole picture stay refused, and so do texts of unknown size.
TEST(RebuildMetafileSvg, ChargesATextByItsLetters)
{
    const struct
    {
        const char* name;
        QByteArray text;
        bool refused;
    } cases[] = {
        {"empty", R"s(<text x="10" y="50" font-size="80"><![CDATA[]]></text>)s", false},
        {"one small letter", R"s(<text x="10" y="50" font-size="10">x</text>)s", false},
        {"letters over the picture",
         R"s(<text x="0" y="100" font-size="100">)s" + QByteArray("xy").repeated(20) + "</text>",
         true},
        {"of no size", R"s(<text x="10" y="50">x</text>)s", true},
    };
    for (const auto& c : cases) {
        const QByteArray svg = QByteArray(ConverterHead) + c.text.repeated(60'000) + "</g></svg>";
        if (c.refused)
            EXPECT_THROW(RebuildMetafileSvg(svg, {}, {}, {}, {400, 100}, "t.emf"), PictureError)
                << c.name;
        else
            EXPECT_NO_THROW(RebuildMetafileSvg(svg, {}, {}, {}, {400, 100}, "t.emf")) << c.name;
    }
}

// A shape may reach past the picture, up to 16 times its larger side (65,536 pixels for small
// pictures): Qt walks every row that an outline spans.
TEST(RebuildMetafileSvg, RefusesAShapeFarLargerThanThePicture)
{
    const struct
    {
        QSize picture;
        const char* shape;
        bool refused;
    } cases[] = {
        {{400, 100}, R"s(<ellipse cx="0" cy="0" rx="6400" ry="6400"/>)s", false},
        {{400, 100}, R"s(<rect width="10" height="65536"/>)s", false},
        {{400, 100}, R"s(<rect width="10" height="65537"/>)s", true},
        {{5000, 100}, R"s(<circle r="80000"/>)s", false},
        {{5000, 100}, R"s(<circle r="80001"/>)s", true},
        {{400, 100}, R"s(<ellipse cx="18" cy="0" rx="22" ry="-8323054.5"/>)s", true},
        {{400, 100}, R"s(<path d="M0 0L10 10" stroke-width="1e9"/>)s", true},
    };
    for (const auto& c : cases) {
        const QByteArray svg = QByteArray(ConverterHead) + c.shape + "</g></svg>";
        if (c.refused)
            EXPECT_THROW(RebuildMetafileSvg(svg, {}, {}, {}, c.picture, "t.emf"), PictureError)
                << c.shape;
        else
            EXPECT_NO_THROW(RebuildMetafileSvg(svg, {}, {}, {}, c.picture, "t.emf")) << c.shape;
    }
}

// The converter copies text runs and font names unescaped; markup in them must stay text.
TEST(LoadPicture, DrawsMarkupInAMetafilesTextAsCharacters)
{
    const QTemporaryDir dir;
    const QString markup = dir.filePath("markup.emf");
    const QString plain = dir.filePath("plain.emf");
    // The font name closes its attribute's quotation mark and adds a red fill, so red ink would
    // show that either string had been taken as markup.
    WriteFile(markup, TextEmf(R"s(]]></text><rect width="400" height="100" fill="red"/><text>)s",
                              R"s(Sans" fill="red)s"));
    WriteFile(plain, TextEmf("", "Sans"));
    const QImage picture = LoadPicture(markup);
    ASSERT_EQ(picture.size(), QSize(400, 100));
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // Fully transparent pixels are passed over, as their colour is not seen. The assertion
            // ends the test at the first red pixel instead of reporting up to 40,000 of them.
            ASSERT_FALSE(colour.alpha() > 0 && colour.red() > colour.green() + 64)
                << "red at " << x << ", " << y;
            inked += colour.alpha() > 0;
        }
    // The text is drawn: dozens of glyphs' worth of ink, but far from the whole picture.
    EXPECT_GT(inked, 2000);
    EXPECT_LT(inked, 400 * 100 / 2);
    // Without text the middle stays transparent, so the ink counted above comes from the text and
    // not from a background.
    EXPECT_EQ(LoadPicture(plain).pixelColor(200, 50).alpha(), 0);
}

} // namespace
} // namespace tavolux::test
