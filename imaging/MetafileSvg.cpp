/*
 * Copies the converter's SVG into a new document that holds only listed elements and attributes,
 * and puts the metafile's own texts back in place of the converter's placeholders. A single
 * forward pass pulls tokens from an XML reader and hands what is kept straight to an XML writer,
 * so nothing is held as a tree. One depth counter ties the pass together: it tells the root from
 * the rest, bounds nesting and marks which text elements are open. Unlisted content is dropped
 * quietly, while malformed XML, excessive nesting, too many shapes or oversized ones end the pass
 * with a PictureError.
 */
#include "imaging/MetafileSvg.h"

#include "imaging/EmfConverterInput.h"
#include "imaging/PictureError.h"
#include "imaging/PictureLimits.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

namespace tavolux {

namespace {

const QString SvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");

// Groups nest once per saved drawing state and clipping region; a metafile saves a few levels.
constexpr int MaxDepth = 64;
// The largest side of a shape, as a multiple of the picture's larger side, and in pixels for
// small pictures.
constexpr int ShapeBoundPerSide = 16;
constexpr int MinShapeBound = 65'536;

// These are the elements counted as drawing work and measured for size; a drawing element added to
// the allowed ones belongs here, or it would escape both checks.
bool IsShape(QStringView element)
{
    static const QSet<QString> shapes{"path", "rect",     "ellipse", "circle",
                                      "line", "polyline", "polygon", "text"};
    return shapes.contains(element.toString());
}

// What is missing here is dropped with its whole subtree, among it image, use, script and the
// style element, which could bring in outside content or rules that the attribute checks do not
// see.
bool IsAllowedElement(QStringView element)
{
    static const QSet<QString> containers{
        "svg",  "g",    "defs", "clipPath", "pattern", "linearGradient", "radialGradient",
        "stop", "tspan"};
    return IsShape(element) || containers.contains(element.toString());
}

// Names are matched exactly, case included. No form of href is listed, so links do not survive the
// copy.
bool IsAllowedAttribute(QStringView name)
{
    static const QSet<QString> attributes{"version",
                                          "width",
                                          "height",
                                          "viewBox",
                                          "x",
                                          "y",
                                          "x1",
                                          "y1",
                                          "x2",
                                          "y2",
                                          "cx",
                                          "cy",
                                          "r",
                                          "rx",
                                          "ry",
                                          "d",
                                          "points",
                                          "transform",
                                          "id",
                                          "fill",
                                          "fill-rule",
                                          "fill-opacity",
                                          "stroke",
                                          "stroke-width",
                                          "stroke-opacity",
                                          "stroke-linecap",
                                          "stroke-linejoin",
                                          "stroke-miterlimit",
                                          "stroke-dasharray",
                                          "stroke-dashoffset",
                                          "opacity",
                                          "clip-path",
                                          "clip-rule",
                                          "clipPathUnits",
                                          "style",
                                          "font-family",
                                          "font-size",
                                          "font-weight",
                                          "font-style",
                                          "text-anchor",
                                          "text-decoration",
                                          "letter-spacing",
                                          "visibility",
                                          "patternUnits",
                                          "patternContentUnits",
                                          "patternTransform",
                                          "gradientUnits",
                                          "gradientTransform",
                                          "offset",
                                          "stop-color",
                                          "stop-opacity",
                                          "preserveAspectRatio"};
    return attributes.contains(name.toString());
}

// A value may refer only to an element of the same document, never to a file or an address.
bool IsSafeValue(QStringView value)
{
    // The # must follow the bracket at once: url(#a) passes, while url(b.png) and the quoted
    // url('#a') fail. The search resumes four characters on, because one style value can hold
    // several references.
    for (qsizetype at = value.indexOf(u"url("); at >= 0; at = value.indexOf(u"url(", at + 4))
        if (!value.mid(at + 4).startsWith(u'#'))
            return false;
    // In CSS a backslash can spell url( in escaped form, which the search above would not find,
    // and @ begins rules such as @import.
    return !value.contains(u'\\') && !value.contains(u'@');
}

class Rebuilder
{
public:
    // The texts and the file name are kept by reference, so both must outlive the object.
    Rebuilder(const QByteArray& svg, const QStringList& texts, QSize picture,
              const QString& fileName)
        : FReader(svg), FWriter(&FOutput), FTexts(texts), FPicture(picture), FFileName(fileName)
    {}

    QByteArray Run()
    {
        FWriter.writeStartDocument();
        // A parse error also ends this loop, which is why the error is tested after it.
        while (!FReader.atEnd()) {
            switch (FReader.readNext()) {
            case QXmlStreamReader::StartElement:
                StartElement();
                break;
            case QXmlStreamReader::EndElement:
                FWriter.writeEndElement();
                // FDepth still holds the closing element's own depth here, so the decrement must
                // come last. With svg 1, text 2 and tspan 3, the end of the tspan leaves the text
                // open, and the end at depth 2 closes it.
                if (!FTextDepths.isEmpty() && FTextDepths.back() == FDepth)
                    FTextDepths.pop_back();
                --FDepth;
                break;
            case QXmlStreamReader::Characters:
                // Characters outside a text element are dropped. White space is held back because
                // a row of equal spaces would look like a placeholder to TextOf.
                if (!FTextDepths.isEmpty() && !FReader.isWhitespace())
                    FWriter.writeCharacters(TextOf(FReader.text()));
                break;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                // A document type could declare entities, so its presence refuses the whole
                // picture. Refuse does not return, hence no break.
                Refuse();
            default:
                break;
            }
        }
        if (FReader.hasError() || FDepth != 0)
            Refuse();
        FWriter.writeEndDocument();
        return FOutput;
    }

private:
    [[noreturn]] void Refuse()
    {
        throw PictureError::CannotRead(FFileName, PictureError::tr("the metafile cannot be drawn"));
    }

