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

    // The program's texts and Qt's own (dialogs, message boxes) in the locale's language, in
    // place of any installed before; with English or a language the program has no catalogue
    // for, neither loads and every text stays as written. Windows made afterwards show it.
    void InstallTranslations(const QLocale& locale);

private:
    static void ShowMessage(const QString& message);

    QTranslator QtTexts;
    QTranslator ProgramTexts;
};

} // namespace tavolux
