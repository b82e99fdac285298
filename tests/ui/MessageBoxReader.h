#pragma once

#include "tests/ui/ModalCloser.h"

#include <QList>
#include <QMessageBox>
#include <QString>

#include <ostream>

// What the player reads in a message box.
struct ShownMessage
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;

    bool operator==(const ShownMessage&) const = default;
};

void PrintTo(const ShownMessage& message, std::ostream* os);

// The error box of the program: its name as the title, one button.
ShownMessage ErrorBox(const QString& text);

// Reads each message box that comes up and closes it, as a player who has read it would.
class MessageBoxReader
{
public:
    MessageBoxReader();

    const QList<ShownMessage>& Shown() const { return FShown; }
    // The text of the last box read, empty when none came up.
    QString LastText() const { return FShown.isEmpty() ? QString() : FShown.back().text; }

private:
    QList<ShownMessage> FShown;
    ModalCloser FCloser;
};
