#pragma once

#include <QtGlobal>

#include <bit>

namespace tavolux {

// One colour channel of a bitmap's pixel value, given by its bit mask: where its bits are and how
// many. The bitmaps of files and those inside metafiles read their bit fields alike.
struct BitFieldChannel
{
    int shift = 0;
    quint32 maximum = 0;

    BitFieldChannel() = default;
    explicit BitFieldChannel(quint32 mask)
    {
        if (mask == 0)
            return;
        shift = std::countr_zero(mask);
        maximum = mask >> shift;
    }

    // The channel's value of a pixel on 0 to 255, rounded to the nearest; absent without a mask.
    int Of(quint32 pixel, int absent) const
    {
        if (maximum == 0)
            return absent;
        const quint64 value = (pixel >> shift) & maximum;
        return int((value * 255 + maximum / 2) / maximum);
    }
};

} // namespace tavolux
