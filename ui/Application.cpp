/*
 * Sets up the application's identity, languages and accessibility before any window exists, and
 * turns exceptions into message boxes.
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
    // A translator is installed only if its catalogue loaded. Qt does not take it over, so both
    // are members that live as long as the application.
    if (QtTexts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&QtTexts);
    if (ProgramTexts.load(locale, QStringLiteral("tavolux"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
        installTranslator(&ProgramTexts);
}

void TApplication::ShowException(const std::exception& error)
{
    // The text is read as UTF-8, so messages with other letters must be thrown in that encoding.
    ShowMessage(QString::fromUtf8(error.what()));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Exceptions must not travel through Qt's event loop, so they end here. The event then counts
    // as not handled, and the loop goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowMessage(tr("An unexpected error occurred."));
    }
    return false;
}

void TApplication::ShowMessage(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, applicationName(), message, QMessageBox::Ok);
    box.exec();
}

} // namespace tavolux
