#include "ui/AboutCredit.h"

#include <QCoreApplication>

namespace tavolux {

// ImageMagick reads Windows metafiles through libwmf here, and emf2svg converts the enhanced ones
// for Qt's SVG renderer.
QString AboutCredit()
{
    return QCoreApplication::translate(
        "TAboutBox", "Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick with libwmf, emf2svg");
}

} // namespace tavolux
