#include "BitmapHolder.h"

#include "Canvas.h"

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
    const int width = FBitmap->Width();
    const int height = FBitmap->Height();
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    const int lastRow = bottom / height + 1;
    const int lastCol = right / width + 1;
    for (int row = 0; row <= lastRow; ++row) {
        for (int col = 0; col <= lastCol; ++col) {
            const int x = rect.x() + col * width;
            const int y = rect.y() + row * height;
            const int blockWidth = x + width > right ? right - x : width;
            const int blockHeight = y + height > bottom ? bottom - y : height;
            dc.BitBlt(x, y, blockWidth, blockHeight, FBitmap->Canvas(), 0, 0);
        }
    }
}

void TBitmapHolder::NotifyLinks()
{
    const qsizetype count = FLinks.size();
    for (qsizetype i = 0; i < count; ++i)
        FLinks[i]->Change();
}

void TBitmapHolder::BitmapChanged(QObject*)
{
    NotifyLinks();
}

} // namespace tavolux
