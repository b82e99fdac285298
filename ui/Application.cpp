/*
 * Gives the application its identity, texts and accessibility interfaces as it is built, and later
 * turns errors into message boxes. Errors that a handler has caught come in through ShowException,
 * those that escape one end in notify, and both reach the player through ShowMessage.
 */
#include "ui/Application.h"

#include "ui/AccessibleFactory.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>

namespace tavolux {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tavolux"));
    setApplicationVersion(QStringLiteral(TAVOLUX_VERSION));
    setDesktopFileName(QStringLiteral("org.tavolux.Tavolux"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tavolux.svg")));
    InstallTranslations(QLocale());
    InstallAccessibleFactory();
}

void TApplication::InstallTranslations(const QLocale& locale)
{
    // Both translators come out before loading starts, so the early return below leaves neither
    // installed.
    removeTranslator(&ProgramTexts);
    removeTranslator(&QtTexts);
    // Qt's texts follow the program's language, never the desktop's alone: a language the
    // program has no catalogue for stays English throughout, buttons and dialogs included.
    if (!ProgramTexts.load(locale, QStringLiteral("tavolux"), QStringLiteral("_"),
                           QStringLiteral(":/i18n")))
        return;
    installTranslator(&ProgramTexts);
    // The language comes from the loaded catalogue: on a de_AT desktop with a catalogue marked de,
    // Qt's texts are looked up for de.
    if (QtTexts.load(QLocale(ProgramTexts.language()), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&QtTexts);
}

void TApplication::ShowException(const std::exception& error)
{
    ShowMessage(QString::fromUtf8(error.what()));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowMessage(tr("An unexpected error occurred."));
    }
    // Reached only after an exception: the event counts as not handled, and the event loop carries
    // on.
    return false;
}

void TApplication::ShowMessage(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, applicationName(), message, QMessageBox::Ok);
    box.exec();
}

} // namespace tavolux
