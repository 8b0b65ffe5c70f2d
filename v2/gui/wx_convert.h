// The one boundary between the toolkit's types and the program's: strings
// (wxString and Windows-1252 bytes, core/codec.h) and colours.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <string>

#include "core/text_surface.h"

// One character per byte: characters that Windows-1252 cannot hold become
// kUnmappableByte, so positions stay aligned.
std::string toBytes(const wxString& s);
wxString toWx(const std::string& bytes);

wxColour toWxColour(Colour c);
// kNoColour for a colour that is not set.
Colour fromWxColour(const wxColour& c);
