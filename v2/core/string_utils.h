// Byte-string primitives: word characters, ASCII lower-casing, word lists.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

bool isWordChar(unsigned char c);

// Lower-cases 'A'..'Z' only; returns the end of what was written.
char* toLowerRange(const char* first, const char* last, char* dest);
void toLowerString(std::string& s);

void trimNonWordChars(std::string& s);
void splitString(const std::string& source, char delimiter, std::vector<std::string>& out);
void replaceAll(std::string& subject, const std::string& pattern, const std::string& replacement);
// The format with its "%s" filled in order; a value is never searched again.
std::string fillFormat(std::string format, std::initializer_list<std::string> values);

// The integer that C's atoi reads at the start of the text (blanks, a sign,
// digits), saturated to the 32-bit range; 0 when no digit follows.
int parseLeadingInt(const std::string& text);

// 2000000 as "2 000 000", French style, with no-break spaces (0xA0).
std::string groupedDigits(long long n);

void parseList(std::vector<std::string>& out, const std::string& listText, std::string separator);
std::string joinList(std::vector<std::string> items, std::string separator);
