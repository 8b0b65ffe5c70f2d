// The analysis against the reference written from its rules
// (analysis_reference.h): same colours, Top list and gauge on random texts and
// random settings.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "core/codec.h"
#include "core/repetition_analysis.h"
#include "core/settings.h"
#include "core/word_marking.h"
#include "tests/analysis_reference.h"
#include "tests/recording_surface.h"

namespace {

// Draws texts and settings from one seeded engine, so a seed repeats the same cases on one
// standard library. The order of the draws is part of that: adding or moving one changes the cases
// after it.
struct Generator {
    std::mt19937 rng;
    explicit Generator(unsigned seed) : rng(seed) {}

    // Both bounds are included, and low must not exceed high.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    // Few letters, so that words share long beginnings; 0xFF and accented letters included.
    char letter(int alphabet) {
        // alphabet selects a prefix of this table, so it must be 1 to 8: 2 gives a and b, 3 adds
        // 0xFF, and capitals come in from 6.
        static const char letters[] = {'a', 'b', '\xFF', '\xE9', 'c', 'A', '\xC9', 'd'};
        return letters[between(0, alphabet - 1)];
    }
    std::string word(int alphabet, int maxLength) {
        std::string w;
        // Nine words in ten stop at 8 letters even when maxLength is 80; the tenth may use the
        // whole range.
        const int length = chance(90) ? between(1, std::min(maxLength, 8)) : between(1, maxLength);
        for (int i = 0; i < length; ++i) w += letter(alphabet);
        return w;
    }
    std::string separator() {
        static const char separators[] = {' ', ' ', ' ', ',', '\n', '.', '\x85', '\x96'};
        // Three of the eight slots are a space. The extra space, one time in five, puts two
        // separators in a row, such as a comma and a space.
        std::string s(1, separators[between(0, 7)]);
        if (chance(20)) s += ' ';
        return s;
    }
    std::string text(int words, int alphabet, int maxLength) {
        std::string t;
        // With words at 0 the text is empty or just this leading separator.
        if (chance(10)) t += separator();
        for (int i = 0; i < words; ++i) {
            t += word(alphabet, maxLength);
            // Half the texts end on their last word with no separator after it, so that a word
            // closed only by the end of the text is tried too.
            if (i + 1 < words || chance(50)) t += separator();
        }
        return t;
    }
    std::vector<std::string> list(int alphabet, int maxItems, int maxLength) {
        std::vector<std::string> items;
        const int count = between(0, maxItems);
        for (int i = 0; i < count; ++i) {
            std::string w = word(alphabet, maxLength);
            // Folds A to Z only; an accented capital such as 0xC9 stays as drawn.
            for (char& c : w)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
            items.push_back(w);
        }
        return items;
    }
    std::vector<std::string> phrases(int alphabet) {
        std::vector<std::string> items;
        const int count = between(0, 3);
        for (int i = 0; i < count; ++i) {
            std::string p = word(alphabet, 3);
            if (chance(60)) p += (chance(50) ? " " : ", ") + word(alphabet, 3);
            // One phrase in ten is emptied, after its draws are made.
            if (chance(10)) p = "";
            items.push_back(p);
        }
        return items;
    }
    Settings settings(int alphabet) {
        Settings s;
        defaultSettings(s);
        s.m_skipActive = chance(70);
        s.m_skipNbLettersMin = between(1, 4);
        s.m_skipNbLettersMax = chance(70) ? 99 : between(2, 12);
        s.m_skipWords = list(alphabet, 4, 5);
        s.m_sameActive = chance(80);
        s.m_sameNbLetters = chance(80) ? between(0, 6) : between(7, 999999);
        // 15 in 100 draws give exactly 100; of the rest, 30 in 100 give 0 to 20 and the others 0
        // to 99.
        s.m_samePercent = chance(15) ? 100 : chance(30) ? between(0, 20) : between(0, 99);
        s.m_closeActive = chance(80);
        s.m_closeDistance = chance(50) ? between(1, 40) : between(40, 5000);
        s.m_distantActive = chance(80);
        s.m_distantNb = chance(70) ? between(2, 8) : between(9, 99);
        s.m_distantDistance = chance(50) ? between(1, 200) : between(200, 999999);
        s.m_wordsActive = chance(50);
        // The two bounds are drawn independently, so the minimum can come out above the maximum,
        // as with 9 and 4.
        s.m_wordsLetterMin = between(1, 12);
        s.m_wordsLetterMax = between(1, 12);
        s.m_wordsList = list(alphabet, 3, 4);
        s.m_wordsPartsList = chance(70) ? std::vector<std::string>{} : list(alphabet, 2, 2);
        s.m_phrasesActive = chance(50);
        s.m_phrasesList = phrases(alphabet);
        s.m_hiddenList = list(alphabet, 3, 5);
        // Runs after all the draws, so it has the last word on the values above.
        clampSettings(s);
        return s;
    }
};

// Runs processText on an in-memory surface and gathers what compare() checks. The tick counter is
// global: it is set before each run, so that no count carries over from the run before, and read
// back after it.
ReferenceOutcome analyse(const std::string& text, const Settings& settings, int ticks) {
    MemorySurface surface(text);
    ReferenceOutcome o;
    RecordingProgress gauge;
    std::string highlighted = "x";
    g_progressTicks = ticks;
    processText(settings, gauge, highlighted, surface, o.output);
    o.colours = surface.colours();
    o.gauge = gauge.values;
    o.ticksAfter = g_progressTicks;
    return o;
}

// An ASSERT returns from this function only, so callers must test HasFatalFailure() to stop at the
// first differing case. The sizes are compared before the loop, which indexes both colour lists.
void compare(const std::string& text, const Settings& settings, int ticks) {
    const ReferenceOutcome expected = referenceAnalysis(text, settings, ticks);
    const ReferenceOutcome actual = analyse(text, settings, ticks);
    ASSERT_EQ(expected.output, actual.output);
    ASSERT_EQ(expected.gauge, actual.gauge);
    ASSERT_EQ(expected.ticksAfter, actual.ticksAfter);
    ASSERT_EQ(expected.colours.size(), actual.colours.size());
    for (std::size_t i = 0; i < expected.colours.size(); ++i)
        ASSERT_TRUE(expected.colours[i] == actual.colours[i]) << "colour at " << i;
}

// One start in ten lies within 3000 of INT_MAX, so that a run can carry the counter past the top.
// Of the rest, 5 in 100 are negative, half of them close to INT_MIN.
int randomTicks(Generator& g) {
    if (g.chance(10)) return INT_MAX - g.between(0, 3000);
    if (g.chance(5)) return g.chance(50) ? INT_MIN + g.between(0, 3000) : -g.between(1, 100000);
    return g.between(0, 100000);
}

TEST(AnalysisDifferential, AgreesWithTheReferenceOnRandomTexts) {
    Generator g(20261221);
    for (int round = 0; round < 3000; ++round) {
        // Text and settings share the alphabet, so the words in the settings' lists have a fair
        // chance of occurring in the text.
        const int alphabet = g.between(2, 8);
        const int maxLength = g.chance(80) ? 12 : 80;
        const std::string text = g.text(g.between(0, 60), alphabet, maxLength);
        const Settings settings = g.settings(alphabet);
        // The engine runs on from round to round: to replay round 500, the rounds before it must
        // be generated too.
        SCOPED_TRACE("round " + std::to_string(round));
        compare(text, settings, randomTicks(g));
        if (HasFatalFailure()) return;
    }
}

// Longer texts over two letters: many keys share long beginnings, so the
// narrowed walks skip most of the range the reference visits.
TEST(AnalysisDifferential, AgreesWithTheReferenceOnDenseTexts) {
    Generator g(7);
    for (int round = 0; round < 60; ++round) {
        // The alphabet has 2, 3 and 4 letters in turn, while the settings below keep to the first
        // two, which all three contain.
        const std::string text = g.text(g.between(200, 1500), 2 + round % 3, 14);
        Settings settings = g.settings(2);
        // Even rounds force the similarity rule on with a low letter count, where settings() may
        // turn it off or draw up to 999999. These values are set after its clamping.
        if (round % 2 == 0) {
            settings.m_sameActive = 1;
            settings.m_sameNbLetters = g.between(0, 5);
            settings.m_samePercent = g.between(0, 99);
        }
        SCOPED_TRACE("round " + std::to_string(round));
        compare(text, settings, g.between(0, 5000));
        if (HasFatalFailure()) return;
    }
}

// Hundreds of distinct words that share long beginnings, most of them similar to
// each other: every occurrence is counted into many entries, so the mark
// lists hold millions of ints, and the tick wraps inside them.
TEST(AnalysisDifferential, AgreesWithTheReferenceWhenTheListsAreLarge) {
    Generator g(424242);
    // Nine rounds give each of the three tick ranges below three turns.
    for (int round = 0; round < 9; ++round) {
        const std::string shared = std::string("codexmpl").substr(0, g.between(3, 8));
        std::string text;
        const int words = g.between(300, 700);
        for (int i = 0; i < words; ++i) {
            text += shared;
            const int suffix = g.between(1, 4);
            // One to four letters out of four make 4 + 16 + 64 + 256 = 340 possible endings, so
            // words repeat as well as resemble each other.
            for (int k = 0; k < suffix; ++k) text += g.letter(4);
            text += g.separator();
        }
        Settings settings = g.settings(4);
        settings.m_skipActive = 0;
        settings.m_sameActive = 1;
        settings.m_sameNbLetters = g.between(0, 4);
        settings.m_samePercent = g.between(0, 60);
        settings.m_closeActive = 1;
        settings.m_closeDistance = g.between(100, 999999);
        settings.m_distantActive = 1;
        settings.m_distantNb = g.between(2, 99);
        settings.m_distantDistance = g.between(1000, 999999);
        settings.m_wordsActive = g.chance(50);
        settings.m_wordsLetterMin = 1;
        settings.m_wordsLetterMax = 99;
        settings.m_phrasesActive = g.chance(50);
        // The first phrase is "co" whatever the length drawn, since shared has at least 3 letters;
        // both phrases begin each word of the text.
        settings.m_phrasesList = {shared.substr(0, 2), "c"};
        // Wrapping inside the lists, starting just above INT_MIN, or crossing 0.
        const int ticks = round % 3 == 0   ? INT_MAX - g.between(10000, 60000)
                          : round % 3 == 1 ? INT_MIN + g.between(0, 1000)
                                           : -g.between(0, 200000);
        SCOPED_TRACE("round " + std::to_string(round));
        compare(text, settings, ticks);
        if (HasFatalFailure()) return;
    }
}

// Texts and settings at their extremes, and the click passes over the result.
TEST(AnalysisDifferential, AgreesWithTheReferenceOnExtremeTexts) {
    std::mt19937 rng(3);
    std::string anyBytes(50000, ' ');
    // Byte 0 is left out; every other value can be drawn.
    for (char& c : anyBytes) c = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(rng));
    std::string longWords;
    // Words of 3000 to 3019 letters a and a final b: any two agree on at least their first 3000
    // letters.
    for (int i = 0; i < 20; ++i) longWords += std::string(3000 + i, 'a') + "b ";
    const std::string texts[] = {
        "",
        "a",
        "\xFF",
        std::string(50000, 'a'),
        std::string(50000, ' '),
        anyBytes,
        longWords,
        bytesFromUtf8("漢字 😀 été ") + std::string(5, '?'),
    };
    // These settings do not pass through clampSettings() here, and they include an empty word
    // part.
    Settings s;
    defaultSettings(s);
    s.m_skipActive = 0;
    s.m_sameNbLetters = 0;
    s.m_samePercent = 0;
    s.m_closeDistance = 999999;
    s.m_distantNb = 99;
    s.m_distantDistance = 999999;
    s.m_wordsActive = 1;
    s.m_wordsLetterMin = 1;
    s.m_wordsLetterMax = 999999;
    s.m_wordsPartsList = {""};
    s.m_phrasesActive = 1;
    s.m_phrasesList = {"a", "a a", "\xFF", "b,"};
    s.m_hiddenList = {"a"};
    for (const std::string& text : texts) {
        // The trace names a text by its length alone, and three of them have 50,000 bytes.
        SCOPED_TRACE(text.size());
        compare(text, s, 0);
        if (HasFatalFailure()) return;

        // compare() keeps its surfaces to itself, so the text is analysed again to give the click
        // passes a coloured text and a Top list. They have no reference here: this part only runs
        // them on each text, with highlighted carried from call to call.
        MemorySurface main(text);
        std::string highlighted, output;
        RecordingProgress gauge;
        processText(s, gauge, highlighted, main, output);
        MemorySurface list(output);
        highlightWord(highlighted, main, list, true, "a", s, gauge);
        highlightWord(highlighted, main, list, false, std::string(3000, 'a'), s, gauge);
        // The second call starts from the colours and settings the first one left.
        toggleHiddenWord(gauge, main, "a", s);
        toggleHiddenWord(gauge, main, "a", s);
    }
}

}  // namespace
