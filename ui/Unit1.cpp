#include "ui/Unit1.h"

#include "components/Paneles.h"
#include "imaging/LoadGeometry.h"
#include "imaging/PictureError.h"
#include "imaging/PictureLoader.h"
#include "platform/Bitmap.h"
#include "ui/AboutUnit.h"
#include "ui/Application.h"
#include "ui/BuiltInPictures.h"
#include "ui/BusyCursor.h"
#include "ui/FrameCentring.h"
#include "ui/ListBox.h"
#include "ui/OpenPictureDialog.h"
#include "ui/ResizeBitmap.h"
#include "ui/ToolButton.h"
#include "ui_Unit1.h"

#include <QMessageBox>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

namespace tavolux {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), Timer1(new QTimer(this)),
      Timer2(new QTimer(this)), OpenPictureDialog1(new TOpenPictureDialog(this)),
      ImageList1({CellSize, CellSize}), ImageList2({PreviewSide, PreviewSide}),
      FBoard(*this, Random)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    Tiles = {ui->Paneles1,  ui->Paneles2,  ui->Paneles3,  ui->Paneles4,
             ui->Paneles5,  ui->Paneles6,  ui->Paneles7,  ui->Paneles8,
             ui->Paneles9,  ui->Paneles10, ui->Paneles11, ui->Paneles12,
             ui->Paneles13, ui->Paneles14, ui->Paneles15, ui->Paneles16};
    for (int tile = 1; tile < GapTile; ++tile)
        connect(&TileControl(tile), &TPaneles::OnClick, this,
                [this, tile] { Paneles1Click(tile); });

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(SlideTimerPeriod);
    Timer2->setInterval(ClockTimerPeriod);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Move);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);

    connect(ui->ToolButton1, &TToolButton::clicked, this, &TForm1::ToolButton1Click);
    connect(ui->ToolButton3, &TToolButton::clicked, this, &TForm1::ToolButton3Click);
    connect(ui->ToolButton5, &TToolButton::clicked, this, &TForm1::ToolButton5Click);
    connect(ui->ToolButton7, &TToolButton::clicked, this, &TForm1::ToolButton7Click);
    connect(ui->ToolButton9, &TToolButton::clicked, this, &TForm1::ToolButton9Click);
    connect(ui->ListBox1, &TListBox::OnClick, this, &TForm1::ListBox1Click);
    ui->ListBox1->SetOnDrawItem(
        [this](TListBox& control, int index, const QRect& rect, QStyle::State state,
               QPainter& canvas) { ListBox1DrawItem(control, index, rect, state, canvas); });

    LoadBuiltInPictures(ImageList1, ImageList2);
    new FrameCentring(*this);
}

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

void TForm1::ShowStepsText(const std::string& text)
{
    ui->Panel7->setCaption(QString::fromStdString(text));
}

void TForm1::ShowClockText(const std::string& text)
{
    ui->Panel8->setCaption(QString::fromStdString(text));
}

