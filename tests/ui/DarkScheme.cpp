/*
 * Fills a palette with fixed dark grounds and light texts. No colour group is named in the calls,
 * so active, inactive and disabled widgets get the same colours.
 */
#include "tests/ui/DarkScheme.h"

QPalette DarkScheme()
{
    QPalette dark;
    const QColor ground(53, 53, 53);
    const QColor field(35, 35, 35);
    for (const auto role : {QPalette::Window, QPalette::Button})
        dark.setColor(role, ground);
    for (const auto role : {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
        dark.setColor(role, field);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::ToolTipText, QPalette::HighlightedText})
        dark.setColor(role, QColor(240, 240, 240));
    // Its selection colours are its own pair, readable together.
    dark.setColor(QPalette::Highlight, QColor(30, 90, 160));
    // Bevel shades keep their order around the ground's 53: 90 and 70 are lighter, 40, 25 and
    // black darker.
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}
