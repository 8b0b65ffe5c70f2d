// The statistics shown after each analysis.
#pragma once

#include <string>

// Words separated by blanks, line feeds and en dashes (0x96): one more than
// the number of separators followed by a non-separator.
int countWords(const std::string& text);

struct TextStatistics {
    long characters = 0;  // L
    long lineFeeds = 0;   // n
    long blanks = 0;      // b, 0x20 only
    int words = 1;
};

TextStatistics computeStatistics(const std::string& text);
// The message of the statistics box (Windows-1252).
std::string statisticsMessage(const TextStatistics& statistics);

// A count as the messages write it: 2000000 as "2 000 000", with no-break spaces
// (Windows-1252 0xA0).
std::string groupedDigits(long long n);
