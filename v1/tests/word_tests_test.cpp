/*
 * Checks the byte-level word rules that analysis and clicks rest on: which bytes are letters, how
 * case is folded, when two words are similar and where a word begins and ends. Texts are
 * single-byte strings, so accented letters are written as hexadecimal escapes. Most cases sit in
 * tables, and similarity is tried in both orders because it must not depend on which word comes
 * first.
 */
#include "core/word_tests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/settings.h"

namespace {

TEST(WordTests, LettersAreAsciiAndTheTwentyNineAccentedBytes) {
    EXPECT_EQ(std::strlen(accentedLetters), 29u);
    int letters = 0;
    // Goes through all 256 byte values, so the total of 81 also rules out letters that the two
    // samples below do not name.
    for (int c = 0; c < 256; ++c) letters += isLetter(static_cast<unsigned char>(c)) ? 1 : 0;
    EXPECT_EQ(letters, 26 + 26 + 29);
    for (const char* p = "azAZ\xE0\xE7\xE9\xC9\xFC\xDC"; *p != '\0'; ++p)
        EXPECT_TRUE(isLetter(*p)) << *p;
    // Digits, punctuation, the apostrophe and hyphen, and the other accented letters.
    for (const char* p = "09 \n\t'-,.\x92\x96\xC7\x9C\xFF\xE1\xED\xF3\xFA\xF1"; *p != '\0'; ++p)
        EXPECT_FALSE(isLetter(*p)) << int{static_cast<unsigned char>(*p)};
    // The loops above stop at the terminating zero and cannot test it, so it has its own check.
    EXPECT_FALSE(isLetter('\0'));
}

TEST(WordTests, LowerCasingChangesOnlyAsciiCapitals) {
    // '@' and '[' are the neighbours of 'A' and 'Z' in ASCII and catch a range that is one too
    // wide. The accented capitals stay as they are.
    EXPECT_EQ(toLowerCopy("MaIsOn \xC9tait \xC0 Z@["), "maison \xC9tait \xC0 z@[");
    std::string s = "NOUS";
    toLowerString(s);
    EXPECT_EQ(s, "nous");
}

TEST(WordTests, SimilarWords) {
    Settings off;
    off.m_sameActive = 0;
    Settings hundred;
    hundred.m_samePercent = 100;
    Settings twoLetters;
    twoLetters.m_sameNbLetters = 2;
    twoLetters.m_samePercent = 0;
    Settings negative;
    negative.m_sameNbLetters = -5;
    negative.m_samePercent = -100;
    Settings anyActive;
    anyActive.m_sameActive = 7;
    const Settings defaults;
    const std::string longWord(5000, 'a');
    // The table holds references, so the settings above must be named objects that outlive it.
    // When active, similarity needs enough common first letters, and more of them than the
    // percentage of the longer word: utilisation and utilisez share 6, above 11 * 50 / 100 = 5.
    // When inactive, the words must be equal apart from ASCII case.
    const struct {
        const char* a;
        const char* b;
        const Settings& settings;
        bool similar;
    } cases[] = {
        {"maison", "maisons", defaults, true},
        {"maison", "mai", defaults, false},
        {"utilisation", "utilisez", defaults, true},
        {"MAISON", "maisons", defaults, true},
        // Equal words below the letter count are not similar, not even to themselves.
        {"mot", "mot", defaults, false},
        {"mots", "mots", defaults, true},
        // 4 in common, not more than 9 * 50 / 100 = 4.
        {"mais", "maisonnee", defaults, false},
        {"maisonnee", "mais", defaults, false},
        {"maiso", "maisonnee", defaults, true},
        {"maison", "maison", hundred, false},
        {"maison", "maisons", hundred, false},
        {"maison", "maisons", off, false},
        {"Maison", "maison", off, true},
        {"mot", "mot", off, true},
        {"\xC9tat", "\xE9tat", defaults, false},
        {"\xC9tat", "\xE9tat", off, false},
        {"\xC9TAT", "\xC9tat", off, true},
        {"de", "des", twoLetters, true},
        {"a", "b", negative, true},
        {"", "", off, true},
        {"maison", "maisons", anyActive, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSimilar(c.a, c.b, c.settings), c.similar) << c.a << " / " << c.b;
        EXPECT_EQ(isSimilar(c.b, c.a, c.settings), c.similar) << c.b << " / " << c.a;
    }
    // No length limit; the percentage product does not overflow.
    EXPECT_TRUE(isSimilar(longWord, longWord + "b", defaults));
    // 2400 common letters against 5000 * 50 / 100 = 2500: not enough.
    EXPECT_FALSE(isSimilar(longWord.substr(0, 2400), longWord, defaults));
    Settings bigPercent;
    // 5000 * 2000000000 is 10^13, far beyond 32 bits.
    bigPercent.m_samePercent = 2000000000;
    EXPECT_FALSE(isSimilar(longWord, longWord, bigPercent));
}

TEST(WordTests, WordStartAndEnd) {
    // Bytes: "le" at 0 and 1, "mot" at 3 to 5, the comma at 6, the accented word at 8 to 10.
    // Position 2 is the blank: going left from byte 1 gives start 0, going right from byte 3 gives
    // end 6. The end is exclusive.
    const std::string text = "le mot, \xE9t\xE9";  // 11 bytes
    const struct {
        long pos;
        long start;
        long end;
    } cases[] = {
        // The byte at pos is not examined by either.
        {0, 0, 2},
        {1, 0, 2},
        {2, 0, 6},
        {3, 3, 6},
        {4, 3, 6},
        {6, 3, 7},
        {7, 7, 11},
        {8, 8, 11},
        {9, 8, 11},
        {10, 8, 11},
        // At and past the end: the run before the end, never past the text.
        {11, 8, 11},
        {12, 8, 11},
        {100, 8, 11},
        // Before the start.
        {-1, 0, 2},
        {-5, 0, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wordStart(text, c.pos), c.start) << c.pos;
        EXPECT_EQ(wordEnd(text, c.pos), c.end) << c.pos;
    }
    EXPECT_EQ(wordStart("", 0), 0);
    EXPECT_EQ(wordEnd("", 0), 0);
    EXPECT_EQ(wordEnd("a", 0), 1);
    // l'été and rendez-vous are two letter runs each.
    EXPECT_EQ(wordEnd("l'\xE9t\xE9", 2), 5);
    EXPECT_EQ(wordEnd("l'\xE9t\xE9", 0), 1);
    // Position 6 is the hyphen itself, so the start is that of the run on its left.
    EXPECT_EQ(wordStart("rendez-vous", 6), 0);
    EXPECT_EQ(wordStart("rendez-vous", 11), 7);
}

}  // namespace