void TForm1::SwitchSlideTimer(bool on)
{
    if (!on)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void TForm1::SwitchClockTimer(bool on)
{
    if (!on)
        Timer2->stop();
    else if (!Timer2->isActive())
        Timer2->start();
}

void TForm1::ShowMessage(const std::string& text)
{
    // Without a parent the box is centred on the screen rather than on the window.
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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
    FillPictureList();
    ui->ListBox1->SetItemIndex(0);
    FBoard.ShowFirstPicture([this] { ShowBuiltInPicture(); });
}

void TForm1::FillPictureList()
{
    for (int p = 0; p < BuiltInPictureCount; ++p) {
        auto thumbnail = std::make_unique<TBitmap>();
        thumbnail->SetPixelFormat24();
        ImageList2.GetBitmap(p, *thumbnail);
        ui->ListBox1->addItem(BuiltInPictureNames.at(static_cast<std::size_t>(p)));
        Thumbnails.push_back(std::move(thumbnail));
    }
}

void TForm1::ShowBuiltInPicture()
{
    const int p = ui->ListBox1->ItemIndex();
    ui->Image1->Clear();
    ImageList2.GetBitmap(p, ui->Image1->Picture());
    TBitmap tile;
    tile.SetPixelFormat24();
    for (int k = 0; k < CellCount; ++k) {
        ImageList1.GetBitmap(CellCount * p + k, tile);
        TileControl(BoardSide * (k % BoardSide) + k / BoardSide + 1).setBitmap(&tile);
    }
}

void TForm1::ListBox1Click()
{
    if (ui->ListBox1->ItemIndex() < 0)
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
    canvas.fillRect(rect, canvas.brush());
    if (index >= 0 && index < static_cast<int>(Thumbnails.size())) {
        const TBitmap& thumbnail = *Thumbnails[static_cast<std::size_t>(index)];
        // A plain stretch: the thumbnail's pixels are repeated or dropped, never blended.
        canvas.drawImage(QRect(rect.left() + ThumbnailMargin, rect.top() + ThumbnailMargin,
                               ThumbnailWidth, rect.height() - 2 * ThumbnailMargin),
                         thumbnail.Image());
    }
    const int baseline = rect.top() + TextTop + canvas.fontMetrics().ascent();
    canvas.drawText(rect.left() + TextLeft, baseline, control.item(index)->text());
}

void TForm1::Paneles1Click(int tile)
{
    FBoard.Paneles1Click(tile);
}

void TForm1::Move()
{
    FBoard.Move();
}

void TForm1::ToolButton1Click()
{
    FBoard.ToolButton1Click();
}

void TForm1::ToolButton3Click()
{
    FBoard.ToolButton3Click();
}

void TForm1::ToolButton5Click()
{
    try {
        if (OpenPictureDialog1->Execute(this))
            LoadPictureFile(OpenPictureDialog1->FileName());
    } catch (const std::exception& error) {
        TApplication::ShowException(error);
    }
}

void TForm1::LoadPictureFile(const QString& fileName)
{
    const BusyCursor busy;
    bool stretched = false;
    {
        // JPEG and PNG files are stretched while they are read, so the scaling below finds them
        // done; the other formats come whole.
        const DecodedPicture picture = DecodePicture(fileName, {&ScaledPictureSize});
        stretched = picture.stretched;
        WorkBitmap->SetSizeAndDraw(picture.size, picture.image);
        if (!WorkBitmap->Empty() && WorkBitmap->Image().isNull())
            throw PictureError("There is not enough memory for this picture.");
    }

    // A picture too large to scale goes on at its own size.
    if (!stretched)
        if (const std::optional<QSize> scaled =
                ScaledPictureSize(WorkBitmap->Width(), WorkBitmap->Height()))
            ResizeBitmap(*WorkBitmap, scaled->width(), scaled->height());
    TBitmap& preview = ui->Image1->Picture();
    ui->Image1->Clear();
    preview.Assign(WorkBitmap.get());

    const QRect square = SquareCropRect({WorkBitmap->Width(), WorkBitmap->Height()});
    WorkBitmap->SetSize(BoardPictureSide, BoardPictureSide);
    WorkBitmap->Canvas().CopyRect(QRect(0, 0, BoardPictureSide, BoardPictureSide), preview.Canvas(),
                                  square);
    ui->Image1->Clear();
    preview.Assign(WorkBitmap.get());

    FBoard.ChangePicture([this] { CutLoadedPicture(); });
}

void TForm1::CutLoadedPicture()
{
    TBitmap tile;
    tile.SetPixelFormat24();
    tile.SetWidth(CellSize);
    tile.SetHeight(CellSize);
    for (int column = 0; column < BoardSide; ++column)
        for (int row = 0; row < BoardSide; ++row) {
            tile.Canvas().CopyRect(QRect(0, 0, CellSize, CellSize), WorkBitmap->Canvas(),
                                   QRect(CellSize * column, CellSize * row, CellSize, CellSize));
            TileControl(BoardSide * row + column + 1).setBitmap(&tile);
        }
}

void TForm1::ToolButton7Click()
{
    if (AboutBox)
        AboutBox->exec();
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
