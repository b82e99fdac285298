#include "imaging/formats/qt/QtPictureDecoder.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/core/PictureSourceFile.h"
#include "imaging/formats/qt/EmbeddedPngHeaders.h"
#include "imaging/formats/qt/IconDirectory.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <limits>
#include <optional>

namespace tavolux {

namespace {

// Qt's readers print their reasons ("QBmpHandler: ...", "Not a JPEG file: starts with 0x89 0x50")
// as warnings in their own terms. While a file is read they are kept off standard error; the
// decoder says in plain words what failed. The message handler is the process's, and files are
// read on several threads at once (the open dialog's previews, a load): the handler is installed
// once, for good, and each thread says for itself whether it is reading.
class QuietReaders
{
public:
    QuietReaders()
    {
        InstallOnce();
        ++Reading;
    }
    ~QuietReaders() { --Reading; }
    QuietReaders(const QuietReaders&) = delete;
    QuietReaders& operator=(const QuietReaders&) = delete;

private:
    // The handler that was there before; messages that are not dropped go on to it.
    static QtMessageHandler InstallOnce()
    {
        static const QtMessageHandler previous = qInstallMessageHandler(&Drop);
        return previous;
    }
    static void Drop(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const bool fromReader =
            Reading > 0 && context.category &&
            QLatin1String(context.category).startsWith(QLatin1String("qt.gui.imageio"));
        if (fromReader)
            return;
        if (const QtMessageHandler previous = InstallOnce())
            previous(type, context, message);
    }

    // The readers that this thread has running.
    static thread_local int Reading;
};

thread_local int QuietReaders::Reading = 0;

QString TypeName(const QByteArray& format)
{
    return format == "ico" ? PictureError::tr("Windows icon")
                           : QString::fromLatin1(format.toUpper());
}

// An icon holds one picture in several sizes and depths; the board is 280 pixels wide, so the
// largest, then the deepest, is the one to show.
bool JumpToLargestIcon(QImageReader& reader)
{
    int best = 0;
    qint64 bestArea = -1;
    int bestDepth = -1;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            return false;
        const QSize size = reader.size();
        const qint64 area = qint64(size.width()) * size.height();
        const int depth = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
        if (area > bestArea || (area == bestArea && depth > bestDepth)) {
            best = i;
            bestArea = area;
            bestDepth = depth;
        }
    }
    return reader.jumpToImage(best);
}

// Qt's MNG reader does not tell the size before it decodes; the MHDR chunk that follows the
// signature does.
QSize MngFrameSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    char signature[8];
    quint32 chunkLength = 0;
    char chunkType[4];
    quint32 width = 0;
    quint32 height = 0;
    in.readRawData(signature, 8);
    in >> chunkLength;
    in.readRawData(chunkType, 4);
    in >> width >> height;
    if (in.status() != QDataStream::Ok || qstrncmp(chunkType, "MHDR", 4) != 0 ||
        width > quint32(std::numeric_limits<int>::max()) ||
        height > quint32(std::numeric_limits<int>::max()))
        return {};
    return QSize(int(width), int(height));
}

// The headers inside MNG and icon files, which Qt's readers trust.
void CheckEmbeddedHeaders(const QString& path, const QByteArray& format, const QString& fileName,
                          DecodeBudget& budget)
{
    QFile file(path);
    if ((format != "mng" && format != "ico") || !file.open(QIODevice::ReadOnly))
        return;
    if (format == "ico") {
        CheckIconImages(file, fileName, budget);
    } else if (file.seek(8)) {
        CheckPngChunks(file, file.size(), fileName, budget);
    }
}

class QtReader final : public PictureReader
{
public:
    // copy: the file's bytes as Qt's reader is to read them, in place of the file; empty for the
    // file itself.
    explicit QtReader(QByteArray copy = {}) : FCopy(std::move(copy)) {}

    PictureHeader ReadHeader(const PictureSource& source) override
    {
        FSource = source;
        PictureLimits::RaiseQtAllocationLimit();
        // Icons are read from a copy whose directory gives each image's own size.
        if (source.format == "ico")
            FCopy = WithSidesOfItsImages(ReadWholeFile(source.path, source.fileName));
        if (FCopy.isEmpty()) {
            FReader.setFileName(source.path);
        } else {
            FCopyDevice.setData(FCopy);
            FCopyDevice.open(QIODevice::ReadOnly);
            FReader.setDevice(&FCopyDevice);
        }
        FReader.setFormat(source.format);
        FReader.setAutoDetectImageFormat(false);
        FReader.setAutoTransform(true);
        FQuiet.emplace();
        if (!FReader.canRead())
            throw PictureError::NotOfType(source.fileName, TypeName(source.format));
        if (source.format == "ico" && !JumpToLargestIcon(FReader))
            throw PictureError::Damaged(source.fileName,
                                        PictureError::tr("in its list of pictures"));
        PictureHeader header;
        // Qt tells the height of a bitmap stored from the top down as the file does, negative;
        // only QSize() says that the reader does not know the size.
        const QSize declared = source.format == "mng" ? MngFrameSize(source.path) : FReader.size();
        if (declared != QSize())
            header.stored = QSize(qAbs(declared.width()), qAbs(declared.height()));
        header.scales = true;
        return header;
    }

    DecodedPicture Decode(const DecodePlan& plan) override
    {
        const QString& fileName = FSource.fileName;
        CheckEmbeddedHeaders(FSource.path, FSource.format, fileName, plan.budget);
        if (plan.gather.stretched)
            FReader.setScaledSize(plan.gather.size);
        QImage image;
        if (!FReader.read(&image) || image.isNull())
            throw PictureError::Damaged(fileName, PictureError::tr("in its picture data"));
        PictureLimits::CheckDeclaredSize(image.width(), image.height(), fileName);
        const QSize size = image.size();
        return {std::move(image), size, plan.gather.stretched, false};
    }

private:
    PictureSource FSource;
    QByteArray FCopy;
    QBuffer FCopyDevice;
    QImageReader FReader;
    std::optional<QuietReaders> FQuiet;
};

} // namespace

std::unique_ptr<PictureReader> MakeQtReader()
{
    return std::make_unique<QtReader>();
}

std::unique_ptr<PictureReader> MakeQtReaderOf(QByteArray copy)
{
    return std::make_unique<QtReader>(std::move(copy));
}

} // namespace tavolux
