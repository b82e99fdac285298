#pragma once

#include "imaging/core/DecodedPicture.h"
#include "imaging/core/PictureReader.h"
#include "imaging/core/PictureTarget.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace tavolux {

// Decodes a picture file with the reader that the format registry gives for its extension (the
// last registration of the extension, compared without regard to case).
//
// Pictures of the image pack's readers come back opaque: every pixel has the colour that the file
// stores for it. Icons and metafiles keep their transparency and are meant to be drawn over the
// caller's earlier content. An enhanced metafile with an empty frame gives a null image.
//
// JPEG, PNG, netpbm, uncompressed BMP, TIFF and DDS pictures are stretched to the target (JPEG and
// PNG turned upright by their EXIF orientation first, TIFF by its tag), and cut to its crop,
// while they are read, and enhanced metafiles are drawn at the target's size and just its crop
// (the result says so); the others come whole, at their own size.
//
// Throws PictureError, whose message is meant for the player, for an unknown extension, a file
// that cannot be read, a picture over the limits of PictureLimits, or data that cannot be
// decoded.
DecodedPicture DecodePicture(const QString& path, const PictureTarget& target = {});

// DecodePicture, for a caller that decides by the header whether the picture is worth decoding
// (the open dialog's preview): nullopt when accept refuses the header.
using HeaderChoice = std::function<bool(const PictureHeader& header, qint64 fileBytes)>;
std::optional<DecodedPicture> DecodePictureIf(const QString& path, const PictureTarget& target,
                                              const HeaderChoice& accept);

// The loader's steps with a reader that the caller chose: its header, every limit, its decode, with
// the picture as the reader gives it (transparency kept). The source is the file at path, of the
// given format (PictureSource::format).
DecodedPicture DecodeWithReader(PictureReader& reader, const QString& path,
                                const QByteArray& format = {}, const PictureTarget& target = {});

// The image of DecodePicture.
QImage LoadPicture(const QString& path);

} // namespace tavolux
