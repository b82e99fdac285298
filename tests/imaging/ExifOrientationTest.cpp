#include "imaging/core/ExifOrientation.h"

#include <QByteArray>
#include <QtEndian>

#include <gtest/gtest.h>

namespace tavolux {
namespace {

// EXIF data of one directory holding one Orientation entry of the given type, count and value
// bytes (the four bytes of the entry's value field, as they stand in the file).
QByteArray ExifEntry(bool little, quint16 type, quint32 count, QByteArray value)
{
    QByteArray tiff(little ? "II" : "MM");
    const auto put16 = [&](quint16 v) {
        char bytes[2];
        little ? qToLittleEndian(v, bytes) : qToBigEndian(v, bytes);
        tiff.append(bytes, 2);
    };
    const auto put32 = [&](quint32 v) {
        char bytes[4];
        little ? qToLittleEndian(v, bytes) : qToBigEndian(v, bytes);
        tiff.append(bytes, 4);
    };
    put16(42);
    put32(8);
    put16(1);
    put16(0x0112);
    put16(type);
    put32(count);
    value.resize(4, '\0');
    tiff.append(value);
    put32(0);
    return tiff;
}

// The value 6 in the first bytes of the value field, as each integer type stores it.
QByteArray Six(bool little, int width)
{
    QByteArray value(width, '\0');
    value[little ? 0 : width - 1] = 6;
    return value;
}

TEST(ExifOrientation, ReadsTheTagStoredAsAnyIntegerType)
{
    struct Case
    {
        const char* name;
        quint16 type;
        int width;
    };
    const Case cases[] = {{"BYTE", 1, 1},  {"SHORT", 3, 2},  {"LONG", 4, 4},
                          {"SBYTE", 6, 1}, {"SSHORT", 8, 2}, {"SLONG", 9, 4}};
    for (const Case& c : cases) {
        for (const bool little : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (little ? " little-endian" : " big-endian"));
            EXPECT_EQ(ExifOrientation(ExifEntry(little, c.type, 1, Six(little, c.width))), 6);
        }
    }
}

TEST(ExifOrientation, ReadsAnythingElseAsUpright)
{
    struct Case
    {
        const char* name;
        QByteArray tiff;
    };
    const Case cases[] = {
        {"two values", ExifEntry(true, 3, 2, Six(true, 2))},
        {"no value", ExifEntry(true, 3, 0, Six(true, 2))},
        {"a RATIONAL, not an integer", ExifEntry(true, 5, 1, Six(true, 4))},
        {"an ASCII text", ExifEntry(true, 2, 1, "6")},
        {"a negative SSHORT", ExifEntry(true, 8, 1, QByteArray("\xff\xff", 2))},
        {"a LONG out of range", ExifEntry(false, 4, 1, QByteArray("\x00\x01\x00\x06", 4))},
        {"zero", ExifEntry(true, 3, 1, {})},
        {"nine", ExifEntry(true, 3, 1, "\x09")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExifOrientation(c.tiff), Upright);
    }
}

} // namespace
} // namespace tavolux
