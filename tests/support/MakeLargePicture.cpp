// Writes a JPEG or PNG picture of any size row by row, so that pictures far larger than memory
// would hold whole can be made at test time:
//   make_large_picture jpeg|png WIDTH HEIGHT FILE [progressive|interlaced] [textured]
// The picture's centred square (the part that the board shows) is cut into 4 x 4 cells of the
// colours CellColour() gives, row by row from the top left; the rest is grey. "textured" adds a
// fine pattern, so that the encoders do not have it easy.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <png.h>
#include <string>
#include <vector>

namespace {

struct Picture
{
    long width;
    long height;
    bool textured;

    void Row(long y, std::vector<unsigned char>& line) const
    {
        const long side = std::min(width, height);
        const long left = (width - side) / 2;
        const long top = (height - side) / 2;
        for (long x = 0; x < width; ++x) {
            unsigned char* pixel = &line[std::size_t(3 * x)];
            int red = 128, green = 128, blue = 128;
            if (x >= left && x < left + side && y >= top && y < top + side) {
                const long cell = (y - top) * 4 / side * 4 + (x - left) * 4 / side;
                red = cell & 1 ? 230 : 30;
                green = (cell >> 1) & 1 ? 230 : 30;
                blue = (cell >> 2) & 1 ? 230 : 30;
                if (cell >= 8) // the second half tells itself from the first by a middle tone
                    green = 128;
            }
            const int texture = textured ? int(((x * 7919 + y * 104729) >> 3) & 15) : 0;
            pixel[0] = static_cast<unsigned char>(red + texture);
            pixel[1] = static_cast<unsigned char>(green + texture);
            pixel[2] = static_cast<unsigned char>(blue - texture);
        }
    }
};

int WriteJpeg(const Picture& picture, std::FILE* file, bool progressive)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(picture.width);
    info.image_height = JDIMENSION(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> line(std::size_t(3 * picture.width));
    JSAMPROW row = line.data();
    for (long y = 0; y < picture.height; ++y) {
        picture.Row(y, line);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return 0;
}

int WritePng(const Picture& picture, std::FILE* file, bool interlaced)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
        return 1;
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8,
                 PNG_COLOR_TYPE_RGB, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    std::vector<unsigned char> line(std::size_t(3 * picture.width));
    for (int pass = 0; pass < passes; ++pass)
        for (long y = 0; y < picture.height; ++y) {
            picture.Row(y, line);
            png_write_row(png, line.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s jpeg|png WIDTH HEIGHT FILE [progressive|interlaced] "
                     "[textured]\n",
                     argv[0]);
        return 2;
    }
    const std::string format = argv[1];
    bool layered = false;
    bool textured = false;
    for (int a = 5; a < argc; ++a) {
        layered |=
            std::strcmp(argv[a], "progressive") == 0 || std::strcmp(argv[a], "interlaced") == 0;
        textured |= std::strcmp(argv[a], "textured") == 0;
    }
    const Picture picture{std::atol(argv[2]), std::atol(argv[3]), textured};
    std::FILE* file = std::fopen(argv[4], "wb");
    if (!file || picture.width <= 0 || picture.height <= 0)
        return 1;
    const int status =
        format == "png" ? WritePng(picture, file, layered) : WriteJpeg(picture, file, layered);
    return std::fclose(file) == 0 ? status : 1;
}
