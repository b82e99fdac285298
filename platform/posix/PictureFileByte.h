#pragma once

#include <cstdio>

namespace tavolux {

// The next byte of a file that only this thread reads, without the C library's locking, or EOF.
inline int ReadByte(std::FILE* file)
{
    return getc_unlocked(file);
}

} // namespace tavolux
