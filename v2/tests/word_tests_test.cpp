/*
 * Checks how words are compared, searched for, delimited and counted, and how a prefix turns into
 * a range of map keys. Texts are single-byte strings: accented letters and typographic signs
 * appear as hex escapes, and positions are byte offsets. Tables feed one function row by row,
 * while the shared-prefix bound is tested against isSimilar itself on random words. The 49-byte
 * reach of wordStart shows up again in wordAtPosition, so changing that limit affects both tables.
 */
#include "core/word_tests.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using List = std::vector<std::string>;

// All three parameters are ints, so swapped arguments still compile: the order is flag, minimum
// letters, percentage.
Settings similarity(int active, int nbLetters, int percent) {
    Settings s;
    s.m_sameActive = active;
    s.m_sameNbLetters = nbLetters;
    s.m_samePercent = percent;
    return s;
}

const Settings kDefaults = similarity(1, 4, 50);

// With the flag on, the common beginning must exceed the percentage of the longer word:
// mais/maison shares 4 letters against 3 (50% of 6), while porte/portefeuille shares 5 against 6.
// un/une would pass that test with 2 against 1.5, but is stopped by the four-letter minimum; le/le
// is just as short and matches because the words are equal. With the flag at 0 only equality
// counts, and two empty words then match.
TEST(WordTests, IsSimilarFollowsLengthAndPercentOfTheCommonBeginning) {
    const struct {
        const char* a;
        const char* b;
        Settings settings;
        bool expected;
    } cases[] = {
        {"chante", "chanter", kDefaults, true},
        {"mais", "maison", kDefaults, true},
        {"porte", "portefeuille", kDefaults, false},
        {"le", "le", kDefaults, true},
        {"un", "une", kDefaults, false},
        {"abcdefghij", "abcdeXXXXX", kDefaults, false},  // 5 does not exceed 50% of 10
        {"abcdefghij", "abcdefXXXX", kDefaults, true},
        {"", "", kDefaults, false},
        {"", "a", kDefaults, false},
        {"le", "le", similarity(0, 4, 50), true},
        {"chante", "chanter", similarity(0, 4, 50), false},
        {"", "", similarity(0, 4, 50), true},
        {"chante", "chante", similarity(1, 4, 100), false},
        {"abc", "axy", similarity(1, 0, 0), true},
        {"abc", "xbc", similarity(1, 0, 0), false},
        {"\xC9t\xE9", "\xE9t\xE9", similarity(1, 0, 0), false},  // É and é share no byte
        {"chante", "chanter", similarity(2, 4, 50), true},       // any non-zero flag is on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(isSimilar(c.a, c.b, c.settings), c.expected);
        // The result must be symmetric, so the percentage cannot be taken from whichever word is
        // passed first.
        EXPECT_EQ(isSimilar(c.b, c.a, c.settings), c.expected);
    }
}

TEST(WordTests, IsSimilarPercentDoesNotOverflowOnHugeWords) {
    // 100 times 22 million does not fit in 32 bits; the words are equal, yet never similar at 100%.
    const std::string word(22000000, 'a');
    EXPECT_FALSE(isSimilar(word, word, similarity(1, 4, 100)));
    // Scaled by 100, the shared length is 2,200,000,000 and the limit is 99 times 22,000,000, or
    // 2,178,000,000. Both lie above 2,147,483,647, the largest signed 32-bit value.
    EXPECT_TRUE(isSimilar(word, word, similarity(1, 4, 99)));
}

