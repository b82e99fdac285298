/*
 * Takes a picture file from its path to decoded pixels. The extension picks a registration, which
 * names the reader and the format passed to it; the reader's header then goes through the caller's
 * choice and the limits, and what they leave is a gathering plan that the reader decodes by. The
 * order matters: the header is all that is known before the decode spends memory and time. Alpha
 * is dropped last, and only on the path that goes through the registry.
 */
#include "imaging/core/PictureLoader.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureFormatRegistry.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/core/ReaderTable.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace tavolux {

namespace {

// Keeps each pixel's stored colour and drops its alpha. The decoders give straight (not
// premultiplied) alpha, so the colours of transparent pixels are still there to keep.
QImage MakeOpaque(QImage picture)
{
    if (!picture.hasAlphaChannel())
        return picture;
    // This format is defined by byte order, so alpha is the fourth byte on any platform.
    if (picture.format() == QImage::Format_RGBA8888) {
        for (int y = 0; y < picture.height(); ++y) {
            uchar* pixel = picture.scanLine(y);
            for (int x = 0; x < picture.width(); ++x, pixel += 4)
                pixel[3] = 0xff;
        }
        // Only the label changes, not the data. The opaque format expects 0xff in the spare byte,
        // which is why the loop fills it first.
        picture.reinterpretAsFormat(QImage::Format_RGBX8888);
        return picture;
    }
    // Alpha sits in the colour table here, so rewriting its entries is enough (qRgb sets alpha to
    // 0xff) and the pixel indexes stay as they are.
    if (picture.format() == QImage::Format_Indexed8) {
        QList<QRgb> colours = picture.colorTable();
        for (QRgb& colour : colours)
            colour = qRgb(qRed(colour), qGreen(colour), qBlue(colour));
        picture.setColorTable(colours);
        return picture;
    }
    // The remaining formats meet in one 32-bit layout; those with 16 bits a channel are narrowed
    // to 8. A fully transparent red, 0x00ff0000, then becomes 0xffff0000 in the loop.
    picture.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] |= 0xff000000u;
    }
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

