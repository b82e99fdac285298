/*
 * Converts one row of stored samples to 8-bit grey or RGB. Bitmap and indexed rows go straight
 * from their bytes to pixels; the other modes are first widened to a common 16-bit scale in
 * FLevels, so that the colour arithmetic needs few cases for depth. Each Convert overwrites
 * FLevels, so one object serves one row at a time, and the layout it refers to must outlive it.
 */
#include "imaging/formats/psd/PsdRowPixels.h"

#include "imaging/formats/LabColour.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>

namespace tavolux {

namespace {

// An indexed picture has a single channel too, but its palette gives colours.
bool IsGrey(const PsdLayout& layout)
{
    return layout.mode != PsdColourMode::Indexed && layout.colourChannels == 1;
}

// Adding 32767, half the divisor, rounds to the nearest level. An 8-bit sample widened by 257
// comes back unchanged: 128 becomes 32896, then 128 again.
uchar To8(quint16 level)
{
    return uchar((quint32{level} * 255 + 32767) / 65535);
}

} // namespace

PsdRowPixels::PsdRowPixels(const PsdLayout& layout)
    : FLayout(layout), FGrey(IsGrey(layout)),
      FLevels(std::size_t(layout.colourChannels) * std::size_t(layout.width))
{}

QImage::Format PsdRowPixels::Format() const
{
    return FGrey ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
}

quint16 PsdRowPixels::Level(const uchar* row, int x) const
{
    switch (FLayout.depth) {
    case 8:
        // 257 stretches the range exactly: 255 * 257 = 65535.
        return quint16(row[x] * 257);
    case 16:
        return qFromBigEndian<quint16>(row + 2 * qsizetype(x));
    default: {
        // Negative samples fail the comparison and give 0 as well; the cap at 1 keeps the result
        // within 16 bits. 0.5 gives 32767.5, rounded to 32768.
        const float value = std::bit_cast<float>(qFromBigEndian<quint32>(row + 4 * qsizetype(x)));
        // Not a number shows as black.
        return value > 0 ? quint16(std::lround(std::min(value, 1.0f) * 65535)) : 0;
    }
    }
}

void PsdRowPixels::Convert(const PsdChannelRows& rows, uchar* pixels)
{
    const int width = FLayout.width;
    if (FLayout.mode == PsdColourMode::Bitmap) {
        // A set bit is black.
        const uchar* bits = rows.Channel(0);
        // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
        for (int x = 0; x < width; ++x)
            pixels[x] = (bits[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255;
        return;
    }
    if (FLayout.mode == PsdColourMode::Indexed) {
        const uchar* indices = rows.Channel(0);
        for (int x = 0; x < width; ++x, pixels += 3) {
            // An index is one byte, so it cannot pass the palette's 256 entries.
            const QRgb colour = FLayout.palette[indices[x]];
            pixels[0] = uchar(qRed(colour));
            pixels[1] = uchar(qGreen(colour));
            pixels[2] = uchar(qBlue(colour));
        }
        return;
    }
    for (int c = 0; c < FLayout.colourChannels; ++c) {
        const uchar* row = rows.Channel(c);
        quint16* levels = FLevels.data() + std::size_t(c) * std::size_t(width);
        for (int x = 0; x < width; ++x)
            levels[x] = Level(row, x);
    }
    const auto level = [&](int c, int x) {
        return FLevels[std::size_t(c) * std::size_t(width) + std::size_t(x)];
    };
    // Lab is tested first because its three channels would otherwise be taken for RGB in the last
    // branch.
    if (FLayout.mode == PsdColourMode::Lab) {
        ConvertLab(pixels);
    } else if (FLayout.colourChannels == 4) {
        for (int x = 0; x < width; ++x, pixels += 3) {
            // Inverted, 255 means no ink, so black scales the other three: 200 with black at 128
            // gives 200 * 128 / 255 = 100.
            const int black = To8(level(3, x));
            for (int c = 0; c < 3; ++c)
                pixels[c] = uchar(To8(level(c, x)) * black / 255);
        }
    } else if (FGrey) {
        for (int x = 0; x < width; ++x)
            pixels[x] = To8(level(0, x));
    } else {
        for (int x = 0; x < width; ++x, pixels += 3)
            for (int c = 0; c < 3; ++c)
                pixels[c] = To8(level(c, x));
    }
}

// L from 0 to 100; a and b around the middle of their range: 128 of 8 bits, 32768 of 16.
void PsdRowPixels::ConvertLab(uchar* pixels) const
{
    const int width = FLayout.width;
    const bool eightBit = FLayout.depth == 8;
    // Both forms put neutral at 0. Eight-bit levels were widened by 257, which is undone here:
    // 32896 / 257 - 128 = 0. Deeper ones centre on 32768, and 256 levels make one unit.
    const auto axis = [eightBit](quint16 level) {
        return eightBit ? level / 257.0 - 128 : (level - 32768) / 256.0;
    };
    const quint16* l = FLevels.data();
    const quint16* a = l + width;
    const quint16* b = a + width;
    for (int x = 0; x < width; ++x, pixels += 3) {
        const QRgb colour = LabToSrgb(l[x] * 100.0 / 65535, axis(a[x]), axis(b[x]));
        pixels[0] = uchar(qRed(colour));
        pixels[1] = uchar(qGreen(colour));
        pixels[2] = uchar(qBlue(colour));
    }
}

} // namespace tavolux
