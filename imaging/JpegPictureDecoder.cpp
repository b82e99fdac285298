#include "imaging/JpegPictureDecoder.h"

#include "imaging/DecoderBudgets.h"
#include "imaging/PictureError.h"
#include "imaging/PictureFile.h"
#include "imaging/PictureLimits.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace tavolux {

namespace {

// libjpeg reports errors by calling error_exit, which must not return. It leaves by longjmp to
// the decoding step that is running; those steps hold nothing that needs destroying.
struct JpegErrors
{
    jpeg_error_mgr manager; // first, so that the library's pointer to it leads here
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Warnings (damaged or missing data) are not failures: the picture keeps what was decoded.
void OnMessage(j_common_ptr, int) {}

struct Decompressor
{
    Decompressor()
    {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = &OnError;
        errors.manager.emit_message = &OnMessage;
        errors.message[0] = '\0';
        jpeg_create_decompress(&info);
        ApplyJpegBudget(&info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct info{};
    JpegErrors errors{};
};

bool ReadHeader(Decompressor& jpeg, std::FILE* file)
{
    if (setjmp(jpeg.errors.escape))
        return false;
    jpeg_stdio_src(&jpeg.info, file);
    jpeg_read_header(&jpeg.info, TRUE);
    const J_COLOR_SPACE source = jpeg.info.jpeg_color_space;
    if (source == JCS_CMYK || source == JCS_YCCK)
        jpeg.info.out_color_space = JCS_CMYK;
    else
        jpeg.info.out_color_space = JCS_RGB;
    return true;
}

bool ReadPixels(Decompressor& jpeg, uchar* bits, qsizetype bytesPerLine)
{
    if (setjmp(jpeg.errors.escape))
        return false;
    jpeg_start_decompress(&jpeg.info);
    while (jpeg.info.output_scanline < jpeg.info.output_height) {
        JSAMPROW row = bits + bytesPerLine * jpeg.info.output_scanline;
        if (jpeg_read_scanlines(&jpeg.info, &row, 1) != 1)
            break;
    }
    jpeg_abort_decompress(&jpeg.info);
    return true;
}

// Adobe's CMYK files store the inks inverted, as almost every CMYK JPEG does.
void CmykToRgb(QImage& picture, bool inverted)
{
    for (int y = 0; y < picture.height(); ++y) {
        uchar* pixel = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, pixel += 4) {
            int c = pixel[0], m = pixel[1], yellow = pixel[2], k = pixel[3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                yellow = 255 - yellow;
                k = 255 - k;
            }
            reinterpret_cast<QRgb*>(pixel)[0] = qRgb(c * k / 255, m * k / 255, yellow * k / 255);
        }
    }
}

} // namespace

QImage DecodeJpeg(const QString& path, const QString& fileName)
{
    const PictureFile file = OpenPictureFile(path, fileName);

    Decompressor jpeg;
    if (!ReadHeader(jpeg, file.get()))
        throw PictureError::CannotRead(fileName, QString::fromLocal8Bit(jpeg.errors.message));
    PictureLimits::CheckDeclaredSize(jpeg.info.image_width, jpeg.info.image_height, fileName);

    // CMYK needs four bytes a pixel on the way; it is turned into RGB in place.
    const bool cmyk = jpeg.info.out_color_space == JCS_CMYK;
    QImage picture = PictureLimits::AllocatePicture(
        QSize(int(jpeg.info.image_width), int(jpeg.info.image_height)),
        cmyk ? QImage::Format_RGB32 : QImage::Format_RGB888, fileName);
    if (!ReadPixels(jpeg, picture.bits(), picture.bytesPerLine()))
        throw PictureError::CannotRead(fileName, QString::fromLocal8Bit(jpeg.errors.message));
    if (cmyk)
        CmykToRgb(picture, jpeg.info.saw_Adobe_marker);
    return picture;
}

} // namespace tavolux
