#pragma once

#include "platform/Panel.h"

#include <QRect>
#include <memory>

namespace tavolux {

class TBitmap;
class TBitmapHolder;
class TCanvas;
class TLinkChange;

// Lays bitmap over rect of dc on a grid from rect's top-left corner, every block clipped to
// rect; a bitmap of device pixel ratio r takes 1/r of its size in pixels of the widget. The
// bitmap must not be empty.
void TileBitmap(TCanvas& dc, const QRect& rect, const TBitmap& bitmap);

// A panel that paints a picture over its whole client area: its own bitmap, else the bitmap of a
// linked holder, else a fill in Color; then the bevels and the caption. The board's tiles.
class TPaneles : public TPanel
{
    Q_OBJECT

public:
    explicit TPaneles(QWidget* parent = nullptr);
    ~TPaneles() override;

    // The tile's own bitmap, never null. Drawing on it does not repaint the tile.
    TBitmap* Bitmap() const { return FBitmap.get(); }
    // Copies value (nullptr empties the own bitmap); the caller keeps its bitmap. With a holder
    // set, a bitmap value stops the tile hearing the holder's changes and nullptr resumes it.
    void setBitmap(const TBitmap* value);

    TBitmapHolder* BitmapHolder() const { return FBitmapHolder; }
    void setBitmapHolder(TBitmapHolder* value);

    void Notification(TComponent* component, TOperation operation) override;

protected:
    void PaintBackground(TCanvas& dc) override;
    void Paint() override;

private:
    bool HasPicture() const;
    void DrawBitmap(TCanvas& dc);
    void DrawBevels();
    void LinkChanged(QObject* sender);

    std::unique_ptr<TBitmap> FBitmap;
    TBitmapHolder* FBitmapHolder = nullptr;
    std::unique_ptr<TLinkChange> FLink;
};

} // namespace tavolux
