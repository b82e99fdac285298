#pragma once

#include "imaging/core/PictureFormat.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace tavolux {

// The ordered list of picture-format registrations: the program's own four entries, then the
// general reader's entry for every extension of the image pack's eighteen formats (last format
// first), then the own entries of eight of those formats. An extension registered more than once
// is read by its last registration.
class PictureFormatRegistry
{
public:
    static const PictureFormatRegistry& Instance();

    const std::vector<PictureFormat>& Formats() const { return FFormats; }

    // The last registration of the extension (compared without regard to case), if any.
    std::optional<PictureFormat> Find(const QString& extension) const;

    // The open-picture dialog's filters: "All (...)" with every pattern, then one filter per
    // registration, both from the last registered to the first. Patterns are joined by ';'.
    QStringList FileFilters() const;

    // The patterns of one filter built by FileFilters(), e.g. {"*.dib", "*.bmp"}.
    static QStringList FilterPatterns(const QString& filter);

private:
    PictureFormatRegistry();

    std::vector<PictureFormat> FFormats;
};

} // namespace tavolux
