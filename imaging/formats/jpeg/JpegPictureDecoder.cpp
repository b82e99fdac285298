#include "imaging/formats/jpeg/JpegPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureSourceFile.h"
#include "imaging/core/SampledPicture.h"
#include "imaging/formats/jpeg/JpegBudget.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <vector>

namespace tavolux {

namespace {

// libjpeg reports errors by calling error_exit, which must not return. It leaves by longjmp to
// the decoding step that is running; those steps hold nothing that needs destroying.
struct JpegErrors
{
    jpeg_error_mgr manager; // first, so that the library's pointer to it leads here
    std::jmp_buf escape;
};

void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    std::longjmp(errors->escape, 1);
}

// The plain reason of a failed step, where the file failed. Valid files of kinds that libjpeg-turbo
// does not decode are named as such, not as damaged.
PictureError Failure(const JpegErrors& errors, const QString& fileName, const QString& where)
{
    // The budget names its limit in plain words; libjpeg's own messages do not.
    if (const QString reason = JpegBudgetReason(errors.manager); !reason.isEmpty())
        return PictureError::CannotRead(fileName, reason);
    switch (errors.manager.msg_code) {
    case JERR_BAD_PRECISION:
        return PictureError::Unsupported(
            fileName, PictureError::tr("%1-bit JPEG pictures").arg(errors.manager.msg_parm.i[0]));
    case JERR_SOF_UNSUPPORTED:
        return PictureError::Unsupported(
            fileName, PictureError::tr("lossless or hierarchical JPEG pictures"));
    default:
        return PictureError::Damaged(fileName, where);
    }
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
        jpeg_create_decompress(&info);
        ApplyJpegLimits(&info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct info{};
    JpegErrors errors{};
};

constexpr int App1 = JPEG_APP0 + 1;

bool ReadJpegHeader(Decompressor& jpeg, std::FILE* file)
{
    if (setjmp(jpeg.errors.escape))
        return false;
    jpeg_stdio_src(&jpeg.info, file);
    jpeg_save_markers(&jpeg.info, App1, 0xffff);
    jpeg_read_header(&jpeg.info, TRUE);
    const J_COLOR_SPACE source = jpeg.info.jpeg_color_space;
    if (source == JCS_CMYK || source == JCS_YCCK)
        jpeg.info.out_color_space = JCS_CMYK;
    else
        jpeg.info.out_color_space = JCS_RGB;
    return true;
}

Orientation OrientationOf(const jpeg_decompress_struct& info)
{
    static constexpr char exif[] = "Exif\0";
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != App1 || marker->data_length < sizeof exif ||
            std::memcmp(marker->data, exif, sizeof exif) != 0)
            continue;
        return ExifOrientation(QByteArrayView(marker->data + sizeof exif,
                                              qsizetype(marker->data_length - sizeof exif)));
    }
    return Upright;
}

// For a preview, the largest DCT scaling (1/2, 1/4, 1/8) that still gives at least the target.
void ScaleForPreview(jpeg_decompress_struct& info, QSize storedTarget)
{
    for (unsigned denominator = 8; denominator > 1; denominator /= 2) {
        const auto scaled = [denominator](JDIMENSION side) {
            return (side + denominator - 1) / denominator;
        };
        if (scaled(info.image_width) >= JDIMENSION(storedTarget.width()) &&
            scaled(info.image_height) >= JDIMENSION(storedTarget.height())) {
            info.scale_num = 1;
            info.scale_denom = denominator;
            return;
        }
    }
}

bool StartDecompress(Decompressor& jpeg)
{
    if (setjmp(jpeg.errors.escape))
        return false;
    jpeg_start_decompress(&jpeg.info);
    return true;
}

// Has libjpeg-turbo decode only the columns from the first sampled one to the last, and gives
// the first column that it decodes. The columns are widened by an iMCU on each side, so that the
// upsampling of the sampled ones sees the same neighbours as in a whole decode.
JDIMENSION CropToSampledColumns(jpeg_decompress_struct& info, const std::vector<int>& columns)
{
    if (columns.empty())
        return 0;
    const auto margin = JDIMENSION(info.max_h_samp_factor * DCTSIZE);
    const auto first = JDIMENSION(columns.front());
    const JDIMENSION end = std::min(JDIMENSION(columns.back()) + 1 + margin, info.output_width);
    JDIMENSION offset = first > margin ? first - margin : 0;
    if (offset == 0 && end == info.output_width)
        return 0;
    JDIMENSION width = end - offset;
    jpeg_crop_scanline(&info, &offset, &width);
    return offset;
}

