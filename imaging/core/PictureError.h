#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace tavolux {

// The one error that loading a picture throws. Its message is shown to the player as it stands,
// so it names at most the file's own name, never a path or a library's source location.
//
// Every reader words its reasons with PictureError::tr, so that they share one translation
// context wherever the reader's file lives.
class PictureError : public std::runtime_error
{
    Q_DECLARE_TR_FUNCTIONS(tavolux::PictureError)

public:
    using std::runtime_error::runtime_error;
    explicit PictureError(const QString& message) : std::runtime_error(message.toStdString()) {}

    // "Cannot read NAME: reason.", the form of every decoder's failure. The reason is a clause
    // in the player's language; the sentence's end is the frame's.
    static PictureError CannotRead(const QString& fileName, const QString& reason)
    {
        const QString clause = reason.endsWith(u'.') ? reason.chopped(1) : reason;
        return PictureError(tr("Cannot read %1: %2.").arg(fileName, clause));
    }

    // The reasons a player can act on, in plain words. typeName is what a player calls the
    // format ("TIFF", "Photoshop").
    static PictureError NotOfType(const QString& fileName, const QString& typeName)
    {
        return CannotRead(fileName, tr("it is not a %1 picture").arg(typeName));
    }
    // where: "in its header", "in its picture data".
    static PictureError Damaged(const QString& fileName, const QString& where)
    {
        return CannotRead(fileName, tr("the file is damaged or cut short %1").arg(where));
    }
    // variant: "12-bit TIFF samples", "DDS with signed BC4 or BC5 data".
    static PictureError Unsupported(const QString& fileName, const QString& variant)
    {
        return CannotRead(fileName, tr("this program does not read %1").arg(variant));
    }
};

} // namespace tavolux
