/*
 * Counts characters, line feeds, blanks and words in one byte string and formats the results for
 * display.
 */
#include "core/text_statistics.h"

#include <cstdio>

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\n' || c == '\x96'; }

}  // namespace

// Counts each step from a separator to a non-separator, starting at 1 for the first word: "a  b"
// gives 2, and an empty text gives 1.
int countWords(const std::string& text) {
    int words = 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (isSeparator(text[i]) && !isSeparator(text[i + 1])) ++words;
    return words;
}

TextStatistics computeStatistics(const std::string& text) {
    TextStatistics s;
    s.characters = static_cast<long>(text.size());
    for (char c : text) {
        if (c == '\n') ++s.lineFeeds;
        if (c == ' ') ++s.blanks;
    }
    s.words = countWords(text);
    return s;
}

std::string statisticsMessage(const TextStatistics& s) {
    char numbers[256];
    std::snprintf(numbers, sizeof numbers,
                  " %d mots\n %ld lettres (sans les espaces)\n %ld lettres (espaces compris) \n",
                  s.words, s.characters - s.lineFeeds - s.blanks, s.characters - s.lineFeeds);
    return std::string("Traitement du texte termin\xE9. \n\nInformations statistiques: \n") +
           numbers;
}

// Puts a separator wherever a multiple of three digits remains, but not right after a minus sign:
// 1234567 is grouped as 1, 234, 567 and -123456 as -123, 456.
std::string groupedDigits(long long n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0) out += '\xA0';
        out += digits[i];
    }
    return out;
}
