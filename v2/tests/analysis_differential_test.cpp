// The fast analysis against the direct one: same marks, colours, Top list and
// gauge on random texts and random settings.
#include <gtest/gtest.h>
#include <wx/log.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "core/repetition_analysis_detail.h"
#include "core/settings.h"
#include "core/word_marking.h"
#include "core/word_tests.h"

namespace {

using analysis_detail::Method;

struct Generator {
    std::mt19937 rng;
    explicit Generator(unsigned seed) : rng(seed) {}

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    // Few letters, so that words share long beginnings; 0xFF and accented letters included.
    char letter(int alphabet) {
        static const char letters[] = {'a', 'b', '\xFF', '\xE9', 'c', 'A', '\xC9', 'd'};
        return letters[between(0, alphabet - 1)];
    }
    std::string word(int alphabet, int maxLength) {
        std::string w;
        const int length = chance(90) ? between(1, std::min(maxLength, 8)) : between(1, maxLength);
        for (int i = 0; i < length; ++i) w += letter(alphabet);
        return w;
    }
    std::string separator() {
        static const char separators[] = {' ', ' ', ' ', ',', '\n', '.', '\x85', '\x96'};
        std::string s(1, separators[between(0, 7)]);
        if (chance(20)) s += ' ';
        return s;
    }
    std::string text(int words, int alphabet, int maxLength) {
        std::string t;
        if (chance(10)) t += separator();
        for (int i = 0; i < words; ++i) {
            t += word(alphabet, maxLength);
            if (i + 1 < words || chance(50)) t += separator();
        }
        return t;
    }
    std::vector<std::string> list(int alphabet, int maxItems, int maxLength) {
        std::vector<std::string> items;
        const int count = between(0, maxItems);
        for (int i = 0; i < count; ++i) {
            std::string w = word(alphabet, maxLength);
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
        s.m_samePercent = chance(15) ? 100 : chance(30) ? between(0, 20) : between(0, 99);
        s.m_closeActive = chance(80);
        s.m_closeDistance = chance(50) ? between(1, 40) : between(40, 5000);
        s.m_distantActive = chance(80);
        s.m_distantNb = chance(70) ? between(2, 8) : between(9, 99);
        s.m_distantDistance = chance(50) ? between(1, 200) : between(200, 999999);
        s.m_wordsActive = chance(50);
        s.m_wordsLetterMin = between(1, 12);
        s.m_wordsLetterMax = between(1, 12);
        s.m_wordsList = list(alphabet, 3, 4);
        s.m_wordsPartsList = chance(70) ? std::vector<std::string>{} : list(alphabet, 2, 2);
        s.m_phrasesActive = chance(50);
        s.m_phrasesList = phrases(alphabet);
        s.m_hiddenList = list(alphabet, 3, 5);
        clampSettings(s);
        return s;
    }
};

struct Outcome {
    std::vector<Colour> colours;
    std::string output;
    std::vector<int> gauge;
    int ticksAfter = 0;
};

Outcome run(const std::string& text, const Settings& settings, int ticks, Method method) {
    const wxLogNull noTraces;
    MemorySurface surface(text);
    Outcome o;
    RecordingProgress gauge;
    std::string highlighted = "x";
    g_progressTicks = ticks;
    analysis_detail::processText(settings, gauge, highlighted, surface, o.output, method);
    o.colours = surface.colours();
    o.gauge = gauge.values;
    o.ticksAfter = g_progressTicks;
    return o;
}

void compare(const std::string& text, const Settings& settings, int ticks) {
    const Outcome direct = run(text, settings, ticks, Method::Direct);
    const Outcome fast = run(text, settings, ticks, Method::Fast);
    ASSERT_EQ(direct.output, fast.output);
    ASSERT_EQ(direct.gauge, fast.gauge);
    ASSERT_EQ(direct.ticksAfter, fast.ticksAfter);
    ASSERT_EQ(direct.colours.size(), fast.colours.size());
    for (std::size_t i = 0; i < direct.colours.size(); ++i)
        ASSERT_TRUE(direct.colours[i] == fast.colours[i]) << "colour at " << i;
}

int randomTicks(Generator& g) {
    if (g.chance(10)) return INT_MAX - g.between(0, 3000);
    if (g.chance(5)) return g.chance(50) ? INT_MIN + g.between(0, 3000) : -g.between(1, 100000);
    return g.between(0, 100000);
}

TEST(AnalysisDifferential, FastAndDirectAgreeOnRandomTexts) {
    Generator g(20261221);
    for (int round = 0; round < 3000; ++round) {
        const int alphabet = g.between(2, 8);
        const int maxLength = g.chance(80) ? 12 : 80;
        const std::string text = g.text(g.between(0, 60), alphabet, maxLength);
        const Settings settings = g.settings(alphabet);
        SCOPED_TRACE("round " + std::to_string(round));
        compare(text, settings, randomTicks(g));
        if (HasFatalFailure()) return;
    }
}

// Longer texts over two letters: many keys share long beginnings, so the
// narrowed walks skip most of the range the direct walk visits.
TEST(AnalysisDifferential, FastAndDirectAgreeOnDenseTexts) {
    Generator g(7);
    for (int round = 0; round < 60; ++round) {
        const std::string text = g.text(g.between(200, 1500), 2 + round % 3, 14);
        Settings settings = g.settings(2);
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
// each other: every occurrence is counted into many entries, so the literal
// lists hold millions of ints, and the tick wraps inside them.
TEST(AnalysisDifferential, FastAndDirectAgreeWhenTheListsAreLarge) {
    Generator g(424242);
    for (int round = 0; round < 9; ++round) {
        const std::string shared = std::string("codexmpl").substr(0, g.between(3, 8));
        std::string text;
        const int words = g.between(300, 700);
        for (int i = 0; i < words; ++i) {
            text += shared;
            const int suffix = g.between(1, 4);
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

// The gauge of a colouring pass, reached without the pass, against the literal
// loop over its list: every list size around a multiple of 100 and the wrap.
TEST(AnalysisDifferential, ColouringGaugeAgreesWithTheLiteralLoop) {
    const int starts[] = {0,
                          1,
                          99,
                          100,
                          INT_MAX - 250,
                          INT_MAX - 47,
                          INT_MAX,
                          INT_MIN,
                          INT_MIN + 47,
                          INT_MIN + 48,
                          -1,
                          -100,
                          -101};
    const std::int64_t sizes[] = {0, 1, 2, 3, 99, 100, 101, 199, 200, 201, 1000, 12345};
    for (int start : starts) {
        for (std::int64_t ints : sizes) {
            for (const auto& [intsPerStep, base] :
                 {std::pair<std::int64_t, double>{2, 0.5}, {1, 0.6}, {1, 0.7}, {1, 0.8}}) {
                SCOPED_TRACE(std::to_string(start) + " " + std::to_string(ints) + " " +
                             std::to_string(base));
                RecordingProgress literal;
                g_progressTicks = start;
                for (std::int64_t k = 0; k + intsPerStep <= ints; k += intsPerStep) {
                    const double f =
                        static_cast<double>(k) * 0.1 / static_cast<double>(ints) + base;
                    if (nextProgressTick(100)) literal.setValue(gaugeValue(static_cast<float>(f)));
                }
                const int literalTicks = g_progressTicks;
                RecordingProgress jumped;
                g_progressTicks = start;
                analysis_detail::colouringGauge(ints, intsPerStep, base, jumped);
                ASSERT_EQ(jumped.values, literal.values);
                ASSERT_EQ(g_progressTicks, literalTicks);
            }
        }
    }
}

// A list longer than the tick's whole cycle: the multiples of 100 come round
// again after each wrap.
TEST(AnalysisDifferential, ColouringGaugeOverMoreThanOneCycle) {
    class CountingProgress : public ProgressSink {
      public:
        void setValue(int value) override {
            ++calls;
            last = value;
        }
        std::int64_t calls = 0;
        int last = -1;
    };
    const std::int64_t cycle = std::int64_t{1} << 32;
    // 0 to INT_MAX holds 21474837 multiples of 100, INT_MIN to -1 holds 21474836.
    const std::int64_t perCycle = 21474837 + 21474836;
    struct Case {
        int start;
        std::int64_t ints;
        std::int64_t calls;
        int ticksAfter;
    };
    const Case cases[] = {
        {0, cycle, perCycle, 0},
        {0, cycle + 250, perCycle + 3, 250},
        {INT_MIN + 48, 2 * cycle + 1, 2 * perCycle + 1, INT_MIN + 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ints);
        CountingProgress gauge;
        g_progressTicks = c.start;
        analysis_detail::colouringGauge(c.ints, 1, 0.7, gauge);
        EXPECT_EQ(gauge.calls, c.calls);
        EXPECT_EQ(g_progressTicks, c.ticksAfter);
        // The last step lies near the end of the list (0.8 as a float); a step
        // cut to 32 bits would lie near its beginning (0.7).
        EXPECT_EQ(gauge.last, 80);
    }
}

// A word similar to another must share sharedPrefixBound bytes with it.
TEST(AnalysisDifferential, SharedPrefixBoundHoldsForEverySimilarPair) {
    Generator g(99);
    for (int round = 0; round < 20000; ++round) {
        Settings s;
        s.m_sameActive = g.chance(90);
        s.m_sameNbLetters = g.between(0, 8);
        s.m_samePercent = g.between(0, 100);
        const std::string a = g.word(3, 12);
        const std::string b = g.chance(10) ? a : g.word(3, 12);
        if (!isSimilar(a, b, s) || a == b) continue;
        std::size_t common = 0;
        while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
        ASSERT_GE(static_cast<std::int64_t>(common),
                  analysis_detail::sharedPrefixBound(a.size(), s))
            << a << " / " << b;
    }
}

}  // namespace
