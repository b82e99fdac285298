#include "platform/PictureFile.h"

namespace tavolux {

// Windows' narrow names are in the system's code page, which cannot name every file; its off_t is
// 32 bits, so positions go through the C runtime's 64-bit calls.

PictureFile OpenPictureFile(const QString& path)
{
    return PictureFile(_wfopen(reinterpret_cast<const wchar_t*>(path.utf16()), L"rb"));
}

bool SeekPictureFile(std::FILE* file, qint64 offset, int origin)
{
    return _fseeki64(file, offset, origin) == 0;
}

qint64 PictureFilePosition(std::FILE* file)
{
    return _ftelli64(file);
}

} // namespace tavolux
