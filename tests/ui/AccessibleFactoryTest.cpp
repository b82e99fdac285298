// The main window and the About box as a screen reader meets them, read through QAccessible.
#include "tests/ui/ModalCloser.h"
#include "tests/ui/PlayingForm.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

#include <vector>

using namespace tavolux;

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

QString NameOf(QObject* object)
{
    return Accessible(object)->text(QAccessible::Name);
}

class AccessibleFormTest : public PlayingFormTest
{
protected:
    // The board's last announcement. (The offscreen platform has no assistive technology to
    // hear the events that go with them.)
    QString News() { return Accessible(&Child("Panel5"))->text(QAccessible::Description); }
};

TEST_F(AccessibleFormTest, TheWindowIsAFrameNamedTavoluxThatReadsInVisualOrder)
{
    QAccessibleInterface* window = Accessible(&Form);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Tavolux");
    QStringList order;
    for (int i = 0; i < window->childCount(); ++i)
        order << window->child(i)->object()->objectName();
    EXPECT_EQ(order, QStringList({"ToolBar1", "Panel2", "Panel1", "Panel6"}));
    EXPECT_EQ(window->indexOfChild(Accessible(&Child("Panel6"))), 3);

    QAccessibleInterface* newGame = Accessible(&Child("ToolButton1"));
    EXPECT_EQ(newGame->role(), QAccessible::Button);
    EXPECT_EQ(newGame->text(QAccessible::Name), "New Game");
    EXPECT_EQ(
        newGame->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList("Alt+N"));

    EXPECT_EQ(Accessible(&Child("ToolButton2"))->role(), QAccessible::Separator);

    QAccessibleInterface* preview = Accessible(&Child("Image1"));
    EXPECT_EQ(preview->role(), QAccessible::Graphic);
    EXPECT_EQ(preview->text(QAccessible::Name), "Preview");
    QAccessibleInterface* board = Accessible(&Child("Panel5"));
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    EXPECT_TRUE(board->state().focusable);
    EXPECT_EQ(board->childCount(), CellCount);
}

TEST_F(AccessibleFormTest, TheStatusPanelsAreLabelsOfTheirCaptions)
{
    for (const char* name : {"Panel7", "Panel8"})
        EXPECT_EQ(Accessible(&Child(name))->role(), QAccessible::StaticText) << name;
    EXPECT_EQ(Accessible(&Child("Panel6"))->role(), QAccessible::Pane);
    EXPECT_EQ(NameOf(&Child("Panel7")), "Steps = 0");
    EXPECT_EQ(NameOf(&Child("Panel8")), "");
    Form.ToolButton1Click();
    EXPECT_EQ(NameOf(&Child("Panel8")), "Time: 0 sec");
}

TEST_F(AccessibleFormTest, EachTileIsAButtonNamedByItsNumberAndItsCell)
{
    StartGameWith(GapIn(6));
    for (int t = 1; t <= CellCount; ++t) {
        QAccessibleInterface* tile = Accessible(&Tile(t));
        EXPECT_EQ(tile->role(), QAccessible::Button) << t;
        EXPECT_TRUE(tile->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    // Tile 6 stands in the bottom-right cell; the gap tile, hidden, in its own.
    EXPECT_EQ(NameOf(&Tile(6)), "Tile 6, row 4, column 4");
    EXPECT_EQ(NameOf(&Tile(7)), "Tile 7, row 2, column 3");
    EXPECT_EQ(NameOf(&Tile(1)), "Tile 1, row 1, column 1");
    // The board reads its tiles cell by cell.
    QAccessibleInterface* board = Accessible(&Child("Panel5"));
    EXPECT_EQ(board->child(5)->text(QAccessible::Name), "Tile 7, row 2, column 3");
}

TEST_F(AccessibleFormTest, ThePressActionMovesAMovableTileAndReportsOneThatCannotMove)
{
    StartGameWith(GapIn(6));
    QAccessibleActionInterface* press = Accessible(&Tile(7))->actionInterface();
    press->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(SlideFinished());
    EXPECT_EQ(Form.Board().State().BoardCells[6], 7);
    EXPECT_EQ(Steps(), "Steps = 1");
    EXPECT_EQ(NameOf(&Tile(7)), "Tile 7, row 2, column 2");
    EXPECT_EQ(News(), "Tile 7 moved to row 2, column 2.");

    // Tile 1 stands diagonal to the gap, now in cell 7.
    Accessible(&Tile(1))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(100);
    EXPECT_EQ(Form.Board().State().BoardCells[1], 1);
    EXPECT_EQ(Steps(), "Steps = 1");
    EXPECT_EQ(News(), "Tile 1 cannot move.");
}

TEST_F(AccessibleFormTest, TheBoardAnnouncesTheWinAsTheMessageShows)
{
    StartGameWith(GapIn(15));
    QString newsAtTheMessage;
    ModalCloser closer([&](QDialog&) { newsAtTheMessage = News(); });
    Accessible(&Tile(15))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Seen() == 1; }, 3000));
    EXPECT_EQ(newsAtTheMessage, "Congratulations! You won!");
}

// Stands in for the desktop's browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    int Opened = 0;

public slots:
    void Open(const QUrl&) { ++Opened; }
};

TEST(AccessibleAboutBox, ReadsInVisualOrderAndItsLinkIsALink)
{
    TAboutBox box;
    QAccessibleInterface* panel = Accessible(box.findChild<QWidget*>("Panel1"));
    QStringList order;
    for (int i = 0; i < panel->childCount(); ++i)
        order << panel->child(i)->object()->objectName();
    EXPECT_EQ(order, QStringList({"ProgramIcon", "ProductName", "Version", "Label4", "Copyright",
                                  "Comments", "Label2", "Label1"}));

    QAccessibleInterface* icon = panel->child(0);
    EXPECT_EQ(icon->role(), QAccessible::Graphic);
    EXPECT_EQ(icon->text(QAccessible::Name), "Tavolux icon");

    QAccessibleInterface* link = panel->child(3);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_TRUE(link->text(QAccessible::Name).endsWith(HomePageAddress));
    UrlRecorder browser;
    QDesktopServices::setUrlHandler("https", &browser, "Open");
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.Opened, 1);
}

} // namespace

#include "AccessibleFactoryTest.moc"
