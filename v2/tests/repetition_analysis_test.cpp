#include "core/repetition_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/codec.h"
#include "core/settings.h"
#include "core/word_marking.h"
#include "tests/colour_test_support.h"
#include "tests/recording_surface.h"
#include "tests/settings_test_support.h"

namespace {

// Short names for the base colours, so that the expectations below stay readable. The grey variant
// for hidden words keeps its full name.
constexpr Colour kClose = kCloseBase, kDistant = kDistantBase, kSearched = kWordBase,
                 kPhrase = kPhraseBase;

// What one pass leaves behind. The surface is kept whole, so that any byte can be asked for its
// colour afterwards.
struct Result {
    RecordingSurface surface;
    std::string output;
    std::vector<int> gauge;
    std::string highlighted = "old";
};

// ticks is the value the progress counter starts from. A start shortly before a multiple of the
// reporting step moves a gauge report to a chosen point of the pass.
Result analyse(const std::string& text, const Settings& settings, int ticks = 0) {
    Result r{RecordingSurface(text), {}, {}};
    g_progressTicks = ticks;
    RecordingProgress gauge;
    // The pass writes into the surface and the strings of the result directly; the gauge is local,
    // so its values are copied over afterwards.
    processText(settings, gauge, r.highlighted, r.surface, r.output);
    r.gauge = gauge.values;
    return r;
}

// Start of the k-th occurrence (from 0) of needle in text.
long nth(const std::string& text, const std::string& needle, int k) {
    // The search goes on one byte after the last find, so overlapping occurrences count as well.
    // The result is -1 when there are too few of them.
    std::size_t pos = text.find(needle);
    for (int i = 0; i < k && pos != std::string::npos; ++i) pos = text.find(needle, pos + 1);
    return pos == std::string::npos ? -1 : static_cast<long>(pos);
}

// The end is exclusive and the range must hold at least one byte, since the first is read in any
// case. A mixed range is reported once, at the first byte that differs, and the first colour is
// still returned.
Colour colourOf(const Result& r, long start, long end) {
    const Colour first = r.surface.background(start);
    for (long i = start + 1; i < end; ++i) {
        if (r.surface.background(i) != first) {
            ADD_FAILURE() << "range [" << start << "," << end << ") is not one colour at " << i;
            break;
        }
    }
    return first;
}

// `count` times `word`, starts `spacing` bytes apart, blanks between.
std::string repeated(const std::string& word, int count, int spacing) {
    // There are no blanks after the last word, so 6 times "porte" at 200 gives 5 * 200 + 5 = 1005
    // bytes. The spacing must not be smaller than the word, or the unsigned subtraction wraps
    // around.
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += word;
        if (i + 1 < count)
            text += std::string(static_cast<std::size_t>(spacing) - word.size(), ' ');
    }
    return text;
}

// Starts `spacing` bytes apart.
std::vector<int> evenly(int count, int spacing) {
    // For example 0, 290, 580 and so on up to 1450 for six starts 290 apart.
    std::vector<int> starts;
    for (int i = 0; i < count; ++i) starts.push_back(i * spacing);
    return starts;
}

// words[k % words.size()] at starts[k], blanks between.
std::string placed(const std::vector<std::string>& words, const std::vector<int>& starts) {
    // resize pads with blanks up to the next start. The starts must ascend and leave room for the
    // word before, because resize would otherwise cut it. With "ab" and "ac" at 0, 40 and 80 the
    // words are ab, ac, ab.
    std::string text;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        text.resize(static_cast<std::size_t>(starts[k]), ' ');
        text += words[k % words.size()];
    }
    return text;
}

Settings ring(int distantNb, int distantDistance) {
    Settings s = defaultSettings();
    s.m_distantNb = distantNb;
    s.m_distantDistance = distantDistance;
    return s;
}

