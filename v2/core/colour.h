// Colours of the program: plain RGBA values (gui/wx_convert.h converts them).
#pragma once

#include <cstdint>

// An opaque RGBA colour; equal only when all four channels are equal.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Colour() = default;
    constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                     std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Colour& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Colour& o) const { return !(*this == o); }
};

// The background of a character that was never given one.
constexpr Colour kNoColour{};
