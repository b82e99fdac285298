/*
 * Connects the window's controls, timers and dialogs to FBoard, which is given the form and
 * receives the clicks, arrow keys and timer ticks. A picture reaches the tiles by two roads:
 * built-in ones are copied from image lists, while a file is decoded by PictureLoad and cut up
 * when it reports back. Both hand the drawing step to FBoard as a callback. While a file loads,
 * the handlers that would move tiles, start a game or change the picture do nothing. The first
 * show event creates WorkBitmap and fills the picture list, which the later steps rely on.
 */
#include "ui/Unit1.h"

#include "board/GapNeighbour.h"
#include "components/Paneles.h"
#include "platform/Bitmap.h"
#include "platform/CompositorSizes.h"
#include "ui/AboutUnit.h"
#include "ui/Application.h"
#include "ui/BuiltInPictures.h"
#include "ui/FrameCentring.h"
#include "ui/ListBox.h"
#include "ui/OpenPictureDialog.h"
#include "ui/PictureLoadTask.h"
#include "ui/ToolButton.h"
#include "ui_Unit1.h"

#include <QAccessible>
#include <QDragEnterEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace tavolux {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), Timer1(new QTimer(this)),
      Timer2(new QTimer(this)), BoardFocusFrame(new QFocusFrame(this)),
      OpenPictureDialog1(new TOpenPictureDialog(this)), PictureLoad(new PictureLoadTask(this)),
      ImageList1({CellSize, CellSize}), ImageList2({PreviewSide, PreviewSide}),
      HighDensityTiles({2 * CellSize, 2 * CellSize}),
      HighDensityPreviews({2 * PreviewSide, 2 * PreviewSide}), FBoard(*this, Random)
{
    ui->setupUi(this);
    // setWindowFlags hides a window that is already showing, so the flags are set before the first
    // show.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    AllowCompositorSizes(*this);

    Tiles = {ui->Paneles1,  ui->Paneles2,  ui->Paneles3,  ui->Paneles4,
             ui->Paneles5,  ui->Paneles6,  ui->Paneles7,  ui->Paneles8,
             ui->Paneles9,  ui->Paneles10, ui->Paneles11, ui->Paneles12,
             ui->Paneles13, ui->Paneles14, ui->Paneles15, ui->Paneles16};
    // Each connection keeps its own tile number. The loop stops short of the gap tile, whose
    // clicks therefore reach nothing.
    for (int tile = 1; tile < GapTile; ++tile)
        connect(&TileControl(tile), &TPaneles::OnClick, this,
                [this, tile] { Paneles1Click(tile); });

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Qt's default coarse timers may be off by some five per cent of the interval; the slide asks
    // for millisecond accuracy.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(SlideTimerPeriod);
    Timer2->setInterval(ClockTimerPeriod);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Move);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(PictureLoad, &PictureLoadTask::Finished, this, &TForm1::ShowLoadedPicture);

    connect(ui->ToolButton1, &TToolButton::clicked, this, &TForm1::ToolButton1Click);
    connect(ui->ToolButton3, &TToolButton::clicked, this, &TForm1::ToolButton3Click);
    connect(ui->ToolButton5, &TToolButton::clicked, this, &TForm1::ToolButton5Click);
    connect(ui->ToolButton7, &TToolButton::clicked, this, &TForm1::ToolButton7Click);
    connect(ui->ToolButton9, &TToolButton::clicked, this, &TForm1::ToolButton9Click);
    connect(ui->ListBox1, &TListBox::OnClick, this, &TForm1::ListBox1Click);
    ui->ListBox1->SetOnDrawItem(
        [this](TListBox& control, int index, const QRect& rect, QStyle::State state,
               QPainter& canvas) { ListBox1DrawItem(control, index, rect, state, canvas); });

    // Panel5's keys and focus changes are handled in this form's eventFilter.
    ui->Panel5->installEventFilter(this);
    // The clock shows nothing until the first game; a screen reader reads it standing at 0, as
    // it does, rather than an empty label. The caption speaks for itself once it is shown.
    ui->Panel8->setAccessibleName(ClockCaption(0));

    // The pictures are held twice, at normal and at double size; ScreenTiles and ScreenPreviews
    // choose between them at each use.
    LoadBuiltInPictures(ImageList1, ImageList2);
    LoadBuiltInPictures(HighDensityTiles, HighDensityPreviews, 2);
    new FrameCentring(*this);
}

