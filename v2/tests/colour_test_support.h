// What the tests need of colours: the mark colours written out once, as the
// tests expect them, and a readable print of a colour in failure messages.
#pragma once

#include <ostream>

#include "core/colour.h"

constexpr Colour kCloseBase{255, 255, 140}, kDistantBase{180, 255, 180}, kWordBase{180, 230, 255},
    kPhraseBase{220, 200, 255};
constexpr Colour kCloseHigh{255, 140, 138}, kDistantHigh{255, 140, 139}, kPlainHigh{255, 140, 140},
    kWordHigh{255, 140, 141}, kPhraseHigh{255, 140, 142};
constexpr Colour kCloseGrey{235, 235, 233}, kDistantGrey{235, 235, 234}, kWordGrey{235, 235, 235},
    kPhraseGrey{235, 235, 236};

inline void PrintTo(const Colour& c, std::ostream* os) {
    *os << "(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << "," << int{c.a} << ")";
}
