#include "imaging/QtPictureDecoder.h"

#include "imaging/EmbeddedPngHeaders.h"
#include "imaging/PictureError.h"
#include "imaging/PictureLimits.h"

#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <limits>

namespace tavolux {

namespace {

// Qt's readers report only "Unable to read image data" and leave the real reason ("Not a JPEG
// file: starts with 0x89 0x50") to a warning. While a file is read, this keeps the readers'
// last warning as the reason instead of printing it.
class ReaderWarnings
{
public:
    ReaderWarnings() { FPrevious = qInstallMessageHandler(&Capture); }
    ~ReaderWarnings()
    {
        qInstallMessageHandler(FPrevious);
        Last().clear();
    }
    ReaderWarnings(const ReaderWarnings&) = delete;
    ReaderWarnings& operator=(const ReaderWarnings&) = delete;

    static QString& Last()
    {
        static QString message;
        return message;
    }

private:
    static void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtWarningMsg && type != QtCriticalMsg)
            return;
        if (context.category &&
            QLatin1String(context.category).startsWith(QLatin1String("qt.gui.imageio")))
            Last() = message.trimmed();
    }

    QtMessageHandler FPrevious;
};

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
void CheckEmbeddedHeaders(const QString& path, const QByteArray& format, const QString& fileName)
{
    QFile file(path);
    if ((format != "mng" && format != "ico") || !file.open(QIODevice::ReadOnly))
        return;
    if (format == "ico") {
        CheckIconImages(file, fileName);
    } else if (file.seek(8)) {
        CheckPngChunks(file, file.size(), fileName);
    }
}

} // namespace

QImage DecodeWithQt(const QString& path, const QByteArray& format, const QString& fileName)
{
    PictureLimits::RaiseQtAllocationLimit();
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    const ReaderWarnings warnings;
    const QSize declared = format == "mng" ? MngFrameSize(path) : reader.size();
    if (declared.isValid())
        PictureLimits::CheckDeclaredSize(declared.width(), declared.height(), fileName);
    CheckEmbeddedHeaders(path, format, fileName);

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        const QString reason =
            ReaderWarnings::Last().isEmpty() ? reader.errorString() : ReaderWarnings::Last();
        throw PictureError::CannotRead(fileName, reason);
    }
    PictureLimits::CheckDeclaredSize(image.width(), image.height(), fileName);
    return image;
}

} // namespace tavolux