// Reads the rows that the stretch samples, and of them the columns, and skips the others:
// libjpeg-turbo then spends no colour conversion on them, and whole iMCU rows that hold no sampled
// row, or columns that hold no sampled column, skip their inverse DCT too. line holds a row of
// the output; it is made by the caller, since a jump out of the library would pass over its
// destructor here.
bool ReadSampledRows(Decompressor& jpeg, SampledPicture& sampled, JSAMPLE* line)
{
    if (setjmp(jpeg.errors.escape))
        return false;
    const JDIMENSION first = CropToSampledColumns(jpeg.info, sampled.Columns());
    for (int y = sampled.NextRow(0); y < int(jpeg.info.output_height); y = sampled.NextRow(y + 1)) {
        if (JDIMENSION(y) > jpeg.info.output_scanline)
            jpeg_skip_scanlines(&jpeg.info, JDIMENSION(y) - jpeg.info.output_scanline);
        if (jpeg_read_scanlines(&jpeg.info, &line, 1) != 1)
            break;
        if (first == 0)
            sampled.TakeRow(y, line);
        else
            sampled.TakeRowPart(y, line, int(first), 1);
    }
    jpeg_abort_decompress(&jpeg.info);
    return true;
}

// CMYK JPEGs store the inks inverted, by Adobe's convention; the programs that write them without
// Adobe's marker store them so too, and common readers take them so.
void CmykToRgb(QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        uchar* pixel = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, pixel += 4) {
            const int c = pixel[0], m = pixel[1], yellow = pixel[2], k = pixel[3];
            reinterpret_cast<QRgb*>(pixel)[0] = qRgb(c * k / 255, m * k / 255, yellow * k / 255);
        }
    }
}

class JpegReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FFileName = source.fileName;
        FFile = OpenSourceFile(source.path, FFileName);
        // libjpeg's messages are its own terms and byte dumps; the player learns where it failed.
        if (!ReadJpegHeader(FJpeg, FFile.get())) {
            if (!StartsWith(source.path, QByteArray("\xff\xd8\xff")))
                throw PictureError::NotOfType(FFileName, QStringLiteral("JPEG"));
            throw Failure(FJpeg.errors, FFileName, PictureError::tr("in its header"));
        }
        FOrientation = OrientationOf(FJpeg.info);
        PictureHeader header;
        header.stored = QSize(int(FJpeg.info.image_width), int(FJpeg.info.image_height));
        header.orientation = FOrientation;
        header.streams = true;
        // A progressive file is read into a buffer of the whole picture's coefficients first.
        header.holdsWhole = jpeg_has_multiple_scans(&FJpeg.info);
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        const GatherPlan& gather = plan.gather;
        QSize decoded(int(FJpeg.info.image_width), int(FJpeg.info.image_height));
        if (plan.preview && gather.stretched) {
            ScaleForPreview(FJpeg.info, UprightSize(gather.size, FOrientation));
            jpeg_calc_output_dimensions(&FJpeg.info);
            decoded = QSize(int(FJpeg.info.output_width), int(FJpeg.info.output_height));
        }

        // CMYK needs four bytes a pixel on the way; it is turned into RGB in place.
        const bool cmyk = FJpeg.info.out_color_space == JCS_CMYK;
        SampledPicture sampled(decoded, FOrientation, gather,
                               cmyk ? QImage::Format_RGB32 : QImage::Format_RGB888, FFileName);
        ChargeJpegScans(&FJpeg.info, plan.budget);
        if (!StartDecompress(FJpeg))
            throw Failure(FJpeg.errors, FFileName, PictureError::tr("in its picture data"));
        std::vector<JSAMPLE> line(std::size_t(FJpeg.info.output_width) *
                                  std::size_t(FJpeg.info.output_components));
        if (!ReadSampledRows(FJpeg, sampled, line.data()))
            throw Failure(FJpeg.errors, FFileName, PictureError::tr("in its picture data"));
        if (cmyk)
            CmykToRgb(sampled.Gathered());
        QImage picture = sampled.Upright();
        const QSize size = picture.size();
        return {std::move(picture), size, gather.stretched, !gather.part.isNull()};
    }

private:
    QString FFileName;
    // Closed after the decompressor that reads it.
    PictureFile FFile;
    Decompressor FJpeg;
    Orientation FOrientation = Upright;
};

} // namespace

std::unique_ptr<PictureReader> MakeJpegReader()
{
    return std::make_unique<JpegReader>();
}

} // namespace tavolux
