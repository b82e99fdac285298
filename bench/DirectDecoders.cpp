/*
 * Decodes whole picture files by calling libjpeg and libpng straight, without Qt's readers. Each
 * decoder opens the file, reads its header, sets the wanted output form, lets the library work out
 * the output size, and only then allocates and reads. A file that cannot be opened throws from the
 * shared helper before a library object exists.
 */
#include "bench/DirectDecoders.h"

#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <png.h>
#include <stdexcept>

namespace tavolux::bench {

namespace {

struct FileCloser
{
    // unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, FileCloser> Open(const QString& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.toLocal8Bit().constData(), "rb"));
    if (!file)
        throw std::runtime_error("cannot open " + path.toStdString());
    return file;
}

} // namespace

std::vector<unsigned char> DecodeJpegDirectly(const QString& path, unsigned scaleDenominator)
{
    const auto file = Open(path);
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    // The scale goes between reading the header, which fills in defaults, and starting, which
    // fixes the output size: 20000 x 12000 at 1/8 gives 2500 x 1500, a stride of 7500 bytes.
    info.scale_num = 1;
    info.scale_denom = scaleDenominator;
    jpeg_start_decompress(&info);
    const size_t stride = size_t(info.output_width) * 3;
    std::vector<unsigned char> pixels(stride * info.output_height);
    // The library advances output_scanline with the rows it delivers, so it both ends the loop and
    // picks the row's place in the buffer.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

std::vector<unsigned char> DecodePngDirectly(const QString& path)
{
    const auto file = Open(path);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file.get());
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    // Applies the transformations to info, so that the row size below counts expanded bytes: an
    // 8-bit palette row 16000 wide takes 48000, not 16000.
    png_read_update_info(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const size_t stride = png_get_rowbytes(png, info);
    std::vector<unsigned char> pixels(stride * height);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = pixels.data() + stride * y;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return pixels;
}

std::vector<unsigned char> DecodePngRowByRow(const QString& path)
{
    const auto file = Open(path);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file.get());
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Seven for an interlaced file, otherwise one; each pass must go over all the rows.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    std::vector<unsigned char> row(png_get_rowbytes(png, info));
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, row.data(), nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return row;
}

} // namespace tavolux::bench
