#pragma once

#include "board/BoardGeometry.h"
#include "components/Paneles.h"
#include "platform/Panel.h"
#include "ui/AboutUnit.h"
#include "ui/Unit1.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>

// The shown main window, with helpers to set up a game on a known arrangement and to watch its
// status bar.
class PlayingFormTest : public testing::Test
{
protected:
    using Arrangement = std::array<int, tavolux::CellCount>;

    void SetUp() override
    {
        Form.SetAboutBox(&About);
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    }

    template <typename T = QWidget> T& Child(const char* name)
    {
        auto* child = Form.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    QString Steps() { return Child<tavolux::TPanel>("Panel7").Caption(); }
    tavolux::TPaneles& Tile(int t) { return Form.TileControl(t); }
    Arrangement Cells()
    {
        Arrangement cells{};
        for (int cell = 1; cell <= tavolux::CellCount; ++cell)
            cells[static_cast<std::size_t>(cell - 1)] = Form.Board().State().BoardCells[cell];
        return cells;
    }

    // New Game, then the board rearranged to cells (tile numbers by cell, 16 the gap).
    void StartGameWith(const Arrangement& cells)
    {
        Form.ToolButton1Click();
        for (int cell = 1; cell <= tavolux::CellCount; ++cell)
            Form.Board().State().BoardCells[cell] = cells[static_cast<std::size_t>(cell - 1)];
        Form.Board().PlaceTiles();
    }
    // The solved arrangement with the gap swapped into gapCell.
    static Arrangement GapIn(int gapCell)
    {
        Arrangement cells{};
        for (int cell = 1; cell <= tavolux::CellCount; ++cell)
            cells[static_cast<std::size_t>(cell - 1)] = cell;
        std::swap(cells[static_cast<std::size_t>(gapCell - 1)], cells.back());
        return cells;
    }
    // Waits until the load that the window runs has ended: its picture on the board, or its
    // error shown and closed.
    bool LoadEnded()
    {
        return QTest::qWaitFor([&] { return !Form.PictureLoading(); }, 30'000);
    }
    // Waits until no slide is under way.
    bool SlideFinished()
    {
        return QTest::qWaitFor(
            [&] {
                const auto& game = Form.Board().State();
                return game.SlideOffsetX == 0 && game.SlideOffsetY == 0;
            },
            2000);
    }

    tavolux::TForm1 Form;
    tavolux::TAboutBox About;
};
