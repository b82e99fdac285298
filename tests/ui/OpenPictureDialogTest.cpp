/*
 * Drives the picture-opening dialog as a player would and checks its filters, file list, preview
 * and returned file name. Each test hands the fixture's Run a callback, which works inside the
 * dialog's modal loop while Execute blocks, and which can keep what it saw in locals for checks
 * after Run returns. A callback calls ListedNames before its first Click, because the wait in it
 * lets the folder be read. Previews arrive after the selection, so the tests poll for a pixmap, or
 * wait a fixed time where none may appear.
 */
#include "ui/OpenPictureDialog.h"
#include "imaging/core/PictureFormatRegistry.h"
#include "tests/ui/ScarceMemory.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Readable names in failure messages.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tavolux::test {
namespace {

class OpenPictureDialogTest : public testing::Test
{
protected:
    // The names cover upper-case and mixed-case extensions. notes.txt and picture.xyz must stay
    // out of the file list, while broken.png is listed for its name and fails only when it is
    // previewed.
    void SetUp() override
    {
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(FFolder.filePath("red.png"), "PNG"));
        ASSERT_TRUE(red.save(FFolder.filePath("LOUD.PNG"), "PNG"));
        ASSERT_TRUE(red.save(FFolder.filePath("Photo.Jpg"), "JPEG"));
        ASSERT_TRUE(red.save(FFolder.filePath("tiny.dib"), "BMP"));
        for (const char* name : {"notes.txt", "picture.xyz", "broken.png"}) {
            QFile file(FFolder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        ASSERT_TRUE(QDir(FFolder.path()).mkdir("folder"));
        FDialog.SetInitialDir(FFolder.path());
    }

    // Runs the dialog; whileOpen gets the file dialog inside its modal loop and must close it.
    bool Run(const std::function<void(QFileDialog&)>& whileOpen)
    {
        const auto connection =
            QObject::connect(&FDialog, &TOpenPictureDialog::Shown, [&](QFileDialog* dialog) {
                // The zero timer puts the callback off until an event loop runs again. With the
                // dialog as its context, the timer is dropped if the dialog is destroyed first.
                QTimer::singleShot(0, dialog, [&whileOpen, dialog] {
                    whileOpen(*dialog);
                    // Cancels a dialog that the callback left open, also after a failed ASSERT
                    // that returned early; otherwise Execute would go on waiting.
                    if (dialog->isVisible())
                        dialog->reject();
                });
            });
        const bool chosen = FDialog.Execute(nullptr);
        // The connected lambda refers to this call's whileOpen, so it must not outlive the call: a
        // second Run would fire it again with a dangling reference.
        QObject::disconnect(connection);
        return chosen;
    }

    // The names that the file list shows, once the folder has been read.
    static QStringList ListedNames(QFileDialog& dialog)
    {
        auto* model = dialog.findChild<QFileSystemModel*>();
        auto* list = dialog.findChild<QListView*>("listView");
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // list, hence EXPECT and an early return.
        EXPECT_TRUE(model && list);
        if (!model || !list)
            return {};
        const QModelIndex root = list->rootIndex();
        // QFileSystemModel reads a folder in the background, so the rows come later. Waiting for
        // at least one row suits only a folder that shows something.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !model->canFetchMore(root) && model->rowCount(root) > 0; }));
        // The first rows may come before the others; this gives the rest time to arrive.
        QTest::qWait(100);
        QStringList names;
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex index = model->index(row, 0, root);
            if (!list->isRowHidden(row))
                names << model->fileName(index);
        }
        // QString sorts by character code, capitals first, so LOUD.PNG and Photo.Jpg come before
        // broken.png in the expected lists.
        names.sort();
        return names;
    }

    // The player clicks the file in the list.
    void Click(QFileDialog& dialog, const QString& name) const
    {
        auto* model = dialog.findChild<QFileSystemModel*>();
        auto* list = dialog.findChild<QListView*>("listView");
        ASSERT_TRUE(model && list);
        // Looked up by path, so the row's position and the sort order do not matter. A failed
        // ASSERT here leaves only Click, not the calling test.
        const QModelIndex index = model->index(FFolder.filePath(name));
        ASSERT_TRUE(index.isValid()) << name.toStdString();
        list->setCurrentIndex(index);
    }

