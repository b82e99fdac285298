// The main window and the About box as a screen reader meets them, read through QAccessible.
#include "platform/Announcer.h"
#include "tests/ui/ModalCloser.h"
#include "tests/ui/PlayingForm.h"
#include "ui/ListBox.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <vector>

using namespace tavolux;

namespace {

// A missing interface is reported as a failure but still returned, so callers that use the result
// at once need an object that has one. Qt owns the interface; callers must not delete it.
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

// The notifications that appear, by their text, in order: what a screen reader speaks of them.
// (Qt tells assistive technology of an appearance as the widget gets its show event; the
// offscreen platform has no assistive technology to hear it.)
class ShownNotifications : public QObject
{
public:
    // A filter on the application sees events before the widgets they are meant for. Notifications
    // shown before this object was built are not recorded.
    ShownNotifications() { qApp->installEventFilter(this); }
    // One line, the notifications separated by " | ".
    std::string Read() const { return Texts.join(" | ").toStdString(); }

protected:
    // The text is read before the widget handles its show event, so it must be set by then. A text
    // repeated without a new show event is not recorded again. Returning false lets the event go
    // on to its widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification)
                Texts << iface->text(QAccessible::Name);
        }
        return false;
    }

private:
    QStringList Texts;
};

// Heard is built after the base fixture, so it records what appears from then on. It is not
// cleared between steps: later expectations must repeat the earlier texts.
class AccessibleFormTest : public PlayingFormTest
{
protected:
    QWidget& Board() { return Child("Panel5"); }
    void KeyOnBoard(Qt::Key key)
    {
        Board().setFocus();
        QTest::keyClick(&Board(), key);
    }
    // The objects of the window that claim the focus, by name, separated by " | ".
    std::string FocusHolders()
    {
        // The whole accessible tree is walked from the form down, so two objects that claim the
        // focus at once both show up. The walk is a std::function because it calls itself.
        QStringList holders;
        std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
            if (node->state().focused)
                holders << node->text(QAccessible::Name);
            for (int i = 0; i < node->childCount(); ++i)
                visit(node->child(i));
        };
        visit(Accessible(&Form));
        return holders.join(" | ").toStdString();
    }

    ShownNotifications Heard;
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
    // indexOfChild() must undo child(): Panel6 is the last of the four, at index 3.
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
    QAccessibleInterface* board = Accessible(&Board());
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    EXPECT_TRUE(board->state().focusable);
    // The hidden gap tile counts as well, so there is one child for each cell.
    EXPECT_EQ(board->childCount(), CellCount);
}

TEST_F(AccessibleFormTest, EachToolButtonIsNamedByItsWordsAndDescribedByWhatItDoes)
{
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"ToolButton1", "New Game"},
        {"ToolButton3", "Restore Image"},
        {"ToolButton5", "Load Image"},
        {"ToolButton7", "About"},
        {"ToolButton9", "Exit"}};
    for (const auto& [object, name] : buttons) {
        SCOPED_TRACE(object);
        auto& button = Child<QToolButton>(object);
        QAccessibleInterface* iface = Accessible(&button);
        EXPECT_EQ(iface->text(QAccessible::Name), name);
        // What the button does, not its name again, whatever its tooltip.
        const QString description = iface->text(QAccessible::Description);
        EXPECT_FALSE(description.isEmpty());
        // A reader may speak the name and the description one after the other, so the name must
        // not come twice.
        EXPECT_FALSE(description.contains(name));
    }
    // The caption keeps its blanks.
    EXPECT_EQ(Child<QToolButton>("ToolButton3").text(), "   Restore Image   ");
}

TEST_F(AccessibleFormTest, TheStatusBarHoldsTheStepsAndTheClock)
{
    QAccessibleInterface* statusBar = Accessible(&Child("Panel6"));
    EXPECT_EQ(statusBar->role(), QAccessible::StatusBar);
    QStringList labels;
    // Children with other roles are passed over; the test fixes the order and wording of the texts
    // alone.
    for (int i = 0; i < statusBar->childCount(); ++i)
        if (statusBar->child(i)->role() == QAccessible::StaticText)
            labels << statusBar->child(i)->text(QAccessible::Name);
    // The clock shows nothing until the first game, and is read as standing at 0.
    EXPECT_EQ(labels, QStringList({"Steps = 0", "Time: 0 sec"}));
    EXPECT_EQ(Child<TPanel>("Panel8").Caption(), "");

    Form.ToolButton1Click();
    // Calling the timer's handler directly stands for one elapsed second, so the test need not
    // wait for the clock.
    Form.Timer2Timer();
    EXPECT_EQ(NameOf(&Child("Panel8")), "Time: 1 sec");
    EXPECT_EQ(NameOf(&Child("Panel7")), "Steps = 0");
}

// The names of the board's children in their order, separated by " | ".
std::string BoardReading(QAccessibleInterface* board)
{
    QStringList names;
    for (int i = 0; i < board->childCount(); ++i)
        names << board->child(i)->text(QAccessible::Name);
    return names.join(" | ").toStdString();
}

