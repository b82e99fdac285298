#pragma once

#include "components/LinkChange.h"
#include "platform/Bitmap.h"
#include "platform/Component.h"

#include <QList>
#include <QRect>
#include <memory>

namespace tavolux {

class TCanvas;

// Holds one bitmap that several picture controls share, and tells each registered link whenever
// that bitmap changes. A link stands at most once in the list of at most one holder.
class TBitmapHolder : public TComponent
{
    Q_OBJECT

public:
    explicit TBitmapHolder(QObject* owner = nullptr);
    // Unregisters every link, last to first, without calling them; the removal notice follows.
    ~TBitmapHolder() override;

    // The holder's own bitmap, never null.
    TBitmap* Bitmap() const { return FBitmap.get(); }
    // Copies value (nullptr empties the bitmap); every link hears of it twice.
    void setBitmap(const TBitmap* value);

    bool IsEmpty() const;
    // Takes the link from the holder it was registered with, if any, then appends it.
    void AddLink(TLinkChange* link);
    // A link that is not listed is left alone.
    void RemoveLink(TLinkChange* link);
    // Copies the bitmap over rect of dc on a grid from rect's top-left corner, without clipping;
    // the blocks beyond rect's right and bottom edges come out with no width or height. The
    // bitmap must not be empty.
    void DrawTiled(const QRect& rect, TCanvas& dc) const;

    const QList<TLinkChange*>& Links() const { return FLinks; }

private:
    void NotifyLinks();
    void BitmapChanged(QObject* sender);

    std::unique_ptr<TBitmap> FBitmap;
    QList<TLinkChange*> FLinks;
};

} // namespace tavolux
