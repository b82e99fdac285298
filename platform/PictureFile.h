#pragma once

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
// a picture's data may lie past 2 GiB, where a 32-bit offset wraps round.

// Opens a picture for a decoder that reads through the C library. Throws PictureError naming
// fileName when it cannot be opened.
PictureFile OpenPictureFile(const QString& path, const QString& fileName);

// Moves to offset bytes from origin (SEEK_SET, SEEK_CUR), as std::fseek does; false on failure.
bool SeekPictureFile(std::FILE* file, qint64 offset, int origin);

// The position in the file, as std::ftell gives it; -1 on failure.
qint64 PictureFilePosition(std::FILE* file);

// The next byte of a file that only this thread reads, without the C library's locking, or EOF.
// Inline, unlike the calls above: the netpbm reader takes a plain file's text byte by byte, and a
// call for each byte makes it half as slow again.
inline int ReadByte(std::FILE* file)
{
#ifdef _WIN32
    return _getc_nolock(file);
#else
    return getc_unlocked(file);
#endif
}

// Whether the file begins with the signature of its format; false also when it cannot be read.
inline bool StartsWith(const QString& path, const QByteArray& signature)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(signature.size()) == signature;
}

} // namespace tavolux
