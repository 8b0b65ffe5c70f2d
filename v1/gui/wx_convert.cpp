/*
 * Translates strings, colours and text attributes between the toolkit and the program's own bytes
 * and styles. Text passes one character at a time through encodeChar and decodeByte, which share
 * one table for the bytes 0x80 to 0x9F. Styles pass through toWxTextAttr and fromWxTextAttr, both
 * built on the colour conversions.
 */
#include "gui/wx_convert.h"

#include <wx/font.h>

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones map to themselves.
constexpr wchar_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

unsigned char encodeChar(wxUniChar c) {
    const wxUniChar::value_type v = c.GetValue();
    // These ranges have the same values in Unicode and Windows-1252. U+0080 to U+009F must go on
    // to the table: U+0081 is found there, but U+0080 is not and becomes kUnmappableByte.
    if (v < 0x80 || (v >= 0xA0 && v <= 0xFF)) return static_cast<unsigned char>(v);
    for (int i = 0; i < 32; ++i) {
        // The index is the byte's distance from 0x80: U+20AC matches at 0 and gives 0x80, U+2019
        // matches at 18 and gives 0x92.
        if (static_cast<wxUniChar::value_type>(kHighTable[i]) == v)
            return static_cast<unsigned char>(0x80 + i);
    }
    return kUnmappableByte;
}

wxUniChar decodeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return wxUniChar(static_cast<unsigned>(kHighTable[b - 0x80]));
    return wxUniChar(static_cast<unsigned>(b));
}

std::string toBytes(const wxString& s) {
    std::string out;
    out.reserve(s.length());
    for (wxString::const_iterator it = s.begin(); it != s.end(); ++it)
        out.push_back(static_cast<char>(encodeChar(*it)));
    return out;
}

wxString toWx(const std::string& bytes) {
    wxString out;
    out.reserve(bytes.size());
    for (char b : bytes) out.append(1, decodeByte(static_cast<unsigned char>(b)));
    return out;
}

wxColour toWxColour(Colour c) { return wxColour(c.r, c.g, c.b); }

Colour fromWxColour(const wxColour& c) { return Colour(c.Red(), c.Green(), c.Blue()); }

wxTextAttr toWxTextAttr(const TextStyle& style) {
    const wxFont font(style.pointSize, wxFONTFAMILY_DEFAULT,
                      style.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                      style.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, style.underline,
                      wxEmptyString, wxFONTENCODING_DEFAULT);
    // The constructor marks the colours and the font's properties as set; the
    // size as a point size (a pixel size flag would make GTK read it in pixels).
    return wxTextAttr(toWxColour(style.text), toWxColour(style.background), font);
}

TextStyle fromWxTextAttr(const wxTextAttr& attr, const TextStyle& fallback) {
    TextStyle style = fallback;
    // A colour can be marked as set and still be invalid; the fallback's colour then stays.
    if (attr.HasTextColour() && attr.GetTextColour().IsOk())
        style.text = fromWxColour(attr.GetTextColour());
    if (attr.HasBackgroundColour() && attr.GetBackgroundColour().IsOk())
        style.background = fromWxColour(attr.GetBackgroundColour());
    if (attr.HasFontPointSize()) style.pointSize = attr.GetFontSize();
    // Weights are ordered numbers, so anything heavier than bold also counts as bold, while
    // semibold does not.
    if (attr.HasFontWeight()) style.bold = attr.GetFontWeight() >= wxFONTWEIGHT_BOLD;
    // Only a true italic counts; a slanted font reads back as not italic.
    if (attr.HasFontItalic()) style.italic = attr.GetFontStyle() == wxFONTSTYLE_ITALIC;
    if (attr.HasFontUnderlined()) style.underline = attr.GetFontUnderlined();
    return style;
}
