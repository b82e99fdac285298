#pragma once

#include "board/BoardView.h"
#include "board/ClockRandomSource.h"
#include "board/PuzzleBoard.h"
#include "ui/ImageList.h"

#include <QStyle>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QFocusFrame;
class QMimeData;
class QTimer;

namespace Ui {
class TForm1;
}

namespace tavolux {

class TAboutBox;
class TBitmap;
class TListBox;
class TOpenPictureDialog;
class TPaneles;
class PictureLoadTask;

// The main window: tool bar, picture pane, board and status bar. It is the board's view and
// forwards the player's commands and the timer ticks to the puzzle logic.
class TForm1 : public QWidget, public BoardView
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The dialog that About shows; the program creates it after this window.
    void SetAboutBox(TAboutBox* aboutBox) { AboutBox = aboutBox; }

    PuzzleBoard& Board() { return FBoard; }
    const TImageList& TileStore() const { return ImageList1; }
    const TImageList& PreviewStore() const { return ImageList2; }
    TPaneles& TileControl(int tile) const { return *Tiles.at(static_cast<std::size_t>(tile - 1)); }
    // Null until the window is first shown.
    TBitmap* LoadedPicture() const { return WorkBitmap.get(); }
    TOpenPictureDialog& PictureDialog() const { return *OpenPictureDialog1; }
    // The tile number of a tile control, or 0 for any other widget.
    int TileOf(const QWidget* control) const;
    // The cell (1 ... 16) that tile t stands in, or nearest to while it slides.
    int CellOfTile(int tile) const;
    // The cell that holds the gap during a game.
    int GapCell() const;

    void PlaceTile(int tile, int left, int top) override;
    TilePosition PositionOfTile(int tile) const override;
    void ShowGapTile(bool visible) override;
    void ShowSteps(int steps) override;
    void ShowClock(int seconds) override;
    void SwitchSlideTimer(bool on) override;
    void SwitchClockTimer(bool on) override;
    void ShowWinMessage() override;

    void FormShow();
    void Paneles1Click(int tile);
    // The press of a tile from assistive technology: a click, and a word when it cannot move.
    void PressTile(int tile);
    // An arrow key on the focused board moves the tile on the key's far side of the gap into
    // it, as a click on that tile would; a key pressed during a slide waits for the slide to
    // end, and a key that moves nothing says why. Returns whether the key was the board's.
    bool Panel5KeyDown(int key);
    void Move();
    void ToolButton1Click();
    void ToolButton3Click();
    // Load Image: shows the dialog and loads the file chosen. Not while a load runs.
    void ToolButton5Click();
    // Load Image after the dialog: starts decoding the file on a worker thread and returns. The
    // window goes on meanwhile, the clock and a slide under way with it, but the player's input
    // to the game (tiles, arrow keys, the picture list, New Game, Restore Image, Load Image,
    // drops) is passed over, not kept, until the picture arrives. Then it is scaled, cropped and
    // cut onto the board; or the reason why the file cannot be loaded is shown, with nothing on
    // the board changed.
    void LoadPictureFile(const QString& fileName);
    // From LoadPictureFile until the decode's outcome reaches the window, which then puts the
    // picture on the board or shows the reason.
    bool PictureLoading() const;
    void ToolButton7Click();
    void ToolButton9Click();
    void Timer2Timer();
    void ListBox1Click();
    void ListBox1DrawItem(TListBox& control, int index, const QRect& rect, QStyle::State state,
                          QPainter& canvas);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FillPictureList();
    // The end of a load: the square on the board, or the reason why there is none.
    void ShowLoadedPicture();
    // The file that a drag brings to load, or an empty name: none while a load runs.
    QString FileToDrop(const QMimeData* data) const;
    void ShowBuiltInPicture();
    void CutLoadedPicture(int cell);
    // Tells assistive technology what just happened on the board.
    void Announce(const QString& news);
    void AnnounceMove(int tile, int fromCell, int toCell);
    static QString ClockCaption(int seconds);
    // The stores of the pictures at the resolution of the window's screen.
    const TImageList& ScreenTiles() const;
    const TImageList& ScreenPreviews() const;

    std::unique_ptr<Ui::TForm1> ui;
    // Tile t is shown by Tiles[t - 1], the control Paneles<t>.
    std::array<TPaneles*, CellCount> Tiles{};
    QTimer* Timer1;
    QTimer* Timer2;
    QFocusFrame* BoardFocusFrame;
    TOpenPictureDialog* OpenPictureDialog1;
    PictureLoadTask* PictureLoad;
    TImageList ImageList1;
    TImageList ImageList2;
    // The same pictures for screens of a device pixel ratio above 1.
    TImageList HighDensityTiles;
    TImageList HighDensityPreviews;
    ClockRandomSource Random;
    PuzzleBoard FBoard;
    // The picture list's thumbnails, one per row. They and WorkBitmap live as long as the
    // window: a close that the session calls off leaves the window fully usable.
    std::vector<std::unique_ptr<TBitmap>> Thumbnails;
    std::unique_ptr<TBitmap> WorkBitmap;
    TAboutBox* AboutBox = nullptr;
    bool Shown = false;
};

} // namespace tavolux
