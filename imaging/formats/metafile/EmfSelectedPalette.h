#pragma once

#include <QByteArrayView>
#include <QRgb>
#include <map>
#include <vector>

namespace tavolux {

// The logical palette selected in the device context that an enhanced metafile's records draw
// into, which the colour tables of bitmaps drawn with DIB_PAL_COLORS index: GDI's default palette
// of the 20 static colours until the file selects one it has created (EMR_CREATEPALETTE, then
// EMR_SELECTPALETTE). Palettes changed after they are created are not followed.
class EmfSelectedPalette
{
public:
    EmfSelectedPalette();

    // Follows one record: its type and its bytes, the 8 of type and size included.
    void See(quint32 type, QByteArrayView record);

    // Never empty.
    const std::vector<QRgb>& Colours() const { return FSelected; }

private:
    std::map<quint32, std::vector<QRgb>> FCreated; // by the file's object index
    std::vector<QRgb> FSelected;
};

} // namespace tavolux
