#pragma once

#include <QApplication>
#include <QTranslator>

namespace tavolux {

// The application object. It carries the title "Tavolux" and is the program's one error handler:
// an exception that escapes an event handler is shown to the player in a message box and the
// program goes on with the next event. It speaks the desktop's language and introduces the
// program's widgets to assistive technology.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // Qt's own texts (dialogs, message boxes) and the program's, in the desktop's language; with
    // an English or unknown language neither catalogue loads and every text stays as written.
    void InstallTranslations(const QLocale& locale);
    void ShowException(const QString& message);

    QTranslator QtTexts;
    QTranslator ProgramTexts;
};

} // namespace tavolux
