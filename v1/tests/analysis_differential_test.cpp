// The analysis against the literal walk of tests/reference_analysis.cpp, on
// random texts and random settings, out-of-range and negative values included.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/repetition_analysis.h"
#include "tests/reference_analysis.h"

namespace {

// Words are single-byte text, é being the one byte \xE9 and É \xC9, and they share beginnings or
// differ in case alone (maison, maisons, MAISON) so that near matches come up often. The order
// matters: DenseRepetitions draws from indexes 0 to 6, maison to mot, so an entry put in front
// changes that test too.
const std::vector<std::string> kVocabulary = {"maison",      "maisons",     "MAISON",
                                              "Maisonnette", "mais",        "mai",
                                              "mot",         "mots",        "motif",
                                              "de",          "des",         "a",
                                              "l",           "nous",        "Nous",
                                              "\xE9t\xE9",   "\xC9t\xE9",   "\xE9tait",
                                              "\xC9tait",    "utilisation", "utilisez",
                                              "utile",       "rendez",      "vous",
                                              "qaat",        "qair",        "r\xE9p\xE9tition",
                                              "pr\xEAt",     "pr\xEAte",    "pr\xEAts",
                                              "ab",          "abc",         "abcd",
                                              "abcde",       "abcdefghijkl"};
// The space stands here three times among 14 characters, so a uniform pick gives it 3 times in 14.
// The digit 0 and bytes above \x7F are mixed in to try how both walks class unusual characters.
const std::string kSeparators = "   \n,.'-\x96\t0\xFF\x9C?";

// Seven draws in ten take a vocabulary word; the others build one of 1 to 9 letters.
std::string randomWord(std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 9);
    if (pick(rng) < 7) {
        std::uniform_int_distribution<std::size_t> w(0, kVocabulary.size() - 1);
        return kVocabulary[w(rng)];
    }
    // Random letters from a small set, so that prefixes are shared.
    static const std::string letters = "aabmMs\xE9\xC9\xE0t";
    // Both bounds of uniform_int_distribution are inclusive, hence size() - 1 for an index.
    std::uniform_int_distribution<std::size_t> len(1, 9), l(0, letters.size() - 1);
    std::string w;
    for (std::size_t n = len(rng); n > 0; --n) w += letters[l(rng)];
    return w;
}

// Joins 0 to 400 words. With 0 words the text is empty, or a single space in the one case in ten
// that starts with one.
std::string randomText(std::mt19937& rng) {
    std::uniform_int_distribution<int> words(0, 400), gap(1, 4), sep(0, 99);
    std::uniform_int_distribution<std::size_t> s(0, kSeparators.size() - 1);
    std::string text;
    if (sep(rng) < 10) text += ' ';
    for (int n = words(rng); n > 0; --n) {
        text += randomWord(rng);
        if (n == 1 && sep(rng) < 50) break;  // last word without a separator
        // A gap is 1 to 4 characters long, so separators also come in a row. Spaces make up about
        // 69 in 100 of them: the 60 taken directly, and 3 in 14 of the other 40.
        for (int g = gap(rng); g > 0; --g) text += sep(rng) < 60 ? ' ' : kSeparators[s(rng)];
    }
    return text;
}

Settings randomSettings(std::mt19937& rng) {
    auto in = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    Settings s;
    // One round in ten runs on the default settings.
    if (in(0, 9) == 0) return s;
    s.m_skipNbLettersMin = in(-3, 12);
    // The value 99 lies far past the usual range of -9 to 12, so it needs a draw of its own.
    s.m_distantNb = in(0, 9) == 0 ? 99 : in(-9, 12);
    s.m_distantDistance = in(-50, 5000);
    s.m_closeDistance = in(-10, 500);
    s.m_sameActive = in(-1, 2);
    s.m_sameNbLetters = in(-3, 12);
    s.m_samePercent = in(0, 9) == 0 ? 100 : in(-120, 150);
    // Skip words come from randomWord as well, so that they can match words of the text. Their
    // delimiters are uneven on purpose, with double spaces, line breaks and commas, to compare how
    // both sides cut the list.
    std::string list;
    static const char* kDelimiters[] = {" ", " ", "  ", "\n", ",", ", "};
    for (int n = in(0, 6); n > 0; --n) {
        if (!list.empty()) list += kDelimiters[in(0, 5)];
        list += randomWord(rng);
    }
    s.m_skipWords = list;
    return s;
}

TEST(AnalysisDifferential, SameStylesColumnsAndGaugeAsTheLiteralWalk) {
    // The fixed seed repeats the same sequence in each run, so a failing round number can be
    // replayed. One generator feeds all rounds: an added or removed draw changes every later one.
    std::mt19937 rng(20261226);
    int mediumRounds = 0, shortRounds = 0;
    for (int round = 0; round < 600; ++round) {
        const std::string text = randomText(rng);
        const Settings settings = randomSettings(rng);

        // Each side writes to its own surface, gauge and columns, all starting equal.
        MemorySurface fast(text), literal(text);
        RecordingProgress fastGauge, literalGauge;
        std::array<std::string, 4> fastColumns, literalColumns;
        processText(fast, settings, fastGauge, fastColumns);
        referenceProcessText(literal, settings, literalGauge, literalColumns);

        ASSERT_EQ(fast.styles().size(), literal.styles().size());
        // Stops at the first unequal style, so that a failure gives its position: 37 against a
        // length of 1000 means that character 37 differs.
        std::size_t differing = 0;
        while (differing < text.size() && fast.styles()[differing] == literal.styles()[differing])
            ++differing;
        ASSERT_EQ(differing, text.size()) << "round " << round << ", first differing style";
        ASSERT_EQ(fastColumns, literalColumns) << "round " << round;
        ASSERT_EQ(fastGauge.values, literalGauge.values) << "round " << round;
        ASSERT_EQ(fast.selectionFrom, 0);
        ASSERT_EQ(fast.selectionTo, 1);
        ASSERT_TRUE(fast.shown());
        // Counts rounds, not marks: the loop ends at the first marked character, whose style
        // decides which counter grows.
        for (const TextStyle& st : fast.styles()) {
            if (st.italic) ++mediumRounds;
            if (st.underline) ++shortRounds;
            if (st.italic || st.underline) break;
        }
    }
    // The random cases reach both kinds of marks.
    EXPECT_GT(mediumRounds, 50);
    // Without these two lower bounds, texts that never produce a mark would let the comparison
    // pass while proving little.
    EXPECT_GT(shortRounds, 50);
}

// Long texts of few distinct words: long rings and many marks.
TEST(AnalysisDifferential, DenseRepetitions) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::string text;
        // Seven words fill at least 20000 bytes, and a line break follows a word about twice in
        // seven.
        std::uniform_int_distribution<std::size_t> w(0, 6);
        while (text.size() < 20000) text += kVocabulary[w(rng)] + (w(rng) < 2 ? "\n" : " ");
        Settings settings = randomSettings(rng);
        MemorySurface fast(text), literal(text);
        RecordingProgress fastGauge, literalGauge;
        std::array<std::string, 4> fastColumns, literalColumns;
        processText(fast, settings, fastGauge, fastColumns);
        referenceProcessText(literal, settings, literalGauge, literalColumns);
        ASSERT_TRUE(fast.styles() == literal.styles()) << "round " << round;
        ASSERT_EQ(fastColumns, literalColumns) << "round " << round;
        ASSERT_EQ(fastGauge.values, literalGauge.values) << "round " << round;
    }
}

}  // namespace
