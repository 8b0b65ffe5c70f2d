/*
 * Checks that single-byte text and wxString convert into each other one character per byte, so a
 * position means the same place in both. The byte-to-text direction loses nothing; the other
 * replaces characters that have no byte. Colours are converted both ways too, with an invalid
 * wxColour standing for no colour.
 */
#include "gui/wx_convert.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/codec.h"

namespace {

TEST(WxConvert, EveryByteIsOneCharacterAndComesBack) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    const wxString wide = toWx(bytes);
    ASSERT_EQ(wide.length(), 256u);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(wide[b].GetValue(), decodeByte(static_cast<unsigned char>(b))) << "byte " << b;
    EXPECT_EQ(toBytes(wide), bytes);
}

TEST(WxConvert, CharactersOutsideTheCodePageKeepPositions) {
    wxString built;
    built << "a" << wxUniChar(0x4E2D) << "b" << wxUniChar(0x1F600) << "c" << wxUniChar(0xE9);
    const std::string u(1, static_cast<char>(kUnmappableByte));
    // Six characters are expected, so U+1F600 must count as one here, not as a surrogate pair.
    ASSERT_EQ(built.length(), 6u);
    EXPECT_EQ(toBytes(built), "a" + u + "b" + u + "c\xE9");
}

TEST(WxConvert, EmptyNulAndLargeTextsRoundTrip) {
    EXPECT_EQ(toBytes(wxString()), "");
    EXPECT_TRUE(toWx(std::string()).empty());
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(1 << 20, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(rng));
    // The explicit length keeps the NUL, at which a plain C string would end.
    bytes.insert(0, std::string("a\0b", 3));
    const wxString wide = toWx(bytes);
    EXPECT_EQ(wide.length(), bytes.size());
    // Comparing inside EXPECT_TRUE avoids printing a megabyte of bytes on failure.
    EXPECT_TRUE(toBytes(wide) == bytes);
}

TEST(WxConvert, ColoursKeepTheirFourChannels) {
    for (const Colour c : {Colour(255, 255, 255), Colour(1, 2, 3, 4), Colour(246, 253, 255)}) {
        const wxColour wx = toWxColour(c);
        EXPECT_TRUE(fromWxColour(wx) == c);
    }
    EXPECT_TRUE(fromWxColour(wxColour()) == kNoColour);
}

}  // namespace
