/*
 * Converts strings one character to one byte and back through core's codec, so an index means the
 * same place in both forms, and carries colours across with their alpha.
 */
#include "gui/wx_convert.h"

#include <wx/log.h>

#include "core/codec.h"
#include "core/debug_trace.h"

std::string toBytes(const wxString& s) {
    std::string out;
    out.reserve(s.length());
    for (wxString::const_iterator it = s.begin(); it != s.end(); ++it)
        out.push_back(static_cast<char>(encodeCodePoint((*it).GetValue())));
    return out;
}

wxString toWx(const std::string& bytes) {
    wxString out;
    out.reserve(bytes.size());
    // Where char is signed, bytes above 0x7F are negative: the cast brings them back to 128 to
    // 255.
    for (char b : bytes)
        out.append(1, wxUniChar(static_cast<unsigned>(decodeByte(static_cast<unsigned char>(b)))));
    return out;
}

wxColour toWxColour(Colour c) { return wxColour(c.r, c.g, c.b, c.a); }

Colour fromWxColour(const wxColour& c) {
    if (!c.IsOk()) return kNoColour;
    return Colour(c.Red(), c.Green(), c.Blue(), c.Alpha());
}

// core/'s traces reach the toolkit's debug log here.
void debugTrace(const std::string& message) { wxLogDebug(wxS("%s"), toWx(message)); }
