/*
 * Ties each numeric option to its key, range and default in one table, kIntFields, which drives
 * the defaults, the clamping, the loading and the keys written on saving. Loading gives
 * findKeyLines one receiver per key, then copies the values found into the fields and clamps them.
 * Saving composes the whole text in memory before replaceFileContent gets it. Numbers from the
 * file and from parseInt go through the same IntReading.
 */
#include "core/settings.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "core/file_replace.h"
#include "core/key_lines.h"

// The keys are Windows-1252 bytes. "d\xE9" and "but" are separate literals because a hex escape
// takes in every hex digit that follows, and b is one.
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

const IntField& field(int Settings::*member) {
    for (const IntField& f : kIntFields)
        if (f.member == member) return f;
    return kIntFields[0];
}

// atoi over a value given in pieces: blanks skipped, a sign, digits up to the first other
// character; saturated at the int range.
class IntReading {
  public:
    // Whether the value may still change.
    bool add(const char* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size && m_phase != Phase::Done; ++i) {
            const char c = bytes[i];
            if (m_phase == Phase::Blanks) {
                if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
                m_phase = Phase::Digits;
                // One sign at most, since the phase has already moved on to digits: "+-5" stops at
                // the minus and gives 0.
                if (c == '+' || c == '-') {
                    m_negative = c == '-';
                    continue;
                }
            }
            if (c < '0' || c > '9') {
                m_phase = Phase::Done;
            } else {
                // Capping after each digit keeps long long from overflowing however long the
                // number is: from the cap, one more digit makes at most 21474836489.
                m_magnitude = std::min(m_magnitude * 10 + (c - '0'), kBeyond);
            }
        }
        return m_phase != Phase::Done;
    }
    int value() const {
        // The magnitude may reach INT_MAX + 1 so that -2147483648 can be expressed; a positive
        // value that high is cut to INT_MAX.
        const long long signedValue = m_negative ? -m_magnitude : m_magnitude;
        return static_cast<int>(std::min(signedValue, static_cast<long long>(INT_MAX)));
    }

  private:
    static constexpr long long kBeyond = static_cast<long long>(INT_MAX) + 1;
    enum class Phase { Blanks, Digits, Done };
    Phase m_phase = Phase::Blanks;
    bool m_negative = false;
    long long m_magnitude = 0;
};

bool readKeys(const std::string& fileName, std::vector<KeyLine>& keys) {
    return readRegularFile(fileName,
                           [&keys](const ByteSource& file) { return findKeyLines(file, keys); });
}

// The receiver writes through a reference: reading must stay alive and in place until the scan is
// over.
KeyLine intKey(const std::string& key, IntReading& reading) {
    return {key,
            [&reading](const char* bytes, std::size_t size) { return reading.add(bytes, size); }};
}

// Appends, because a value may come in several pieces, so value must start empty. A text can grow
// until its end, hence true after every piece.
KeyLine stringKey(const std::string& key, std::string& value) {
    return {key, [&value](const char* bytes, std::size_t size) {
                value.append(bytes, size);
                return true;
            }};
}

}  // namespace

// The numeric fields have no initialisers of their own: a new one stays indeterminate unless
// kIntFields has a row for it.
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
    return readRegularFile(fileName, [this](const ByteSource& file) { return loadSettings(file); });
}

bool Settings::loadSettings(const ByteSource& file) {
    std::array<IntReading, kIntFields.size()> numbers;
    std::string list;
    std::vector<KeyLine> keys;
    for (std::size_t i = 0; i < kIntFields.size(); ++i)
        keys.push_back(intKey(kIntFields[i].key, numbers[i]));
    // Added last, where keys.back() finds it below; the keys before it share their index with
    // kIntFields and numbers.
    keys.push_back(stringKey(kSkipWordsKey, list));
    // No field has been assigned yet, so a failed scan leaves them all unchanged.
    if (!findKeyLines(file, keys)) return false;
    for (std::size_t i = 0; i < kIntFields.size(); ++i)
        if (keys[i].found) this->*kIntFields[i].member = numbers[i].value();
    if (keys.back().found) m_skipWords = std::move(list);
    clampSettings();
    // One missing key is enough for false, although the values found have been applied and clamped
    // by now.
    return std::all_of(keys.begin(), keys.end(), [](const KeyLine& k) { return k.found; });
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
        // Compared by address, not content, since several lines are empty. The first line is
        // empty, so the text starts with CR LF; none follows the last line.
        if (&l != &lines[0]) content += "\r\n";
        content += l;
    }

    return replaceFileContent(fileName, content);
}

bool readStringKey(const std::string& fileName, const std::string& key, std::string& out) {
    std::string value;
    std::vector<KeyLine> keys = {stringKey(key, value)};
    if (!readKeys(fileName, keys) || !keys[0].found) return false;
    out = std::move(value);
    return true;
}

int parseInt(const std::string& value) {
    // "12 mots" gives 12; an empty text, or one that does not start with a number, gives 0.
    IntReading reading;
    reading.add(value.data(), value.size());
    return reading.value();
}

bool readIntKey(const std::string& fileName, const std::string& key, int& out) {
    IntReading reading;
    std::vector<KeyLine> keys = {intKey(key, reading)};
    if (!readKeys(fileName, keys) || !keys[0].found) return false;
    out = reading.value();
    return true;
}
