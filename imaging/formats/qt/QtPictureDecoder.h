#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tavolux {

// Reads the first picture of a file with Qt's reader for the given format, without guessing
// the format from the content. Throws PictureError naming fileName on failure.
QImage DecodeWithQt(const QString& path, const QByteArray& format, const QString& fileName);

} // namespace tavolux
