/*
 * Checks that a colour store answers only for the text it was last filled with, and that writes
 * stay inside that text. One test takes a single store through unfilled, filled, refilled and
 * cleared; the other gives each case a fresh store, writes one range and reads every position
 * back.
 */
#include "core/colour_store.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr Colour kA{255, 255, 140}, kB{180, 255, 180};

TEST(ColourStore, HoldsATextOnlyOnceFilledAndUntilCleared) {
    ColourStore store;
    EXPECT_FALSE(store.filled());
    // The empty text is a text like another: it is held after a fill with it, not before.
    EXPECT_FALSE(store.holds(""));
    store.fill("", kA);
    EXPECT_TRUE(store.holds(""));
    store.fill("un mot", kA);
    EXPECT_TRUE(store.holds("un mot"));
    EXPECT_FALSE(store.holds("un mou"));
    EXPECT_TRUE(store.background(5) == kA);
    store.clear();
    EXPECT_FALSE(store.filled());
    EXPECT_FALSE(store.holds("un mot"));
    EXPECT_TRUE(store.background(0) == kNoColour);
}

TEST(ColourStore, WritesAreClampedToTheText) {
    const struct {
        long start, end;
        std::string expected;  // a or b per character
    } cases[] = {
        {0, 6, "bbbbbb"}, {2, 4, "aabbaa"}, {-5, 2, "bbaaaa"}, {4, 99, "aaaabb"},
        {3, 3, "aaaaaa"}, {5, 2, "aaaaaa"}, {6, 9, "aaaaaa"},  {-9, -1, "aaaaaa"},
    };
    // Ends are exclusive: {2, 4} recolours positions 2 and 3, and an empty or reversed range
    // changes nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        ColourStore store;
        store.fill("abcdef", kA);
        store.setBackground(c.start, c.end, kB);
        std::string seen;
        for (long pos = 0; pos < 6; ++pos) seen += store.background(pos) == kB ? 'b' : 'a';
        EXPECT_EQ(seen, c.expected);
        EXPECT_TRUE(store.background(-1) == kNoColour);
        EXPECT_TRUE(store.background(6) == kNoColour);
    }
}

}  // namespace
