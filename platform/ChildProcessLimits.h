#pragma once

#include <QtGlobal>

namespace tavolux {

// Bounds on what a child process may write to a file and hold in memory, set in the child before
// it starts its program (QProcess::setChildProcessModifier). Only on systems where a converter
// runs as a child of the program (ChildProcessLimitsPosix.cpp).
void LimitChildProcess(qint64 fileBytes, qint64 memoryBytes);

} // namespace tavolux
