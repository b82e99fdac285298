// The program in the desktop's language. CTest runs this program once under a German locale
// (the German cases), once under C (the English ones), and under each catalogue's own locale for
// the checks that no English is left.
#include "tests/ui/MessageBoxReader.h"
#include "tests/ui/ModalCloser.h"
#include "tests/ui/PlayingForm.h"
#include "ui/Application.h"
#include "ui/ListBox.h"
#include "ui/OpenPictureDialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

using namespace tavolux;

namespace {

class LanguageTest : public PlayingFormTest
{
protected:
    struct Texts
    {
        QStringList captions;
        // What a screen reader calls the buttons.
        QStringList names;
        QStringList pictures;
        QString steps;
        QString clock;
        QStringList dialogButtons;
        QString message;
        QString aboutTitle;

        bool operator==(const Texts&) const = default;
        friend void PrintTo(const Texts& texts, std::ostream* os)
        {
            for (const QStringList& list :
                 {texts.captions, texts.names, texts.pictures, texts.dialogButtons,
                  QStringList{texts.steps, texts.clock, texts.message, texts.aboutTitle}})
                *os << '\n' << list.join(u'|').toStdString();
        }
    };

    Texts Read()
    {
        Texts texts;
        for (const char* name :
             {"ToolButton1", "ToolButton3", "ToolButton5", "ToolButton7", "ToolButton9"}) {
            texts.captions << Child<QToolButton>(name).text();
            texts.names << QAccessible::queryAccessibleInterface(&Child<QToolButton>(name))
                               ->text(QAccessible::Name);
        }
        auto& list = Child<TListBox>("ListBox1");
        for (int row = 0; row < list.count(); ++row)
            texts.pictures << list.item(row)->text();
        Form.ToolButton1Click();
        texts.steps = Child<TPanel>("Panel7").Caption();
        texts.clock = Child<TPanel>("Panel8").Caption();

        // The Open dialog's buttons, then the message for a file of an unknown type chosen
        // in it.
        const QString file = Folder.filePath("notes.xyz");
        QFile(file).open(QIODevice::WriteOnly);
        QObject::connect(&Form.PictureDialog(), &TOpenPictureDialog::Shown,
                         [&](QFileDialog* dialog) {
                             QTimer::singleShot(0, dialog, [&texts, dialog, file] {
                                 const auto* box = dialog->findChild<QDialogButtonBox*>();
                                 for (QAbstractButton* button : box->buttons())
                                     texts.dialogButtons << button->text();
                                 dialog->selectFile(file);
                                 static_cast<QDialog*>(dialog)->accept();
                             });
                         });
        const MessageBoxReader boxes;
        QTest::mouseClick(&Child<QToolButton>("ToolButton5"), Qt::LeftButton);
        EXPECT_TRUE(LoadEnded());
        texts.message = boxes.LastText();
        texts.aboutTitle = TAboutBox().windowTitle();
        return texts;
    }

    QTemporaryDir Folder;
};

TEST_F(LanguageTest, German)
{
    ASSERT_EQ(QLocale().language(), QLocale::German);
    // Qt's own texts, the Open dialog's buttons, come from Qt's German catalogue.
    EXPECT_EQ(Read(), (Texts{{"Neues Spiel", "   Ganzes Bild   ", "Bild laden", "Über", "Beenden"},
                             {"Neues Spiel", "Ganzes Bild", "Bild laden", "Über", "Beenden"},
                             {"Fliege", "Ahorn", "Neujahr", "Äpfel", "Pilze"},
                             "Züge = 0",
                             "Zeit: 0 s",
                             {"&Öffnen", "Abbrechen"},
                             "Unbekannte Endung einer Bilddatei (.xyz)",
                             "Über"}));
}

TEST_F(LanguageTest, English)
{
    EXPECT_EQ(Read(), (Texts{{"New Game", "   Restore Image   ", "Load Image", "About", "Exit"},
                             {"New Game", "Restore Image", "Load Image", "About", "Exit"},
                             {"Fly", "Maple", "New Year", "Apples", "Fungus"},
                             "Steps = 0",
                             "Time: 0 sec",
                             {"&Open", "Cancel"},
                             "Unknown picture file extension (.xyz)",
                             "About"}));
}

} // namespace