// The first similar entry wins, not the closest: maison stops at mais (index 1) although the exact
// word follows at index 2. Turning similarity off makes the same search return 2. No match, or an
// empty list, gives -1.
TEST(WordTests, FindInListReturnsTheFirstSimilarEntry) {
    const struct {
        const char* word;
        List list;
        Settings settings;
        int expected;
    } cases[] = {
        {"maison", {"toit", "mais", "maison"}, kDefaults, 1},
        {"maison", {"toit", "mais", "maison"}, similarity(0, 4, 50), 2},
        {"le", {"le", "le"}, kDefaults, 0},
        {"mot", {}, kDefaults, -1},
        {"mot", {"", "autre"}, kDefaults, -1},
        {"", {"", "x"}, similarity(0, 4, 50), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(findInList(c.word, c.list, c.settings), c.expected);
    }
}

// The result is an index into the parts, and list order decides, not the place in the word: dormir
// contains "or" before "ir", yet "ir" is listed first and gives 0. An empty part is found in any
// word, so it ends the search wherever it stands in the list.
TEST(WordTests, FindPartInWordSearchesAnywhereInTheWord) {
    const struct {
        const char* word;
        List parts;
        int expected;
    } cases[] = {
        {"emportement", {"ation", "ement"}, 1},
        {"mentir", {"ement", "ment"}, 1},
        {"dormir", {"ir", "or"}, 0},
        {"ation", {"ation"}, 0},
        {"ment", {"ement"}, -1},
        {"mot", {}, -1},
        {"mot", {"x", ""}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(findPartInWord(c.word, c.parts), c.expected);
    }
}

// The scan looks at the bytes before pos, not at pos itself, which is why the blank at 7 in "le
// chat dort" still leads back to 3. It stops after 49 bytes even in the middle of a word: from 55
// in a 60-letter word the result is 55 - 49 = 6.
TEST(WordTests, WordStartReachesBackAtMost49Bytes) {
    const std::string sixty(60, 'a');
    const std::string fortyNine(49, 'b');
    const std::string fifty(50, 'c');
    const struct {
        const char* name;
        std::string text;
        int pos, expected;
    } cases[] = {
        {"position 0", "mot", 0, 0},
        {"inside a 60-letter word", sixty, 55, 6},
        {"end of a 49-letter word", fortyNine, 49, 0},
        {"end of a 50-letter word", fifty, 50, 1},
        {"inside a word", "le chat", 5, 3},
        {"on the blank after a word", "le chat dort", 7, 3},
        {"at the end of the text", "le chat", 7, 3},
        {"after a non-word byte", "le chat", 3, 3},
        {"apostrophe separates", "l\x92homme", 6, 2},
        {"accented letters join", "d\xE9j\xE0 vu", 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wordStart(c.text, c.pos), c.expected);
    }
}

// The byte at pos is taken as part of the word without being tested, and the scan begins at pos +
// 1. So the blank at 2 in "le chat dort" yields 7, the end of chat, and an empty text yields 1,
// which lies past its end.
TEST(WordTests, WordEndScansForwardWithoutLimit) {
    const std::string longWord = " " + std::string(5000, 'z') + " ";
    const struct {
        const char* name;
        std::string text;
        int pos, expected;
    } cases[] = {
        {"first byte of a word", "le chat dort", 3, 7},
        {"blank before a word", "le chat dort", 2, 7},
        {"last position", "le chat", 6, 7},
        {"followed by a non-word byte", "le, chat", 1, 2},
        {"5000-letter word", longWord, 1, 5001},
        {"empty text", "", 0, 1},
        {"hyphen ends a word", "peut-\xEAtre", 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wordEnd(c.text, c.pos), c.expected);
    }
}

// Positions outside the text read nothing outside it (the sanitizer build checks the reads).
TEST(WordTests, WordBoundsAcceptPositionsOutsideTheText) {
    const std::string text = "mot";
    for (int pos : {-5, -1, 3, 4, 1000}) {
        SCOPED_TRACE(pos);
        // Only the ordering start <= pos < end is required here; the exact values outside the text
        // are left open.
        EXPECT_LE(wordStart(text, pos), pos);
        EXPECT_GE(wordEnd(text, pos), pos + 1);
    }
}

// The count is one plus the number of separator runs that are followed by something else. A
// leading run therefore counts (" mot" gives 2) and a trailing one does not ("un deux\n" also
// gives 2), while an empty text still gives 1. Tabs, commas and the \x97 dash do not separate
// words.
TEST(WordTests, CountWordsCountsRunsOfBlanksLineBreaksAndEnDashes) {
    const struct {
        std::string text;
        int expected;
    } cases[] = {
        {"", 1},
        {"a", 1},
        {"un deux", 2},
        {"un   deux", 2},
        {"un \x96 deux", 2},
        {"un\x96"
         "deux",
         2},
        {" mot", 2},
        {"un deux\n", 2},
        {"un deux \n\n", 2},
        {"un\r\ndeux", 2},
        {"un\tdeux", 1},
        {"un,deux", 1},
        {"un\x97"
         "deux",
         1},
        {"\n", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countWords(c.text), c.expected) << testing::PrintToString(c.text);
}

TEST(WordTests, PrefixUpperBoundClosesThePrefixRange) {
    EXPECT_EQ(prefixUpperBound("ab"), "ab\xFF");
    EXPECT_EQ(prefixUpperBound(""), "\xFF");

    // The analysis walks an ordered map from the prefix to this bound.
    const std::map<std::string, int> words = {
        {"aa\xFF", 0},
        {"ab", 0},
        {"abz", 0},
        {"ab\xE9", 0},
        {"ab\xFF", 0},
        {"ab\xFF"
         "a",
         0},
        {"ac", 0},
        {"b", 0},
    };
    List inRange;
    // std::string orders bytes as unsigned, so \xE9 sorts after z and \xFF after every other byte.
    // upper_bound keeps a key equal to the bound inside the range; the longer key "ab\xFF" + "a"
    // sorts after it and stays out.
    const auto last = words.upper_bound(prefixUpperBound("ab"));
    for (auto it = words.lower_bound("ab"); it != last; ++it) inRange.push_back(it->first);
    EXPECT_EQ(inRange, (List{"ab", "abz", "ab\xE9", "ab\xFF"}));
}

// A word similar to another shares at least sharedPrefixBound bytes with it.
TEST(SharedPrefixBound, HoldsForEverySimilarPair) {
    std::mt19937 rng(99);
    const auto between = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    const auto word = [&]() {
        // Three letters make common beginnings frequent, and \xFF exercises the highest byte
        // value.
        static const char letters[] = {'a', 'b', '\xFF'};
        std::string w(static_cast<std::size_t>(between(1, 12)), 'a');
        for (char& c : w) c = letters[between(0, 2)];
        return w;
    };
    for (int round = 0; round < 20000; ++round) {
        Settings s;
        s.m_sameActive = between(1, 10) > 1;
        s.m_sameNbLetters = between(0, 8);
        s.m_samePercent = between(0, 100);
        const std::string a = word();
        const std::string b = between(1, 10) == 1 ? a : word();
        // Equal words can be similar through equality alone, whatever their length, so the bound
        // is only claimed for pairs that differ.
        if (!isSimilar(a, b, s) || a == b) continue;
        std::size_t common = 0;
        while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
        // The bound is computed from the length of one word and the settings, without seeing the
        // other word, so it must hold for a partner of any length.
        ASSERT_GE(static_cast<std::int64_t>(common), sharedPrefixBound(a.size(), s))
            << a << " / " << b;
    }
}

// On a separator right after a word, the word before it is returned; on a blank that follows a
// comma, nothing is. Lower-casing leaves the byte \xC9 as it is. At 55 in the 60-letter word the
// start is 6 and the end 60, hence 54 letters.
TEST(WordTests, WordAtPositionIsTheLowerCasedWordUnderIt) {
    const std::string longWord(60, 'a');
    const struct {
        std::string text;
        long position;
        std::string word;
    } cases[] = {
        {"Le Chat, noir", 4, "chat"},                 // inside a word, lower-cased
        {"Le Chat, noir", 3, "chat"},                 // its first letter
        {"Le Chat, noir", 7, "chat"},                 // the comma just after it
        {"Le Chat, noir", 8, ""},                     // a blank
        {"chat\nnoir", 4, "chat"},                    // the line break after a word
        {"\xABmot\xBB", 0, "\xABmot"},                // a non-word character that starts the text
        {"\xC9t\xE9 l\xE0", 1, "\xC9t\xE9"},          // accented letters are word characters
        {"  12 : mot\n", 0, ""},                      // the blanks of a list line
        {"  12 : mot\n", 3, "12"},                    // its count
        {"  12 : mot\n", 5, ":"},                     // its colon
        {"mot", 3, ""},                               // the end of the text
        {"mot", -1, ""},                              // before it
        {"?? mot", 1, "?"},                           // a character outside the code page
        {longWord + " x", 55, std::string(54, 'a')},  // taken back at most 49 characters
        {longWord + " x", 10, longWord},
    };
    for (const auto& c : cases) {
        // The text is cut to 20 bytes to keep the trace of the 60-letter rows short.
        SCOPED_TRACE(c.text.substr(0, 20) + " @ " + std::to_string(c.position));
        EXPECT_EQ(wordAtPosition(c.text, c.position), c.word);
    }
}

}  // namespace
