#pragma once

#include <QString>

namespace tavolux {

// The About box's credit line: the libraries that this platform's build reads and draws pictures
// with, in the player's language. Each platform's build has its own file.
QString AboutCredit();

} // namespace tavolux
