/*
 * Answers letter questions from a 256-entry table filled during static initialisation, and walks
 * texts with it to find where words begin and end. Word comparison does not use the table: it
 * counts the common prefix, folding ASCII case, and weighs it against the settings.
 */
#include "core/word_tests.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/settings.h"

// 29 letters and the closing zero that letterTable stops at.
const char accentedLetters[30] =
    "\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC"
    "\xC0\xC2\xC4\xC9\xC8\xCA\xCB\xCE\xCF\xD4\xD6\xD9\xDB\xDC\xE7";

namespace {

std::array<bool, 256> letterTable() {
    std::array<bool, 256> table{};
    for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (const char* p = accentedLetters; *p != '\0'; ++p)
        table[static_cast<unsigned char>(*p)] = true;
    return table;
}

const std::array<bool, 256> kLetters = letterTable();

}  // namespace

bool isLetter(unsigned char c) { return kLetters[c]; }

char toLowerByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void toLowerString(std::string& s) {
    for (char& c : s) c = toLowerByte(c);
}

std::string toLowerCopy(std::string s) {
    toLowerString(s);
    return s;
}

bool isSimilar(std::string_view a, std::string_view b, const Settings& settings) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t common = 0;
    while (common < shorter && toLowerByte(a[common]) == toLowerByte(b[common])) ++common;
    // With the feature off, only equal words match, ASCII case aside.
    if (settings.m_sameActive == 0) return common == a.size() && common == b.size();
    const std::int64_t longer = static_cast<std::int64_t>(std::max(a.size(), b.size()));
    const std::int64_t shared = static_cast<std::int64_t>(common);
    // The division rounds down and the test is strict: at 60 percent and a longer word of 12, 720
    // / 100 gives 7, so at least 8 shared bytes are needed.
    return shared >= settings.m_sameNbLetters && shared > settings.m_samePercent * longer / 100;
}

long wordStart(const std::string& text, long pos) {
    pos = std::clamp(pos, 0L, static_cast<long>(text.size()));
    while (pos > 0 && isLetter(text[static_cast<std::size_t>(pos - 1)])) --pos;
    return pos;
}

long wordEnd(const std::string& text, long pos) {
    const long size = static_cast<long>(text.size());
    // The byte at pos is stepped over untested: in "a b", pos 1 gives 3.
    long end = std::max(pos + 1, 0L);
    if (end >= size) return size;
    while (end < size && isLetter(text[static_cast<std::size_t>(end)])) ++end;
    return end;
}
