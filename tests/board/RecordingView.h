/*
 * Lets board tests run without a window. The public fields keep the latest value the board has
 * shown, while Log keeps the order of the calls, the win message included. PositionOfTile hands
 * back the stored place, which a test may also overwrite.
 */
#pragma once

#include "board/BoardView.h"

#include <array>
#include <string>
#include <vector>

namespace tavolux::test {

// Stands in for the window: remembers where every tile is and logs each call in order.
class RecordingView final : public BoardView
{
public:
    RecordingView()
    {
        // Tiles start at home, 70 pixels to a cell: tile 16 at (210, 210).
        for (int tile = 1; tile <= 16; ++tile)
            Positions[tile - 1] = {70 * ((tile - 1) % 4), 70 * ((tile - 1) / 4)};
    }

    void PlaceTile(int tile, int left, int top) override
    {
        // A tile outside 1 to 16 makes at() throw instead of writing past the array.
        Positions.at(tile - 1) = {left, top};
        // Tests search for this wording, as in "place 10 70,133", so the two must change together.
        Log.push_back("place " + std::to_string(tile) + " " + std::to_string(left) + "," +
                      std::to_string(top));
    }
    TilePosition PositionOfTile(int tile) const override { return Positions.at(tile - 1); }
    void ShowGapTile(bool visible) override
    {
        GapVisible = visible;
        Log.push_back(visible ? "gap shown" : "gap hidden");
    }
    void ShowSteps(int steps) override
    {
        Steps = steps;
        Log.push_back("steps " + std::to_string(steps));
    }
    void ShowClock(int seconds) override
    {
        Seconds = seconds;
        Log.push_back("clock " + std::to_string(seconds));
    }
    void SwitchSlideTimer(bool on) override
    {
        SlideTimerOn = on;
        Log.push_back(on ? "slide timer on" : "slide timer off");
    }
    void SwitchClockTimer(bool on) override
    {
        ClockTimerOn = on;
        Log.push_back(on ? "clock timer on" : "clock timer off");
    }
    void ShowWinMessage() override { Log.push_back("win message"); }

    std::array<TilePosition, 16> Positions{};
    bool GapVisible = true;
    // What the status bar shows; -1 until the board first shows it.
    int Steps = -1;
    int Seconds = -1;
    bool SlideTimerOn = false;
    bool ClockTimerOn = false;
    std::vector<std::string> Log;
};

} // namespace tavolux::test
