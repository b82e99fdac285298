#include "ui/AboutCredit.h"

#include <QCoreApplication>

namespace tavolux {

// Windows draws both kinds of metafile itself, with GDI; neither libwmf nor emf2svg is built in.
QString AboutCredit()
{
    return QCoreApplication::translate("TAboutBox",
                                       "Qt 6, libjpeg-turbo, libpng, libtiff, ImageMagick, GDI");
}

} // namespace tavolux
