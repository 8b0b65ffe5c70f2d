#include "core/settings.h"

#include <tuple>

#include "core/string_utils.h"
#include "core/text_table.h"

namespace {

auto fields(const Settings& s) {
    return std::tie(s.m_skipActive, s.m_skipNbLettersMin, s.m_skipNbLettersMax, s.m_skipWords,
                    s.m_sameActive, s.m_sameNbLetters, s.m_samePercent, s.m_closeActive,
                    s.m_closeDistance, s.m_distantActive, s.m_distantNb, s.m_distantDistance,
                    s.m_wordsActive, s.m_wordsLetterMin, s.m_wordsLetterMax, s.m_wordsList,
                    s.m_wordsPartsList, s.m_phrasesActive, s.m_phrasesList, s.m_hiddenList);
}

void clampInt(int& value, int low, int high) {
    if (value < low) value = low;
    if (value > high) value = high;
}

}  // namespace

bool operator==(const Settings& a, const Settings& b) { return fields(a) == fields(b); }

void defaultSettings(Settings& s) {
    s.m_skipActive = 1;
    s.m_skipNbLettersMin = 4;
    s.m_skipNbLettersMax = 99;
    parseList(s.m_skipWords, getText(20), " ");
    s.m_wordsLetterMin = 99;
    s.m_wordsLetterMax = 99;
    s.m_sameActive = 1;
    s.m_sameNbLetters = 4;
    s.m_samePercent = 50;
    s.m_closeActive = 1;
    s.m_closeDistance = 100;
    s.m_distantActive = 1;
    s.m_distantNb = 6;
    s.m_distantDistance = 1500;
    s.m_wordsActive = 0;
    parseList(s.m_wordsList, getText(46), " ");
    parseList(s.m_wordsPartsList, getText(48), " ");
    s.m_phrasesActive = 0;
    parseList(s.m_phrasesList, getText(54), "\n");
    s.m_hiddenList.clear();
}

void clampSettings(Settings& s) {
    constexpr int kMax = 999999;
    clampInt(s.m_skipActive, 0, 1);
    clampInt(s.m_skipNbLettersMin, 1, kMax);
    clampInt(s.m_skipNbLettersMax, 1, kMax);
    clampInt(s.m_sameActive, 0, 1);
    clampInt(s.m_sameNbLetters, 0, kMax);
    clampInt(s.m_samePercent, 0, 100);
    clampInt(s.m_closeActive, 0, 1);
    clampInt(s.m_closeDistance, 1, kMax);
    clampInt(s.m_distantActive, 0, 1);
    clampInt(s.m_distantNb, 2, 99);
    clampInt(s.m_distantDistance, 1, kMax);
    clampInt(s.m_wordsActive, 0, 1);
    clampInt(s.m_wordsLetterMin, 1, kMax);
    clampInt(s.m_wordsLetterMax, 1, kMax);
    clampInt(s.m_phrasesActive, 0, 1);
}
