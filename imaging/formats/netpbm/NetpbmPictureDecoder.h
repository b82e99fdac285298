#pragma once

#include "imaging/core/DecodedPicture.h"
#include "imaging/core/PictureTarget.h"

#include <QByteArray>
#include <QString>

namespace tavolux {

// Reads a PBM, PGM or PPM file, binary or plain (any of the six kinds, whatever the extension;
// samples of up to 16 bits; plain PBM with or without blanks between its bits, as netpbm's own
// pnmtoplainpnm writes it) into 8-bit grey or RGB, stretched to the target while it is read row
// by row: only the sampled pixels are kept, and a binary file's other rows are skipped unread.
// format is the extension's kind ("pbm", "pgm" or "ppm"), named when the file is none of them.
// Throws PictureError naming fileName.
DecodedPicture DecodeNetpbm(const QString& path, const QByteArray& format, const QString& fileName,
                            const PictureTarget& target);

} // namespace tavolux
