#include "BuiltInPictures.h"

#include "BoardGeometry.h"
#include "ImageList.h"

#include <QImage>

#include <stdexcept>

namespace tavolux {

const std::array<QString, BuiltInPictureCount> BuiltInPictureNames = {
    QStringLiteral("Fly"), QStringLiteral("Maple"), QStringLiteral("New Year"),
    QStringLiteral("Apples"), QStringLiteral("Fungus")};

namespace {

const std::array<QString, BuiltInPictureCount> PictureFiles = {
    QStringLiteral(":/pictures/fly.png"), QStringLiteral(":/pictures/maple.png"),
    QStringLiteral(":/pictures/newyear.png"), QStringLiteral(":/pictures/apples.png"),
    QStringLiteral(":/pictures/fungus.png")};

} // namespace

void LoadBuiltInPictures(TImageList& tiles, TImageList& previews)
{
    for (const QString& file : PictureFiles) {
        const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB888);
        if (picture.width() != PictureSide || picture.height() != PictureSide)
            throw std::runtime_error("A built-in picture is missing or damaged.");
        for (int column = 0; column < BoardSide; ++column)
            for (int row = 0; row < BoardSide; ++row)
                tiles.Add(picture.copy(CellSize * column, CellSize * row, CellSize, CellSize));
        previews.Add(picture.scaled(PreviewSide, PreviewSide, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation));
    }
}

} // namespace tavolux