    static void RunLargePictureTool(const QStringList& arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral(MAKE_LARGE_PICTURE), arguments);
        ASSERT_TRUE(tool.waitForFinished(60'000));
        ASSERT_EQ(tool.exitCode(), 0);
    }

    // Declared before the dialog and so destroyed after it: the folder is removed only once the
    // dialog is gone.
    QTemporaryDir FFolder;
    TOpenPictureDialog FDialog;
};

TEST_F(OpenPictureDialogTest, OffersTheRegistryFiltersWithAllPreselected)
{
    QStringList filters;
    QString selected;
    // Both flags start as the opposite of what is expected, so a callback that never ran fails the
    // test.
    bool modal = false;
    bool portal = true;
    const bool chosen = Run([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        selected = dialog.selectedNameFilter();
        modal = dialog.isModal();
        // The child widgets that the other tests look up exist only in Qt's own dialog, not in a
        // native one.
        portal = !dialog.testOption(QFileDialog::DontUseNativeDialog);
    });
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(FDialog.FileName().isEmpty());
    EXPECT_EQ(filters, PictureFormatRegistry::Instance().FileFilters());
    EXPECT_TRUE(selected.startsWith("All (*.dib;*.bmp;*.jif;")) << selected.toStdString();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(portal);
}

TEST_F(OpenPictureDialogTest, FiltersTheFileListWithoutRegardToCase)
{
    QStringList all;
    QStringList bitmaps;
    Run([&](QFileDialog& dialog) {
        all = ListedNames(dialog);
        // The player picks the next filter, "Windows Bitmap Image (*.dib)", from the list.
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_TRUE(types);
        types->setFocus();
        // Down on a closed combo box moves the choice by one entry, from the preselected 0 to 1.
        QTest::keyClick(types, Qt::Key_Down);
        ASSERT_EQ(types->currentIndex(), 1);
        bitmaps = ListedNames(dialog);
    });
    EXPECT_EQ(
        all, QStringList({"LOUD.PNG", "Photo.Jpg", "broken.png", "folder", "red.png", "tiny.dib"}));
    EXPECT_EQ(bitmaps, QStringList({"folder", "tiny.dib"}));
}

TEST_F(OpenPictureDialogTest, PreviewsTheSelectedPictureAndNothingForABrokenOne)
{
    QImage shown;
    bool brokenShowsNothing = false;
    const bool chosen = Run([&](QFileDialog& dialog) {
        auto* preview = dialog.findChild<QLabel*>("preview");
        ASSERT_TRUE(preview);
        ListedNames(dialog);
        Click(dialog, "red.png");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->pixmap().isNull(); }));
        shown = preview->pixmap().toImage();
        Click(dialog, "broken.png");
        // Nothing signals that a preview will not come, so the test waits a while. The red picture
        // was showing before, so an empty pixmap also proves that the old preview was cleared.
        QTest::qWait(300);
        brokenShowsNothing = preview->pixmap().isNull();
        Click(dialog, "LOUD.PNG");
        // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(40, 20));
    EXPECT_EQ(shown.pixelColor(20, 10), QColor(Qt::red));
    EXPECT_TRUE(brokenShowsNothing);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(FDialog.FileName(), FFolder.filePath("LOUD.PNG"));
}

// A preview that fails for any other reason than the file (here memory that runs out) also
// leaves the preview empty: the player, who only selected the file, is shown no message.
TEST_F(OpenPictureDialogTest, APreviewThatRunsOutOfMemoryShowsNothingAndTheDialogGoesOn)
{
    // A strip whose one row takes 3 MB to read.
    QImage strip(1'000'000, 1, QImage::Format_Grayscale8);
    strip.fill(128);
    ASSERT_TRUE(strip.save(FFolder.filePath("strip.png"), "PNG"));
    bool stripShowsNothing = false;
    QImage shown;
    EXPECT_NO_THROW(Run([&](QFileDialog& dialog) {
        auto* preview = dialog.findChild<QLabel*>("preview");
        ASSERT_TRUE(preview);
        ListedNames(dialog);
        {
            // Memory is scarce only inside this block, so red.png afterwards shows that the
            // preview works again.
            const ScarceMemory scarce(1'000'000);
            Click(dialog, "strip.png");
            // Waits until an allocation has really been refused; otherwise the empty preview could
            // merely mean that reading had not begun.
            EXPECT_TRUE(QTest::qWaitFor([&] { return scarce.Refusals() > 0; }));
        }
        QTest::qWait(200);
        stripShowsNothing = preview->pixmap().isNull();
        Click(dialog, "red.png");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->pixmap().isNull(); }));
        shown = preview->pixmap().toImage();
    }));
    EXPECT_TRUE(stripShowsNothing);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(20, 10), QColor(Qt::red));
}

