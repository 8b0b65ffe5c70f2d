#include "core/codec.h"

#include <gtest/gtest.h>

#include <string>

#include "core/string_utils.h"

namespace {

TEST(Codec, EveryByteDecodesToOneCodePointAndEncodesBack) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(encodeCodePoint(decodeByte(static_cast<unsigned char>(b))), b) << "byte " << b;
}

TEST(Codec, CodePointsAndTheirBytes) {
    const struct {
        char32_t code;
        unsigned char byte;
    } cases[] = {
        {0x00, 0x00},   {0x41, 0x41}, {0x7F, 0x7F}, {0xA0, 0xA0},  // the Latin-1 range
        {0xE9, 0xE9},   {0xFF, 0xFF}, {0x81, 0x81}, {0x8D, 0x8D},  // ... and the undefined
        {0x8F, 0x8F},   {0x90, 0x90}, {0x9D, 0x9D},                // bytes as C1 controls
        {0x20AC, 0x80},                                            // euro sign
        {0x2019, 0x92},                                            // right single quote
        {0x0153, 0x9C},                                            // oe
        {0x0152, 0x8C},                                            // OE
        {0x0160, 0x8A},                                            // S caron
        {0x0178, 0x9F},                                            // Y diaeresis
        {0x2026, 0x85},                                            // ellipsis
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeCodePoint(c.code), c.byte) << std::hex << "U+" << c.code;
        EXPECT_EQ(decodeByte(c.byte), c.code) << std::hex << "byte " << int(c.byte);
    }
}

TEST(Codec, CharactersOutsideTheCodePageBecomeOneNonWordByte) {
    ASSERT_FALSE(isWordChar(kUnmappableByte));
    // CJK, an emoji outside the BMP, Latin Extended-A, a C1 control that
    // Windows-1252 does not define, the replacement character.
    for (char32_t c : {0x4E2D, 0x1F600, 0x0100, 0x0080, 0xFFFD})
        EXPECT_EQ(encodeCodePoint(c), kUnmappableByte) << std::hex << "U+" << c;
}

TEST(Codec, Utf8TextBecomesWindows1252Bytes) {
    const std::string u(1, static_cast<char>(kUnmappableByte));
    const struct {
        const char* utf8;
        std::string bytes;
    } cases[] = {
        {"", ""},
        {"plain ASCII\n", "plain ASCII\n"},
        {"R\xC3\xA9p\xC3\xA9titions", "R\xE9p\xE9titions"},
        {"l\xE2\x80\x99"
         "aide \xC2\xAB\xC2\xA0"
         "x\xC2\xA0\xC2\xBB \xC5\x93 \xE2\x82\xAC",
         "l\x92"
         "aide \xAB\xA0x\xA0\xBB \x9C \x80"},
        // One byte per character, whatever its UTF-8 length.
        {"a\xE4\xB8\xAD"
         "b\xF0\x9F\x98\x80"
         "c\xC4\x80"
         "d\xC2\x80"
         "e\xEF\xBF\xBD"
         "\xC3\xA9",
         "a" + u + "b" + u + "c" + u + "d" + u + "e" + u + "\xE9"},
        // Malformed: a lone continuation byte, a cut sequence, an overlong form, a surrogate.
        {"a\x80z", "a" + u + "z"},
        {"a\xE2\x82", "a" + u + u},
        {"\xC0\xAFx", u + u + "x"},
        {"\xED\xA0\x80", u + u + u},
    };
    for (const auto& c : cases) EXPECT_EQ(bytesFromUtf8(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
