/*
 * Checks the registry of picture formats through its shared instance: the order of its
 * registrations, the file dialog filters built from them and the lookup of one extension. An
 * extension may be registered more than once, and the order decides the rest: the filters run from
 * the last registration to the first, and a lookup gives the last one. A format that is added,
 * dropped or moved therefore changes the list, the filter positions and the counts expected here
 * together.
 */
#include "imaging/core/PictureFormatRegistry.h"

#include <QSet>

#include <gtest/gtest.h>
#include <string_view>

namespace tavolux::test {
namespace {

const QString General = QStringLiteral("Imaging Graphic AllInOne");

TEST(PictureFormatRegistry, ListsTheRegistrationsInOrder)
{
    // Extension and description are compared as a pair, duplicates included, because the extension
    // alone does not identify a registration: bmp stands here three times, each time with another
    // description.
    const std::vector<std::pair<QString, QString>> expected{
        {"wmf", "Metafiles"},
        {"emf", "Enhanced Metafiles"},
        {"ico", "Icons"},
        {"bmp", "Bitmaps"},
        {"bmp", General},
        {"dib", General},
        {"jng", General},
        {"mng", General},
        {"png", General},
        {"jpg", General},
        {"jpeg", General},
        {"jfif", General},
        {"jpe", General},
        {"jif", General},
        {"gif", General},
        {"dds", General},
        {"tga", General},
        {"pfm", General},
        {"pam", General},
        {"ppm", General},
        {"pgm", General},
        {"pbm", General},
        {"jp2", General},
        {"j2k", General},
        {"j2c", General},
        {"jpx", General},
        {"jpc", General},
        {"tif", General},
        {"tiff", General},
        {"psd", General},
        {"pdd", General},
        {"pcx", General},
        {"xpm", General},
        {"tga", "Truevision Targa Image"},
        {"dds", "DirectDraw Surface"},
        {"jng", "JPEG Network Graphics"},
        {"mng", "Multiple Network Graphics"},
        {"gif", "Graphics Interchange Format"},
        {"png", "Portable Network Graphics"},
        {"jpg", "Joint Photographic Experts Group Image"},
        {"jpeg", "Joint Photographic Experts Group Image"},
        {"jfif", "Joint Photographic Experts Group Image"},
        {"jpe", "Joint Photographic Experts Group Image"},
        {"jif", "Joint Photographic Experts Group Image"},
        {"bmp", "Windows Bitmap Image"},
        {"dib", "Windows Bitmap Image"},
    };
    std::vector<std::pair<QString, QString>> actual;
    for (const PictureFormat& format : PictureFormatRegistry::Instance().Formats())
        actual.emplace_back(format.extension, format.description);
    EXPECT_EQ(actual, expected);
}

TEST(PictureFormatRegistry, BuildsTheDialogFiltersFromTheLastRegistrationToTheFirst)
{
    const QStringList filters = PictureFormatRegistry::Instance().FileFilters();
    // One filter for each of the 46 registrations, and the combined one in front of them. A wrong
    // count ends the test, since the indexing below relies on it.
    ASSERT_EQ(filters.size(), 47);
    EXPECT_EQ(filters.first(),
              "All (*.dib;*.bmp;*.jif;*.jpe;*.jfif;*.jpeg;*.jpg;*.png;*.gif;*.mng;*.jng;*.dds;"
              "*.tga;*.xpm;*.pcx;*.pdd;*.psd;*.tiff;*.tif;*.jpc;*.jpx;*.j2c;*.j2k;*.jp2;*.pbm;"
              "*.pgm;*.ppm;*.pam;*.pfm;*.tga;*.dds;*.gif;*.jif;*.jpe;*.jfif;*.jpeg;*.jpg;*.png;"
              "*.mng;*.jng;*.dib;*.bmp;*.bmp;*.ico;*.emf;*.wmf)");
    EXPECT_EQ(filters.mid(1, 3),
              QStringList({"Windows Bitmap Image (*.dib)", "Windows Bitmap Image (*.bmp)",
                           "Joint Photographic Experts Group Image (*.jif)"}));
    // Position 0 is the combined filter and 1 to 13 are the registrations that follow xpm in the
    // list, so xpm comes at 14.
    EXPECT_EQ(filters[14], "Imaging Graphic AllInOne (*.xpm)");
    EXPECT_EQ(filters.mid(43), QStringList({"Bitmaps (*.bmp)", "Icons (*.ico)",
                                            "Enhanced Metafiles (*.emf)", "Metafiles (*.wmf)"}));

    EXPECT_EQ(PictureFormatRegistry::FilterPatterns(filters[1]), QStringList{"*.dib"});
    const QStringList all = PictureFormatRegistry::FilterPatterns(filters.first());
    EXPECT_EQ(all.size(), 46);
    // The combined filter holds a pattern for each registration, not for each extension, so 14 of
    // the 46 patterns are repeats.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 32);
}

TEST(PictureFormatRegistry, FindsTheLastRegistrationWithoutRegardToCase)
{
    const PictureFormatRegistry& registry = PictureFormatRegistry::Instance();
    const struct
    {
        const char* extension;
        const char* description;
        std::string_view reader;
        // Expected only for icons and the two metafile formats; the other cases are loaded as
        // opaque pictures.
        bool keepsTransparency;
    } cases[] = {
        {"bmp", "Windows Bitmap Image", "bmp", false},
        {"BMP", "Windows Bitmap Image", "bmp", false},
        {"Png", "Portable Network Graphics", "png", false},
        {"JFIF", "Joint Photographic Experts Group Image", "jpeg", false},
        {"xpm", "Imaging Graphic AllInOne", "qt", false},
        {"TGA", "Truevision Targa Image", "magick", false},
        {"ico", "Icons", "qt", true},
        {"wmf", "Metafiles", "wmf", true},
        {"EMF", "Enhanced Metafiles", "emf", true},
    };
    for (const auto& c : cases) {
        const std::optional<PictureFormat> format = registry.Find(c.extension);
        // A miss gives an empty optional, which the lines below would dereference, so it has to
        // end the test here.
        ASSERT_TRUE(format) << c.extension;
        EXPECT_EQ(format->description, c.description) << c.extension;
        EXPECT_EQ(format->reader.key, c.reader) << c.extension;
        EXPECT_EQ(format->reader.keepsTransparency, c.keepsTransparency) << c.extension;
    }
    // An extension without a registration gives no format at all, not a default one; the empty
    // string counts as such.
    EXPECT_FALSE(registry.Find("xyz"));
    EXPECT_FALSE(registry.Find(""));
    EXPECT_FALSE(registry.Find("webp"));
}

} // namespace
} // namespace tavolux::test
