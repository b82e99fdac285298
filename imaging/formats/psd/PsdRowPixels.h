#pragma once

#include "imaging/formats/psd/PsdChannelRows.h"
#include "imaging/formats/psd/PsdLayout.h"

#include <QImage>

#include <vector>

namespace tavolux {

// Turns a row of a Photoshop picture's colour channels into 8-bit pixels: grey for bitmaps, grey,
// duotone (its grey picture) and multichannel pictures of fewer than three channels, RGB for the
// others. CMYK's inks (and those of multichannel pictures of four or more) are stored inverted and
// shown plainly, each channel times black; Lab is shown in sRGB; 16-bit samples are rounded to 8
// bits, floating-point ones clamped to 0 to 1 first.
class PsdRowPixels
{
public:
    explicit PsdRowPixels(const PsdLayout& layout);

    QImage::Format Format() const;
    // Writes the row's pixels, in Format(), to `pixels`.
    void Convert(const PsdChannelRows& rows, uchar* pixels);

private:
    // Sample x of a colour channel's row on a 16-bit scale.
    quint16 Level(const uchar* row, int x) const;
    void ConvertLab(uchar* pixels) const;

    const PsdLayout& FLayout;
    bool FGrey;
    // The colour channels' samples of the row on a 16-bit scale, channel after channel.
    std::vector<quint16> FLevels;
};

} // namespace tavolux
