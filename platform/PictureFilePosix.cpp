#include "platform/PictureFile.h"

#include <sys/types.h>

namespace tavolux {

// The build asks for 64-bit file offsets on every system, 32-bit ones included.
static_assert(sizeof(off_t) >= 8, "picture files need 64-bit offsets");

PictureFile OpenPictureFile(const QString& path)
{
    return PictureFile(std::fopen(QFile::encodeName(path).constData(), "rb"));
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
