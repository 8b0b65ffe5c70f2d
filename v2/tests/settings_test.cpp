/*
 * Checks the settings record through three operations: filling it with defaults, clamping its
 * numbers and comparing two records. The first test compares the defaults with literal values, and
 * the later tests build on them, taking a fresh default record and changing it field by field
 * through member pointers. The clamp tests compare whole records, so they rely on the equality
 * that the last test checks.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/settings_test_support.h"

namespace {

using List = std::vector<std::string>;

TEST(Settings, DefaultsHoldTheDocumentedValues) {
    Settings s;
    // The record starts out dirty, so the checks below show that filling in defaults replaces old
    // list contents instead of appending to them, and empties the hidden list.
    s.m_skipWords = {"stale"};
    s.m_phrasesList = {"stale"};
    s.m_hiddenList = {"cach\xE9", "mot"};
    defaultSettings(s);

    EXPECT_EQ(s.m_skipActive, 1);
    EXPECT_EQ(s.m_skipNbLettersMin, 4);
    EXPECT_EQ(s.m_skipNbLettersMax, 99);
    EXPECT_EQ(s.m_skipWords, (List{"je", "tu", "il", "elle", "nous", "vous", "ils", "elles", "le",
                                   "la", "les", "de", "du"}));
    EXPECT_EQ(s.m_sameActive, 1);
    EXPECT_EQ(s.m_sameNbLetters, 4);
    EXPECT_EQ(s.m_samePercent, 50);
    EXPECT_EQ(s.m_closeActive, 1);
    EXPECT_EQ(s.m_closeDistance, 100);
    EXPECT_EQ(s.m_distantActive, 1);
    EXPECT_EQ(s.m_distantNb, 6);
    EXPECT_EQ(s.m_distantDistance, 1500);
    EXPECT_EQ(s.m_wordsActive, 0);
    EXPECT_EQ(s.m_wordsLetterMin, 99);
    EXPECT_EQ(s.m_wordsLetterMax, 99);
    // Accented letters are single bytes here, not UTF-8. The hex escape ends at the first
    // character that is not a hex digit, so a letter from a to f right after it would need a split
    // literal.
    EXPECT_EQ(s.m_wordsList, (List{"avait", "\xE9tait"}));
    EXPECT_EQ(s.m_wordsPartsList, (List{"ement", "ation"}));
    EXPECT_EQ(s.m_phrasesActive, 0);
    EXPECT_EQ(s.m_phrasesList, (List{"exemple de phrase \xE0 chercher", "autre exemple"}));
    EXPECT_TRUE(s.m_hiddenList.empty());
}

TEST(Settings, ClampBringsEachNumberIntoItsRange) {
    const struct {
        const char* name;
        int Settings::*field;
        int low, high;
    } ranges[] = {
        {"m_skipActive", &Settings::m_skipActive, 0, 1},
        {"m_skipNbLettersMin", &Settings::m_skipNbLettersMin, 1, 999999},
        {"m_skipNbLettersMax", &Settings::m_skipNbLettersMax, 1, 999999},
        {"m_sameActive", &Settings::m_sameActive, 0, 1},
        {"m_sameNbLetters", &Settings::m_sameNbLetters, 0, 999999},
        {"m_samePercent", &Settings::m_samePercent, 0, 100},
        {"m_closeActive", &Settings::m_closeActive, 0, 1},
        {"m_closeDistance", &Settings::m_closeDistance, 1, 999999},
        {"m_distantActive", &Settings::m_distantActive, 0, 1},
        {"m_distantNb", &Settings::m_distantNb, 2, 99},
        {"m_distantDistance", &Settings::m_distantDistance, 1, 999999},
        {"m_wordsActive", &Settings::m_wordsActive, 0, 1},
        {"m_wordsLetterMin", &Settings::m_wordsLetterMin, 1, 999999},
        {"m_wordsLetterMax", &Settings::m_wordsLetterMax, 1, 999999},
        {"m_phrasesActive", &Settings::m_phrasesActive, 0, 1},
    };
    for (const auto& r : ranges) {
        // Both ends are probed from each side. For m_distantNb, 2 to 99, INT_MIN and 1 give 2, 3
        // and 98 stay, 100 and INT_MAX give 99. For a 0 to 1 flag the inner neighbours are simply
        // the opposite bounds.
        const struct {
            int value, expected;
        } values[] = {
            {INT_MIN, r.low},       {r.low - 1, r.low},       {r.low, r.low},
            {r.low + 1, r.low + 1}, {r.high - 1, r.high - 1}, {r.high, r.high},
            {r.high + 1, r.high},   {INT_MAX, r.high},
        };
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(r.name) + " = " + std::to_string(v.value));
            Settings s = defaultSettings();
            s.*r.field = v.value;
            clampSettings(s);
            Settings expected = defaultSettings();
            expected.*r.field = v.expected;
            EXPECT_EQ(s, expected);  // no other field moves
        }
    }
}

TEST(Settings, ClampKeepsDefaultsListsAndCrossedBounds) {
    Settings s = defaultSettings();
    clampSettings(s);
    EXPECT_EQ(s, defaultSettings());

    // A minimum above its maximum is neither swapped nor raised: each number is clamped on its
    // own, and 10 with 5 are both within 1 to 999999.
    s.m_skipNbLettersMin = 10;
    s.m_skipNbLettersMax = 5;
    s.m_wordsLetterMin = 50;
    s.m_wordsLetterMax = 20;
    // An emptied list stays empty rather than getting its default words back, and blank or
    // space-led phrases are kept as they are.
    s.m_skipWords.clear();
    s.m_phrasesList = {"", "  x"};
    s.m_hiddenList = {"cach\xE9"};
    const Settings before = s;
    clampSettings(s);
    EXPECT_EQ(s, before);
}

TEST(Settings, EqualityLooksAtEveryField) {
    const Settings base = defaultSettings();
    for (int Settings::*field :
         {&Settings::m_skipActive, &Settings::m_skipNbLettersMin, &Settings::m_skipNbLettersMax,
          &Settings::m_sameActive, &Settings::m_sameNbLetters, &Settings::m_samePercent,
          &Settings::m_closeActive, &Settings::m_closeDistance, &Settings::m_distantActive,
          &Settings::m_distantNb, &Settings::m_distantDistance, &Settings::m_wordsActive,
          &Settings::m_wordsLetterMin, &Settings::m_wordsLetterMax, &Settings::m_phrasesActive}) {
        Settings s = base;
        // One more than the default always differs, even where it leaves the valid range, as a
        // flag going from 1 to 2. A field added to the record is covered only once it is listed
        // here.
        s.*field += 1;
        EXPECT_NE(s, base);
    }
    for (List Settings::*field :
         {&Settings::m_skipWords, &Settings::m_wordsList, &Settings::m_wordsPartsList,
          &Settings::m_phrasesList, &Settings::m_hiddenList}) {
        Settings s = base;
        (s.*field).push_back("x");
        EXPECT_NE(s, base);
    }
}

}  // namespace
