/*
 * Paints a tile by repeating a picture over its client area. New pictures, a new holder and
 * changes heard through the link all end in update(), so the drawing itself stays in the paint
 * methods, which choose the source afresh each time. The holder is not owned: the tile only keeps
 * a pointer and a link registered with it, and both ties must be undone when either side goes.
 */
#include "components/Paneles.h"

#include "components/BitmapHolder.h"
#include "components/LinkChange.h"
#include "components/TileGrid.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace tavolux {

void TileBitmap(TCanvas& dc, const QRect& rect, const TBitmap& bitmap)
{
    // A bitmap of device pixel ratio r covers 1/r of its size in pixels of the widget.
    const qreal ratio = bitmap.DevicePixelRatio();
    // A width of 105 at ratio 2 gives 52.5, rounded to 53. The floor of 1 keeps a tiny bitmap from
    // rounding to 0, by which the grid would divide.
    const QSize size(std::max(1, qRound(bitmap.Width() / ratio)),
                     std::max(1, qRound(bitmap.Height() / ratio)));
    // Over a rect at x 0 and 100 wide, tiles 40 wide come out with widths 40, 40, 20 and -20.
    ForEachTileBlock(rect, size, [&](int x, int y, int width, int height) {
        const TCanvas::TClipState saved = dc.SaveClip();
        dc.IntersectClipRect(rect);
        dc.BitBlt(x, y, width, height, bitmap.Canvas(), 0, 0);
        dc.RestoreClip(saved);
    });
}

TPaneles::TPaneles(QWidget* parent)
    : TPanel(parent), FBitmap(std::make_unique<TBitmap>()), FLink(std::make_unique<TLinkChange>())
{
    FLink->OnChange = [this](QObject* sender) { LinkChanged(sender); };
}

TPaneles::~TPaneles()
{
    FBitmap.reset();
    if (FBitmapHolder)
        FBitmapHolder->RemoveLink(FLink.get());
    FLink.reset();
}

void TPaneles::setBitmap(const TBitmap* value)
{
    FBitmap->Assign(value);
    // AddLink first takes the link out, so nullptr given twice still leaves it listed once.
    if (FBitmapHolder) {
        if (value)
            FBitmapHolder->RemoveLink(FLink.get());
        else
            FBitmapHolder->AddLink(FLink.get());
    }
    update();
}

void TPaneles::setBitmapHolder(TBitmapHolder* value)
{
    if (FBitmapHolder)
        FBitmapHolder->RemoveLink(FLink.get());
    FBitmapHolder = value;
    if (value) {
        // Registered even while the tile has its own bitmap: it then repaints on the holder's
        // changes but still shows its own picture.
        value->AddLink(FLink.get());
        // Lets the holder's removal reach Notification, which clears the pointer before it can
        // dangle.
        value->FreeNotification(*this);
    }
    update();
}

void TPaneles::Notification(TComponent* component, TOperation operation)
{
    TPanel::Notification(component, operation);
    // The holder has unregistered the link itself before its notice went out.
    if (FBitmapHolder && operation == TOperation::opRemove && component == FBitmapHolder)
        FBitmapHolder = nullptr;
}

bool TPaneles::HasPicture() const
{
    return !FBitmap->Empty() || (FBitmapHolder && !FBitmapHolder->IsEmpty());
}

void TPaneles::PaintBackground(TCanvas& dc)
{
    TPanel::PaintBackground(dc);
    if (!HasPicture()) {
        dc.SetBrushColor(Color());
        dc.FillRect(ClientRect());
        DrawBevels();
    } else {
        DrawBitmap(dc);
    }
}

void TPaneles::Paint()
{
    TCanvas& canvas = Canvas();
    const QRect rect = ClientRect();
    canvas.SetBrushColor(Color());
    if (!HasPicture())
        canvas.FillRect(rect);
    else
        DrawBitmap(canvas);
    DrawBevels();
    DrawCaption(rect, AlignmentFlags() | DT_EXPANDTABS | DT_VCENTER);
}

void TPaneles::DrawBitmap(TCanvas& dc)
{
    const QRect rect = ClientRect();
    if (!FBitmap->Empty())
        TileBitmap(dc, rect, *FBitmap);
    else if (FBitmapHolder && !FBitmapHolder->IsEmpty())
        FBitmapHolder->DrawTiled(rect, dc);
    DrawBevels();
}

void TPaneles::DrawBevels()
{
    // A rectangle of its own: the frames shrink it.
    QRect rect = ClientRect();
    DrawFrames(rect);
}

void TPaneles::LinkChanged(QObject*)
{
    update();
}

} // namespace tavolux
