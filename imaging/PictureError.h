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

    // "Cannot read NAME: reason", the form of every decoder's failure.
    static PictureError CannotRead(const QString& fileName, const QString& reason)
    {
        return PictureError(
            QStringLiteral("Cannot read %1: %2").arg(fileName, reason).toStdString());
    }
};

} // namespace tavolux