TEST_F(OpenPictureDialogTest, ALargePictureIsPreviewedWithoutHoldingUpTheSelection)
{
    const QString large = FFolder.filePath("large.jpg");
    RunLargePictureTool({"jpeg", "12000", "9000", large, "textured"});
    bool emptyWhileReading = false;
    QImage shown;
    QImage shownLater;
    Run([&](QFileDialog& dialog) {
        auto* preview = dialog.findChild<QLabel*>("preview");
        ASSERT_TRUE(preview);
        ListedNames(dialog);
        // The click returns at once; the large picture's preview comes later, if at all.
        Click(dialog, "large.jpg");
        // No event loop runs between the click and this line, so a pixmap here would mean that the
        // picture was read during the click itself.
        emptyWhileReading = preview->pixmap().isNull();
        Click(dialog, "red.png");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->pixmap().isNull(); }));
        shown = preview->pixmap().toImage();
        // The large picture's preview, read by now, is not shown over the selected file's.
        QTest::qWait(3000);
        shownLater = preview->pixmap().toImage();
    });
    EXPECT_TRUE(emptyWhileReading);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(20, 10), QColor(Qt::red));
    // Equal images show that the late result for large.jpg did not replace the preview of red.png.
    EXPECT_EQ(shownLater, shown);
}

TEST_F(OpenPictureDialogTest, PreviewsALargePictureAtThePreviewSize)
{
    const QString large = FFolder.filePath("large.png");
    RunLargePictureTool({"png", "9000", "3000", large});
    QImage shown;
    Run([&](QFileDialog& dialog) {
        auto* preview = dialog.findChild<QLabel*>("preview");
        ASSERT_TRUE(preview);
        ListedNames(dialog);
        Click(dialog, "large.png");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->pixmap().isNull(); }, 20'000));
        shown = preview->pixmap().toImage();
    });
    // Its centred square's top-left cell is dark red, the rest of the picture grey.
    ASSERT_LE(shown.width(), PicturePreviewSide);
    // 9000 x 3000 is three to one, and the preview keeps that shape. The centred square is then
    // the middle third of the width, so x = 5 lies to its left.
    ASSERT_EQ(shown.height(), shown.width() / 3);
    EXPECT_EQ(shown.pixelColor(5, 26), QColor(128, 128, 128));
    const QColor cell = shown.pixelColor(60, 5);
    EXPECT_NEAR(cell.red(), 30, 4);
    EXPECT_NEAR(cell.green(), 30, 4);
}

TEST_F(OpenPictureDialogTest, CancelKeepsTheFileChosenBefore)
{
    ASSERT_TRUE(Run([&](QFileDialog& dialog) {
        ListedNames(dialog);
        Click(dialog, "red.png");
        static_cast<QDialog&>(dialog).accept();
    }));
    // The empty callback leaves the dialog open, and Run rejects it, which stands for Cancel.
    EXPECT_FALSE(Run([](QFileDialog&) {}));
    EXPECT_EQ(FDialog.FileName(), FFolder.filePath("red.png"));
}

} // namespace
} // namespace tavolux::test

// QApplication must exist before a test creates a widget, and it reads QT_QPA_PLATFORM when
// constructed, so the variable is set first. It also takes Qt's own options out of argv before
// GoogleTest reads the rest.
int main(int argc, char** argv)
{
    // The test is listed at build time too, where no display is around.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