namespace {

// The one local file that a drag carries, or an empty name. Such a drag is taken whatever the
// file's type: like a name typed into the Load Image dialog, a file that is not a picture is
// reported by the loader.
QString DraggedFile(const QMimeData* data)
{
    if (!data || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

} // namespace

// Defined here, where ui_Unit1.h has made Ui::TForm1 a complete type that the unique_ptr can
// delete.
TForm1::~TForm1() = default;

void TForm1::PlaceTile(int tile, int left, int top)
{
    TileControl(tile).move(left, top);
}

TilePosition TForm1::PositionOfTile(int tile) const
{
    const QPoint position = TileControl(tile).pos();
    return {position.x(), position.y()};
}

void TForm1::ShowGapTile(bool visible)
{
    TileControl(GapTile).setVisible(visible);
}

int TForm1::TileOf(const QWidget* control) const
{
    // The gap tile is searched too. A control that is no tile gives 0, which is no tile's number.
    for (int tile = 1; tile <= CellCount; ++tile)
        if (&TileControl(tile) == control)
            return tile;
    return 0;
}

int TForm1::GapCell() const
{
    const BoardCellArray& cells = FBoard.State().BoardCells;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (cells[cell] == GapTile)
            return cell;
    // With no gap on the board the answer is the last cell, 16, whose number equals the gap
    // tile's.
    return GapTile;
}

int TForm1::CellOfTile(int tile) const
{
    // The cell comes from where the control stands, not from BoardCells, so a sliding tile belongs
    // to the cell that holds its centre. A 70-pixel tile at left 140, top 70 has its centre at
    // (174, 104): column 2, row 1, hence cell 4 * 1 + 2 + 1 = 7. The clamp keeps the result within
    // 1 to 16 even for a centre outside the board.
    const QPoint centre = TileControl(tile).geometry().center();
    const int row = std::clamp(centre.y() / CellSize, 0, BoardSide - 1);
    const int column = std::clamp(centre.x() / CellSize, 0, BoardSide - 1);
    return BoardSide * row + column + 1;
}

void TForm1::ShowSteps(int steps)
{
    ui->Panel7->setCaption(tr("Steps = %1").arg(steps));
    // The count goes up only when a move is committed, and is shown right then.
    if (steps > 0) {
        // The tile's accessible name contains its row and column, so a move renames it. SlideCell
        // serves as the cell it left and CellOfTile as the one it reached, which needs the control
        // to be in its new place already.
        const int tile = FBoard.State().SlideTile;
        QAccessibleEvent renamed(&TileControl(tile), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        AnnounceMove(tile, FBoard.State().SlideCell, CellOfTile(tile));
    }
}

void TForm1::ShowClock(int seconds)
{
    // The accessible name set in the constructor would go on saying 0 seconds, so it is cleared at
    // the first caption and the caption is read from then on.
    ui->Panel8->setCaption(ClockCaption(seconds));
    if (!ui->Panel8->accessibleName().isEmpty())
        ui->Panel8->setAccessibleName({});
}

QString TForm1::ClockCaption(int seconds)
{
    return tr("Time: %1 sec").arg(seconds);
}

void TForm1::SwitchSlideTimer(bool on)
{
    // Starting a running QTimer begins its interval anew, so a repeated request to switch on
    // leaves the timer alone.
    if (!on)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void TForm1::SwitchClockTimer(bool on)
{
    // As with the slide timer, a second start would throw away the part of the period that has
    // already passed.
    if (!on)
        Timer2->stop();
    else if (!Timer2->isActive())
        Timer2->start();
}

void TForm1::ShowWinMessage()
{
    const QString message = tr("   Congratulations! You won!   ");
    // Without a parent the box is centred on the screen rather than on the window.
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), message,
                    QMessageBox::Ok);
    // A screen reader reads the words, not the blanks that centre them.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(message.trimmed());
    // exec runs its own event loop: the call returns only when the box is closed, and running
    // timers go on firing meanwhile.
    box.exec();
}

void TForm1::Announce(const QString& news)
{
    ui->Announcer1->Announce(news);
}

void TForm1::AnnounceMove(int tile, int fromCell, int toCell)
{
    const int row = RowOfCell(toCell) + 1;
    const int column = ColumnOfCell(toCell) + 1;
    QString news;
    // The cells must be neighbours, since only the difference of their numbers is looked at. From
    // 8 to 7 is left; from 11 to 7 fails both sideways tests, is smaller, and so is up. The
    // sideways tests come first because a move to the left also lowers the number.
    if (toCell == fromCell - 1)
        news = tr("Tile %1 moved left to row %2, column %3.");
    else if (toCell == fromCell + 1)
        news = tr("Tile %1 moved right to row %2, column %3.");
    else if (toCell < fromCell)
        news = tr("Tile %1 moved up to row %2, column %3.");
    else
        news = tr("Tile %1 moved down to row %2, column %3.");
    Announce(news.arg(tile).arg(row).arg(column));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Panel5) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // An arrow key ends here; other keys go on to the panel. The focus events below are
            // watched but not consumed, so the panel still gets them.
            if (Panel5KeyDown(static_cast<QKeyEvent*>(event)->key()))
                return true;
            break;
        case QEvent::FocusIn:
            // Around the board's frame, so that it never covers the picture.
            BoardFocusFrame->setWidget(ui->Panel4);
            break;
        case QEvent::FocusOut:
            // Without a widget to surround, the focus frame hides itself.
            BoardFocusFrame->setWidget(nullptr);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::Panel5KeyDown(int key)
{
    // The key names the direction in which a tile moves, so the tile is looked for on the opposite
    // side of the gap. With the gap in cell 7, Left moves the tile from cell 8.
    GapSide side;
    QString nothingMoves;
    switch (key) {
    case Qt::Key_Left:
        side = GapSide::Right;
        nothingMoves = tr("No tile can move left.");
        break;
    case Qt::Key_Right:
        side = GapSide::Left;
        nothingMoves = tr("No tile can move right.");
        break;
    case Qt::Key_Up:
        side = GapSide::Below;
        nothingMoves = tr("No tile can move up.");
        break;
    case Qt::Key_Down:
        side = GapSide::Above;
        nothingMoves = tr("No tile can move down.");
        break;
    default:
        return false;
    }
    // The gap tile is hidden exactly while a game runs.
    if (!TileControl(GapTile).isHidden())
        Announce(tr("No game is running. New Game starts one."));
    else if (PictureLoading() || !FBoard.MoveTileBesideGap(side))
        Announce(nothingMoves);
    // An arrow key counts as handled even when nothing moved.
    return true;
}

QString TForm1::FileToDrop(const QMimeData* data) const
{
    // Asked anew on entering, moving and dropping, because a load may begin or end during the
    // drag. The check at the drop also keeps PictureLoad's rule that no second load starts while
    // one runs.
    return PictureLoading() ? QString() : DraggedFile(data);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!FileToDrop(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event)
{
    if (!FileToDrop(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// A dropped file takes the road of a file chosen in the Load Image dialog, errors and all.
void TForm1::dropEvent(QDropEvent* event)
{
    const QString file = FileToDrop(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    LoadPictureFile(file);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt can send further show events, for instance after the window was hidden. Running FormShow
    // again would add the pictures to the list a second time and reset the steps.
    if (Shown)
        return;
    Shown = true;
    FormShow();
}

void TForm1::FormShow()
{
    FBoard.ResetSteps();
    WorkBitmap = std::make_unique<TBitmap>();
    WorkBitmap->SetPixelFormat24();
    // The order matters: the list must have rows before one is selected, and ShowBuiltInPicture
    // reads the selected row.
    FillPictureList();
    ui->ListBox1->SetItemIndex(0);
    FBoard.ShowFirstPicture([this] { ShowBuiltInPicture(); });
}

void TForm1::FillPictureList()
{
    // Row p of the list and Thumbnails[p] belong together. The row is added just before its
    // thumbnail, and ListBox1DrawItem checks the index before it uses one.
    for (int p = 0; p < BuiltInPictureCount; ++p) {
        auto thumbnail = std::make_unique<TBitmap>();
        thumbnail->SetPixelFormat24();
        ScreenPreviews().GetBitmap(p, *thumbnail);
        ui->ListBox1->addItem(BuiltInPictureName(p));
        Thumbnails.push_back(std::move(thumbnail));
    }
}

void TForm1::ShowBuiltInPicture()
{
    // A row must be selected: FormShow selects the first, and ListBox1Click turns away a negative
    // index.
    const int p = ui->ListBox1->ItemIndex();
    ui->Image1->Clear();
    ScreenPreviews().GetBitmap(p, ui->Image1->Picture());
    TBitmap tile;
    tile.SetPixelFormat24();
    for (int k = 0; k < CellCount; ++k) {
        // The list holds 16 tiles per picture, picture after picture, and each picture's tiles run
        // down the columns, while tile numbers run along the rows. For picture 2 and k = 6 the
        // entry is 38, which goes to tile 4 * 2 + 1 + 1 = 10, in the third row and second column.
        ScreenTiles().GetBitmap(CellCount * p + k, tile);
        TileControl(BoardSide * (k % BoardSide) + k / BoardSide + 1).setBitmap(&tile);
    }
}

const TImageList& TForm1::ScreenTiles() const
{
    // Any ratio above 1, such as 1.25, takes the double-size pictures. The ratio is read at each
    // call, so it follows the window to another screen.
    return devicePixelRatioF() > 1 ? HighDensityTiles : ImageList1;
}

const TImageList& TForm1::ScreenPreviews() const
{
    return devicePixelRatioF() > 1 ? HighDensityPreviews : ImageList2;
}

void TForm1::ListBox1Click()
{
    if (ui->ListBox1->ItemIndex() < 0 || PictureLoading())
        return;
    FBoard.ChangePicture([this] { ShowBuiltInPicture(); });
}

void TForm1::ListBox1DrawItem(TListBox& control, int index, const QRect& rect, QStyle::State,
                              QPainter& canvas)
{
    constexpr int ThumbnailMargin = 2;
    constexpr int ThumbnailWidth = 48;
    constexpr int TextLeft = 54;
    constexpr int TextTop = 18;
    // The brush, pen and font were set by OwnerDrawDelegate, so this fill shows the selection as
    // well.
    canvas.fillRect(rect, canvas.brush());
    if (index >= 0 && index < static_cast<int>(Thumbnails.size())) {
        const TBitmap& thumbnail = *Thumbnails[static_cast<std::size_t>(index)];
        // A plain stretch: the thumbnail's pixels are repeated or dropped, never blended.
        canvas.drawImage(QRect(rect.left() + ThumbnailMargin, rect.top() + ThumbnailMargin,
                               ThumbnailWidth, rect.height() - 2 * ThumbnailMargin),
                         thumbnail.Image());
    }
    // drawText takes the baseline, whereas TextTop measures to the top of the letters: with the
    // row at 100 and an ascent of 12, the baseline is 100 + 18 + 12 = 130.
    const int baseline = rect.top() + TextTop + canvas.fontMetrics().ascent();
    canvas.drawText(rect.left() + TextLeft, baseline, control.item(index)->text());
}

void TForm1::Paneles1Click(int tile)
{
    if (!PictureLoading())
        FBoard.Paneles1Click(tile);
}

void TForm1::PressTile(int tile)
{
    const GameState& game = FBoard.State();
    // A press succeeded only if it turned an unlocked board into a locked one, so the lock is
    // noted before the click and read again after it. The gap tile, a locked board and a load in
    // progress all end in the announcement.
    const bool wasReady = !game.BoardLocked;
    if (tile < GapTile)
        Paneles1Click(tile);
    if (!wasReady || !game.BoardLocked)
        Announce(tr("Tile %1 cannot move.").arg(tile));
}

void TForm1::Move()
{
    FBoard.Move();
}

void TForm1::ToolButton1Click()
{
    if (PictureLoading())
        return;
    FBoard.ToolButton1Click();
    // The arrow keys work only while Panel5 has the focus, so a new game can be played from the
    // keyboard at once.
    ui->Panel5->setFocus(Qt::OtherFocusReason);
}

void TForm1::ToolButton3Click()
{
    if (!PictureLoading())
        FBoard.ToolButton3Click();
}

void TForm1::ToolButton5Click()
{
    if (!PictureLoading() && OpenPictureDialog1->Execute(this))
        LoadPictureFile(OpenPictureDialog1->FileName());
}

void TForm1::LoadPictureFile(const QString& fileName)
{
    // The board at the resolution of the window's screen: whole device pixels per cell, so that
    // the tiles meet without seams also at fractional device pixel ratios.
    const int cell = qCeil(CellSize * devicePixelRatioF() - 0.001);
    // At ratio 1.25 a cell is 87.5 pixels, rounded up to 88, and the board 352. The 0.001 keeps a
    // product lying a hair above a whole number from gaining a pixel: 1.5 gives 105, not 106.
    PictureLoad->Start(fileName, BoardSide * cell, WorkBitmap->Image());
}

bool TForm1::PictureLoading() const
{
    return PictureLoad->Running();
}

void TForm1::ShowLoadedPicture()
{
    try {
        // Square rethrows here what stopped the worker. That happens before Assign, so a failed
        // load leaves the earlier picture, preview and tiles as they were.
        WorkBitmap->Assign(PictureLoad->Square());
    } catch (const std::exception& error) {
        TApplication::ShowException(error);
        return;
    }
    TBitmap& preview = ui->Image1->Picture();
    ui->Image1->Clear();
    preview.Assign(WorkBitmap.get());
    // The cell size is taken from the picture, not from the screen, whose ratio may have changed
    // during the load: 352 / 4 = 88.
    const int cell = WorkBitmap->Width() / BoardSide;
    FBoard.ChangePicture([this, cell] { CutLoadedPicture(cell); });
}

void TForm1::CutLoadedPicture(int cell)
{
    TBitmap tile;
    tile.SetPixelFormat24();
    tile.SetWidth(cell);
    tile.SetHeight(cell);
    // With this ratio a tile of 88 pixels still measures 70 in the window's units.
    tile.SetDevicePixelRatio(static_cast<qreal>(cell) / CellSize);
    for (int column = 0; column < BoardSide; ++column)
        for (int row = 0; row < BoardSide; ++row) {
            // Column 2, row 1 with 88-pixel cells is cut at (176, 88) and goes to tile 7. Unlike
            // in the built-in lists, source and tile number use the same row and column.
            tile.Canvas().CopyRect(QRect(0, 0, cell, cell), WorkBitmap->Canvas(),
                                   QRect(cell * column, cell * row, cell, cell));
            TileControl(BoardSide * row + column + 1).setBitmap(&tile);
        }
}

void TForm1::ToolButton7Click()
{
    if (AboutBox)
        AboutBox->ExecOnScreenOf(*this);
}

void TForm1::ToolButton9Click()
{
    close();
}

void TForm1::Timer2Timer()
{
    FBoard.Timer2Timer();
}

} // namespace tavolux
