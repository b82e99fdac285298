#pragma once

#include "imaging/PictureError.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>

namespace tavolux {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using PictureFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens a picture for a decoder that reads through the C library.
inline PictureFile OpenPictureFile(const QString& path, const QString& fileName)
{
#ifdef _WIN32
    // Windows' narrow names are in the system's code page, which cannot name every file.
    PictureFile file(_wfopen(reinterpret_cast<const wchar_t*>(path.utf16()), L"rb"));
#else
    PictureFile file(std::fopen(QFile::encodeName(path).constData(), "rb"));
#endif
    if (!file)
        throw PictureError::CannotRead(fileName, QStringLiteral("the file cannot be opened"));
    return file;
}

// The next byte of a file that only this thread reads, without the C library's locking, or EOF.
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