TEST_F(AccessibleFormTest, EachTileIsAButtonNamedByItsNumberAndItsCellAndTheGapIsTheEmptyCell)
{
    // The gap is in cell 6 and tile 6 in cell 16. Cells count from 1, row by row in fours, so cell
    // 6 is row 2, column 2 and cell 16 is row 4, column 4.
    StartGameWith(GapIn(6));
    for (int t = 1; t < GapTile; ++t) {
        QAccessibleInterface* tile = Accessible(&Tile(t));
        EXPECT_EQ(tile->role(), QAccessible::Button) << t;
        EXPECT_TRUE(tile->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    // The hidden gap tile stands for the empty cell, where the gap is; tile 6 is in its home.
    QAccessibleInterface* gap = Accessible(&Tile(GapTile));
    EXPECT_EQ(gap->role(), QAccessible::StaticText);
    // The gap may have no action interface at all; what counts is that no press is offered for the
    // empty cell.
    EXPECT_FALSE(gap->actionInterface() && gap->actionInterface()->actionNames().contains(
                                               QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(gap->text(QAccessible::Name), "Empty, row 2, column 2");
    // The tile's widget is hidden, but its interface must not say so, or a reader could skip the
    // empty cell. Its rectangle is that of cell 6 in screen coordinates, not that of its home.
    EXPECT_FALSE(gap->state().invisible);
    EXPECT_EQ(gap->rect(), QRect(Board().mapToGlobal(QPoint(CellLeft(6), CellTop(6))),
                                 QSize(CellSize, CellSize)));
    EXPECT_EQ(NameOf(&Tile(6)), "Tile 6, row 4, column 4");
    EXPECT_EQ(NameOf(&Tile(7)), "Tile 7, row 2, column 3");
    // The board reads its cells in order, each once.
    QStringList expected;
    // The reading goes by cell, not by tile number: "Tile 6, row 4, column 4" comes last here,
    // though tile order would put it sixth. The list starts at 0 while cells start at 1, hence
    // cell - 1; rows and columns start at 0, hence + 1.
    for (int cell = 1; cell <= CellCount; ++cell) {
        const int t = GapIn(6)[static_cast<std::size_t>(cell - 1)];
        const QString place =
            QString("row %1, column %2").arg(RowOfCell(cell) + 1).arg(ColumnOfCell(cell) + 1);
        expected << (t == GapTile ? "Empty, " + place : QString("Tile %1, ").arg(t) + place);
    }
    EXPECT_EQ(BoardReading(Accessible(&Board())), expected.join(" | ").toStdString());

    // Restore Image shows the gap tile in its home again.
    Form.ToolButton3Click();
    // The interface fetched before the restore is asked again, so its name must follow the present
    // state of the board.
    EXPECT_EQ(gap->text(QAccessible::Name), "Tile 16, row 4, column 4");
    EXPECT_TRUE(BoardReading(Accessible(&Board())).ends_with("| Tile 16, row 4, column 4"));
}

TEST_F(AccessibleFormTest, EachMoveAndEachRefusalIsOneNotificationThatTheFocusDoesNotReadAgain)
{
    struct Case
    {
        // The cell of the gap, counted from 1.
        int gapCell;
        Qt::Key key;
        QString news;
    };
    // The key gives the way the tile moves, not the gap: with the gap in cell 6, Left brings tile
    // 7 from the right into row 2, column 2. The refusals put the gap at an edge: cell 16 is in
    // the last column, so no tile to its right could move left.
    const std::vector<Case> cases = {{6, Qt::Key_Left, "Tile 7 moved left to row 2, column 2."},
                                     {6, Qt::Key_Right, "Tile 5 moved right to row 2, column 2."},
                                     {6, Qt::Key_Up, "Tile 10 moved up to row 2, column 2."},
                                     {6, Qt::Key_Down, "Tile 2 moved down to row 2, column 2."},
                                     {16, Qt::Key_Left, "No tile can move left."},
                                     {1, Qt::Key_Right, "No tile can move right."},
                                     {16, Qt::Key_Up, "No tile can move up."},
                                     {4, Qt::Key_Down, "No tile can move down."}};
    QStringList expected;
    for (const Case& c : cases) {
        StartGameWith(GapIn(c.gapCell));
        KeyOnBoard(c.key);
        // The slide must be over before the next round sets up a new game. Refused keys pass
        // through here too.
        ASSERT_TRUE(SlideFinished());
        expected << c.news;
        EXPECT_EQ(Heard.Read(), expected.join(" | ").toStdString());
    }
    // The press action on a tile that cannot move, twice: said twice.
    StartGameWith(GapIn(6));
    // Two equal texts in a row must still be two appearances. News() gives the latest text alone
    // and could not tell one from two, so Heard is checked as well.
    for (int i = 0; i < 2; ++i) {
        Accessible(&Tile(1))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        expected << "Tile 1 cannot move.";
    }
    EXPECT_EQ(Heard.Read(), expected.join(" | ").toStdString());
    EXPECT_EQ(Child<TAnnouncer>("Announcer1").News(), "Tile 1 cannot move.");

    // The board keeps its name and carries no news for the focus to find when it comes back.
    QAccessibleInterface* board = Accessible(&Board());
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    EXPECT_EQ(board->text(QAccessible::Description), "");

    // Without a game, an arrow says so.
    Form.ToolButton3Click();
    // Restoring the picture has ended the game, so the arrow gets this answer instead of "No tile
    // can move left."
    KeyOnBoard(Qt::Key_Left);
    expected << "No game is running. New Game starts one.";
    EXPECT_EQ(Heard.Read(), expected.join(" | ").toStdString());
}

TEST_F(AccessibleFormTest, ThePressActionMovesAMovableTile)
{
    StartGameWith(GapIn(6));
    Accessible(&Tile(7))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(SlideFinished());
    // BoardCells is indexed by the cell number itself, so index 6 is row 2, column 2, where the
    // gap was.
    EXPECT_EQ(Form.Board().State().BoardCells[6], 7);
    EXPECT_EQ(Steps(), "Steps = 1");
    EXPECT_EQ(NameOf(&Tile(7)), "Tile 7, row 2, column 2");
    EXPECT_EQ(Heard.Read(), "Tile 7 moved left to row 2, column 2.");
}

TEST_F(AccessibleFormTest, TheWinIsSaidByItsMessageBoxAloneInWordsWithoutBlanks)
{
    // Tile 15 stands in cell 16, right of the gap in cell 15, so a single move to the left solves
    // the board.
    StartGameWith(GapIn(15));
    QString text;
    QString readText;
    // The closer must exist before the key is pressed, because the message box appears without
    // further action by the test. The cast to a reference throws if the dialog is of another type.
    ModalCloser closer([&](QDialog& box) {
        text = dynamic_cast<QMessageBox&>(box).text();
        // The name is read from the label inside the box, as a reader would find it; the box's own
        // text keeps its blanks.
        for (QLabel* label : box.findChildren<QLabel*>())
            if (NameOf(label).contains("Congratulations"))
                readText = NameOf(label);
    });
    KeyOnBoard(Qt::Key_Left);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Seen() == 1; }, 3000));
    EXPECT_EQ(text, "   Congratulations! You won!   ");
    EXPECT_EQ(readText, "Congratulations! You won!");
    // The move is the sole notification: a win announced here too would be heard twice, once from
    // the box.
    EXPECT_EQ(Heard.Read(), "Tile 15 moved left to row 4, column 3.");
}

TEST_F(AccessibleFormTest, ThePictureListIsNamedAndOneObjectAtATimeHoldsTheFocus)
{
    auto& list = Child<TListBox>("ListBox1");
    QAccessibleInterface* pictures = Accessible(&list);
    EXPECT_EQ(pictures->role(), QAccessible::List);
    EXPECT_EQ(pictures->text(QAccessible::Name), "Pictures");
    // This check is fatal because the lines below reach for the fifth row, child(4).
    ASSERT_EQ(pictures->childCount(), 5);
    EXPECT_EQ(pictures->child(0)->role(), QAccessible::ListItem);
    EXPECT_EQ(pictures->child(4)->text(QAccessible::Name), "Fungus");
    EXPECT_EQ(pictures->indexOfChild(pictures->child(3)), 3);
    EXPECT_TRUE(pictures->child(0)->state().selected);

    Form.ToolButton1Click();
    EXPECT_EQ(FocusHolders(), "Board");

    // On the list its current row holds the focus.
    list.setFocus(Qt::TabFocusReason);
    // "Fly" alone shows that the list leaves the focus to its row; if both claimed it, the result
    // would be "Pictures | Fly".
    EXPECT_EQ(FocusHolders(), "Fly");
    // Pointers are compared, so a row must give the same interface each time it is asked for.
    EXPECT_EQ(pictures->focusChild(), pictures->child(0));
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(FocusHolders(), "Maple");

    Child("ToolButton1").setFocus(Qt::TabFocusReason);
    EXPECT_EQ(FocusHolders(), "New Game");
}

// Stands in for the desktop's browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // A count is enough here, as the address is checked in the link's name.
    int Opened = 0;

public slots:
    void Open(const QUrl&) { ++Opened; }
};

TEST(AccessibleAboutBox, ReadsInVisualOrderAndItsLinkIsALink)
{
    // The box is not shown: the order, the roles and the press action must work without a visible
    // window.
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

    // Index 3 is Label4 in the order checked above, and index 0 the icon; a change of that order
    // must be carried over to both.
    QAccessibleInterface* link = panel->child(3);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_TRUE(link->text(QAccessible::Name).endsWith(HomePageAddress));
    UrlRecorder browser;
    QDesktopServices::setUrlHandler("https", &browser, "Open");
    // The press must open the address before doAction() returns, since the handler is removed
    // right after it.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.Opened, 1);
}

} // namespace

#include "AccessibleFactoryTest.moc"
