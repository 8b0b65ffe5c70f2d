/*
 * Checks the conversions between the core's single-byte text, colours and styles and their
 * wxWidgets counterparts. Text must keep one byte per character in both directions, since
 * positions are shared by the two sides. Styles must come back unchanged, with a fallback filling
 * in what an attribute does not set.
 */
#include "gui/wx_convert.h"

#include <gtest/gtest.h>
#include <wx/font.h>

#include <string>

namespace {

TEST(WxConvert, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // Zero is among the bytes, so the conversion cannot rely on a terminator.
    const wxString wide = toWx(all);
    EXPECT_EQ(wide.length(), 256u);
    EXPECT_EQ(toBytes(wide), all);
    EXPECT_EQ(wide[0x80].GetValue(), 0x20ACu);
    EXPECT_EQ(wide[0x96].GetValue(), 0x2013u);
    EXPECT_EQ(wide[0xE9].GetValue(), 0xE9u);
    // Windows-1252 assigns no character to these five bytes. They map to the code point of the
    // same value, which lets them come back unchanged.
    for (int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(wide[static_cast<std::size_t>(undefined)].GetValue(),
                  static_cast<unsigned>(undefined));
}

TEST(WxConvert, CharactersOutsideWindows1252BecomeOneNonLetterByte) {
    // "été", a CJK character, an emoji, an en dash.
    const wxString s =
        wxString::FromUTF8("\xC3\xA9t\xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80 \xE2\x80\x93");
    const std::string bytes = toBytes(s);
    EXPECT_EQ(bytes, "\xE9t\xE9 ? ? \x96");
    // Nine characters give nine bytes, although the same text takes more in UTF-8.
    EXPECT_EQ(bytes.size(), s.length());
    EXPECT_EQ(encodeChar(wxUniChar(0x0100)), kUnmappableByte);
    EXPECT_EQ(toBytes(wxString()), "");
}

TEST(WxConvert, ColoursAndStyles) {
    EXPECT_EQ(fromWxColour(toWxColour(Colour(1, 2, 3))), Colour(1, 2, 3));
    TextStyle s;
    s.text = Colour(10, 111, 100);
    s.background = colours::kShort;
    s.pointSize = 10;
    s.bold = true;
    s.underline = true;
    const wxTextAttr attr = toWxTextAttr(s);
    EXPECT_TRUE(attr.HasTextColour());
    EXPECT_TRUE(attr.HasBackgroundColour());
    EXPECT_TRUE(attr.HasFontPointSize());
    EXPECT_FALSE(attr.HasFontPixelSize());
    EXPECT_EQ(attr.GetFontSize(), 10);
    // The fallback differs from s, so an equal result shows that the attribute itself carried the
    // values. The default style is then read with s as fallback, which shows that "not bold" and
    // "not underlined" are set explicitly too.
    EXPECT_EQ(fromWxTextAttr(attr, defaultStyle()), s);
    TextStyle medium = s;
    medium.underline = false;
    medium.italic = true;
    EXPECT_EQ(fromWxTextAttr(toWxTextAttr(medium), defaultStyle()), medium);
    EXPECT_EQ(fromWxTextAttr(toWxTextAttr(defaultStyle()), s), defaultStyle());
    // What an attribute leaves unset comes from the fallback.
    EXPECT_EQ(fromWxTextAttr(wxTextAttr(), s), s);
}

}  // namespace
