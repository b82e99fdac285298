#pragma once

#include "PictureFileByte.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <memory>

namespace tavolux {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using PictureFile = std::unique_ptr<std::FILE, FileCloser>;

// Picture files read through the C library, the platform's way (PictureFilePosix.cpp,
// PictureFileWindows.cpp): by names of any characters, and at 64-bit positions everywhere, since
// a picture's data may lie past 2 GiB, where a 32-bit offset wraps round. ReadByte, the unlocked
// read of one byte, is inline, from the platform's own PictureFileByte.h: the netpbm reader takes
// a plain file's text byte by byte, and a call for each byte makes it half as slow again.

// Opens a file for reading; null when it cannot be opened.
PictureFile OpenPictureFile(const QString& path);

// Moves to offset bytes from origin (SEEK_SET, SEEK_CUR, SEEK_END), as std::fseek does; false on
// failure.
bool SeekPictureFile(std::FILE* file, qint64 offset, int origin);

// The position in the file, as std::ftell gives it; -1 on failure.
qint64 PictureFilePosition(std::FILE* file);

// Whether the file begins with the signature of its format; false also when it cannot be read.
inline bool StartsWith(const QString& path, const QByteArray& signature)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(signature.size()) == signature;
}

} // namespace tavolux
