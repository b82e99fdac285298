#include "imaging/formats/png/PngPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureSourceFile.h"
#include "imaging/core/SampledPicture.h"
#include "imaging/formats/png/PngBudget.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <vector>

namespace tavolux {

namespace {

// libpng reports errors through a function that must not return. It leaves by longjmp to the
// decoding step that is running; those steps hold nothing that needs destroying.
struct PngErrors
{
    std::jmp_buf escape;
};

void OnError(png_structp png, png_const_charp)
{
    std::longjmp(static_cast<PngErrors*>(png_get_error_ptr(png))->escape, 1);
}

void OnWarning(png_structp, png_const_charp) {}

struct Decompressor
{
    Decompressor()
    {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, &OnError, &OnWarning);
        if (png)
            info = png_create_info_struct(png);
        if (info)
            ApplyPngLimits(png);
    }
    ~Decompressor() { png_destroy_read_struct(&png, &info, nullptr); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    PngErrors errors{};
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// Reads the header and sets the transformations to 8-bit RGB or RGBA. Interlaced files are left
// in their passes, so that no row of the whole picture needs to be put together.
bool ReadPngHeader(Decompressor& reader, std::FILE* file)
{
    if (setjmp(reader.errors.escape))
        return false;
    png_init_io(reader.png, file);
    // Sizes are checked by the program's own limits, after the header; libpng's own default
    // refuses a strip over a million pixels long, which the other formats load.
    png_set_user_limits(reader.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_read_info(reader.png, reader.info);
    png_set_expand(reader.png);
    png_set_strip_16(reader.png);
    png_set_gray_to_rgb(reader.png);
    return true;
}

bool UpdateInfo(Decompressor& reader)
{
    if (setjmp(reader.errors.escape))
        return false;
    png_read_update_info(reader.png, reader.info);
    return true;
}

// The eXIf chunk, when it comes before the picture data.
Orientation OrientationOf(const Decompressor& reader)
{
    png_uint_32 length = 0;
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(reader.png, reader.info, &length, &exif) == 0 || !exif)
        return Upright;
    return ExifOrientation(QByteArrayView(exif, qsizetype(length)));
}

// Reads row by row, keeping the sampled pixels, and stops after the last sampled row.
bool ReadSampledRows(Decompressor& reader, SampledPicture& sampled, int width, bool interlaced)
{
    // Made before the jump's target, so that the jump does not leave it behind.
    std::vector<png_byte> line(png_get_rowbytes(reader.png, reader.info));
    if (setjmp(reader.errors.escape))
        return false;
    const int height = sampled.StoredHeight();
    if (!interlaced) {
        for (int y = 0; y < height && sampled.NextRow(y) < height; ++y) {
            png_read_row(reader.png, line.data(), nullptr);
            if (sampled.NextRow(y) == y)
                sampled.TakeRow(y, line.data());
        }
        return true;
    }
    for (int pass = 0; pass < 7; ++pass) {
        if (PNG_PASS_COLS(png_uint_32(width), pass) == 0 ||
            PNG_PASS_ROWS(png_uint_32(height), pass) == 0)
            continue;
        const int rows = int(PNG_PASS_ROWS(png_uint_32(height), pass));
        for (int passRow = 0; passRow < rows; ++passRow) {
            png_read_row(reader.png, line.data(), nullptr);
            const int y = int(PNG_ROW_FROM_PASS_ROW(png_uint_32(passRow), pass));
            if (sampled.NextRow(y) == y)
                sampled.TakeRowPart(y, line.data(), int(PNG_PASS_START_COL(pass)),
                                    1 << PNG_PASS_COL_SHIFT(pass));
        }
    }
    return true;
}

class PngReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FFileName = source.fileName;
        FFile = OpenSourceFile(source.path, FFileName);
        if (!FReader.png || !FReader.info)
            throw PictureError::CannotRead(FFileName,
                                           PictureError::tr("the PNG reader cannot be started"));
        // libpng's messages are its own terms ("[31][1D][A0][05]: invalid chunk type"); the
        // player learns where it failed.
        if (!ReadPngHeader(FReader, FFile.get())) {
            if (!StartsWith(source.path, QByteArray("\x89PNG\r\n\x1a\n")))
                throw PictureError::NotOfType(FFileName, QStringLiteral("PNG"));
            throw PictureError::Damaged(FFileName, PictureError::tr("in its header"));
        }
        const png_uint_32 width = png_get_image_width(FReader.png, FReader.info);
        const png_uint_32 height = png_get_image_height(FReader.png, FReader.info);
        PictureHeader header;
        header.stored = QSize(int(width), int(height));
        FOrientation = OrientationOf(FReader);
        header.orientation = FOrientation;
        header.streams = true;
        header.dataBytes = qint64(png_get_rowbytes(FReader.png, FReader.info)) * height;
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        if (!UpdateInfo(FReader))
            throw PictureError::Damaged(FFileName, PictureError::tr("in its header"));
        const QSize stored(int(png_get_image_width(FReader.png, FReader.info)),
                           int(png_get_image_height(FReader.png, FReader.info)));
        const bool alpha = png_get_channels(FReader.png, FReader.info) == 4;
        const bool interlaced =
            png_get_interlace_type(FReader.png, FReader.info) != PNG_INTERLACE_NONE;
        SampledPicture sampled(stored, FOrientation, plan.gather,
                               alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888, FFileName);
        if (!ReadSampledRows(FReader, sampled, stored.width(), interlaced))
            throw PictureError::Damaged(FFileName, PictureError::tr("in its picture data"));
        QImage picture = sampled.Upright();
        const QSize size = picture.size();
        return {std::move(picture), size, plan.gather.stretched, !plan.gather.part.isNull()};
    }

private:
    QString FFileName;
    // Closed after the reader that reads it.
    PictureFile FFile;
    Decompressor FReader;
    Orientation FOrientation = Upright;
};

} // namespace

std::unique_ptr<PictureReader> MakePngReader()
{
    return std::make_unique<PngReader>();
}

} // namespace tavolux
