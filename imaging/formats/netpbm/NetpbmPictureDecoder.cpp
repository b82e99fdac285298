#include "imaging/formats/netpbm/NetpbmPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureSourceFile.h"
#include "imaging/core/SampledPicture.h"

#include <array>
#include <cstdio>
#include <limits>
#include <new>
#include <optional>
#include <vector>

namespace tavolux {

namespace {

// The header or the picture data is damaged or cut short; the caller says which.
struct Broken
{
};

constexpr unsigned MaxSampleValue = 65535;

bool IsBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

class Input
{
public:
    explicit Input(std::FILE* file) : FFile(file) {}

    int Get() { return ReadByte(FFile); }

    // The next character that is neither blank nor in a comment ('#' to the end of the line).
    int NextSignificant()
    {
        for (;;) {
            int c = Get();
            if (c == '#')
                do
                    c = Get();
                while (c != '\n' && c != '\r' && c != EOF);
            if (c == EOF || !IsBlank(c))
                return c;
        }
    }

    // A decimal number after blanks and comments; it ends at the first character that is not a
    // digit, which is left unread.
    unsigned Number(unsigned limit)
    {
        int c = NextSignificant();
        if (c == EOF)
            throw Broken{};
        if (c < '0' || c > '9')
            throw Broken{};
        quint64 value = 0;
        do {
            value = value * 10 + unsigned(c - '0');
            if (value > limit)
                throw Broken{};
            c = Get();
        } while (c >= '0' && c <= '9');
        if (c != EOF)
            std::ungetc(c, FFile);
        return unsigned(value);
    }

private:
    std::FILE* FFile;
};

enum class Kind
{
    Bits,
    Grey,
    Colour
};

struct Header
{
    Kind kind;
    bool plain;
    int width;
    int height;
    unsigned maxValue;
};

// The rest of the header, after the magic number "P" digit.
Header ReadNetpbmHeader(Input& in, int digit)
{
    Header header{};
    header.plain = digit <= '3';
    const int kind = (digit - '1') % 3;
    header.kind = kind == 0 ? Kind::Bits : kind == 1 ? Kind::Grey : Kind::Colour;
    header.width = int(in.Number(std::numeric_limits<int>::max()));
    header.height = int(in.Number(std::numeric_limits<int>::max()));
    header.maxValue = header.kind == Kind::Bits ? 1 : in.Number(MaxSampleValue);
    if (header.maxValue == 0)
        throw Broken{};
    // One blank ends the header of a binary file; its picture data follows at once.
    if (!header.plain) {
        if (!IsBlank(in.Get()))
            throw Broken{};
    }
    return header;
}

qint64 SamplesPerRow(const Header& header)
{
    return qint64{header.width} * (header.kind == Kind::Colour ? 3 : 1);
}

qint64 BytesPerRow(const Header& header)
{
    if (header.kind == Kind::Bits)
        return (qint64{header.width} + 7) / 8;
    return SamplesPerRow(header) * (header.maxValue > 255 ? 2 : 1);
}

// The fewest bytes that the picture data of a whole file takes; a plain file has at least a
// character a sample. The header is not yet checked against the limits: a product past 64 bits
// stands at the largest value, which no file reaches.
qint64 LeastDataBytes(const Header& header)
{
    const qint64 row = header.plain ? SamplesPerRow(header) : BytesPerRow(header);
    if (header.height > 0 && row > std::numeric_limits<qint64>::max() / 2 / header.height)
        return std::numeric_limits<qint64>::max() / 2;
    return row * header.height;
}

// Reads the rows of the picture data into 8-bit grey or RGB, one sample a byte.
class RowReader
{
public:
    RowReader(std::FILE* file, Input& in, const Header& header)
        : FFile(file), FIn(in), FHeader(header), FSamples(SamplesPerRow(header)),
          FBytes(BytesPerRow(header))
    {
        // Samples over the maximum show at full strength.
        for (unsigned value = 0; value < FScale.size(); ++value)
            FScale[value] = uchar(value >= header.maxValue
                                      ? 255
                                      : (value * 255 + header.maxValue / 2) / header.maxValue);
        FLine.resize(std::size_t(FSamples));
        if (!header.plain)
            FRaw.resize(std::size_t(FBytes));
    }

