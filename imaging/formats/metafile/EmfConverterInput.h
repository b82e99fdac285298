#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tavolux {

// What the metafile converter is given of an enhanced metafile. The converter copies text runs and
// font names into its SVG unescaped, so a run such as "]]></text><rect .../>" would become markup.
// The copy it gets holds no character of the file's text: each run is replaced by a placeholder
// of the same length (see TextPlaceholder), and font names keep only letters, digits, blanks and
// hyphens. The runs themselves are kept here, to be put back as plain characters.
struct EmfConverterInput
{
    QByteArray emf;
    QStringList texts; // the text runs, in the order of their records
};

// Walks the records of the file (at most PictureLimits::MaxMetafileRecords). Throws PictureError
// naming fileName for a record that does not fit the file or for too many records.
EmfConverterInput PrepareEmfForConverter(QByteArray emf, const QString& fileName);

// The placeholder that stands for the index-th text run of the given length: one capital letter,
// repeated, that changes from one run to the next.
QString TextPlaceholder(qsizetype index, qsizetype length);

} // namespace tavolux
