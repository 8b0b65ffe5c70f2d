// Windows-1252, the program's text inside: one byte per character, so that
// byte i is character position i of a text control. The toolkit's strings
// become bytes in gui/wx_convert.h.
#pragma once

#include <string>

// A non-word byte that stands for any character outside Windows-1252.
constexpr unsigned char kUnmappableByte = '?';

// One Unicode code point to its Windows-1252 byte (kUnmappableByte when it has none).
unsigned char encodeCodePoint(char32_t c);
// One byte to its code point; the five bytes that Windows-1252 leaves undefined
// decode to U+0081, U+008D, U+008F, U+0090 and U+009D, so decoding is lossless.
char32_t decodeByte(unsigned char b);

// UTF-8 source text (string literals) to Windows-1252 bytes; a byte that
// begins no valid sequence becomes kUnmappableByte.
std::string bytesFromUtf8(const char* utf8);
