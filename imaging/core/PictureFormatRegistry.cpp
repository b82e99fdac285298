#include "imaging/core/PictureFormatRegistry.h"

#include <QCoreApplication>

#include <array>
#include <ranges>
#include <stdexcept>

namespace tavolux {

namespace {

constexpr ReaderChoice QtOpaque(const char* format)
{
    return {"qt", format, false};
}

constexpr ReaderChoice JpegOpaque{"jpeg", "", false};
constexpr ReaderChoice PngOpaque{"png", "", false};
// Qt's TIFF reader refuses 12-bit samples and tiled files, loses the colour of transparent
// pixels and ignores the orientation.
constexpr ReaderChoice TiffOpaque{"tiff", "", false};

// Qt's netpbm reader refuses pictures with a side over 32,767 pixels, and reads them whole.
constexpr ReaderChoice NetpbmOpaque(const char* kind)
{
    return {"netpbm", kind, false};
}

// Qt's reader reads a bitmap whole, and keeps a 32-bit copy of it.
constexpr ReaderChoice BmpOpaque{"bmp", "bmp", false};

// ImageMagick's DDS coder ignores the channel masks of uncompressed files and refuses the DX10
// header.
constexpr ReaderChoice DdsOpaque{"dds", "", false};

// ImageMagick's PSD coder refuses indexed pictures and pictures with many extra channels.
constexpr ReaderChoice PsdOpaque{"psd", "", false};

// ImageMagick's PCX coder shows 1-bit pictures inverted, white strokes on black.
constexpr ReaderChoice PcxOpaque{"pcx", "", false};

constexpr ReaderChoice MagickOpaque(const char* coder)
{
    return {"magick", coder, false};
}

// One format of the image pack. Its general and its own entries use the same readers, one per
// extension, chosen from measurements of every decoder available here.
struct PackFormat
{
    const char* name;
    std::vector<std::pair<const char*, ReaderChoice>> extensions;
};

std::vector<PackFormat> PackFormats()
{
    return {
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "X Window Pixmap"),
         {{"xpm", QtOpaque("xpm")}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "ZSoft Paintbrush Image"),
         {{"pcx", PcxOpaque}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Photoshop Image"),
         {{"psd", PsdOpaque}, {"pdd", PsdOpaque}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Tagged Image File Format"),
         {{"tif", TiffOpaque}, {"tiff", TiffOpaque}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "JPEG 2000 Image"),
         {{"jp2", MagickOpaque("JP2")},
          {"j2k", MagickOpaque("J2K")},
          {"j2c", MagickOpaque("J2K")},
          {"jpx", MagickOpaque("JP2")},
          {"jpc", MagickOpaque("J2K")}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Portable Bit Map"),
         {{"pbm", NetpbmOpaque("pbm")}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Portable Gray Map"),
         {{"pgm", NetpbmOpaque("pgm")}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Portable Pixel Map"),
         {{"ppm", NetpbmOpaque("ppm")}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Portable Arbitrary Map"),
         {{"pam", MagickOpaque("PAM")}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Portable Float Map"),
         {{"pfm", MagickOpaque("PFM")}}},
        // Qt's TGA reader rejects RLE, colour-mapped, grey and footer-less files, and returns
        // wrong colours for some without an error.
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Truevision Targa Image"),
         {{"tga", MagickOpaque("TGA")}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "DirectDraw Surface"),
         {{"dds", DdsOpaque}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Graphics Interchange Format"),
         {{"gif", QtOpaque("gif")}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry",
                           "Joint Photographic Experts Group Image"),
         {{"jpg", JpegOpaque},
          {"jpeg", JpegOpaque},
          {"jfif", JpegOpaque},
          {"jpe", JpegOpaque},
          {"jif", JpegOpaque}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Portable Network Graphics"),
         {{"png", PngOpaque}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Multiple Network Graphics"),
         {{"mng", QtOpaque("mng")}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "JPEG Network Graphics"),
         {{"jng", MagickOpaque("JNG")}}},
        {QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Windows Bitmap Image"),
         {{"bmp", BmpOpaque}, {"dib", BmpOpaque}}},
    };
}

// The order in which the pack registers its formats under their own names.
constexpr std::array OwnEntryOrder{
    "Truevision Targa Image",
    "DirectDraw Surface",
    "JPEG Network Graphics",
    "Multiple Network Graphics",
    "Graphics Interchange Format",
    "Portable Network Graphics",
    "Joint Photographic Experts Group Image",
    "Windows Bitmap Image",
};

// The general reader's name: a proper name, the same in every language.
const QString GeneralReaderDescription = QStringLiteral("Imaging Graphic AllInOne");

// The registrations keep their descriptions in English, the dialog shows them in the player's.
QString Translated(const QString& description)
{
    return QCoreApplication::translate("tavolux::PictureFormatRegistry",
                                       description.toUtf8().constData());
}

QString Pattern(const QString& extension)
{
    return QStringLiteral("*.") + extension;
}

} // namespace

PictureFormatRegistry::PictureFormatRegistry()
{
    // Metafiles and icons are drawn with their transparency; they are the program's own entries.
    FFormats = {
        {"wmf",
         QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Metafiles"),
         {"wmf", "WMF", true}},
        {"emf",
         QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Enhanced Metafiles"),
         {"emf", "", true}},
        {"ico", QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Icons"), {"qt", "ico", true}},
        {"bmp", QT_TRANSLATE_NOOP("tavolux::PictureFormatRegistry", "Bitmaps"), QtOpaque("bmp")},
    };

    const std::vector<PackFormat> pack = PackFormats();
    for (const PackFormat& format : pack | std::views::reverse)
        for (const auto& [extension, reader] : format.extensions)
            FFormats.push_back({extension, GeneralReaderDescription, reader});

    for (const char* name : OwnEntryOrder) {
        const auto format = std::ranges::find_if(
            pack, [name](const PackFormat& f) { return qstrcmp(f.name, name) == 0; });
        if (format == pack.end())
            throw std::logic_error("The image pack has no format of that name.");
        for (const auto& [extension, reader] : format->extensions)
            FFormats.push_back({extension, format->name, reader});
    }
}

const PictureFormatRegistry& PictureFormatRegistry::Instance()
{
    static const PictureFormatRegistry registry;
    return registry;
}

std::optional<PictureFormat> PictureFormatRegistry::Find(const QString& extension) const
{
    for (const PictureFormat& format : FFormats | std::views::reverse)
        if (format.extension.compare(extension, Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

QStringList PictureFormatRegistry::FileFilters() const
{
    QStringList patterns;
    QStringList filters;
    for (const PictureFormat& format : FFormats | std::views::reverse) {
        const QString pattern = Pattern(format.extension);
        patterns << pattern;
        const QString description = format.description == GeneralReaderDescription
                                        ? format.description
                                        : Translated(format.description);
        filters << QStringLiteral("%1 (%2)").arg(description, pattern);
    }
    const QString all = patterns.join(u';');
    filters.prepend(
        QCoreApplication::translate("tavolux::PictureFormatRegistry", "All (%1)").arg(all));
    return filters;
}

QStringList PictureFormatRegistry::FilterPatterns(const QString& filter)
{
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return {};
    return filter.mid(open + 1, close - open - 1).split(u';', Qt::SkipEmptyParts);
}

} // namespace tavolux
