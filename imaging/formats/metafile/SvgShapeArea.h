#pragma once

#include <QRectF>
#include <QStringView>
#include <QTransform>
#include <QXmlStreamAttributes>

#include <optional>

namespace tavolux {

// What drawing a converted metafile costs is the area that its shapes cover, so each shape is
// charged for its bounding box. These read the box from the geometry that the converter writes;
// nullopt where they cannot tell (a shape then counts as the whole picture).

// The box of a shape element (rect, ellipse, circle, line, polyline, polygon, path; paths of
// absolute moves, lines and curves only), grown by its stroke, in its own user units. Text has no
// box that its attributes tell.
std::optional<QRectF> ShapeBounds(QStringView element, const QXmlStreamAttributes& attributes);

// A transform attribute's value: translate, scale, rotate, skewX, skewY and matrix, in order.
std::optional<QTransform> ParseTransform(QStringView value);

} // namespace tavolux
