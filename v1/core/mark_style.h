// The styles the main text is painted with, and the colours they use.
#pragma once

#include <cstdint>

struct WordInfo;

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr Colour() = default;
    constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Colour& o) const { return !(*this == o); }
};

// The window's colours, in one place.
namespace colours {
constexpr Colour kDefaultText{100, 100, 100};
constexpr Colour kWhite{255, 255, 255};
// Backgrounds of the medium and short repetition marks and of a clicked word.
constexpr Colour kMedium{180, 200, 255};
constexpr Colour kShort{255, 255, 180};
constexpr Colour kHighlight{255, 140, 140};
// Text colour of the few colour keys whose generator never reaches a wide spread.
constexpr Colour kLoopingKeyText{0, 60, 160};
}  // namespace colours

// Text colour, background and font of a run of characters.
struct TextStyle {
    Colour text;
    Colour background;
    int pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextStyle& o) const {
        return text == o.text && background == o.background && pointSize == o.pointSize &&
               bold == o.bold && italic == o.italic && underline == o.underline;
    }
    bool operator!=(const TextStyle& o) const { return !(*this == o); }
};

// The generator stops after this many passes.
constexpr int kColourPassLimit = 64;

// The text colour drawn from a word's colour key.
Colour textColourFromKey(std::int32_t colourKey);

// Unmarked text: grey on white, 8 points.
TextStyle defaultStyle();
// kind 1: medium repetition (italic bold, 10 points); any other kind: short
// repetition (bold underlined, 10 points). The text colour comes from the entry's key.
TextStyle repetitionStyle(int kind, const WordInfo& entry);
