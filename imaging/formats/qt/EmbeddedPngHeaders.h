#pragma once

#include "imaging/core/DecodeBudget.h"

#include <QIODevice>
#include <QString>

namespace tavolux {

// Qt's MNG and icon readers allocate what a chunk or an embedded image declares before they find
// that the file does not hold it. This walks the PNG-style chunks that start at the device's
// position (up to `end`), before Qt reads them: every chunk must fit in the file, and every image
// header (IHDR, JHDR) must declare a picture that the program takes. Throws PictureError naming
// fileName otherwise. Every chunk walked is charged to the budget.
void CheckPngChunks(QIODevice& device, qint64 end, const QString& fileName, DecodeBudget& budget);

// The same for every PNG image inside an icon file; the budget's bound on the number of chunks
// holds for all its images together, however many entries point at the same bytes.
void CheckIconImages(QIODevice& device, const QString& fileName, DecodeBudget& budget);

} // namespace tavolux
