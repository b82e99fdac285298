/*
 * Records the text, title, icon and button count of each message box that the closer hands over,
 * for tests to compare with an expected ShownMessage.
 */
#include "tests/ui/MessageBoxReader.h"

void PrintTo(const ShownMessage& message, std::ostream* os)
{
    *os << '"' << message.title.toStdString() << ": " << message.text.toStdString() << "\", icon "
        << message.icon << ", " << message.buttons << " button(s)";
}

ShownMessage ErrorBox(const QString& text)
{
    return {text, QStringLiteral("Tavolux"), QMessageBox::Critical, 1};
}

MessageBoxReader::MessageBoxReader()
    : FCloser([this](QDialog& dialog) {
          // The cast to a reference throws std::bad_cast for a dialog that is no message box.
          auto& box = dynamic_cast<QMessageBox&>(dialog);
          FShown.push_back(
              {box.text(), box.windowTitle(), box.icon(), static_cast<int>(box.buttons().size())});
      })
{}
