#include "ui/BuiltInPictures.h"

#include "board/BoardGeometry.h"
#include "ui/ImageList.h"

#include <QCoreApplication>
#include <QImage>
#include <QResource>

#include <stdexcept>

namespace tavolux {

QString BuiltInPictureName(int picture)
{
    static constexpr std::array<const char*, BuiltInPictureCount> Names = {
        QT_TRANSLATE_NOOP("tavolux::BuiltInPictures", "Fly"),
        QT_TRANSLATE_NOOP("tavolux::BuiltInPictures", "Maple"),
        QT_TRANSLATE_NOOP("tavolux::BuiltInPictures", "New Year"),
        QT_TRANSLATE_NOOP("tavolux::BuiltInPictures", "Apples"),
        QT_TRANSLATE_NOOP("tavolux::BuiltInPictures", "Fungus")};
    return QCoreApplication::translate("tavolux::BuiltInPictures",
                                       Names.at(static_cast<std::size_t>(picture)));
}

namespace {

constexpr int BytesPerPixel = 3;

// The stores are cut at build time and embedded uncompressed: their images point straight into
// the program's resource data, which lasts as long as the program.
void LoadStore(const QString& path, int count, TImageList& store)
{
    const QResource resource(path);
    const QSize size = store.ImageSize();
    const qint64 imageBytes = qint64{BytesPerPixel} * size.width() * size.height();
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != imageBytes * count)
        throw std::runtime_error("The built-in pictures are missing or damaged.");
    for (int i = 0; i < count; ++i)
        store.Add(QImage(resource.data() + imageBytes * i, size.width(), size.height(),
                         BytesPerPixel * size.width(), QImage::Format_RGB888));
}

} // namespace

void LoadBuiltInPictures(TImageList& tiles, TImageList& previews)
{
    LoadStore(QStringLiteral(":/stores/tiles.rgb"), CellCount * BuiltInPictureCount, tiles);
    LoadStore(QStringLiteral(":/stores/previews.rgb"), BuiltInPictureCount, previews);
}

} // namespace tavolux
