#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tavolux::test {

// Runs a Debian tool (ImageMagick's convert, a netpbm program) and fails the test if it fails.
// stdinFile and stdoutFile, when given, are the tool's standard input and output.
void RunTool(const QString& program, const QStringList& arguments, const QString& stdinFile = {},
             const QString& stdoutFile = {});

void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

} // namespace tavolux::test
