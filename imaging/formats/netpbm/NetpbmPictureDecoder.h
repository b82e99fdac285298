#pragma once

#include "imaging/core/PictureReader.h"

#include <memory>

namespace tavolux {

// Reads a PBM, PGM or PPM file, binary or plain (any of the six kinds, whatever the extension;
// samples of up to 16 bits; plain PBM with or without blanks between its bits, as netpbm's own
// pnmtoplainpnm writes it) into 8-bit grey or RGB, stretched to the plan while it is read row by
// row: only the sampled pixels are kept, and a binary file's other rows are skipped unread. The
// source's format is the extension's kind ("pbm", "pgm" or "ppm"), named when the file is none
// of them.
std::unique_ptr<PictureReader> MakeNetpbmReader();

} // namespace tavolux
