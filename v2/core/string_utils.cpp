/*
 * Treats text as single bytes: the word test looks a byte up in a constant 256-entry table, so no
 * locale is consulted. parseList chains the other helpers: it lowers a copy, turns the separator
 * into line feeds, splits there and trims the items. The formatting and number helpers stand
 * apart, and no function keeps state between calls.
 */
#include "core/string_utils.h"

#include <array>
#include <cstdint>
#include <limits>

namespace {

constexpr std::array<bool, 256> makeWordChars() {
    std::array<bool, 256> t{};
    for (int c = '0'; c <= '9'; ++c) t[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
    for (int c : {0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F, 0xB5}) t[c] = true;
    for (int c = 0xC0; c <= 0xFF; ++c) t[c] = true;
    return t;
}

// Computed at compile time, so isWordChar already works while other files' globals are being
// initialised.
constexpr std::array<bool, 256> kWordChars = makeWordChars();

}  // namespace

bool isWordChar(unsigned char c) { return kWordChars[c]; }

char* toLowerRange(const char* first, const char* last, char* dest) {
    for (; first != last; ++first, ++dest) {
        const char c = *first;
        *dest = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    return dest;
}

void toLowerString(std::string& s) {
    if (!s.empty()) toLowerRange(s.data(), s.data() + s.size(), s.data());
}

void trimNonWordChars(std::string& s) {
    std::size_t begin = 0;
    while (begin < s.size() && !isWordChar(static_cast<unsigned char>(s[begin]))) ++begin;
    std::size_t end = s.size();
    while (end > begin && !isWordChar(static_cast<unsigned char>(s[end - 1]))) --end;
    s = s.substr(begin, end - begin);
}

void splitString(const std::string& source, char delimiter, std::vector<std::string>& out) {
    std::size_t pos = 0;
    while (pos < source.size()) {
        std::size_t next = source.find(delimiter, pos);
        // The end of the text acts as a last delimiter; pos then becomes size + 1 and the loop
        // ends.
        if (next == std::string::npos) next = source.size();
        std::string item = source.substr(pos, next - pos);
        // "a,, ,b" split at ',' gives "a" and "b": the empty item and the single blank are
        // dropped, but an item of two blanks is kept.
        if (!item.empty() && item != " ") out.push_back(std::move(item));
        pos = next + 1;
    }
}

void replaceAll(std::string& subject, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty()) return;
    // Built in one pass: inserted text is never searched again.
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = subject.find(pattern, from)) != std::string::npos;
         from = at + pattern.size()) {
        out.append(subject, from, at - from);
        out += replacement;
    }
    // The pattern is not empty, so a match moves from past 0; still 0 means no match, and the
    // subject stays as it was.
    if (from == 0) return;
    out.append(subject, from, std::string::npos);
    subject.swap(out);
}

void parseList(std::vector<std::string>& out, const std::string& listText, std::string separator) {
    out.clear();
    std::string copy = listText;
    toLowerString(copy);
    // splitString takes one character while the separator may be longer, hence the detour through
    // line feeds. Line feeds already in the text therefore separate items too.
    replaceAll(copy, separator, "\n");
    splitString(copy, '\n', out);
    for (std::string& item : out) trimNonWordChars(item);
}

std::string joinList(std::vector<std::string> items, std::string separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) out += separator;
        out += items[i];
    }
    return out;
}

namespace {

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string fillFormat(std::string format, std::initializer_list<std::string> values) {
    std::size_t at = 0;
    for (const std::string& value : values) {
        at = format.find("%s", at);
        // Surplus values are dropped; with too few values, the remaining "%s" stay in the text.
        if (at == std::string::npos) break;
        format.replace(at, 2, value);
        at += value.size();
    }
    return format;
}

int parseLeadingInt(const std::string& text) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::size_t i = 0;
    while (i < text.size() && isCSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    // "-2147483649" builds 2147483649 in 64 bits and is negated, then clamped to -2147483648.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Past -kMin every further digit ends at the same bound.
        if (value <= -kMin) value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (value < kMin) return static_cast<int>(kMin);
    if (value > kMax) return static_cast<int>(kMax);
    return static_cast<int>(value);
}

std::string groupedDigits(long long n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes where the digits left are a multiple of three, except right after the
        // sign: -123456 has six left after '-', yet gets its only separator before the 4.
        if (i != 0 && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0) out += '\xA0';
        out += digits[i];
    }
    return out;
}
