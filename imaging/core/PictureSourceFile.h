#pragma once

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"
#include "platform/PictureFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tavolux {

// Opens a picture file for a reader that reads through the C library. Throws PictureError naming
// fileName when it cannot be opened.
inline PictureFile OpenSourceFile(const QString& path, const QString& fileName)
{
    PictureFile file = OpenPictureFile(path);
    if (!file)
        throw PictureError::CannotRead(fileName, PictureError::tr("the file cannot be opened"));
    return file;
}

// Reads a file whole, for a reader that works on a memory copy, into the memory that
// allocate(size) gives, null when it cannot be had: at most PictureLimits::MaxFileBytes. Throws
// PictureError naming fileName.
template <typename Allocate>
void ReadWholeFile(const QString& path, const QString& fileName, Allocate allocate)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError::CannotRead(fileName, PictureError::tr("the file cannot be opened"));
    const qint64 size = file.size();
    if (size > PictureLimits::MaxFileBytes)
        throw PictureError::CannotRead(fileName, PictureError::tr("the file is too large"));
    char* memory = allocate(size);
    if (!memory)
        throw PictureError::CannotRead(fileName,
                                       PictureError::tr("there is not enough memory to load it"));
    if (file.read(memory, size) != size)
        throw PictureError::CannotRead(fileName, PictureError::tr("the file cannot be read"));
}

inline QByteArray ReadWholeFile(const QString& path, const QString& fileName)
{
    QByteArray bytes;
    ReadWholeFile(path, fileName, [&bytes](qint64 size) -> char* {
        bytes = QByteArray(size, Qt::Uninitialized);
        return bytes.size() == size ? bytes.data() : nullptr;
    });
    return bytes;
}

} // namespace tavolux
