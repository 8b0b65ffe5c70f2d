/*
 * Checks word counting, the character totals and the message built from them, each with small
 * texts whose results can be counted by hand.
 */
#include "core/text_statistics.h"

#include <gtest/gtest.h>

namespace {

TEST(TextStatistics, CountWords) {
    // An empty text counts as one word, and so does "un\tdeux", as a tab does not separate. A
    // leading blank adds a word, a run of blanks counts once.
    const struct {
        const char* text;
        int words;
    } cases[] = {
        {"", 1},           {"a", 1},           {" ", 1},
        {"un deux", 2},    {"un   deux", 2},   {"un \x96 deux", 2},
        {"un - deux", 3},  {"un\tdeux", 1},    {" mot", 2},
        {"un deux\n", 2},  {"un deux", 2},     {"ab\ncd", 2},
        {"un\r\ndeux", 2}, {"\x96\x96mot", 2}, {"trois mots ici", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(countWords(c.text), c.words) << c.text;
}

TEST(TextStatistics, CharacterCounts) {
    const struct {
        const char* text;
        int words;
        long withoutBlanks;
        long withBlanks;
    } cases[] = {
        {"trois mots ici!!", 3, 14, 16},
        {"", 1, 0, 0},
        {"ab\ncd", 2, 4, 4},
        {"ab cd\n", 2, 4, 5},
        {"a\tb", 1, 3, 3},
    };
    for (const auto& c : cases) {
        const TextStatistics s = computeStatistics(c.text);
        EXPECT_EQ(s.words, c.words) << c.text;
        // For "ab cd\n" that is 6 - 1 - 1 = 4. A tab is not among the blanks, so "a\tb" gives 3.
        EXPECT_EQ(s.characters - s.lineFeeds - s.blanks, c.withoutBlanks) << c.text;
        EXPECT_EQ(s.characters - s.lineFeeds, c.withBlanks) << c.text;
    }
}

TEST(TextStatistics, Message) {
    EXPECT_EQ(statisticsMessage(computeStatistics("trois mots ici!!")),
              "Traitement du texte termin\xE9. \n\nInformations statistiques: \n"
              " 3 mots\n 14 lettres (sans les espaces)\n 16 lettres (espaces compris) \n");
}

}  // namespace
