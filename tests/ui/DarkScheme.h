#pragma once

#include <QPalette>

// What a dark desktop theme hands the program: light text on dark grounds in every role.
QPalette DarkScheme();
