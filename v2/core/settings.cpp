/*
 * Describes the saved options in one table and lets comparison, defaults and clamping loop over
 * it, so that a new option needs a row rather than code in each function. A row's number pointer
 * decides its kind: when null, the list pointer is used. The hidden words have no row and are
 * handled by name.
 */
#include "core/settings.h"

#include <algorithm>

#include "core/string_utils.h"
#include "core/text_table.h"

namespace {

constexpr int kMax = 999999;

// Values are positional and must follow the order of SettingsField; exactly one of the two member
// pointers is set.
constexpr SettingsField number(const char* key, int Settings::*member, int low, int high,
                               int byDefault, bool groupEnd = false) {
    return {key, member, nullptr, low, high, byDefault, 0, false, groupEnd};
}

constexpr SettingsField list(const char* key, std::vector<std::string> Settings::*member,
                             int defaultText, bool groupEnd = false, bool phrases = false) {
    return {key, nullptr, member, 0, 0, 0, defaultText, phrases, groupEnd};
}

}  // namespace

// The size must match the rows: a missing row would be zeroed, with both pointers null, and the
// loops would follow a null list pointer. Each low must not exceed its high, as std::clamp
// requires.
const SettingsField kSettingsFields[19] = {
    number("m_skipActive", &Settings::m_skipActive, 0, 1, 1),
    number("m_skipNbLettersMin", &Settings::m_skipNbLettersMin, 1, kMax, 4),
    number("m_skipNbLettersMax", &Settings::m_skipNbLettersMax, 1, kMax, 99),
    list("m_skipWords", &Settings::m_skipWords, kTextDefaultSkipWords, true),
    number("m_sameActive", &Settings::m_sameActive, 0, 1, 1),
    number("m_sameNbLetters", &Settings::m_sameNbLetters, 0, kMax, 4),
    number("m_samePercent", &Settings::m_samePercent, 0, 100, 50, true),
    number("m_closeActive", &Settings::m_closeActive, 0, 1, 1),
    number("m_closeDistance", &Settings::m_closeDistance, 1, kMax, 100, true),
    number("m_distantActive", &Settings::m_distantActive, 0, 1, 1),
    number("m_distantNb", &Settings::m_distantNb, 2, 99, 6),
    number("m_distantDistance", &Settings::m_distantDistance, 1, kMax, 1500, true),
    number("m_wordsActive", &Settings::m_wordsActive, 0, 1, 0),
    number("m_wordsLetterMin", &Settings::m_wordsLetterMin, 1, kMax, 99),
    number("m_wordsLetterMax", &Settings::m_wordsLetterMax, 1, kMax, 99),
    list("m_wordsList", &Settings::m_wordsList, kTextDefaultWords),
    list("m_wordsPartsList", &Settings::m_wordsPartsList, kTextDefaultWordParts, true),
    number("m_phrasesActive", &Settings::m_phrasesActive, 0, 1, 0),
    list("m_phrasesList", &Settings::m_phrasesList, kTextDefaultPhrases, false, true),
};

// Lists compare item by item, so the same words in another order count as a difference.
bool operator==(const Settings& a, const Settings& b) {
    for (const SettingsField& f : kSettingsFields) {
        if (f.number ? a.*f.number != b.*f.number : a.*f.list != b.*f.list) return false;
    }
    return a.m_hiddenList == b.m_hiddenList;
}

// Phrases are split at line ends because they may contain blanks.
void defaultSettings(Settings& s) {
    for (const SettingsField& f : kSettingsFields) {
        if (f.number)
            s.*f.number = f.byDefault;
        else
            parseList(s.*f.list, getText(f.defaultText), f.phrases ? "\n" : " ");
    }
    s.m_hiddenList.clear();
}

// Each number is limited on its own: m_distantNb 200 becomes 99 and 0 becomes 2, but a minimum may
// still exceed its maximum. Lists are left alone.
void clampSettings(Settings& s) {
    for (const SettingsField& f : kSettingsFields)
        if (f.number) s.*f.number = std::clamp(s.*f.number, f.low, f.high);
}
