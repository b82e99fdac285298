/*
 * Notes the arguments of each BitBlt and DrawText call and then hands the call on unchanged to
 * TCanvas, so the image is drawn as usual while a test reads the lists afterwards.
 */
#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <ostream>
#include <vector>

// A canvas on an image that also keeps every block copy and text output asked of it.
class RecordingCanvas : public tavolux::TCanvas
{
public:
    struct Block
    {
        int X;
        int Y;
        int Width;
        int Height;
        bool operator==(const Block&) const = default;
    };

    struct Text
    {
        QString Caption;
        QRect Rect;
        unsigned Flags;
    };

    explicit RecordingCanvas(QImage& image) : TCanvas(image, {}) {}

    void BitBlt(int x, int y, int width, int height, const TCanvas& source, int sourceX,
                int sourceY) override
    {
        Blocks.push_back({x, y, width, height});
        // Kept beside Blocks, one entry for each, so ClipsAtCopy[i] is the clip in force when
        // Blocks[i] was copied; both must be pushed together, since the clip may change between
        // copies.
        ClipsAtCopy.push_back(ClipBox());
        TCanvas::BitBlt(x, y, width, height, source, sourceX, sourceY);
    }

    void DrawText(const QString& text, const QRect& rect, unsigned flags) override
    {
        Texts.push_back({text, rect, flags});
        TCanvas::DrawText(text, rect, flags);
    }

    std::vector<Block> Blocks;
    std::vector<QRect> ClipsAtCopy;
    std::vector<Text> Texts;
};

inline void PrintTo(const RecordingCanvas::Block& block, std::ostream* out)
{
    *out << "(" << block.X << ", " << block.Y << ", " << block.Width << " x " << block.Height
         << ")";
}
