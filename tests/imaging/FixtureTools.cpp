#include "tests/imaging/FixtureTools.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace tavolux::test {

void RunTool(const QString& program, const QStringList& arguments, const QString& stdinFile,
             const QString& stdoutFile)
{
    QProcess tool;
    if (!stdinFile.isEmpty())
        tool.setStandardInputFile(stdinFile);
    if (!stdoutFile.isEmpty())
        tool.setStandardOutputFile(stdoutFile);
    tool.start(program, arguments);
    ASSERT_TRUE(tool.waitForFinished(60'000)) << program.toStdString();
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit) << program.toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << program.toStdString() << " "
                                  << arguments.join(' ').toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace tavolux::test
