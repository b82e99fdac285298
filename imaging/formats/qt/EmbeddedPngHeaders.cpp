/*
 * Follows PNG-style chunks from length field to length field, reading no contents but the width
 * and height in image headers. One walker serves both entry points: an MNG is walked once from the
 * device's position, an icon once for each directory entry that leads to a PNG signature.
 * Returning normally means that nothing was refused; the device is left wherever the walk stopped.
 */
#include "imaging/formats/qt/EmbeddedPngHeaders.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"

#include <QtEndian>

namespace tavolux {

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1A\n";

[[noreturn]] void CutShort(const QString& fileName)
{
    throw PictureError::Damaged(fileName, PictureError::tr("in one of its images"));
}

// The chunks that one file may have walked, whichever of its images they belong to, are charged
// to the decode's budget: an icon's entries may all point at the same bytes, and each walk of them
// costs again. reason has %L1 for the limit.
void Charge(DecodeBudget& budget, const QString& reason, const QString& fileName)
{
    if (!budget.Charge(DecodeBudget::Work::Chunks))
        throw PictureError::CannotRead(fileName,
                                       reason.arg(DecodeBudget::Limit(DecodeBudget::Work::Chunks)));
}

void WalkPngChunks(QIODevice& device, qint64 end, const QString& fileName, DecodeBudget& budget,
                   const QString& reason)
{
    // The smallest chunk takes 12 bytes: length, type and checksum, 4 each. A shorter remainder
    // ends the walk without an error.
    while (device.pos() + 12 <= end) {
        char header[16];
        if (device.read(header, 8) != 8)
            CutShort(fileName);
        const qint64 length = qFromBigEndian<quint32>(header);
        // A copy, because header is reused for the picture's size while the type is still needed
        // below.
        const QByteArray type(header + 4, 4);
        // The 8 bytes before the data are already read; the 4 kept back are the checksum's. A
        // 13-byte IHDR needs 17 more bytes.
        if (length > end - device.pos() - 4)
            CutShort(fileName);
        Charge(budget, reason, fileName);
        if (type == "IHDR" || type == "JHDR") {
            if (length < 8 || device.read(header, 8) != 8)
                CutShort(fileName);
            PictureLimits::CheckDeclaredSize(qFromBigEndian<quint32>(header),
                                             qFromBigEndian<quint32>(header + 4), fileName);
            // Eight data bytes are already consumed: for a 13-byte IHDR, 13 - 8 + 4 = 9 remain to
            // step over.
            device.seek(device.pos() + length - 8 + 4);
        } else {
            device.seek(device.pos() + length + 4);
        }
        // The end chunk closes the image, even when `end` lies further on.
        if (type == "IEND" || type == "MEND")
            return;
    }
}

} // namespace

void CheckPngChunks(QIODevice& device, qint64 end, const QString& fileName, DecodeBudget& budget)
{
    WalkPngChunks(device, end, fileName, budget,
                  PictureError::tr("the file has more than %L1 chunks"));
}

void CheckIconImages(QIODevice& device, const QString& fileName, DecodeBudget& budget)
{
    const QString reason = PictureError::tr("its images have more than %L1 chunks in all");
    char directory[6];
    if (device.read(directory, 6) != 6)
        return; // Qt's reader says what is wrong
    const int count = qFromLittleEndian<quint16>(directory + 4);
    for (int i = 0; i < count; ++i) {
        char entry[16];
        // Entries of 16 bytes follow the 6-byte directory header, so entry 2 starts at byte 38.
        if (!device.seek(6 + 16 * i) || device.read(entry, 16) != 16)
            return;
        const qint64 size = qFromLittleEndian<quint32>(entry + 8);
        const qint64 offset = qFromLittleEndian<quint32>(entry + 12);
        char signature[8];
        // Entries without a PNG signature, such as bitmaps, are passed over, and so are offsets
        // where 8 bytes cannot be read.
        if (!device.seek(offset) || device.read(signature, 8) != 8 ||
            QByteArray(signature, 8) != QByteArray(PngSignature, 8))
            continue;
        // The signature has just been read, so the walk starts at the first chunk. The sum is
        // 64-bit and cannot wrap; an entry that claims more than the file holds is bounded by the
        // file's end.
        WalkPngChunks(device, std::min(offset + size, device.size()), fileName, budget, reason);
    }
}

} // namespace tavolux