namespace {

// Every text that the player can see or hear in the program's windows and messages, each with the
// place it comes from, in the language installed when it is called: the main window, the About
// box, the Open dialog and the message that refuses a file chosen in it.
class ShownTexts
{
public:
    ShownTexts()
    {
        TForm1 form;
        TAboutBox about;
        form.SetAboutBox(&about);
        form.show();
        // The clock's text shown, with the tiles left where they are for the English run to match.
        form.Board().ResetClock();
        Take(form);
        about.show();
        Take(about);
        about.hide();

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("broken.png"));
        {
            QFile broken(file);
            broken.open(QIODevice::WriteOnly);
            broken.write("not a picture at all");
        }
        QObject::connect(&form.PictureDialog(), &TOpenPictureDialog::Shown,
                         [this, file](QFileDialog* dialog) {
                             QTimer::singleShot(0, dialog, [this, dialog, file] {
                                 Take(*dialog);
                                 dialog->selectFile(file);
                                 static_cast<QDialog*>(dialog)->accept();
                             });
                         });
        ModalCloser closer([this](QDialog& message) { Take(message); });
        form.ToolButton5Click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.PictureLoading(); }, 30'000));
        Seen = closer.Seen();
    }

    // Place and text, in the order they were read.
    QList<std::pair<QString, QString>> Texts;
    int Seen = 0;

private:
    void Add(const QObject& object, const char* what, const QString& text)
    {
        if (!text.trimmed().isEmpty())
            Texts.append({object.objectName() + u' ' + QLatin1String(what), text.trimmed()});
    }

    void Take(const QWidget& window)
    {
        Add(window, "title", window.windowTitle());
        QList<const QWidget*> widgets{&window};
        // The Open dialog's folder and file name are the player's own.
        for (const QWidget* child : window.findChildren<QWidget*>())
            if (child->isVisibleTo(&window) &&
                child->objectName() != QLatin1String("lookInCombo") &&
                child->objectName() != QLatin1String("fileNameEdit"))
                widgets << child;
        for (const QWidget* widget : widgets) {
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                Add(*label, "text", label->text());
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                Add(*button, "text", button->text());
            if (const auto* panel = qobject_cast<const TPanel*>(widget))
                Add(*panel, "caption", panel->Caption());
            if (const auto* list = qobject_cast<const QListWidget*>(widget))
                for (int row = 0; row < list->count(); ++row)
                    Add(*list, "row", list->item(row)->text());
            // The Open dialog's list of file types; its folder list holds the player's paths.
            if (const auto* types = qobject_cast<const QComboBox*>(widget);
                types && widget->objectName() == QLatin1String("fileTypeCombo"))
                for (int row = 0; row < types->count(); ++row)
                    Add(*types, "type", types->itemText(row));
            if (const auto* header = qobject_cast<const QHeaderView*>(widget))
                for (int column = 0; column < header->count(); ++column)
                    Add(*header, "column",
                        header->model()->headerData(column, Qt::Horizontal).toString());
            Add(*widget, "tooltip", widget->toolTip());
            if (QAccessibleInterface* accessible =
                    QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))) {
                Add(*widget, "name", accessible->text(QAccessible::Name));
                Add(*widget, "description", accessible->text(QAccessible::Description));
            }
        }
    }
};

// What a catalogue keeps as it is on purpose: the sources whose finished translation is the
// source itself ("OK", "Tavolux", "Version %1"), read from the catalogue's own file, each as a
// pattern in which a placeholder stands for any text.
QList<QRegularExpression> KeptTexts(const QString& language)
{
    QFile catalogue(QStringLiteral(TAVOLUX_TRANSLATIONS_DIR "/tavolux_%1.ts").arg(language));
    if (!catalogue.open(QIODevice::ReadOnly))
        return {};
    QList<QRegularExpression> kept;
    QXmlStreamReader xml(&catalogue);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") &&
                 xml.attributes().value(QLatin1String("type")).isEmpty() &&
                 xml.readElementText() == source)
            kept << QRegularExpression(QRegularExpression::anchoredPattern(
                QRegularExpression::escape(source.trimmed())
                    .replace(QRegularExpression(R"(\\%\d)"), QStringLiteral(".+"))));
    }
    return kept;
}

