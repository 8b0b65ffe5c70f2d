/*
 * Compares words by their common beginning and finds word limits in a text. isSimilar holds the
 * rule, which findInList applies to a list and sharedPrefixBound turns into a minimum prefix
 * length. wordAtPosition joins wordStart and wordEnd to get the word at a character. The functions
 * keep no state and work on bytes; the comparisons are case-sensitive, so callers lower the case
 * first.
 */
#include "core/word_tests.h"

#include <algorithm>
#include <cstdint>

#include "core/string_utils.h"

// With m_sameNbLetters 4 and m_samePercent 50, "walking" and "walked" share 4 letters, the
// threshold is 50 * 7 / 100 = 3, and they are similar. At 60 percent the threshold is 4, which 4
// does not exceed.
bool isSimilar(const std::string& a, const std::string& b, const Settings& settings) {
    if (settings.m_sameActive == 0) return a == b;
    const std::size_t shorter = a.size() < b.size() ? a.size() : b.size();
    const std::int64_t longer =
        static_cast<std::int64_t>(a.size() < b.size() ? b.size() : a.size());
    std::size_t i = 0;
    while (i < shorter && a[i] == b[i]) ++i;
    const std::int64_t common = static_cast<std::int64_t>(i);
    // 64-bit so that the product cannot overflow on huge words.
    const std::int64_t threshold = static_cast<std::int64_t>(settings.m_samePercent) * longer / 100;
    // Equal words are excused from the minimum number of letters, so short ones can match too, but
    // not from the percentage.
    return (common >= longer || common >= settings.m_sameNbLetters) && common > threshold;
}

std::int64_t sharedPrefixBound(std::size_t wordLength, const Settings& settings) {
    const std::int64_t length = static_cast<std::int64_t>(wordLength);
    if (settings.m_sameActive == 0) return length + 1;
    // A different word has common < longer, so it needs common >= m_sameNbLetters, and
    // common > m_samePercent * longer / 100, which is at least the same with this length.
    std::int64_t bound = settings.m_sameNbLetters;
    // With a negative percentage the threshold falls as the other word gets longer, so this length
    // gives no lower limit.
    if (settings.m_samePercent >= 0)
        bound = std::max(bound, settings.m_samePercent * length / 100 + 1);
    return std::max<std::int64_t>(bound, 0);
}

int findInList(const std::string& word, const std::vector<std::string>& list,
               const Settings& settings) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (isSimilar(word, list[i], settings)) return static_cast<int>(i);
    }
    return -1;
}

// Looks for the parts anywhere in the word, in list order; an empty part is found in every word.
int findPartInWord(const std::string& word, const std::vector<std::string>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (word.find(parts[i]) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

// The character at pos itself is not tested, so a position just after a word leads to the start of
// that word.
int wordStart(const std::string& text, int pos) {
    const int size = static_cast<int>(text.size());
    if (pos > size) pos = size;
    int count = 0;
    while (count < 49 && pos - count - 1 >= 0 &&
           isWordChar(static_cast<unsigned char>(text[pos - count - 1])))
        ++count;
    return pos - count;
}

// Takes the character at pos as part of the word without a test and looks from the next one on.
int wordEnd(const std::string& text, int pos) {
    const int size = static_cast<int>(text.size());
    int i = pos + 1;
    if (i >= size) return i;
    while (i >= 0 && i < size && isWordChar(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

// In "tree, a" position 4, the comma, still gives "tree": wordStart goes back to 0 and wordEnd
// stops at 4.
std::string wordAtPosition(const std::string& text, long position) {
    if (position < 0 || static_cast<unsigned long>(position) >= text.size() ||
        text[static_cast<std::size_t>(position)] == ' ')
        return "";
    const int start = wordStart(text, static_cast<int>(position));
    const int end = wordEnd(text, start);
    if (end <= start) return "";
    std::string word =
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    toLowerString(word);
    return word;
}

// Counts the steps from a separator to another byte, plus one for the word that opens the text:
// "one  two" has one such step and gives 2, an empty text gives 1.
int countWords(const std::string& text) {
    auto isSeparator = [](unsigned char c) { return c == 0x20 || c == 0x0A || c == 0x96; };
    int count = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (isSeparator(static_cast<unsigned char>(text[i])) &&
            !isSeparator(static_cast<unsigned char>(text[i + 1])))
            ++count;
    }
    return count + 1;
}

// Strings compare by unsigned bytes, so the result sorts after those that continue the prefix with
// a byte below 0xFF.
std::string prefixUpperBound(const std::string& prefix) { return prefix + '\xFF'; }
