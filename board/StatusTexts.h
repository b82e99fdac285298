#pragma once

#include <string>
#include <string_view>

namespace tavolux {

// The texts that the board shows, in the program's own English. The window shows them in the
// player's language; these are their catalogue's source forms.
inline constexpr std::string_view StepsPrefix = "Steps = ";
inline constexpr std::string_view ClockPrefix = "Time: ";
inline constexpr std::string_view ClockSuffix = " sec";
inline constexpr std::string_view WinMessage = "   Congratulations! You won!   ";

inline std::string StepsText(int steps)
{
    return std::string(StepsPrefix) + std::to_string(steps);
}

inline std::string ClockText(int seconds)
{
    return std::string(ClockPrefix) + std::to_string(seconds) + std::string(ClockSuffix);
}

} // namespace tavolux
