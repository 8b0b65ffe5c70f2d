#include "core/codec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/string_utils.h"

namespace {

std::string allBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

TEST(Codec, EveryByteDecodesToOneCharacterAndEncodesBack) {
    const std::string bytes = allBytes();
    const wxString wide = toWx(bytes);
    ASSERT_EQ(wide.length(), 256u);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(wide[b], decodeByte(static_cast<unsigned char>(b))) << "byte " << b;
        EXPECT_EQ(encodeChar(wide[b]), b) << "byte " << b;
    }
    EXPECT_EQ(toBytes(wide), bytes);
}

TEST(Codec, LatinOneRangeMapsToItself) {
    for (int b : {0x00, 0x0A, 0x41, 0x7F, 0xA0, 0xAB, 0xBB, 0xE9, 0xFF}) {
        EXPECT_EQ(decodeByte(static_cast<unsigned char>(b)).GetValue(), static_cast<unsigned>(b));
    }
}

TEST(Codec, UndefinedBytesDecodeToTheirC1Characters) {
    const struct {
        unsigned char byte;
        unsigned code;
    } cases[] = {{0x81, 0x81}, {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90}, {0x9D, 0x9D}};
    for (const auto& c : cases) {
        EXPECT_EQ(decodeByte(c.byte).GetValue(), c.code) << "byte " << int(c.byte);
        EXPECT_EQ(encodeChar(wxUniChar(c.code)), c.byte);
    }
}

TEST(Codec, CharactersOfTheHighRangeEncodeToTheirBytes) {
    const struct {
        unsigned code;
        unsigned char byte;
    } cases[] = {
        {0x20AC, 0x80},  // euro sign
        {0x2019, 0x92},  // right single quotation mark
        {0x00AB, 0xAB},  // left guillemet
        {0x00BB, 0xBB},  // right guillemet
        {0x0153, 0x9C},  // oe
        {0x0152, 0x8C},  // OE
        {0x0160, 0x8A},  // S caron
        {0x0178, 0x9F},  // Y diaeresis
        {0x2026, 0x85},  // ellipsis
        {0x00A0, 0xA0},  // no-break space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeChar(wxUniChar(c.code)), c.byte) << std::hex << "U+" << c.code;
        EXPECT_EQ(decodeByte(c.byte).GetValue(), c.code) << std::hex << "byte " << int(c.byte);
    }
}

TEST(Codec, UnmappableCharactersKeepPositionsAndAreNotWordCharacters) {
    ASSERT_FALSE(isWordChar(kUnmappableByte));
    // CJK, an emoji outside the BMP, Latin Extended-A, a C1 control that
    // Windows-1252 does not define, the replacement character.
    wxString built;
    built << "a" << wxUniChar(0x4E2D) << "b" << wxUniChar(0x1F600) << "c" << wxUniChar(0x0100)
          << "d" << wxUniChar(0x0080) << "e" << wxUniChar(0xFFFD) << wxUniChar(0xE9);
    const wxString fromUtf8 = wxString::FromUTF8(
        "a\xE4\xB8\xAD"
        "b\xF0\x9F\x98\x80"
        "c\xC4\x80"
        "d\xC2\x80"
        "e\xEF\xBF\xBD"
        "\xC3\xA9");
    const std::string u(1, static_cast<char>(kUnmappableByte));
    const std::string expected = "a" + u + "b" + u + "c" + u + "d" + u + "e" + u + "\xE9";
    for (const wxString& s : {built, fromUtf8}) {
        ASSERT_EQ(s.length(), 11u);
        EXPECT_EQ(toBytes(s), expected);
    }
}

TEST(Codec, EmptyAndNulTextsSurvive) {
    EXPECT_EQ(toBytes(wxString()), "");
    EXPECT_TRUE(toWx(std::string()).empty());
    const std::string withNul("a\0b", 3);
    const wxString wide = toWx(withNul);
    EXPECT_EQ(wide.length(), 3u);
    EXPECT_EQ(toBytes(wide), withNul);
}

TEST(Codec, LargeRandomTextRoundTrips) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(1 << 20, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(rng));
    const wxString wide = toWx(bytes);
    EXPECT_EQ(wide.length(), bytes.size());
    EXPECT_TRUE(toBytes(wide) == bytes);
}

TEST(Codec, Utf8LiteralsBecomeWindows1252Bytes) {
    EXPECT_EQ(bytesFromUtf8(""), "");
    EXPECT_EQ(bytesFromUtf8("plain ASCII\n"), "plain ASCII\n");
    EXPECT_EQ(bytesFromUtf8("R\xC3\xA9p\xC3\xA9titions"), "R\xE9p\xE9titions");
    EXPECT_EQ(bytesFromUtf8("l\xE2\x80\x99"
                            "aide \xC2\xAB\xC2\xA0"
                            "x\xC2\xA0\xC2\xBB \xC5\x93 \xE2\x82\xAC"),
              "l\x92"
              "aide \xAB\xA0x\xA0\xBB \x9C \x80");
}

}  // namespace
