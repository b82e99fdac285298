#pragma once

#include <QApplication>
#include <QTranslator>

#include <exception>

namespace tavolux {

// The application object. It carries the title "Tavolux" and shows the player every error that
// ends a command: the handler that started the work catches the error and hands it to
// ShowException, and the program goes on with the next event. It speaks the desktop's language
// and introduces the program's widgets to assistive technology.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // The error's message in a box titled with the application's name; returns when the player
    // has closed it.
    static void ShowException(const std::exception& error);

    // The last resort for an exception that a handler failed to catch.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    // Qt's own texts (dialogs, message boxes) and the program's, in the desktop's language; with
    // an English or unknown language neither catalogue loads and every text stays as written.
    void InstallTranslations(const QLocale& locale);
    static void ShowMessage(const QString& message);

    QTranslator QtTexts;
    QTranslator ProgramTexts;
};

} // namespace tavolux