// Any two words sharing their first byte are similar; two-byte words are counted.
Settings firstByteSimilar() {
    Settings s = defaultSettings();
    s.m_skipNbLettersMin = 1;
    s.m_sameNbLetters = 1;
    s.m_samePercent = 0;
    return s;
}

TEST(ProcessText, RepetitionMarksByDistance) {
    struct Case {
        const char* name;
        Settings settings;
        std::vector<std::string> words;
        std::vector<int> starts;
        std::string colours;  // per occurrence: w white, d distant, c close
    };
    const std::vector<std::string> porte = {"porte"};
    const Case cases[] = {
        {"close pair 50 apart", defaultSettings(), porte, evenly(2, 50), "cc"},
        {"close pair 99 apart", defaultSettings(), porte, evenly(2, 99), "cc"},
        {"pair exactly 100 apart", defaultSettings(), porte, evenly(2, 100), "ww"},
        {"six within 1500", defaultSettings(), porte, evenly(6, 290), "dddddd"},
        {"five within 1500", defaultSettings(), porte, evenly(5, 290), "wwwww"},
        {"six spanning exactly 1500", defaultSettings(), porte, evenly(6, 300), "wwwwww"},
        {"ring of two, closer", ring(2, 300), porte, evenly(2, 250), "dd"},
        {"ring of two, exactly the distance", ring(2, 300), porte, evenly(2, 300), "ww"},
        {"ring of 99", ring(99, 99 * 150), porte, evenly(99, 150), std::string(99, 'd')},
        {"ring of 99, one short", ring(99, 99 * 150), porte, evenly(98, 150), std::string(98, 'w')},
        // The seventh lands in slot 0; the oldest of the last six is then the second.
        {"ring wrapped, the first far away",
         defaultSettings(),
         porte,
         {0, 3000, 3200, 3400, 3600, 3800, 4000},
         "wdddddd"},
        // The seventh's previous occurrence is in the last slot.
        {"close pair across the wrap",
         ring(6, 200),
         porte,
         {0, 300, 600, 900, 1200, 1500, 1550},
         "wwwwwcc"},
        {"window out of range, then in again",
         ring(3, 500),
         porte,
         {0, 200, 400, 1000, 1600, 1700, 1800},
         "dddwddd"},
        {"through similar words", defaultSettings(), {"chante", "chanter"}, evenly(2, 50), "cc"},
        // "ac" is similar to "ab" but outside its two-byte range: only the two "ab" pair up.
        {"similar words of different two-byte prefixes",
         firstByteSimilar(),
         {"ab", "ac"},
         evenly(3, 40),
         "cwc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = placed(c.words, c.starts);
        const Result r = analyse(text, c.settings);
        for (std::size_t k = 0; k < c.starts.size(); ++k) {
            const long p = c.starts[k];
            const long end = p + static_cast<long>(c.words[k % c.words.size()].size());
            const Colour expected = c.colours[k] == 'c'   ? kClose
                                    : c.colours[k] == 'd' ? kDistant
                                                          : kWhite;
            EXPECT_EQ(colourOf(r, p, end), expected) << "occurrence " << k;
        }
        EXPECT_EQ(r.surface.background(static_cast<long>(c.words[0].size())), kWhite);
    }
}

TEST(ProcessText, LaterMarksPaintOverEarlierOnes) {
    Settings s = defaultSettings();
    s.m_wordsActive = 1;
    s.m_wordsList = {"porte"};
    s.m_phrasesActive = 1;
    s.m_phrasesList = {"ma porte"};
    // Six "porte" within 1500, the last two 50 apart: distant, and close for the last two;
    // each "porte" is also searched, and the first one is inside a phrase.
    std::string text = "ma porte";
    for (int k = 1; k < 5; ++k) text += std::string(290 - 5, ' ') + "porte";
    text += std::string(45, ' ') + "porte";
    const Result r = analyse(text, s);
    EXPECT_EQ(colourOf(r, 0, 3), kPhrase);  // the phrase keeps its colour off the word
    EXPECT_EQ(colourOf(r, 3, 8), kDistant);
    EXPECT_EQ(colourOf(r, nth(text, "porte", 3), nth(text, "porte", 3) + 5), kDistant);
    EXPECT_EQ(colourOf(r, nth(text, "porte", 4), nth(text, "porte", 4) + 5), kClose);
    EXPECT_EQ(colourOf(r, nth(text, "porte", 5), nth(text, "porte", 5) + 5), kClose);
    EXPECT_EQ(colourOf(r, 8, 9), kWhite);
}

TEST(ProcessText, SearchedWords) {
    struct Case {
        const char* name;
        int letterMin, letterMax;
        std::vector<std::string> words, parts;
        std::string text;
        std::vector<bool> searched;  // per blank-separated word
    };
    const Case cases[] = {
        {"by length, bounds included",
         5,
         6,
         {},
         {},
         "chat table pomme maison",
         {false, true, true, true}},
        {"by similar listed word",
         99,
         99,
         {"chante"},
         {},
         "chanter chat chante",
         {true, false, true}},
        {"by part", 99, 99, {}, {"ement"}, "lentement ementa ment", {true, true, false}},
        // Skipped (three letters, repeated) yet searched.
        {"skipped word", 99, 99, {"mur"}, {}, "mur mur mur", {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s = defaultSettings();
        s.m_wordsActive = 1;
        s.m_wordsLetterMin = c.letterMin;
        s.m_wordsLetterMax = c.letterMax;
        s.m_wordsList = c.words;
        s.m_wordsPartsList = c.parts;
        s.m_closeActive = 0;
        const Result r = analyse(c.text, s);
        long start = 0;
        for (bool searched : c.searched) {
            long end = static_cast<long>(c.text.find(' ', static_cast<std::size_t>(start)));
            if (end < 0) end = static_cast<long>(c.text.size());
            EXPECT_EQ(colourOf(r, start, end), searched ? kSearched : kWhite) << "at " << start;
            start = end + 1;
        }
    }
    // The skipped word has no Top list line.
    Settings s = defaultSettings();
    s.m_wordsActive = 1;
    s.m_wordsList = {"mur"};
    EXPECT_EQ(analyse("mur mur mur", s).output, "");
}

TEST(ProcessText, SkippedWordsMakeNoMarkAndNoLine) {
    struct Case {
        std::string text;
        std::vector<std::string> skipWords;
        bool marked;
    };
    const Case cases[] = {
        {"elles elles", {"elle"}, false},  // similar to a skip word
        {"belles belles", {"elle"}, true},
        {"mur mur", {}, false},  // shorter than four letters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings s = defaultSettings();
        s.m_skipWords = c.skipWords;
        const Result r = analyse(c.text, s);
        EXPECT_EQ(r.surface.background(0), c.marked ? kClose : kWhite);
        EXPECT_EQ(r.output.empty(), !c.marked);
    }
}

TEST(ProcessText, PhraseMatches) {
    struct Case {
        const char* name;
        std::vector<std::string> phrases;
        std::string text;
        long from, to;  // the phrase-coloured range; from == to when none
    };
    const std::string phrase = bytesFromUtf8("exemple de phrase à chercher");
    const Case cases[] = {
        {"blanks and punctuation",
         {phrase},
         bytesFromUtf8("x Exemple, de phrase… à chercher! y"),
         2,
         32},
        {"blanks missing", {phrase}, bytesFromUtf8("xx exempledephraseàchercher"), 3, 27},
        {"accented capital", {phrase}, bytesFromUtf8("EXEMPLE DE PHRASE À CHERCHER"), 0, 0},
        {"ascii capitals", {phrase}, bytesFromUtf8("EXEMPLE DE PHRASE à CHERCHER"), 0, 28},
        {"inside a word", {"de"}, "garde", 3, 5},
        {"text separators stand for none", {"de"}, "d, e", 0, 4},
        {"run of three letters, two matches", {"oo"}, "xooo", 1, 4},
        {"cut by the end of the text", {"chat noir"}, "un chat no", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s = defaultSettings();
        s.m_phrasesActive = 1;
        s.m_phrasesList = c.phrases;
        s.m_wordsActive = 0;
        const Result r = analyse(c.text, s);
        const long n = static_cast<long>(c.text.size());
        for (long i = 0; i < n; ++i) {
            const bool inside = i >= c.from && i < c.to;
            EXPECT_EQ(r.surface.background(i), inside ? kPhrase : kWhite) << "at " << i;
        }
    }
}

TEST(ProcessText, HiddenWordsAreGreyed) {
    Settings s = defaultSettings();
    s.m_hiddenList = {"portes"};
    const std::string text = "porte porte maison maison";
    const Result r = analyse(text, s);
    EXPECT_EQ(colourOf(r, 0, 5), kCloseGrey);
    EXPECT_EQ(colourOf(r, 6, 11), kCloseGrey);
    EXPECT_EQ(colourOf(r, 12, 18), kClose);
    EXPECT_EQ(colourOf(r, 19, 25), kClose);
}

TEST(ProcessText, NoTwoWordsSimilarAtOneHundredPercent) {
    Settings s = defaultSettings();
    s.m_samePercent = 100;
    const Result r = analyse("porte porte portes porte", s);
    for (long i = 0; i < 24; ++i) EXPECT_EQ(r.surface.background(i), kWhite) << i;
    EXPECT_EQ(r.output, "  0 : porte\n  0 : portes\n");
}

TEST(ProcessText, TopListOrderAndSimilarLines) {
    struct Case {
        const char* name;
        Settings settings;
        std::string text;
        std::string output;
    };
    Settings s = defaultSettings();
    s.m_skipNbLettersMin = 3;
    const Case cases[] = {
        // chanter counts every later chante; chante counts from its own creation.
        {"counts and similar lines", s, "chanter chante chante", "  3 : chanter\n       chante\n"},
        {"equal counts in byte order", s, bytesFromUtf8("élan zoulou bateau"),
         bytesFromUtf8("  1 : bateau\n  1 : zoulou\n  1 : élan\n")},
        {"a similar word is listed once", s, "maisons maison maisonnette mais",
         "  4 : maisons\n       maison\n       mais\n       maisonnette\n"},
        // Third byte 0xFF: never counted into its own entry.
        {"third byte 0xFF", s, "ab\xFFyz ab\xFFyz", "  0 : ab\xFFyz\n"},
        {"three-byte key ending in 0xFF", s, "zz\xFF zz\xFF", "  2 : zz\xFF\n"},
        // Counted only within their two-byte prefixes, yet listed as similar.
        {"similar words of different two-byte prefixes", firstByteSimilar(), "ab ac ab",
         "  2 : ab\n       ac\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(analyse(c.text, c.settings).output, c.output);
    }
}

TEST(ProcessText, TopListStopsAfterTheHundredAndFirstMainLine) {
    // Distinct two-letter beginnings: no two base words are similar. The pair with 0xFF as
    // third byte counts 0 and comes last; its second word is similar to its first.
    auto baseWords = [](int count) {
        std::string text, lines;
        for (int i = 0; i < count; ++i) {
            std::string w = {static_cast<char>('b' + i / 26), static_cast<char>('a' + i % 26)};
            w += "xxx";
            text += w + ' ';
            lines += "  1 : " + w + '\n';
        }
        return std::make_pair(text + "ab\xFFxyz ab\xFFxyzw", lines);
    };
    struct Case {
        int baseWords;
        std::string tail;
    };
    const Case cases[] = {
        {99, "  0 : ab\xFFxyz\n       ab\xFFxyzw\n"},
        {100, "  0 : ab\xFFxyz\n"},
        {150, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseWords);
        const auto [text, lines] = baseWords(c.baseWords);
        const std::string output = analyse(text, defaultSettings()).output;
        if (c.baseWords <= 100) {
            EXPECT_EQ(output, lines + c.tail);
        } else {
            EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 101);
            EXPECT_EQ(output.find("       "), std::string::npos);
            EXPECT_EQ(output.substr(output.size() - 12), "  1 : ewxxx\n");
        }
    }
}

TEST(ProcessText, AWordLongerThanAnyLineBufferIsListedWhole) {
    Settings s = defaultSettings();
    s.m_skipNbLettersMax = 5000;
    const std::string word(2000, 'q');
    const std::string output = analyse(word + " " + word, s).output;
    EXPECT_TRUE(output == "  2 : " + word + "\n") << output.size() << " bytes";
}

TEST(ProcessText, TheWordThatEndsTheText) {
    const Settings s = defaultSettings();
    for (const std::string text : {"porte xx porte", "un porte-porte", "x a"}) {
        SCOPED_TRACE(text);
        const Result atEnd = analyse(text, s);
        const Result withBlank = analyse(text + " ", s);
        EXPECT_EQ(atEnd.output, withBlank.output);
        for (long i = 0; i < static_cast<long>(text.size()); ++i)
            EXPECT_EQ(atEnd.surface.background(i), withBlank.surface.background(i)) << i;
    }
    const Result r = analyse("porte xx porte", s);
    EXPECT_EQ(colourOf(r, 9, 14), kClose);
    EXPECT_EQ(r.surface.background(8), kWhite);
}

TEST(ProcessText, GaugeValues) {
    struct Case {
        const char* name;
        std::string text;
        int ticks;
        std::vector<int> values;
    };
    // Six "porte" 200 apart: six distant ints; no other mark.
    const std::string distant = repeated("porte", 6, 200);
    const int n = static_cast<int>(distant.size());
    const std::string plain(1500, 'x');
    const std::string longer(4001, '.');
    const Case cases[] = {
        {"distant pass at k = 0", distant, 10000 - n, {69, 0}},
        {"hidden pass at position 0", plain, 4000 - 1500, {89, 0}},
        {"the pass over the text", longer, 0, {0, 24, 49, 94, 99, 0}},
        {"empty text", "", 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(analyse(c.text, defaultSettings(), c.ticks).gauge, c.values);
    }
}

TEST(ProcessText, PassOverTheSurface) {
    class LoggingSurface : public RecordingSurface {
      public:
        using RecordingSurface::RecordingSurface;
        void setBackground(long start, long end, Colour colour) override {
            calls.push_back({start, end});
            RecordingSurface::setBackground(start, end, colour);
        }
        void show(bool shown) override {
            if (shown) shownAtScroll = scrollPos();
            RecordingSurface::show(shown);
        }
        std::vector<std::pair<long, long>> calls;
        int shownAtScroll = -1;
    };
    const std::string text = "Porte porte et maison";
    LoggingSurface surface(text);
    surface.setScrollPos(42);
    std::string highlighted = "chat";
    std::string output = "old";
    RecordingProgress gauge;
    processText(defaultSettings(), gauge, highlighted, surface, output);
    EXPECT_EQ(highlighted, "");
    EXPECT_EQ(g_savedScrollPos, 42);
    EXPECT_EQ(surface.hideCalls, 1);
    EXPECT_EQ(surface.showCalls, 1);
    EXPECT_EQ(surface.shownAtScroll, 42);
    // One call per run of equal colour.
    const std::vector<std::pair<long, long>> expected = {{0, 5}, {5, 6}, {6, 11}, {11, 21}};
    EXPECT_EQ(surface.calls, expected);
    EXPECT_EQ(output, "  2 : porte\n  1 : maison\n");

    // An empty text: no call, no line.
    LoggingSurface empty("");
    processText(defaultSettings(), gauge, highlighted, empty, output);
    EXPECT_TRUE(empty.calls.empty());
    EXPECT_EQ(output, "");
}

}  // namespace
