/*
 * Shares one bitmap among many listeners. A change reported by the bitmap, or a new one copied in,
 * reaches the links through NotifyLinks in the order they were registered. AddLink and RemoveLink
 * write the list and the link's Holder together, so the two agree whichever side is destroyed
 * first.
 */
#include "components/BitmapHolder.h"

#include "components/TileGrid.h"
#include "platform/Canvas.h"

namespace tavolux {

TBitmapHolder::TBitmapHolder(QObject* owner)
    : TComponent(owner), FBitmap(std::make_unique<TBitmap>())
{
    connect(FBitmap.get(), &TBitmap::OnChange, this, &TBitmapHolder::BitmapChanged);
}

TBitmapHolder::~TBitmapHolder()
{
    while (!FLinks.isEmpty())
        RemoveLink(FLinks.last());
    FBitmap.reset();
}

void TBitmapHolder::setBitmap(const TBitmap* value)
{
    FBitmap->Assign(value);
    NotifyLinks();
}

bool TBitmapHolder::IsEmpty() const
{
    return !FBitmap || FBitmap->Empty();
}

void TBitmapHolder::AddLink(TLinkChange* link)
{
    // A link added again to this holder moves to the end instead of being listed twice.
    if (link->Holder)
        link->Holder->RemoveLink(link);
    link->Holder = this;
    FLinks.append(link);
}

void TBitmapHolder::RemoveLink(TLinkChange* link)
{
    const qsizetype index = FLinks.indexOf(link);
    if (index < 0)
        return;
    link->Holder = nullptr;
    FLinks.removeAt(index);
}

void TBitmapHolder::DrawTiled(const QRect& rect, TCanvas& dc) const
{
    ForEachTileBlock(rect, {FBitmap->Width(), FBitmap->Height()},
                     [&](int x, int y, int width, int height) {
                         dc.BitBlt(x, y, width, height, FBitmap->Canvas(), 0, 0);
                     });
}

void TBitmapHolder::NotifyLinks()
{
    // Read once, so a link added by a handler waits for the next change.
    const qsizetype count = FLinks.size();
    for (qsizetype i = 0; i < count; ++i)
        FLinks[i]->Change();
}

void TBitmapHolder::BitmapChanged(QObject*)
{
    NotifyLinks();
}

} // namespace tavolux
