#include "imaging/core/PicturePreview.h"

#include "imaging/core/PictureFormatRegistry.h"
#include "imaging/core/PictureLoader.h"

#include <QFileInfo>

namespace tavolux {

namespace {

QSize Fitted(QSize picture, QSize box)
{
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// A reader that stretches or scales while it reads costs no more than the preview; the others
// decode whole, so only small pictures are previewed, or small files where the size is not known
// before decoding, or where the decode's time grows with the file.
bool WorthPreviewing(const PictureHeader& header, qint64 fileBytes)
{
    if (header.costFollowsFile && fileBytes > PreviewMaxFileBytes)
        return false;
    if (header.streams)
        return true;
    if (!header.stored.isValid())
        return header.costFollowsFile;
    return qint64{header.stored.width()} * header.stored.height() <= PreviewMaxPixels;
}

} // namespace

QImage DecodePreview(const QString& path, QSize box)
{
    const QFileInfo info(path);
    if (info.suffix().isEmpty() || !PictureFormatRegistry::Instance().Find(info.suffix()) ||
        !info.isFile())
        return {};
    const auto fit = [box](int width, int height) -> std::optional<QSize> {
        return Fitted(QSize(width, height), box);
    };
    const std::optional<DecodedPicture> preview =
        DecodePictureIf(path, {fit, true}, &WorthPreviewing);
    return preview ? preview->image : QImage();
}

} // namespace tavolux
