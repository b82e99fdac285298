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
        EXPECT_TRUE(LoadEnded());
        return texts;
    }

    QTemporaryDir Folder;
};

TEST_F(LanguageTest, German)
{
    ASSERT_EQ(QLocale().language(), QLocale::German);
    const Texts texts = Read();
    EXPECT_EQ(texts.captions,
              QStringList({"Neues Spiel", "   Ganzes Bild   ", "Bild laden", "Über", "Beenden"}));
    EXPECT_EQ(texts.names,
              QStringList({"Neues Spiel", "Ganzes Bild", "Bild laden", "Über", "Beenden"}));
    EXPECT_EQ(texts.pictures, QStringList({"Fliege", "Ahorn", "Neujahr", "Äpfel", "Pilze"}));
    EXPECT_EQ(texts.steps, "Züge = 0");
    EXPECT_EQ(texts.clock, "Zeit: 0 s");
    // Qt's own texts come from Qt's German catalogue.
    EXPECT_EQ(texts.dialogButtons, QStringList({"&Öffnen", "Abbrechen"}));
    EXPECT_EQ(texts.message, "Unbekannte Endung einer Bilddatei (.xyz)");
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), "Über");
}

TEST_F(LanguageTest, English)
{
    const Texts texts = Read();
    EXPECT_EQ(texts.captions,
              QStringList({"New Game", "   Restore Image   ", "Load Image", "About", "Exit"}));
    EXPECT_EQ(texts.names,
              QStringList({"New Game", "Restore Image", "Load Image", "About", "Exit"}));
    EXPECT_EQ(texts.pictures, QStringList({"Fly", "Maple", "New Year", "Apples", "Fungus"}));
    EXPECT_EQ(texts.steps, "Steps = 0");
    EXPECT_EQ(texts.clock, "Time: 0 sec");
    EXPECT_EQ(texts.dialogButtons, QStringList({"&Open", "Cancel"}));
    EXPECT_EQ(texts.message, "Unknown picture file extension (.xyz)");
}

} // namespace
