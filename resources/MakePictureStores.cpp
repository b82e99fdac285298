// Build step: cuts the five photographs into the program's two picture stores, so that the
// program starts without decoding or scaling a picture.
//
// Usage: make_picture_stores TILES_OUT PREVIEWS_OUT PHOTO...
// TILES_OUT receives 16 tiles of 70 x 70 per photograph, column by column, each column from the
// top; PREVIEWS_OUT one 140 x 140 reduction per photograph. Both are raw rows of 8-bit RGB.
#include "board/BoardGeometry.h"

#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

constexpr int PictureSide = 280;
constexpr int PreviewSide = 140;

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
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TILES_OUT PREVIEWS_OUT PHOTO...\n", argv[0]);
        return 2;
    }
    QFile tiles(QString::fromLocal8Bit(argv[1]));
    QFile previews(QString::fromLocal8Bit(argv[2]));
    if (!tiles.open(QIODevice::WriteOnly) || !previews.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write the picture stores\n");
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const QImage photo =
            QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_RGB888);
        if (photo.width() != PictureSide || photo.height() != PictureSide) {
            std::fprintf(stderr, "%s: not a %d x %d picture\n", argv[i], PictureSide, PictureSide);
            return 1;
        }
        bool written = true;
        for (int column = 0; column < tavolux::BoardSide; ++column)
            for (int row = 0; row < tavolux::BoardSide; ++row)
                written =
                    written &&
                    Append(tiles, photo.copy(tavolux::CellSize * column, tavolux::CellSize * row,
                                             tavolux::CellSize, tavolux::CellSize));
        written = written &&
                  Append(previews, photo.scaled(PreviewSide, PreviewSide, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
        if (!written) {
            std::fprintf(stderr, "cannot write the picture stores\n");
            return 1;
        }
    }
    return 0;
}
