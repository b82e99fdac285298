// Build step: cuts the five photographs into the program's two picture stores, so that the
// program starts without decoding or scaling a picture.
//
// Usage: make_picture_stores SIDE TILES_OUT PREVIEWS_OUT PHOTO...
// Every photograph is SIDE x SIDE pixels: 280, or a multiple for high-density screens. TILES_OUT
// receives 16 tiles of SIDE / 4 pixels square per photograph, column by column, each column from
// the top; PREVIEWS_OUT one reduction to half the side per photograph. Both are raw rows of 8-bit
// RGB.
#include "board/BoardGeometry.h"

#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

bool Append(QFile& out, const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const char*>(image.constScanLine(y));
        if (out.write(line, 3 * image.width()) != 3 * image.width())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SIDE TILES_OUT PREVIEWS_OUT PHOTO...\n", argv[0]);
        return 2;
    }
    const int pictureSide = std::atoi(argv[1]);
    const int cell = pictureSide / tavolux::BoardSide;
    const int previewSide = pictureSide / 2;
    if (pictureSide <= 0 || pictureSide % (2 * tavolux::BoardSide) != 0) {
        std::fprintf(stderr, "%s: no side of a picture store\n", argv[1]);
        return 2;
    }
    QFile tiles(QString::fromLocal8Bit(argv[2]));
    QFile previews(QString::fromLocal8Bit(argv[3]));
    if (!tiles.open(QIODevice::WriteOnly) || !previews.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write the picture stores\n");
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const QImage photo =
            QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_RGB888);
        if (photo.width() != pictureSide || photo.height() != pictureSide) {
            std::fprintf(stderr, "%s: not a %d x %d picture\n", argv[i], pictureSide, pictureSide);
            return 1;
        }
        bool written = true;
        for (int column = 0; column < tavolux::BoardSide; ++column)
            for (int row = 0; row < tavolux::BoardSide; ++row)
                written =
                    written && Append(tiles, photo.copy(cell * column, cell * row, cell, cell));
        written = written &&
                  Append(previews, photo.scaled(previewSide, previewSide, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
        if (!written) {
            std::fprintf(stderr, "cannot write the picture stores\n");
            return 1;
        }
    }
    return 0;
}