// Whether a text shown the same in the language as in English is still English: file names
// and numbers are no language; the general reader's name is a proper name; a file type is
// judged by its description, not its patterns; a word that Qt's catalogue gives as itself
// ("Name" in German, "Type" in French) is that language's word.
bool StillEnglish(QString text, const QList<QRegularExpression>& kept, const QTranslator& qt)
{
    static const QRegularExpression patterns(QStringLiteral(R"( \(\*\.[^)]*\)$)"));
    text.remove(patterns);
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}"));
    if (!text.contains(words) || text.endsWith(QLatin1String(".png")))
        return false;
    if (text == QLatin1String("Imaging Graphic AllInOne"))
        return false;
    for (const char* context : {"QFileSystemModel", "QFileDialog", "QPlatformTheme"})
        if (qt.translate(context, text.toUtf8().constData()) == text)
            return false;
    return std::ranges::none_of(
        kept, [&](const QRegularExpression& pattern) { return pattern.match(text).hasMatch(); });
}

TApplication& Application()
{
    return *static_cast<TApplication*>(QCoreApplication::instance());
}

// The desktop's language has a catalogue of the program's: every window and message is in it,
// none of the program's or Qt's texts is left in English.
TEST(LanguageEveryWindowTest, NoEnglishIsLeft)
{
    const QString language = QLocale().name().section(u'_', 0, 0);
    const QString catalogue =
        QDir(QStringLiteral(":/i18n"))
            .entryList({"tavolux_*.qm"})
            .filter(QRegularExpression(QStringLiteral("^tavolux_%1(_[A-Z]+)?\\.qm$").arg(language)))
            .value(0);
    ASSERT_FALSE(catalogue.isEmpty()) << "no catalogue for " << QLocale().name().toStdString();
    const QString catalogueLanguage = catalogue.mid(8).chopped(3);

    Application().InstallTranslations(QLocale::c());
    const ShownTexts english;
    Application().InstallTranslations(QLocale());
    const ShownTexts translated;
    ASSERT_EQ(translated.Seen, 1) << "the refusal was not shown";
    ASSERT_EQ(translated.Texts.size(), english.Texts.size());

    const QList<QRegularExpression> kept = KeptTexts(catalogueLanguage);
    QTranslator qt;
    ASSERT_TRUE(qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QStringList left;
    for (qsizetype i = 0; i < english.Texts.size(); ++i) {
        const auto& [place, text] = translated.Texts[i];
        if (text == english.Texts[i].second && StillEnglish(text, kept, qt))
            left << place + QStringLiteral(": ") + text;
    }
    EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
}

// A language that Qt has a catalogue for and the program has not: all of it stays English,
// Qt's buttons and dialogs included, so that no window mixes two languages.
TEST(LanguageEveryWindowTest, ALanguageWithoutACatalogueStaysEnglish)
{
    const QStringList programs = QDir(QStringLiteral(":/i18n")).entryList({"tavolux_*.qm"});
    QString other;
    const QDir qtCatalogues(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString& qt : qtCatalogues.entryList({"qtbase_*.qm"})) {
        const QString language = qt.mid(7).chopped(3);
        if (!programs.contains(QStringLiteral("tavolux_%1.qm").arg(language)) &&
            std::ranges::none_of(programs, [&](const QString& p) {
                return p.startsWith(QStringLiteral("tavolux_%1").arg(language.section(u'_', 0, 0)));
            })) {
            other = language;
            break;
        }
    }
    ASSERT_FALSE(other.isEmpty()) << "Qt has no catalogue that the program lacks";

    Application().InstallTranslations(QLocale::c());
    const ShownTexts english;
    Application().InstallTranslations(QLocale(other));
    const ShownTexts shown;
    Application().InstallTranslations(QLocale());
    ASSERT_EQ(shown.Texts.size(), english.Texts.size());
    QStringList translated;
    for (qsizetype i = 0; i < english.Texts.size(); ++i)
        if (shown.Texts[i] != english.Texts[i])
            translated << shown.Texts[i].first + QStringLiteral(": ") + shown.Texts[i].second;
    EXPECT_TRUE(translated.isEmpty()) << "under " << other.toStdString() << ":\n"
                                      << translated.join(u'\n').toStdString();
}

} // namespace
