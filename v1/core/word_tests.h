// Letters, lower-casing and similar words, over Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>

struct Settings;

// A byte that is no letter, for any character outside Windows-1252.
constexpr unsigned char kUnmappableByte = '?';

// The accented bytes that count as letters besides 'a'-'z' and 'A'-'Z'.
extern const char accentedLetters[30];

bool isLetter(unsigned char c);
inline bool isLetter(char c) { return isLetter(static_cast<unsigned char>(c)); }

// Only 'A' to 'Z' change.
char toLowerByte(char c);
void toLowerString(std::string& s);
std::string toLowerCopy(std::string s);

// Whether two words count as the same word (case-insensitive for ASCII only).
// Symmetric.
bool isSimilar(std::string_view a, std::string_view b, const Settings& settings);

// The start of the letter run that ends just before pos (pos itself when the
// byte before it is no letter). pos is clamped to [0, size].
long wordStart(const std::string& text, long pos);
// The end of the letter run that begins just after pos: at least pos + 1 and
// at most the text's size.
long wordEnd(const std::string& text, long pos);