    void Skip(int rows)
    {
        if (FHeader.plain) {
            for (int row = 0; row < rows; ++row)
                Read();
        } else if (rows > 0 && !SeekPictureFile(FFile, FBytes * rows, SEEK_CUR)) {
            throw Broken{};
        }
    }

    const uchar* Read()
    {
        if (FHeader.plain)
            ReadPlain();
        else
            ReadBinary();
        return FLine.data();
    }

private:
    void ReadBinary()
    {
        if (std::fread(FRaw.data(), 1, FRaw.size(), FFile) != FRaw.size())
            throw Broken{};
        const uchar* raw = FRaw.data();
        uchar* line = FLine.data();
        if (FHeader.kind == Kind::Bits) {
            for (qint64 x = 0; x < FSamples; ++x)
                line[x] = (raw[x >> 3] >> (7 - (x & 7))) & 1 ? 0 : 255;
        } else if (FHeader.maxValue > 255) {
            for (qint64 i = 0; i < FSamples; ++i)
                line[i] = FScale[(unsigned(raw[2 * i]) << 8) | raw[2 * i + 1]];
        } else {
            for (qint64 i = 0; i < FSamples; ++i)
                line[i] = FScale[raw[i]];
        }
    }

    // Plain PBM needs no blanks between its bits: each is one character.
    void ReadPlain()
    {
        uchar* line = FLine.data();
        if (FHeader.kind == Kind::Bits) {
            for (qint64 x = 0; x < FSamples; ++x) {
                const int c = FIn.NextSignificant();
                if (c == EOF)
                    throw Broken{};
                if (c != '0' && c != '1')
                    throw Broken{};
                line[x] = c == '1' ? 0 : 255;
            }
            return;
        }
        for (qint64 i = 0; i < FSamples; ++i)
            line[i] = FScale[FIn.Number(MaxSampleValue)];
    }

    std::FILE* FFile;
    Input& FIn;
    Header FHeader;
    qint64 FSamples;
    qint64 FBytes;
    std::array<uchar, MaxSampleValue + 1> FScale{};
    std::vector<uchar> FRaw;
    std::vector<uchar> FLine;
};

class NetpbmReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FFileName = source.fileName;
        FFile = OpenSourceFile(source.path, FFileName);
        FIn.emplace(FFile.get());
        const int p = FIn->Get();
        const int digit = FIn->Get();
        if (p != 'P' || digit < '1' || digit > '6')
            throw PictureError::NotOfType(FFileName, QString::fromLatin1(source.format.toUpper()));
        try {
            FHeader = ReadNetpbmHeader(*FIn, digit);
        } catch (const Broken&) {
            throw PictureError::Damaged(FFileName, PictureError::tr("in its header"));
        }
        if (FHeader.width == 0 || FHeader.height == 0)
            throw PictureError::CannotRead(FFileName, PictureError::tr("the picture is empty"));
        PictureHeader header;
        header.stored = QSize(FHeader.width, FHeader.height);
        header.streams = true;
        header.leastFileBytes = PictureFilePosition(FFile.get()) + LeastDataBytes(FHeader);
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        std::optional<RowReader> rows;
        try {
            rows.emplace(FFile.get(), *FIn, FHeader);
        } catch (const std::bad_alloc&) {
            throw PictureError::CannotRead(
                FFileName, PictureError::tr("there is not enough memory for a row of it"));
        }
        SampledPicture sampled(QSize(FHeader.width, FHeader.height), Upright, plan.gather,
                               FHeader.kind == Kind::Colour ? QImage::Format_RGB888
                                                            : QImage::Format_Grayscale8,
                               FFileName);
        try {
            int unread = 0;
            for (int row = sampled.NextRow(0); row < FHeader.height;
                 row = sampled.NextRow(row + 1)) {
                rows->Skip(row - unread);
                sampled.TakeRow(row, rows->Read());
                unread = row + 1;
            }
        } catch (const Broken&) {
            throw PictureError::Damaged(FFileName, PictureError::tr("in its picture data"));
        }
        QImage picture = sampled.Upright();
        const QSize gathered = picture.size();
        return {std::move(picture), gathered, plan.gather.stretched, !plan.gather.part.isNull()};
    }

private:
    QString FFileName;
    PictureFile FFile;
    std::optional<Input> FIn;
    Header FHeader{};
};

} // namespace

std::unique_ptr<PictureReader> MakeNetpbmReader()
{
    return std::make_unique<NetpbmReader>();
}

} // namespace tavolux
