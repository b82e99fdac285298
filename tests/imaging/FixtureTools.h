#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace tavolux::test {

// Runs a Debian tool (ImageMagick's convert, a netpbm program) and fails the test if it fails.
// stdinFile and stdoutFile, when given, are the tool's standard input and output.
void RunTool(const QString& program, const QStringList& arguments, const QString& stdinFile = {},
             const QString& stdoutFile = {});

// The picture that decode gives. A PictureError fails the test with the player's message and gives
// a null picture, whose size the caller's checks then find wrong.
QImage Decoded(const std::function<QImage()>& decode);
// Decoded(LoadPicture(path)).
QImage Loaded(const QString& path);

// A case's file name as the name of its test, which takes only letters, digits and underscores.
std::string TestNameOf(const char* fileName);

void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// A bilevel TIFF of a scanned page's kind, in one LZW strip of every row: white, with black where
// the picture's red is under 128.
void WriteOneStripBilevelTiff(const QString& path, const QImage& page);

// A DDS file with the DX10 header, of the given DXGI format, holding `pixels` as they are stored.
QByteArray Dx10Dds(quint32 format, QSize size, const QByteArray& pixels);

} // namespace tavolux::test
