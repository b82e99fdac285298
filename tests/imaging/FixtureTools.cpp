/*
 * Helpers for imaging tests: they run external programs, decode pictures, move bytes to and from
 * disk and build small TIFF and DDS inputs. Problems with processes, files and decoding are
 * recorded as GoogleTest failures rather than returned to the caller. A fatal assertion leaves
 * only the helper it stands in, so a test that must stop there has to check for the failure
 * itself.
 */
#include "tests/imaging/FixtureTools.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLoader.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <tiffio.h>
#include <vector>

namespace tavolux::test {

void RunTool(const QString& program, const QStringList& arguments, const QString& stdinFile,
             const QString& stdoutFile)
{
    QProcess tool;
    if (!stdinFile.isEmpty())
        tool.setStandardInputFile(stdinFile);
    if (!stdoutFile.isEmpty())
        tool.setStandardOutputFile(stdoutFile);
    tool.start(program, arguments);
    // Also false when the program could not be started, so a missing tool fails here rather than
    // at the exit code.
    ASSERT_TRUE(tool.waitForFinished(60'000)) << program.toStdString();
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit) << program.toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << program.toStdString() << " "
                                  << arguments.join(' ').toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
}

// Turns a PictureError into a test failure and a null image; exceptions of other types pass
// through to the caller.
QImage Decoded(const std::function<QImage()>& decode)
{
    try {
        return decode();
    } catch (const PictureError& error) {
        ADD_FAILURE() << error.what();
        return {};
    }
}

QImage Loaded(const QString& path)
{
    return Decoded([&] { return LoadPicture(path); });
}

// GoogleTest parameter names allow only letters, digits and underscores, so "a-b.tif" becomes
// "a_b_tif". Names differing only in dots and dashes come out equal.
std::string TestNameOf(const char* fileName)
{
    return QString::fromLatin1(fileName).replace('.', '_').replace('-', '_').toStdString();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// EXPECT is used because a fatal ASSERT cannot return from a non-void function; a file that fails
// to open yields empty bytes.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteOneStripBilevelTiff(const QString& path, const QImage& page)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    ASSERT_NE(tiff, nullptr) << path.toStdString();
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(page.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(page.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(page.height()));
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    // Rounds up to whole bytes: a width of 10 gives 17 / 8 = 2.
    std::vector<uchar> row(size_t(page.width() + 7) / 8);
    bool written = true;
    for (int y = 0; y < page.height() && written; ++y) {
        std::fill(row.begin(), row.end(), 0);
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Dark pixels set their bit, since MINISWHITE makes 0 white. The leftmost pixel takes the
        // highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < page.width(); ++x)
            if (qRed(pixels[x]) < 128)
                row[size_t(x / 8)] |= uchar(0x80 >> (x % 8));
        written = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
    }
    // Closed before the assertion, which would otherwise return with the handle still open.
    TIFFClose(tiff);
    ASSERT_TRUE(written) << path.toStdString();
}

QByteArray Dx10Dds(quint32 format, QSize size, const QByteArray& pixels)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Raw writes keep QDataStream from putting a length before the characters. The pixels start at
    // byte 148: 4 for the magic, 124 for the header and 20 for the DX10 extension.
    out.writeRawData("DDS ", 4);
    out << quint32(124) << quint32(0x1007) << quint32(size.height()) << quint32(size.width())
        << quint32(0) << quint32(0) << quint32(1);
    for (int i = 0; i < 11; ++i)
        out << quint32(0);
    out << quint32(32) << quint32(0x4);
    out.writeRawData("DX10", 4);
    for (int i = 0; i < 5; ++i)
        out << quint32(0);
    out << quint32(0x1000) << quint32(0) << quint32(0) << quint32(0) << quint32(0);
    out << format << quint32(3) << quint32(0) << quint32(1) << quint32(0);
    return bytes + pixels;
}

} // namespace tavolux::test
