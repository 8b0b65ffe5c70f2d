// The counts that the statistics command shows, and its message.
#pragma once

#include <string>

struct TextStatistics {
    int words = 0;
    long withoutBlanks = 0;  // characters other than line feeds and blanks (0x20)
    long withBlanks = 0;     // characters other than line feeds
};

TextStatistics computeStatistics(const std::string& text);
// The three "%d" of kTextStatsFormat filled in order: words, then the two counts.
std::string statisticsMessage(const TextStatistics& statistics);
