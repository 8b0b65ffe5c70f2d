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

bool operator==(const Settings& a, const Settings& b);
inline bool operator!=(const Settings& a, const Settings& b) { return !(a == b); }

void defaultSettings(Settings& settings);
void clampSettings(Settings& settings);
