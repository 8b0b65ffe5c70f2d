/*
 * Builds the plain and repetition styles, drawing a word's text colour from its key by a fixed
 * integer sequence, so equal keys give equal colours.
 */
#include "core/mark_style.h"

#include <cstdlib>

#include "core/word_info.h"

namespace {

// A raw channel (0 to 199) as the absolute value of a signed byte.
std::uint8_t channelByte(std::uint32_t raw) {
    // Raw 100 stays 100; 199 is -57 as a signed byte and gives 57.
    return static_cast<std::uint8_t>(std::abs(static_cast<int>(static_cast<std::int8_t>(raw))));
}

// Changes only 128, into -128, as channelByte gives nothing larger.
int signedChannel(std::uint8_t c) { return static_cast<std::int8_t>(c); }

}  // namespace

Colour textColourFromKey(std::int32_t colourKey) {
    std::uint32_t x = static_cast<std::uint32_t>(colourKey);
    for (int pass = 0; pass < kColourPassLimit; ++pass) {
        x = ((x + 500000u) * 13454323u) % 10000000u;
        const Colour c(channelByte(x / 40000 % 200), channelByte(x / 200 % 200),
                       channelByte(x % 200));
        const int r = signedChannel(c.r), g = signedChannel(c.g), b = signedChannel(c.b);
        // The three differences add up to twice the gap between largest and smallest channel, so
        // 160 demands a gap of 80 and rejects greyish colours.
        if (std::abs(r - g) + std::abs(r - b) + std::abs(g - b) >= 160) return c;
    }
    return colours::kLoopingKeyText;
}

TextStyle defaultStyle() {
    TextStyle style;
    style.text = colours::kDefaultText;
    style.background = colours::kWhite;
    style.pointSize = 8;
    return style;
}

TextStyle repetitionStyle(int kind, const WordInfo& entry) {
    TextStyle style;
    style.text = textColourFromKey(entry.colourKey);
    style.pointSize = 10;
    style.bold = true;
    if (kind == 1) {
        style.background = colours::kMedium;
        style.italic = true;
    } else {
        style.background = colours::kShort;
        style.underline = true;
    }
    return style;
}
