/*
 * Counts in one pass over the bytes and derives both lengths by subtraction, then fills the counts
 * into a format from the text table. For "a b\nc", five bytes less one line feed give 4 with
 * blanks and 3 without.
 */
#include "core/text_statistics.h"

#include "core/text_table.h"
#include "core/word_tests.h"

TextStatistics computeStatistics(const std::string& text) {
    long lineFeeds = 0;
    long blanks = 0;
    for (char c : text) {
        if (c == '\n') ++lineFeeds;
        if (c == ' ') ++blanks;
    }
    const long length = static_cast<long>(text.size());
    TextStatistics statistics;
    statistics.words = countWords(text);
    statistics.withoutBlanks = length - lineFeeds - blanks;
    statistics.withBlanks = length - lineFeeds;
    return statistics;
}

std::string statisticsMessage(const TextStatistics& statistics) {
    const long values[] = {statistics.words, statistics.withoutBlanks, statistics.withBlanks};
    const std::string format = getText(kTextStatsFormat);
    std::string message;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        // compare stops at the end of the format, so a final lone '%' is copied; so is a fourth
        // "%d".
        if (format.compare(i, 2, "%d") == 0 && next < 3) {
            message += std::to_string(values[next++]);
            ++i;
        } else {
            message += format[i];
        }
    }
    return message;
}
