/*
 * Names the built-in pictures and fills the two stores from raw pixel data. LoadBuiltInPictures
 * chooses the pair of resources for the density, and LoadStore checks each one's length before
 * slicing it into images. The expected length follows from the store's ImageSize, so the caller
 * must create the stores with the pixel size that belongs to the density.
 */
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
    // Translated on every call, so the name follows the translator installed at that moment; an
    // index out of range, negative ones included, makes at() throw std::out_of_range.
    return QCoreApplication::translate("tavolux::BuiltInPictures",
                                       Names.at(static_cast<std::size_t>(picture)));
}

namespace {

constexpr int BytesPerPixel = 3;

// The stores are cut at build time and embedded uncompressed: their images point straight into
// the program's resource data, which lasts as long as the program.
void LoadStore(const QString& path, int count, int density, TImageList& store)
{
    const QResource resource(path);
    const QSize size = store.ImageSize();
    // A 140 x 140 preview takes 3 * 140 * 140 = 58800 bytes, so five of them need exactly 294000.
    const qint64 imageBytes = qint64{BytesPerPixel} * size.width() * size.height();
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != imageBytes * count)
        throw std::runtime_error(QCoreApplication::translate("tavolux::BuiltInPictures",
                                                             "The built-in pictures are missing "
                                                             "or damaged.")
                                     .toStdString());
    for (int i = 0; i < count; ++i) {
        // The row length is passed because the rows are packed: 70 pixels take 210 bytes, where
        // QImage would otherwise assume rows padded to 212.
        QImage image(resource.data() + imageBytes * i, size.width(), size.height(),
                     BytesPerPixel * size.width(), QImage::Format_RGB888);
        image.setDevicePixelRatio(density);
        store.Add(image);
    }
}

} // namespace

void LoadBuiltInPictures(TImageList& tiles, TImageList& previews, int density)
{
    const QString suffix = density == 1 ? QString() : QStringLiteral("@%1x").arg(density);
    LoadStore(QStringLiteral(":/stores/tiles%1.rgb").arg(suffix), CellCount * BuiltInPictureCount,
              density, tiles);
    LoadStore(QStringLiteral(":/stores/previews%1.rgb").arg(suffix), BuiltInPictureCount, density,
              previews);
}

} // namespace tavolux
