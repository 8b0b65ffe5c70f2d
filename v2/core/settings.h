// The user's processing options: one field per key of "config.txt", then the
// temporarily hidden words, which are never saved.
#pragma once

#include <string>
#include <vector>

struct Settings {
    int m_skipActive = 0;
    int m_skipNbLettersMin = 0;
    int m_skipNbLettersMax = 0;
    std::vector<std::string> m_skipWords;
    int m_sameActive = 0;
    int m_sameNbLetters = 0;
    int m_samePercent = 0;
    int m_closeActive = 0;
    int m_closeDistance = 0;
    int m_distantActive = 0;
    int m_distantNb = 0;
    int m_distantDistance = 0;
    int m_wordsActive = 0;
    int m_wordsLetterMin = 0;
    int m_wordsLetterMax = 0;
    std::vector<std::string> m_wordsList;
    std::vector<std::string> m_wordsPartsList;
    int m_phrasesActive = 0;
    std::vector<std::string> m_phrasesList;
    std::vector<std::string> m_hiddenList;
};

// One field of the record as "config.txt" and the option panel know it: a
// number with its range and default, or a list with the interface text that
// gives its default items.
struct SettingsField {
    const char* key;
    int Settings::*number;
    std::vector<std::string> Settings::*list;
    int low, high, byDefault;  // numbers
    int defaultText;           // lists: a text id (text_table.h)
    bool phrases;              // a list of phrases, one a line; other lists are blank-separated
    bool groupEnd;             // "config.txt" leaves a blank line after it
};

// Every field but m_hiddenList, which is never saved, in the file's order.
extern const SettingsField kSettingsFields[19];

bool operator==(const Settings& a, const Settings& b);
inline bool operator!=(const Settings& a, const Settings& b) { return !(a == b); }

void defaultSettings(Settings& settings);
void clampSettings(Settings& settings);
