/*
 * Decodes a PNG in two guarded libpng steps, header then pixels, writing rows directly into the
 * QImage that is returned. Between the steps the size is checked and the picture allocated, so an
 * oversized file is refused first. A libpng error jumps back into the running step, which returns
 * false, and DecodePng turns that into a PictureError.
 */
#include "imaging/PngPictureDecoder.h"

#include "imaging/DecoderBudgets.h"
#include "imaging/PictureError.h"
#include "imaging/PictureFile.h"
#include "imaging/PictureLimits.h"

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
    char message[256];
};

void OnError(png_structp png, png_const_charp message)
{
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    // Copied before the jump, because the text may not outlive this call; longer messages are cut
    // to 255 characters and stay terminated.
    qstrncpy(errors->message, message, sizeof errors->message);
    std::longjmp(errors->escape, 1);
}

// Replaces libpng's default handler, which prints to stderr; decoding goes on after a warning.
void OnWarning(png_structp, png_const_charp) {}

struct Decompressor
{
    // libpng keeps the address of errors, which is why the object cannot be copied. A failed
    // creation leaves png or info null, for the caller to test before any step.
    Decompressor()
    {
        errors.message[0] = '\0';
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, &OnError, &OnWarning);
        if (png)
            info = png_create_info_struct(png);
        if (info)
            ApplyPngBudget(png);
    }
    ~Decompressor() { png_destroy_read_struct(&png, &info, nullptr); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    PngErrors errors{};
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// Reads the header and sets the transformations to 8-bit RGB or RGBA.
bool ReadHeader(Decompressor& reader, std::FILE* file)
{
    // Each step sets its own jump point, since jumping into a function that has already returned
    // is undefined.
    if (setjmp(reader.errors.escape))
        return false;
    png_init_io(reader.png, file);
    // Sizes are checked by the program's own limit, after the header.
    png_set_user_limits(reader.png, PNG_USER_WIDTH_MAX, PNG_USER_HEIGHT_MAX);
    png_read_info(reader.png, reader.info);
    png_set_expand(reader.png);
    png_set_strip_16(reader.png);
    png_set_gray_to_rgb(reader.png);
    png_set_interlace_handling(reader.png);
    // Must follow the transformations, so that the channel count and row layout describe the
    // converted pixels.
    png_read_update_info(reader.png, reader.info);
    return true;
}

bool ReadPixels(Decompressor& reader, png_bytepp rows)
{
    if (setjmp(reader.errors.escape))
        return false;
    png_read_image(reader.png, rows);
    // Reads on to the end chunk, so a file cut off after its last row fails too.
    png_read_end(reader.png, nullptr);
    return true;
}

} // namespace

QImage DecodePng(const QString& path, const QString& fileName)
{
    const PictureFile file = OpenPictureFile(path, fileName);

    Decompressor reader;
    if (!reader.png || !reader.info)
        throw PictureError::CannotRead(fileName,
                                       QStringLiteral("the PNG reader cannot be started"));
    if (!ReadHeader(reader, file.get())) {
        if (std::feof(file.get()))
            throw PictureError::CannotRead(fileName, QStringLiteral("the file is cut short"));
        throw PictureError::CannotRead(fileName, QString::fromLocal8Bit(reader.errors.message));
    }
    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    PictureLimits::CheckDeclaredSize(width, height, fileName);

    // The transformations leave 3 or 4 channels: grey with alpha, stored as 2, arrives here as 4.
    const bool alpha = png_get_channels(reader.png, reader.info) == 4;
    QImage picture = PictureLimits::AllocatePicture(
        QSize(int(width), int(height)), alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888,
        fileName);
    // QImage pads rows to 4 bytes, so each needs its own pointer: 5 RGB pixels fill 15 bytes of a
    // 16-byte row. The vector lives outside ReadPixels, where a jump cannot skip its destructor.
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = picture.scanLine(int(y));
    if (!ReadPixels(reader, rows.data())) {
        // libpng calls an early end of the file a "Read Error".
        if (std::feof(file.get()))
            throw PictureError::CannotRead(fileName, QStringLiteral("the file is cut short"));
        throw PictureError::CannotRead(fileName, QString::fromLocal8Bit(reader.errors.message));
    }
    return picture;
}

} // namespace tavolux
