/*
 * Unpacks PCX scan lines one after another into a single line buffer, which Read hands out and the
 * next Read or run-length Skip overwrites.
 */
#include "imaging/formats/pcx/PcxRows.h"

#include "platform/PictureFile.h"

#include <algorithm>
#include <cstring>

namespace tavolux {

PcxRows::PcxRows(std::FILE* file, const PcxHeader& header)
    : FFile(file), FRle(header.rle), FLine(std::size_t(header.ScanLineBytes()))
{}

const uchar* PcxRows::Read()
{
    Decode(FLine.data(), qint64(FLine.size()));
    return FLine.data();
}

void PcxRows::Skip(int count)
{
    if (count <= 0)
        return;
    // Raw lines all have the same length and can be jumped over. Run-length lines must be decoded
    // to find where they end and what is left of a run.
    if (!FRle) {
        if (!SeekPictureFile(FFile, qint64(FLine.size()) * count, SEEK_CUR))
            throw Broken{};
        return;
    }
    for (int row = 0; row < count; ++row)
        Decode(FLine.data(), qint64(FLine.size()));
}

void PcxRows::Decode(uchar* out, qint64 bytes)
{
    if (!FRle) {
        if (std::fread(out, 1, std::size_t(bytes), FFile) != std::size_t(bytes))
            throw Broken{};
        return;
    }
    qint64 done = 0;
    while (done < bytes) {
        // A run of 10 with 4 bytes left in the line fills those and leaves 6 for the next call.
        if (FRunLeft > 0) {
            const qint64 take = std::min<qint64>(FRunLeft, bytes - done);
            std::memset(out + done, FRunValue, std::size_t(take));
            done += take;
            FRunLeft -= int(take);
            continue;
        }
        const int code = ReadByte(FFile);
        if (code == EOF)
            throw Broken{};
        // The two top bits mark a run, of the count in the other six, of the next byte.
        if ((code & 0xc0) != 0xc0) {
            out[done++] = uchar(code);
            continue;
        }
        const int value = ReadByte(FFile);
        if (value == EOF)
            throw Broken{};
        // 0xc5 gives a run of 5; 0xc0 gives none, and the loop goes on to the next code.
        FRunLeft = code & 0x3f;
        FRunValue = uchar(value);
    }
}

} // namespace tavolux
