/*
 * Turns the geometry attributes of an SVG shape into a bounding box, and a transform list into a
 * single matrix. A box is found in two stages: the element's name selects how its geometry is
 * read, then a stroke widens the result. Boxes and transforms are independent of each other, so a
 * box is not yet transformed. Both use the same strict number parsing, and text it cannot read
 * ends as nullopt instead of a partial result.
 */
#include "imaging/formats/metafile/SvgShapeArea.h"

#include <QList>
#include <QRegularExpression>
#include <cmath>

namespace tavolux {

namespace {

// The value of absent stands in only for a missing attribute. One that is present but malformed,
// not finite or in a unit other than px gives nullopt even when a default was passed.
std::optional<double> Number(const QXmlStreamAttributes& attributes, const QString& name,
                             std::optional<double> absent = std::nullopt)
{
    if (!attributes.hasAttribute(name))
        return absent;
    // The converter writes stroke widths in pixels, which are user units here.
    QStringView text = attributes.value(name).trimmed();
    if (text.endsWith(u"px"))
        text.chop(2);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The numbers of a list ("10,20 30 40", "1e3-5"), or nullopt when anything else is in it.
std::optional<QList<double>> Numbers(QStringView text)
{
    // A number may start right where the last one ended, so "1.5.5" reads as 1.5 and .5.
    static const QRegularExpression number(
        QStringLiteral(R"([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)"));
    QList<double> numbers;
    qsizetype at = 0;
    const QString whole = text.toString();
    for (auto match = number.globalMatch(whole); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // The search skips whatever does not match, so the gap before each number is checked here:
        // "10a20" fails at the "a" instead of reading as 10 and 20.
        for (QChar c : QStringView(whole).mid(at, found.capturedStart() - at))
            if (!c.isSpace() && c != u',')
                return std::nullopt;
        numbers << found.captured().toDouble();
        at = found.capturedEnd();
    }
    // The same check after the last number; with no number at all it covers the whole text, so
    // blank text gives an empty list and "none" gives nullopt.
    for (QChar c : QStringView(whole).mid(at))
        if (!c.isSpace() && c != u',')
            return std::nullopt;
    return numbers;
}

// Takes x and y in turn, so an odd count or an empty list has no box. For 10,20 30,5 the box runs
// from 10,5 to 30,20; a single point gives a box of no size.
std::optional<QRectF> PointsBounds(const QList<double>& numbers)
{
    if (numbers.size() < 2 || numbers.size() % 2 != 0)
        return std::nullopt;
    double left = numbers[0], right = numbers[0], top = numbers[1], bottom = numbers[1];
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2) {
        left = std::min(left, numbers[i]);
        right = std::max(right, numbers[i]);
        top = std::min(top, numbers[i + 1]);
        bottom = std::max(bottom, numbers[i + 1]);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// A path whose commands take only absolute points: its box holds the curves' control points,
// and so the curves.
std::optional<QRectF> PathBounds(QStringView data)
{
    // Each accepted command becomes a blank, so "M10,20L30,40Z" is read as the points 10,20 and
    // 30,40. Other letters, such as H, A or a relative l, are refused because their numbers are
    // not plain pairs of absolute coordinates. An e stays, as it may belong to an exponent.
    QString numbers;
    for (QChar c : data) {
        if (c == u'M' || c == u'L' || c == u'C' || c == u'Q' || c == u'S' || c == u'T' || c == u'Z')
            numbers += u' ';
        else if (c.isLetter() && c != u'e' && c != u'E')
            return std::nullopt;
        else
            numbers += c;
    }
    const auto values = Numbers(numbers);
    return values ? PointsBounds(*values) : std::nullopt;
}

std::optional<QRectF> GeometryBounds(QStringView element, const QXmlStreamAttributes& attributes)
{
    // A missing position counts as 0, while sizes and radii pass {} so that a missing one leaves
    // the shape without a box. The tests below ask whether a value was read, not whether it is
    // nonzero: a width of 0 still gives a box.
    const auto at = [&](const char* name, std::optional<double> absent = 0.0) {
        return Number(attributes, QString::fromLatin1(name), absent);
    };
    if (element == u"rect") {
        const auto x = at("x"), y = at("y"), w = at("width", {}), h = at("height", {});
        if (x && y && w && h)
            return QRectF(*x, *y, *w, *h).normalized();
    } else if (element == u"ellipse" || element == u"circle") {
        const auto cx = at("cx"), cy = at("cy");
        const auto rx = element == u"circle" ? at("r", {}) : at("rx", {});
        const auto ry = element == u"circle" ? at("r", {}) : at("ry", {});
        if (cx && cy && rx && ry)
            return QRectF(*cx - std::abs(*rx), *cy - std::abs(*ry), 2 * std::abs(*rx),
                          2 * std::abs(*ry));
    } else if (element == u"line") {
        const auto x1 = at("x1"), y1 = at("y1"), x2 = at("x2"), y2 = at("y2");
        if (x1 && y1 && x2 && y2)
            return QRectF(QPointF(*x1, *y1), QPointF(*x2, *y2)).normalized();
    } else if (element == u"polyline" || element == u"polygon") {
        if (const auto values = Numbers(attributes.value(QStringLiteral("points"))))
            return PointsBounds(*values);
    } else if (element == u"path") {
        return PathBounds(attributes.value(QStringLiteral("d")));
    }
    return std::nullopt;
}

} // namespace

std::optional<QRectF> ShapeBounds(QStringView element, const QXmlStreamAttributes& attributes)
{
    std::optional<QRectF> box = GeometryBounds(element, attributes);
    if (!box)
        return std::nullopt;
    // Miter joins reach out to the miter limit (4 unless told) times half the stroke's width.
    const QStringView stroke = attributes.value(QStringLiteral("stroke"));
    if (!stroke.isEmpty() && stroke != u"none") {
        const auto width = Number(attributes, QStringLiteral("stroke-width"), 1.0);
        const auto miter = Number(attributes, QStringLiteral("stroke-miterlimit"), 4.0);
        if (!width || !miter)
            return std::nullopt;
        // A width of 2 with the limit 4 reaches 4 units out on each side. The lower bound of 1
        // keeps the reach at no less than half the width.
        const double reach = std::abs(*width) * std::max(1.0, std::abs(*miter)) / 2;
        box = box->adjusted(-reach, -reach, reach, reach);
    }
    return box;
}

// An empty or blank value gives the identity, and one unknown function or wrong argument count
// refuses the whole list. "translate(10) scale(2)" takes x = 1 to 12: scaled first, then moved.
std::optional<QTransform> ParseTransform(QStringView value)
{
    static const QRegularExpression function(
        QStringLiteral(R"(\s*,?\s*([a-zA-Z]+)\s*\(([^)]*)\))"));
    QTransform transform;
    qsizetype at = 0;
    const QString whole = value.toString();
    while (at < whole.size()) {
        // Anchoring the match at the offset keeps it from jumping over stray text to a later
        // function; what is left when nothing matches may only be blanks.
        const QRegularExpressionMatch found =
            function.match(whole, at, QRegularExpression::NormalMatch,
                           QRegularExpression::AnchorAtOffsetMatchOption);
        if (!found.hasMatch())
            return whole.mid(at).trimmed().isEmpty() ? std::optional(transform) : std::nullopt;
        at = found.capturedEnd();
        const auto numbers = Numbers(found.captured(2));
        if (!numbers)
            return std::nullopt;
        const QList<double>& n = *numbers;
        const QString name = found.captured(1);
        QTransform step;
        // A single argument moves along x only but scales both axes alike. Calls on a QTransform
        // act on a point in reverse order, so rotate with a centre first brings that centre to the
        // origin, turns, then moves it back: rotate(90 10 0) leaves 10,0 in place.
        if (name == u"matrix" && n.size() == 6)
            step = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]);
        else if (name == u"translate" && (n.size() == 1 || n.size() == 2))
            step.translate(n[0], n.size() == 2 ? n[1] : 0);
        else if (name == u"scale" && (n.size() == 1 || n.size() == 2))
            step.scale(n[0], n.size() == 2 ? n[1] : n[0]);
        else if (name == u"rotate" && (n.size() == 1 || n.size() == 3))
            step.translate(n.size() == 3 ? n[1] : 0, n.size() == 3 ? n[2] : 0)
                .rotate(n[0])
                .translate(n.size() == 3 ? -n[1] : 0, n.size() == 3 ? -n[2] : 0);
        else if (name == u"skewX" && n.size() == 1)
            step.shear(std::tan(qDegreesToRadians(n[0])), 0);
        else if (name == u"skewY" && n.size() == 1)
            step.shear(0, std::tan(qDegreesToRadians(n[0])));
        else
            return std::nullopt;
        // Each function applies to what follows it, inside the ones before.
        transform = step * transform;
    }
    return transform;
}

} // namespace tavolux
