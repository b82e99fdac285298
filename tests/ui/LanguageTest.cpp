// The program in the desktop's language. CTest runs this program once under a German locale
// (the German cases) and once under C (the English ones).
#include "tests/ui/ModalCloser.h"
#include "tests/ui/PlayingForm.h"
#include "ui/ListBox.h"
#include "ui/OpenPictureDialog.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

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
        ModalCloser closer(
            [&](QDialog& dialog) { texts.message = dynamic_cast<QMessageBox&>(dialog).text(); });
        QTest::mouseClick(&Child<QToolButton>("ToolButton5"), Qt::LeftButton);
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
