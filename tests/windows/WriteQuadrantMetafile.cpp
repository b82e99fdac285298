// Writes an enhanced metafile of four coloured quadrants (red, green, blue, yellow) of the given
// size: a picture for the Windows end-to-end test to load.
#include "tests/support/MetafileWriter.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: write_quadrant_metafile WIDTH HEIGHT FILE.emf\n");
        return 2;
    }
    const QSize size(std::atoi(argv[1]), std::atoi(argv[2]));
    const QByteArray emf =
        tavolux::test::QuadrantEmf(size, size, {Qt::red, Qt::green, Qt::blue, Qt::yellow});
    QFile file(QString::fromLocal8Bit(argv[3]));
    return file.open(QIODevice::WriteOnly) && file.write(emf) == emf.size() ? 0 : 1;
}
