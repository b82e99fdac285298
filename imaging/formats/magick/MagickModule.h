#pragma once

#include "imaging/core/DecodeBudget.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace tavolux {

// The ImageMagick decoder lives in a module of its own, loaded on first use, so that the
// program starts without loading ImageMagick and its libraries. The module exports one function
// of this type under MagickDecodeSymbol; it behaves as DecodeWithMagick() documents.
using MagickDecodeFunction = QImage (*)(const QString& path, const char* coder,
                                        const QString& fileName, int dotsPerInch,
                                        DecodeBudget& budget,
                                        const std::function<void(QSize)>& checkSize);
inline constexpr char MagickDecodeSymbol[] = "tavolux_magick_decode";

QImage DecodeWithMagickNow(const QString& path, const char* coder, const QString& fileName,
                           int dotsPerInch, DecodeBudget& budget,
                           const std::function<void(QSize)>& checkSize);

} // namespace tavolux
