#pragma once

#include <cstdio>

namespace tavolux {

// The next byte of a file that only this thread reads, without the C runtime's locking, or EOF.
inline int ReadByte(std::FILE* file)
{
    return _getc_nolock(file);
}

} // namespace tavolux
