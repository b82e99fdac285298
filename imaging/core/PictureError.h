#pragma once

#include <QString>

#include <stdexcept>

namespace tavolux {

// The one error that loading a picture throws. Its message is shown to the player as it stands,
// so it names at most the file's own name, never a path or a library's source location.
class PictureError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;

    // "Cannot read NAME: reason.", the form of every decoder's failure.
    static PictureError CannotRead(const QString& fileName, const QString& reason)
    {
        const QString sentence = reason.endsWith(u'.') ? reason : reason + u'.';
        return PictureError(
            QStringLiteral("Cannot read %1: %2").arg(fileName, sentence).toStdString());
    }

    // The reasons a player can act on, in plain words. typeName is what a player calls the
    // format ("TIFF", "Photoshop").
    static PictureError NotOfType(const QString& fileName, const QString& typeName)
    {
        return CannotRead(fileName, QStringLiteral("it is not a %1 picture.").arg(typeName));
    }
    // where: "in its header", "in its picture data".
    static PictureError Damaged(const QString& fileName, const QString& where)
    {
        return CannotRead(fileName,
                          QStringLiteral("the file is damaged or cut short %1.").arg(where));
    }
    // variant: "12-bit TIFF samples", "DDS with signed BC4 or BC5 data".
    static PictureError Unsupported(const QString& fileName, const QString& variant)
    {
        return CannotRead(fileName, QStringLiteral("this program does not read %1.").arg(variant));
    }
};

} // namespace tavolux
