/*
 * Streams the merged picture to the caller's plan one stored row at a time. ReadHeader parses the
 * layout and keeps it with the source; Decode opens the file afresh and works from both, so
 * ReadHeader has to succeed first. Each row that the sampler wants goes from the channel reader
 * through the pixel converter into one reused line, and from there to the sampler.
 */
#include "imaging/formats/psd/PsdPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/SampledPicture.h"
#include "imaging/formats/psd/PsdChannelRows.h"
#include "imaging/formats/psd/PsdLayout.h"
#include "imaging/formats/psd/PsdRowPixels.h"

#include <QFile>

#include <vector>

namespace tavolux {

namespace {

void Open(QFile& file, const QString& fileName)
{
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError::CannotRead(fileName, PictureError::tr("the file cannot be opened"));
}

class PsdReader final : public PictureReader
{
public:
    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FSource = source;
        QFile file(source.path);
        Open(file, source.fileName);
        FLayout = ReadPsdLayout(file, source.fileName);
        PictureHeader header;
        header.stored = QSize(FLayout.width, FLayout.height);
        header.streams = true;
        header.leastFileBytes = FLayout.LeastFileBytes();
        // One stored row of each colour channel: 16-bit RGB, 1000 pixels wide, takes 3 * 2000 =
        // 6000 bytes.
        header.bufferBytes = FLayout.colourChannels * FLayout.RowBytes();
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        const QString& fileName = FSource.fileName;
        QFile file(FSource.path);
        Open(file, fileName);
        PsdChannelRows rows(file, FLayout, fileName);
        PsdRowPixels pixels(FLayout);
        SampledPicture sampled(QSize(FLayout.width, FLayout.height), Upright, plan.gather,
                               pixels.Format(), fileName);
        // Convert writes a pixel for every stored column, so the line has the stored width, even
        // when the plan asks for a smaller picture.
        std::vector<uchar> line(std::size_t(sampled.Gathered().depth() / 8) *
                                std::size_t(FLayout.width));
        // Asking from row + 1 onwards keeps the rows ascending, as PsdChannelRows requires.
        for (int row = sampled.NextRow(0); row < FLayout.height; row = sampled.NextRow(row + 1)) {
            rows.Read(row);
            pixels.Convert(rows, line.data());
            sampled.TakeRow(row, line.data());
        }
        QImage picture = sampled.Upright();
        // Taken before the return, whose first initializer moves the picture away.
        const QSize gathered = picture.size();
        return {std::move(picture), gathered, plan.gather.stretched, !plan.gather.part.isNull()};
    }

private:
    PictureSource FSource;
    PsdLayout FLayout{};
};

} // namespace

std::unique_ptr<PictureReader> MakePsdReader()
{
    return std::make_unique<PsdReader>();
}

} // namespace tavolux
