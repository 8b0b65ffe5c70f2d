// The one boundary between the toolkit's strings and the program's bytes.
//
// Text inside the program is Windows-1252, one byte per character. A wxString
// becomes one byte per character, so that byte i is character position i of a
// text control; characters that Windows-1252 cannot hold become kUnmappableByte.
#pragma once

#include <wx/string.h>

#include <string>

// A non-word byte that stands for any character outside Windows-1252.
constexpr unsigned char kUnmappableByte = '?';

// One character to its Windows-1252 byte (kUnmappableByte when it has none).
unsigned char encodeChar(wxUniChar c);
// One byte to its character; the five bytes that Windows-1252 leaves undefined
// decode to U+0081, U+008D, U+008F, U+0090 and U+009D, so decoding is lossless.
wxUniChar decodeByte(unsigned char b);

std::string toBytes(const wxString& s);
wxString toWx(const std::string& bytes);

// UTF-8 source text (string literals) to Windows-1252 bytes.
std::string bytesFromUtf8(const char* utf8);