    void StartElement()
    {
        const QStringView name = FReader.name();
        // The last condition admits svg at the root and nowhere else, and nothing but svg at the
        // root.
        if (FReader.namespaceUri() != SvgNamespace || !IsAllowedElement(name) ||
            (FDepth == 0) != (name == u"svg")) {
            // This also consumes the element's end tag, so Run gets no EndElement for it and
            // FDepth must not have been raised yet.
            FReader.skipCurrentElement();
            return;
        }
        if (++FDepth > MaxDepth)
            Refuse();
        if (IsShape(name)) {
            CountShape();
            CheckShapeSize();
        }
        // Declared before the root is written, the namespace becomes the default one; otherwise
        // the writer would invent a prefix for the elements.
        if (FDepth == 1)
            FWriter.writeDefaultNamespace(SvgNamespace);
        FWriter.writeStartElement(SvgNamespace, name.toString());
        // An attribute that fails is left out and its element stays. Prefixed ones such as
        // xlink:href fail on their namespace.
        for (const QXmlStreamAttribute& attribute : FReader.attributes())
            if (attribute.namespaceUri().isEmpty() && IsAllowedAttribute(attribute.name()) &&
                IsSafeValue(attribute.value()))
                FWriter.writeAttribute(attribute.name().toString(), attribute.value().toString());
        if (name == u"text")
            FTextDepths.push_back(FDepth);
    }

    void CountShape()
    {
        const qint64 pixels = qint64(FPicture.width()) * FPicture.height();
        ++FShapes;
        // Each shape is reckoned as covering the whole picture. At 1000 x 500 pixels, a budget of
        // 1,000,000,000 would admit 2,000 shapes. Dividing the budget avoids overflow in a
        // product, and the test for zero pixels guards the division.
        if (pixels > 0 && FShapes > PictureLimits::MaxSvgDrawingWork / pixels)
            throw PictureError::CannotRead(
                FFileName, PictureError::tr("the metafile has too many shapes to draw at %1 x %2 "
                                            "pixels (at most %L3)")
                               .arg(FPicture.width())
                               .arg(FPicture.height())
                               .arg(PictureLimits::MaxSvgDrawingWork / pixels));
    }

    // Qt's rasterizer walks every row that an outline spans, inside the picture or not: a pen
    // round an ellipse 16 million pixels tall, drawn stretched on a picture 3 pixels wide, took
    // 25 s. A metafile's shapes may reach past its frame, but not by many times its size.
    void CheckShapeSize()
    {
        // The fixed floor governs up to a larger side of 4096 pixels, where 16 x 4096 gives the
        // same 65,536; a side of 5000 raises the bound to 80,000.
        const double most =
            std::max(double(MinShapeBound),
                     double(ShapeBoundPerSide) * std::max(FPicture.width(), FPicture.height()));
        for (const char* side : {"width", "height", "r", "rx", "ry", "stroke-width"}) {
            bool number = false;
            const double size = FReader.attributes().value(QLatin1String(side)).toDouble(&number);
            // Written as a negated comparison so that NaN, which compares false with everything,
            // is refused too. A missing attribute or one that is not a plain number is passed
            // over.
            if (number && !(std::abs(size) <= most))
                throw PictureError::CannotRead(
                    FFileName, PictureError::tr("the metafile draws a shape far larger than its "
                                                "%1 x %2 pixels")
                                   .arg(FPicture.width())
                                   .arg(FPicture.height()));
        }
    }

    // The converter writes a placeholder for each text run: the run's own letter, repeated. The
    // runs come in the file's order; one that the converter did not draw is passed over. An empty
    // run has no placeholder to match.
    QString TextOf(QStringView converted)
    {
        if (converted.isEmpty())
            return {};
        const QChar letter = converted.front();
        // Mixed letters cannot be a placeholder, so such text is kept as the converter wrote it.
        if (converted.count(letter) != converted.size())
            return converted.toString();
        // The search starts after the last run matched and never goes back. If runs 0 and 1 have
        // the letters A and B and "BBB" comes first, run 0 is passed over, the text of run 1 is
        // returned and the next search starts at 2.
        for (qsizetype run = FNextRun; run < FTexts.size(); ++run) {
            if (TextPlaceholder(run, 1).front() == letter) {
                FNextRun = run + 1;
                return FTexts[run];
            }
        }
        // Without a match FNextRun stays put, so later placeholders can still find their runs.
        return converted.toString();
    }

    QXmlStreamReader FReader;
    // Must be declared before FWriter, which writes into it and is built with its address.
    QByteArray FOutput;
    QXmlStreamWriter FWriter;
    const QStringList& FTexts;
    const QSize FPicture;
    const QString& FFileName;
    int FDepth = 0;
    QList<int> FTextDepths; // of the open text elements
    qsizetype FNextRun = 0;
    qint64 FShapes = 0;
};

} // namespace

QByteArray RebuildMetafileSvg(const QByteArray& svg, const QStringList& texts, QSize picture,
                              const QString& fileName)
{
    // A new object for each call starts the depth, run and shape counters at zero.
    return Rebuilder(svg, texts, picture, fileName).Run();
}

} // namespace tavolux
