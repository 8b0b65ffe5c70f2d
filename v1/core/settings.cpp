/*
 * Loads, clamps and saves the options around one table, kIntFields, which ties each numeric key to
 * its member, range and default. Loading looks up one key at a time, reading the file again for
 * each, and clamps at the end so that out-of-range numbers are pulled to the nearest limit. Saving
 * builds the whole text in memory before handing it to replaceFileContent.
 */
#include "core/settings.h"

#include <climits>

#include "core/file_replace.h"

// loadSettings relies on this order. Some keys are split after \xE9 because a hex escape swallows
// every hex digit that follows, and the b of the next piece is one.
const std::array<IntField, 7> kIntFields = {{
    {"Nombre de lettres minimum", &Settings::m_skipNbLettersMin, 3, 10, 4},
    {"Nombre (r\xE9p\xE9titions moyennes)", &Settings::m_distantNb, 3, 10, 6},
    {"Distance (r\xE9p\xE9titions moyennes) en lettres", &Settings::m_distantDistance, 200, 4000,
     1500},
    {"Distance (r\xE9p\xE9titions courtes) en lettres", &Settings::m_closeDistance, 5, 400, 100},
    {"Fonctionnalit\xE9 active", &Settings::m_sameActive, 0, 1, 1},
    {"Nombre de lettres du d\xE9"
     "but du mot",
     &Settings::m_sameNbLetters, 2, 10, 4},
    {"Pourcentage du d\xE9"
     "but du mot",
     &Settings::m_samePercent, 0, 100, 50},
}};

const char* const kSkipWordsKey = "Mots \xE0 passer";
const char* const kDefaultSkipWords =
    "les pas nos nous vous des ils elle \xE9tait \xE9taient avait avaient";

namespace {

// Finds a row by comparing member pointers. A member without a row would get the first row's key,
// so a new numeric option needs its own entry.
const IntField& field(int Settings::*member) {
    for (const IntField& f : kIntFields)
        if (f.member == member) return f;
    return kIntFields[0];
}

// The whole file as bytes; false when it cannot be read.
// Only a regular file is read: a pipe or a device would block the start-up.
bool readFile(const std::string& fileName, std::string& content) {
    return readRegularFile(fileName, content);
}

}  // namespace

Settings::Settings() {
    for (const IntField& f : kIntFields) this->*f.member = f.byDefault;
    m_skipWords = kDefaultSkipWords;
}

void Settings::clampSettings() {
    for (const IntField& f : kIntFields) {
        int& value = this->*f.member;
        if (value < f.low) value = f.low;
        if (value > f.high) value = f.high;
    }
}

bool Settings::loadSettings(const std::string& fileName) {
    {
        // This read only checks that the file is readable, so that a failure returns before a
        // field changes.
        std::string content;
        if (!readFile(fileName, content)) return false;
    }
    bool all = true;
    // Declared order, the list after the fourth number.
    for (std::size_t i = 0; i < kIntFields.size(); ++i) {
        // The read stands left of && so that it runs even after an earlier key was missing; the
        // reverse order would skip the remaining keys.
        if (i == 4) all = readStringKey(fileName, kSkipWordsKey, m_skipWords) && all;
        all = readIntKey(fileName, kIntFields[i].key, this->*kIntFields[i].member) && all;
    }
    clampSettings();
    return all;
}

bool Settings::saveSettings(const std::string& fileName) const {
    auto line = [this](int Settings::*member) {
        return std::string(field(member).key) + " = " + std::to_string(this->*member);
    };
    const std::string lines[] = {
        "",
        "# PARAMETRES DE TALLYQUILL",
        "# Ne modifiez que les valeurs des param\xE8tres",
        "",
        "# Mots \xE0 prendre en compte :",
        line(&Settings::m_skipNbLettersMin),
        std::string(kSkipWordsKey) + " = " + m_skipWords,
        "",
        "# R\xE9p\xE9titions moyennes :",
        line(&Settings::m_distantNb),
        line(&Settings::m_distantDistance),
        "",
        "# R\xE9p\xE9titions courtes :",
        line(&Settings::m_closeDistance),
        "",
        "# Mots similaires :",
        line(&Settings::m_sameActive),
        line(&Settings::m_sameNbLetters),
        line(&Settings::m_samePercent),
    };
    std::string content;
    for (const std::string& l : lines) {
        // The break precedes each line but the first, so the file ends without one; readStringKey
        // accepts such a last line.
        if (&l != &lines[0]) content += "\r\n";
        content += l;
    }

    return replaceFileContent(fileName, content);
}

bool readStringKey(const std::string& fileName, const std::string& key, std::string& out) {
    std::string content;
    if (!readFile(fileName, content)) return false;
    const std::string prefix = key + " = ";
    std::size_t begin = 0;
    while (begin <= content.size()) {
        std::size_t end = content.find('\n', begin);
        const bool last = end == std::string::npos;
        if (last) end = content.size();
        std::size_t lineEnd = end;
        // A CR is dropped only when an LF follows; at the very end of the file it stays in the
        // value.
        if (!last && lineEnd > begin && content[lineEnd - 1] == '\r') --lineEnd;
        // The key must start the line and be followed by exactly " = "; the first match wins, even
        // with an empty value.
        if (lineEnd - begin >= prefix.size() &&
            content.compare(begin, prefix.size(), prefix) == 0) {
            out = content.substr(begin + prefix.size(), lineEnd - begin - prefix.size());
            return true;
        }
        if (last) break;
        begin = end + 1;
    }
    return false;
}

// Stops at the first character that is not a digit: "  -12x" gives -12, and text without digits
// gives 0.
int parseInt(const std::string& value) {
    std::size_t i = 0;
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < value.size() && space(value[i])) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
    long long magnitude = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (value[i] - '0');
        // The cap is one above INT_MAX so that -2147483648 can still be formed, and it keeps long
        // long from overflowing on long digit strings.
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            magnitude = static_cast<long long>(INT_MAX) + 1;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX) return INT_MAX;
    return static_cast<int>(signedValue);
}

// A line that is found counts as success even when its value has no digits; out is then 0.
bool readIntKey(const std::string& fileName, const std::string& key, int& out) {
    std::string value;
    if (!readStringKey(fileName, key, value)) return false;
    out = parseInt(value);
    return true;
}
