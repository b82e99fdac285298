#include "imaging/formats/metafile/MetafileSvg.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/formats/metafile/EmfBitmapRecords.h"
#include "imaging/formats/metafile/EmfConverterInput.h"
#include "imaging/formats/metafile/SvgShapeArea.h"

#include <QBuffer>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace tavolux {

namespace {

const QString SvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
const QString XlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");
const QString PngDataPrefix = QStringLiteral("data:image/png;base64,");

// What a shape costs at least, however small: parsing it and setting up its path.
constexpr double MinShapeWork = 4096;

// Groups nest once per saved drawing state and clipping region; a metafile saves a few levels.
constexpr int MaxDepth = 64;
// The largest side of a shape, as a multiple of the picture's larger side, and in pixels for
// small pictures.
constexpr int ShapeBoundPerSide = 16;
constexpr int MinShapeBound = 65'536;

bool IsShape(QStringView element)
{
    static const QSet<QString> shapes{"path", "rect",     "ellipse", "circle",
                                      "line", "polyline", "polygon", "text"};
    return shapes.contains(element.toString());
}

bool IsAllowedElement(QStringView element)
{
    static const QSet<QString> containers{
        "svg",  "g",    "defs", "clipPath", "pattern", "linearGradient", "radialGradient",
        "stop", "tspan"};
    return IsShape(element) || containers.contains(element.toString());
}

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
    for (qsizetype at = value.indexOf(u"url("); at >= 0; at = value.indexOf(u"url(", at + 4))
        if (!value.mid(at + 4).startsWith(u'#'))
            return false;
    return !value.contains(u'\\') && !value.contains(u'@');
}

class Rebuilder
{
public:
    Rebuilder(const QByteArray& svg, const QStringList& texts, const QList<QImage>& pictures,
              const QList<StretchMode>& stretchModes, QSize picture, const QString& fileName)
        : FReader(svg), FWriter(&FOutput), FRuns(texts), FPictures(pictures),
          FStretchModes(stretchModes), FPicture(picture), FFileName(fileName),
          FStretchedPixelsLeft(std::min(4 * qint64(picture.width()) * picture.height(),
                                        PictureLimits::MaxMetafileBitmapPixels))
    {}

