#include "imaging/formats/metafile/MetafileDrawing.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "imaging/formats/magick/MagickPictureDecoder.h"
#include "imaging/formats/metafile/EmfBitmapRecords.h"
#include "imaging/formats/metafile/EmfConverterInput.h"
#include "imaging/formats/metafile/MetafileSvg.h"
#include "platform/ChildProcessLimits.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <limits>

namespace tavolux {

namespace {

// Runs in the converter's child process, before it starts: bounds on what it may write and use.
void LimitConverter()
{
    LimitChildProcess(PictureLimits::ConverterOutputBytes, 2048LL * 1024 * 1024);
}

// The converter reads the prepared copy, never the file itself.
QByteArray ConvertToSvg(const QByteArray& emf, qint64 boundsWidth, const QString& fileName)
{
    QTemporaryDir workDir;
    const QString emfPath = workDir.filePath(QStringLiteral("picture.emf"));
    const QString svgPath = workDir.filePath(QStringLiteral("picture.svg"));
    QFile copy(emfPath);
    if (!workDir.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(emf) != emf.size() ||
        !copy.flush())
        throw PictureError::CannotRead(
            fileName, PictureError::tr("no room for the metafile converter's files"));
    copy.close();

    QProcess converter;
    converter.setProgram(QStringLiteral("emf2svg-conv"));
    QStringList arguments{QStringLiteral("-i"), emfPath, QStringLiteral("-o"), svgPath};
    // Asked for the bounds' own width, every version of the converter draws at one SVG unit per
    // device pixel.
    if (boundsWidth > 0 && boundsWidth <= std::numeric_limits<int>::max())
        arguments << QStringLiteral("-w") << QString::number(boundsWidth);
    converter.setArguments(arguments);
    converter.setStandardOutputFile(QProcess::nullDevice());
    converter.setStandardErrorFile(QProcess::nullDevice());
    converter.setChildProcessModifier(&LimitConverter);
    converter.start(QIODevice::ReadOnly);
    if (!converter.waitForStarted())
        throw PictureError::CannotRead(
            fileName, PictureError::tr("the metafile converter emf2svg-conv cannot be started"));
    if (!converter.waitForFinished(PictureLimits::ConverterTimeLimitMs)) {
        converter.kill();
        converter.waitForFinished();
        throw PictureError::CannotRead(fileName,
                                       PictureError::tr("the metafile takes too long to convert"));
    }
    // The converter gives up with status 1 when a record's contents contradict themselves or the
    // header (a text longer than its record, more points than it holds, an object or saved state
    // that is not there); the records' sizes, checked before, fit. Any other end is its own.
    if (converter.exitStatus() == QProcess::NormalExit && converter.exitCode() == 1)
        throw PictureError::Damaged(fileName, PictureError::tr("in its records"));
    const auto failed = [&] {
        return PictureError::CannotRead(
            fileName, PictureError::tr("the metafile converter emf2svg-conv failed on it"));
    };
    if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0)
        throw failed();

    QFile svg(svgPath);
    if (!svg.open(QIODevice::ReadOnly) || svg.size() == 0)
        throw failed();
    return svg.readAll();
}

} // namespace

void DrawEmf(const QByteArray& emf, const EmfHeader& header, QImage& picture, const QRectF& drawn,
             const QString& fileName, DecodeBudget& budget)
{
    const EmfConverterInput input = PrepareEmfForConverter(emf, fileName);
    const EmfBitmaps bitmaps = TakeEmfBitmaps(input.emf, fileName, budget);
    const QByteArray svg = ConvertToSvg(bitmaps.emf, header.boundsWidth, fileName);
    // The drawing's work, and the pixels its bitmaps are stretched to, are those of the size it
    // is drawn at, not of the metafile's own size.
    QSvgRenderer renderer(RebuildMetafileSvg(
        svg, input.texts, bitmaps.pictures, bitmaps.stretchModes, drawn.size().toSize(), fileName));
    if (!renderer.isValid())
        throw PictureError::CannotRead(fileName, PictureError::tr("the metafile cannot be drawn"));
    // The converter sizes its SVG by the bounds, which can be a pixel short of the frame or cover
    // only part of it; the frame is what the picture shows.
    if (header.frame.isValid())
        renderer.setViewBox(header.frame);
    QPainter painter(&picture);
    renderer.render(&painter, drawn);
}

QImage DrawWmf(const QString& path, const QByteArray&, const QString& fileName,
               DecodeBudget& budget, const std::function<void(QSize)>& checkSize)
{
    return DecodeWithMagick(path, "WMF", fileName, budget, PictureLimits::MetafileDotsPerInch,
                            checkSize);
}

} // namespace tavolux
