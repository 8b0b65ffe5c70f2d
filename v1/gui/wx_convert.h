// The one boundary between the toolkit and the program's values: byte strings
// and wxString, core colours and styles and wxColour, wxTextAttr.
//
// Text inside the program is Windows-1252, one byte per character, so that
// byte i is character position i of a text control. Characters that
// Windows-1252 cannot hold become kUnmappableByte; the five bytes it leaves
// undefined decode to U+0081, U+008D, U+008F, U+0090 and U+009D, so that every
// byte string survives a round trip.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>
#include <wx/textctrl.h>

#include <string>

#include "core/mark_style.h"
#include "core/word_tests.h"

unsigned char encodeChar(wxUniChar c);
wxUniChar decodeByte(unsigned char b);

std::string toBytes(const wxString& s);
wxString toWx(const std::string& bytes);

wxColour toWxColour(Colour c);
Colour fromWxColour(const wxColour& c);

// The font of a style: wxFONTFAMILY_DEFAULT, no face name, the size in points.
wxFont toWxFont(const TextStyle& style);
// Text colour, background and the whole font (wxFONTFAMILY_DEFAULT, no face
// name), each marked as set.
wxTextAttr toWxTextAttr(const TextStyle& style);
// The style an attribute describes; what it leaves unset comes from fallback.
TextStyle fromWxTextAttr(const wxTextAttr& attr, const TextStyle& fallback);
