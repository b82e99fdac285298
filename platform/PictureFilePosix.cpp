#include "platform/PictureFile.h"

#include "imaging/core/PictureError.h"

#include <sys/types.h>

namespace tavolux {

// The build asks for 64-bit file offsets on every system, 32-bit ones included.
static_assert(sizeof(off_t) >= 8, "picture files need 64-bit offsets");

PictureFile OpenPictureFile(const QString& path, const QString& fileName)
{
    PictureFile file(std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file)
        throw PictureError::CannotRead(fileName, QStringLiteral("the file cannot be opened"));
    return file;
}

bool SeekPictureFile(std::FILE* file, qint64 offset, int origin)
{
    return fseeko(file, off_t(offset), origin) == 0;
}

qint64 PictureFilePosition(std::FILE* file)
{
    return qint64(ftello(file));
}

} // namespace tavolux
