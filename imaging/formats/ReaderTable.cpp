/*
 * Ties each format key to the function that makes its reader in one constant table, so that
 * callers need just the core header and no format's own.
 */
#include "imaging/core/ReaderTable.h"

#include "imaging/formats/bmp/BmpPictureDecoder.h"
#include "imaging/formats/dds/DdsPictureDecoder.h"
#include "imaging/formats/jpeg/JpegPictureDecoder.h"
#include "imaging/formats/magick/MagickPictureDecoder.h"
#include "imaging/formats/metafile/MetafileDecoder.h"
#include "imaging/formats/netpbm/NetpbmPictureDecoder.h"
#include "imaging/formats/pcx/PcxPictureDecoder.h"
#include "imaging/formats/png/PngPictureDecoder.h"
#include "imaging/formats/psd/PsdPictureDecoder.h"
#include "imaging/formats/qt/QtPictureDecoder.h"
#include "imaging/formats/tiff/TiffPictureDecoder.h"

#include <array>
#include <utility>

namespace tavolux {

namespace {

using MakeFunction = std::unique_ptr<PictureReader> (*)();

// Every reader family, by the key that the format registry names it with.
constexpr std::array<std::pair<std::string_view, MakeFunction>, 12> Families{{
    {"jpeg", &MakeJpegReader},
    {"png", &MakePngReader},
    {"netpbm", &MakeNetpbmReader},
    {"bmp", &MakeBmpReader},
    {"tiff", &MakeTiffReader},
    {"dds", &MakeDdsReader},
    {"psd", &MakePsdReader},
    {"pcx", &MakePcxReader},
    {"qt", &MakeQtReader},
    {"magick", &MakeMagickReader},
    {"wmf", &MakeWmfReader},
    {"emf", &MakeEmfReader},
}};

} // namespace

// Keys match exactly, case included: "tiff" calls MakeTiffReader, while "TIFF" gives null. The
// caller owns the reader.
std::unique_ptr<PictureReader> MakeReader(std::string_view key)
{
    // The array's stated size must equal its number of entries: a spare one would have an empty
    // key and a null function, which an empty key would then call.
    for (const auto& [familyKey, make] : Families)
        if (familyKey == key)
            return make();
    return nullptr;
}

} // namespace tavolux