// Every limit that the header lets the loader apply, before the reader allocates or loops over
// what the file declares.
GatherPlan ApplyLimits(const PictureHeader& header, const PictureSource& source,
                       const PictureTarget& target)
{
    const QString& fileName = source.fileName;
    const QSize stored = header.stored;
    // Inflating is what takes the time, and a tiny file can ask for any amount of it.
    if (header.dataBytes > PictureLimits::MaxPngDataBytes)
        throw PictureError::CannotRead(
            fileName, PictureError::tr("the picture is too large: %1 x %2 pixels hold %L3 KB of "
                                       "picture data; pictures of this kind are unpacked while "
                                       "they are read, up to %L4 KB")
                          .arg(stored.width())
                          .arg(stored.height())
                          .arg(header.dataBytes / 1'000)
                          .arg(PictureLimits::MaxPngDataBytes / 1'000));
    // Stays like this, with an invalid size and no part, when the header does not know the
    // picture's size; the reader then checks the size while decoding.
    GatherPlan plan{};
    if (stored.isValid()) {
        // Applies even to a reader that streams: a progressive JPEG of 20,000 x 10,000 pixels is
        // refused here, though its 200 megapixels are within the streamed limit that PlanGathering
        // may use.
        if (header.holdsWhole)
            PictureLimits::CheckDeclaredSize(stored.width(), stored.height(), fileName);
        // PlanGathering makes its own size check, because the limit depends on whether the target
        // leads to a stretch or a crop.
        if (header.streams) {
            plan = PlanGathering(stored, header.orientation, target, fileName);
        } else {
            PictureLimits::CheckDeclaredSize(stored.width(), stored.height(), fileName);
            const QSize upright = UprightSize(stored, header.orientation);
            // The target's crop is not passed on: a reader that cannot stream gives the whole
            // picture, and the caller has to cut it.
            plan = {upright, false, {}};
            // A reader that scales as it reads does so for a preview only: its scaling blends.
            if (header.scales && target.preview && target.size)
                if (const std::optional<QSize> size =
                        target.size(upright.width(), upright.height());
                    size && PictureLimits::CanStretchTo(*size))
                    plan = {*size, true, {}};
        }
    }
    // A file too short for its picture is refused before memory is taken for the picture.
    if (header.leastFileBytes > source.bytes)
        throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
    // The allowance follows the picture data between two bounds: data of 10 MB still allows 80 MB
    // of buffers, 300 MB allows 300 MB, and 2,000 MB allows only 800 MB. Unknown data, given as 0,
    // gets the 80 MB.
    if (header.bufferBytes > std::min(PictureLimits::MaxBufferBytes,
                                      std::max(header.dataBytes, PictureLimits::SmallBufferBytes)))
        throw PictureError::Damaged(fileName, PictureError::tr("in its header"));
    return plan;
}

// The one sequence of every decode: the header, the caller's choice, the limits, the decode.
std::optional<DecodedPicture> Decode(PictureReader& reader, const PictureSource& source,
                                     const PictureTarget& target, const HeaderChoice& accept)
{
    const PictureHeader header = reader.ReadHeader(source);
    // An empty function accepts every header. The choice comes before the limits, so a refused
    // file gives nullopt even where the limits would have thrown.
    if (accept && !accept(header, source.bytes))
        return std::nullopt;
    const GatherPlan plan = ApplyLimits(header, source, target);
    // Made anew for each decode and handed over by reference, so a reader must not keep the plan's
    // budget after Decode returns.
    DecodeBudget budget;
    return reader.Decode({plan, target.preview, budget});
}

} // namespace

std::optional<DecodedPicture> DecodePictureIf(const QString& path, const PictureTarget& target,
                                              const HeaderChoice& accept)
{
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    // The part after the last dot only: "a.b.png" gives "png".
    const QString extension = info.suffix();
    const std::optional<PictureFormat> format =
        extension.isEmpty() ? std::nullopt : PictureFormatRegistry::Instance().Find(extension);
    // Tested before the file itself, so a missing file with an unknown extension is reported for
    // its extension.
    if (!format)
        throw PictureError(QCoreApplication::translate("tavolux::PictureLoader",
                                                       "Unknown picture file extension (.%1)")
                               .arg(extension)
                               .toStdString());

    if (!info.exists())
        throw PictureError(QCoreApplication::translate("tavolux::PictureLoader",
                                                       "Cannot open %1: the file does not exist.")
                               .arg(fileName)
                               .toStdString());
    // A directory exists but is no file, so it gets this message and not the one above.
    if (!info.isFile())
        throw PictureError(QCoreApplication::translate("tavolux::PictureLoader",
                                                       "Cannot open %1: it is not a file.")
                               .arg(fileName)
                               .toStdString());
    if (info.size() == 0)
        throw PictureError(QCoreApplication::translate("tavolux::PictureLoader",
                                                       "Cannot read %1: the file is empty.")
                               .arg(fileName)
                               .toStdString());

    const std::unique_ptr<PictureReader> reader = MakeReader(format->reader.key);
    // A mismatch between the registry and the reader table is a mistake in the program, not in the
    // picture, hence no PictureError.
    if (!reader)
        throw std::logic_error("The format registry names a reader that does not exist.");
    std::optional<DecodedPicture> picture =
        Decode(*reader, {path, fileName, info.size(), format->reader.format}, target, accept);
    // There is nothing to make opaque when the choice refused the header.
    if (picture && !format->reader.keepsTransparency)
        picture->image = MakeOpaque(std::move(picture->image));
    return picture;
}

DecodedPicture DecodeWithReader(PictureReader& reader, const QString& path,
                                const QByteArray& format, const PictureTarget& target)
{
    const QFileInfo info(path);
    // Dereferencing is sound because Decode gives nullopt only when a choice refuses, and none is
    // passed. The checks for a missing, empty or non-regular file are made in DecodePictureIf
    // alone, so here such a file reaches the reader.
    return *Decode(reader, {path, info.fileName(), info.size(), format}, target, {});
}

DecodedPicture DecodePicture(const QString& path, const PictureTarget& target)
{
    // Without a choice there is always a picture or an exception.
    return *DecodePictureIf(path, target, {});
}

QImage LoadPicture(const QString& path)
{
    // The default target asks for no stretch, crop or preview, so the picture comes whole at its
    // own size.
    return DecodePicture(path).image;
}

} // namespace tavolux
