#include "imaging/formats/metafile/EmfSelectedPalette.h"

#include <QtEndian>

namespace tavolux {

namespace {

enum EmfRecord : quint32
{
    EmrSelectPalette = 48,
    EmrCreatePalette = 49,
};

// The stock object DEFAULT_PALETTE, as a metafile names it.
constexpr quint32 DefaultPaletteHandle = 0x80000000 | 15;

const std::vector<QRgb>& DefaultPalette()
{
    static const std::vector<QRgb> colours{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192),
        qRgb(192, 220, 192), qRgb(166, 202, 240), qRgb(255, 251, 240), qRgb(160, 160, 164),
        qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255),
    };
    return colours;
}

quint32 U32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

} // namespace

EmfSelectedPalette::EmfSelectedPalette() : FSelected(DefaultPalette()) {}

void EmfSelectedPalette::See(quint32 type, QByteArrayView record)
{
    if (type == EmrCreatePalette && record.size() >= 16) {
        // The object index, then a LOGPALETTE: version, count, and entries of red, green, blue
        // and flags. A palette of no colours is not created.
        const qsizetype count = qFromLittleEndian<quint16>(record.data() + 14);
        if (count == 0 || 16 + 4 * count > record.size())
            return;
        std::vector<QRgb> colours;
        for (qsizetype i = 0; i < count; ++i) {
            const auto* entry = reinterpret_cast<const uchar*>(record.data()) + 16 + 4 * i;
            colours.push_back(qRgb(entry[0], entry[1], entry[2]));
        }
        FCreated[U32(record, 8)] = std::move(colours);
    } else if (type == EmrSelectPalette && record.size() >= 12) {
        // The device context holds the palette itself: what the file does later to its index
        // does not change what is selected.
        const quint32 handle = U32(record, 8);
        if (handle == DefaultPaletteHandle)
            FSelected = DefaultPalette();
        else if (const auto found = FCreated.find(handle); found != FCreated.end())
            FSelected = found->second;
    }
}

} // namespace tavolux