    QByteArray Run()
    {
        FWriter.writeStartDocument();
        while (!FReader.atEnd()) {
            switch (FReader.readNext()) {
            case QXmlStreamReader::StartElement:
                StartElement();
                break;
            case QXmlStreamReader::EndElement:
                FWriter.writeEndElement();
                if (!FTexts.isEmpty() && FTexts.back().depth == FDepth) {
                    CountText(FTexts.back());
                    FTexts.pop_back();
                }
                FTransforms.pop_back();
                --FDepth;
                break;
            case QXmlStreamReader::Characters:
                if (!FTexts.isEmpty() && !FReader.isWhitespace()) {
                    const QString text = TextOf(FReader.text());
                    FTexts.back().characters += text.size();
                    FWriter.writeCharacters(text);
                }
                break;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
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
        if (name == u"image" && FReader.namespaceUri() == SvgNamespace && FDepth > 0) {
            Picture();
            return;
        }
        if (FReader.namespaceUri() != SvgNamespace || !IsAllowedElement(name) ||
            (FDepth == 0) != (name == u"svg")) {
            FReader.skipCurrentElement();
            return;
        }
        if (++FDepth > MaxDepth)
            Refuse();
        EnterTransform(FReader.attributes());
        if (FDepth == 1)
            Canvas(FReader.attributes());
        if (IsShape(name)) {
            CheckShapeSize();
            // A text is charged once its characters are known.
            if (name != u"text")
                CountShape(ShapeBounds(name, FReader.attributes()));
        }
        if (FDepth == 1) {
            FWriter.writeDefaultNamespace(SvgNamespace);
            FWriter.writeNamespace(XlinkNamespace, QStringLiteral("xlink"));
        }
        FWriter.writeStartElement(SvgNamespace, name.toString());
        for (const QXmlStreamAttribute& attribute : FReader.attributes())
            if (attribute.namespaceUri().isEmpty() && IsAllowedAttribute(attribute.name()) &&
                IsSafeValue(attribute.value()))
                FWriter.writeAttribute(attribute.name().toString(), attribute.value().toString());
        if (name == u"text")
            FTexts.push_back(
                OpenText{FDepth, PlaceOf(FReader.attributes()),
                         FReader.attributes().value(QStringLiteral("font-size")).toDouble()});
    }

    // The converter's image elements are its copies of the one-pixel stand-ins (see
    // EmfBitmapRecords): one whose pixel names a picture of the program's becomes that picture, at
    // the place where the converter drew the stand-in, and as far as the picture's corner marker
    // just before it (or as large as the stand-in without one), mirrored where the corner lies
    // before the place. Nothing else of the converter's element is kept but its numbers, its
    // transform written again from them.
    void Picture()
    {
        const QXmlStreamAttributes attributes = FReader.attributes();
        const std::optional<QRgb> marker =
            MarkerColour(attributes.value(XlinkNamespace, QStringLiteral("href")));
        FReader.skipCurrentElement();
        const QStringView own = attributes.value(QStringLiteral("transform"));
        const std::optional<QPointF> place = PlaceOf(attributes);
        if (!marker || !place)
            return;
        const qsizetype corner = BitmapOfCornerMarker(*marker);
        if (corner >= 0) {
            FCorner = Corner{corner, FDepth, own.toString(), *place};
            return;
        }
        const qsizetype index = BitmapOfMarker(*marker);
        if (index < 0 || index >= FPictures.size() || FPictures[index].isNull())
            return;
        std::optional<QRectF> box = ShapeBounds(u"rect", attributes);
        const bool spanned = FCorner && FCorner->index == index && FCorner->depth == FDepth &&
                             FCorner->transform == own;
        const QPointF far = spanned ? FCorner->place : QPointF();
        if (spanned)
            box = QRectF(*place, far).normalized();
        FCorner.reset();
        const std::optional<QTransform> transform =
            own.isEmpty() ? std::optional(QTransform()) : ParseTransform(own);
        if (!box || !transform)
            return;
        const bool mirrored = spanned && far.x() < place->x();
        const bool flipped = spanned && far.y() < place->y();
        EnterTransform(attributes);
        CountPicture(*box);
        const std::optional<QTransform> placed = FTransforms.back();
        FTransforms.pop_back();

        FWriter.writeStartElement(SvgNamespace, QStringLiteral("image"));
        FWriter.writeAttribute(QStringLiteral("x"), QString::number(box->x()));
        FWriter.writeAttribute(QStringLiteral("y"), QString::number(box->y()));
        FWriter.writeAttribute(QStringLiteral("width"), QString::number(box->width()));
        FWriter.writeAttribute(QStringLiteral("height"), QString::number(box->height()));
        if (!transform->isIdentity())
            FWriter.writeAttribute(QStringLiteral("transform"),
                                   QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
                                       .arg(transform->m11())
                                       .arg(transform->m12())
                                       .arg(transform->m21())
                                       .arg(transform->m22())
                                       .arg(transform->dx())
                                       .arg(transform->dy()));
        FWriter.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
        const QSizeF covered = placed ? placed->mapRect(*box).size() : QSizeF();
        const QSizeF device(covered.width() * FUnitScale.width(),
                            covered.height() * FUnitScale.height());
        FWriter.writeAttribute(XlinkNamespace, QStringLiteral("href"),
                               PngDataUri(index, device, mirrored, flipped));
        FWriter.writeEndElement();
    }

    static std::optional<QPointF> PlaceOf(const QXmlStreamAttributes& attributes)
    {
        bool hasX = false;
        bool hasY = false;
        const double x = attributes.value(QStringLiteral("x")).toDouble(&hasX);
        const double y = attributes.value(QStringLiteral("y")).toDouble(&hasY);
        if (!hasX || !hasY || !std::isfinite(x) || !std::isfinite(y))
            return std::nullopt;
        return QPointF(x, y);
    }

    static std::optional<QRgb> MarkerColour(QStringView reference)
    {
        // A one-pixel PNG takes well under a hundred bytes.
        if (!reference.startsWith(PngDataPrefix) || reference.size() > 1024)
            return std::nullopt;
        const auto png =
            QByteArray::fromBase64Encoding(reference.mid(PngDataPrefix.size()).toLatin1(),
                                           QByteArray::AbortOnBase64DecodingErrors);
        QImage pixel;
        if (!png || !pixel.loadFromData(*png, "PNG") || pixel.size() != QSize(1, 1))
            return std::nullopt;
        return pixel.pixel(0, 0);
    }

    // GDI stretches a bitmap by repeating pixels and by dropping or combining them in its stretch
    // mode, while Qt would blend them: the picture is stretched here to the pixels it covers, so
    // that Qt draws it about one to one.
    // One that would cover far more than the picture (mostly outside it) is left at its size, and
    // so are all once the stretched ones would cover the picture four times over: a metafile's
    // bitmaps cover it about once, and each stretched one is written again as a PNG.
    QString PngDataUri(qsizetype index, QSizeF device, bool mirrored, bool flipped)
    {
        const StretchMode mode =
            index < FStretchModes.size() ? FStretchModes[index] : StretchMode::ColorOnColor;
        const QImage& bitmap = FPictures[index];
        // The size is bounded before it is rounded: a file's transform may make it any double,
        // infinite or not a number, which no int holds.
        const bool fits = device.width() >= 0.5 && device.height() >= 0.5 &&
                          device.width() <= 2.0 * FPicture.width() &&
                          device.height() <= 2.0 * FPicture.height();
        QSize size = fits ? device.toSize() : bitmap.size();
        if (qint64(size.width()) * size.height() > FStretchedPixelsLeft)
            size = bitmap.size();
        const PictureKey key{index, size.width(), size.height(), mirrored, flipped};
        QString& uri = FUris[key];
        if (uri.isEmpty()) {
            if (size != bitmap.size())
                FStretchedPixelsLeft -= qint64(size.width()) * size.height();
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            const QImage stretched =
                size == bitmap.size() ? bitmap : GdiStretch(bitmap, size, mode);
            (stretched.isNull() ? bitmap : stretched)
                .mirrored(mirrored, flipped)
                .save(&buffer, "PNG");
            uri = PngDataPrefix + QString::fromLatin1(png.toBase64());
        }
        return uri;
    }

    void EnterTransform(const QXmlStreamAttributes& attributes)
    {
        std::optional<QTransform> transform =
            FTransforms.isEmpty() ? std::optional(QTransform()) : FTransforms.back();
        const QStringView own = attributes.value(QStringLiteral("transform"));
        if (transform && !own.isEmpty()) {
            const std::optional<QTransform> parsed = ParseTransform(own);
            transform = parsed ? std::optional(*parsed * *transform) : std::nullopt;
        }
        FTransforms.push_back(transform);
    }

    // The document's own size, in the units that its shapes are drawn in, and what one of them
    // costs in the picture's pixels.
    void Canvas(const QXmlStreamAttributes& attributes)
    {
        bool wide = false;
        bool high = false;
        const double width = attributes.value(QStringLiteral("width")).toDouble(&wide);
        const double height = attributes.value(QStringLiteral("height")).toDouble(&high);
        if (wide && high && width > 0 && height > 0 && std::isfinite(width * height)) {
            FCanvas = QRectF(0, 0, width, height);
            FUnitScale = QSizeF(FPicture.width() / width, FPicture.height() / height);
        } else {
            FCanvas = QRectF(QPointF(0, 0), QSizeF(FPicture));
        }
    }

    // A shape is charged the part of the picture that its box covers; one whose box is not known
    // is charged the whole picture.
    void CountShape(std::optional<QRectF> box)
    {
        if (!Charge(box, 1))
            throw PictureError::CannotRead(
                FFileName, PictureError::tr("the metafile has too many shapes to draw at %1 x %2 "
                                            "pixels; its shapes are drawn up to %L3 times the "
                                            "picture's area in all")
                               .arg(FPicture.width())
                               .arg(FPicture.height())
                               .arg(PictureLimits::MaxSvgDrawingWork / PicturePixels()));
    }

    // A text element being copied: where it starts, its letters' size, and how many letters it
    // has written.
    struct OpenText
    {
        int depth;
        std::optional<QPointF> place;
        double fontSize;
        qsizetype characters = 0;
    };

    // A text covers at most a square of its font size for each letter, from its baseline up by
    // the font size and down by half of it; one without letters draws nothing (charts draw filled
    // rectangles as empty texts, whose background the converter does not draw). One whose place
    // or size is not known is charged the whole picture.
    void CountText(const OpenText& text)
    {
        if (text.characters == 0) {
            CountShape(QRectF());
            return;
        }
        const double size = text.fontSize;
        const bool known = text.place && std::isfinite(size) && size > 0 &&
                           std::isfinite(size * double(text.characters));
        CountShape(known ? std::optional(QRectF(text.place->x(), text.place->y() - size,
                                                size * double(text.characters), 1.5 * size))
                         : std::nullopt);
    }

    // Qt draws a stretched picture at about a fifteenth of the speed at which it fills a shape.
    void CountPicture(const QRectF& box)
    {
        constexpr double costPerPixel = 24;
        if (!Charge(box, costPerPixel))
            throw PictureError::CannotRead(
                FFileName,
                PictureError::tr("the pictures in the metafile cover too much to draw at %1 x %2 "
                                 "pixels; its pictures are drawn up to %L3 times the picture's "
                                 "area in all")
                    .arg(FPicture.width())
                    .arg(FPicture.height())
                    .arg(qint64(PictureLimits::MaxSvgDrawingWork / costPerPixel) /
                         PicturePixels()));
    }

    qint64 PicturePixels() const
    {
        return std::max<qint64>(1, qint64(FPicture.width()) * FPicture.height());
    }

    // Whether the drawing is still within its bound once this element is charged.
    bool Charge(std::optional<QRectF> box, double costPerPixel)
    {
        double work = double(PicturePixels());
        if (box && FTransforms.back()) {
            const QRectF covered = FTransforms.back()->mapRect(*box) & FCanvas;
            work = std::min(work, covered.width() * FUnitScale.width() * covered.height() *
                                      FUnitScale.height());
        }
        FWork += std::max(work, MinShapeWork) * costPerPixel;
        return FPicture.isEmpty() || FWork <= double(PictureLimits::MaxSvgDrawingWork);
    }

    // Qt's rasterizer walks every row that an outline spans, inside the picture or not: a pen
    // round an ellipse 16 million pixels tall, drawn stretched on a picture 3 pixels wide, took
    // 25 s. A metafile's shapes may reach past its frame, but not by many times its size.
    void CheckShapeSize()
    {
        const double most =
            std::max(double(MinShapeBound),
                     double(ShapeBoundPerSide) * std::max(FPicture.width(), FPicture.height()));
        for (const char* side : {"width", "height", "r", "rx", "ry", "stroke-width"}) {
            bool number = false;
            const double size = FReader.attributes().value(QLatin1String(side)).toDouble(&number);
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
        if (converted.count(letter) != converted.size())
            return converted.toString();
        for (qsizetype run = FNextRun; run < FRuns.size(); ++run) {
            if (TextPlaceholder(run, 1).front() == letter) {
                FNextRun = run + 1;
                return FRuns[run];
            }
        }
        return converted.toString();
    }

    QXmlStreamReader FReader;
    QByteArray FOutput;
    QXmlStreamWriter FWriter;
    const QStringList& FRuns;
    const QList<QImage>& FPictures;
    const QList<StretchMode>& FStretchModes;
    using PictureKey = std::tuple<qsizetype, int, int, bool, bool>; // picture, size, mirroring
    std::map<PictureKey, QString> FUris;
    // The last corner marker, in the coordinates of its element.
    struct Corner
    {
        qsizetype index;
        int depth;
        QString transform;
        QPointF place;
    };
    std::optional<Corner> FCorner;
    const QSize FPicture;
    const QString& FFileName;
    int FDepth = 0;
    QList<OpenText> FTexts; // the open text elements
    qsizetype FNextRun = 0;
    QList<std::optional<QTransform>> FTransforms; // of the open elements; nullopt if unknown
    QRectF FCanvas;
    QSizeF FUnitScale = {1, 1}; // the picture's pixels in one unit of the document
    double FWork = 0;
    qint64 FStretchedPixelsLeft;
};

} // namespace

QByteArray RebuildMetafileSvg(const QByteArray& svg, const QStringList& texts,
                              const QList<QImage>& pictures, const QList<StretchMode>& stretchModes,
                              QSize picture, const QString& fileName)
{
    return Rebuilder(svg, texts, pictures, stretchModes, picture, fileName).Run();
}

} // namespace tavolux
