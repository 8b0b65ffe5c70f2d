/*
 * Checks the word and character counts computed from a text, and the French message that presents
 * them.
 */
#include "core/text_statistics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextStatistics, CountsWordsAndCharactersWithoutLineFeeds) {
    struct Case {
        std::string text;
        TextStatistics expected;
    };
    // In the third row, 11 bytes less two line feeds give 9, and less two blanks give 7. Its three
    // words show that a run of blanks or line feeds separates only once. An empty text still
    // counts as one word.
    const Case cases[] = {
        {"", {1, 0, 0}},
        {"ab cd\n", {2, 4, 5}},
        // Only 0x20 is a blank; a tab and a no-break space count as characters.
        {"a\tb\xA0"
         "c  d\n\ne",
         {3, 7, 9}},
        {"un\x96"
         "deux",
         {2, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextStatistics s = computeStatistics(c.text);
        EXPECT_EQ(s.words, c.expected.words);
        EXPECT_EQ(s.withoutBlanks, c.expected.withoutBlanks);
        EXPECT_EQ(s.withBlanks, c.expected.withBlanks);
    }
}

TEST(TextStatistics, MessageFillsTheThreeCountsInOrder) {
    EXPECT_EQ(statisticsMessage({12, 3456789, 3456800}),
              "12 mots\n3456789 lettres (sans les espaces)\n3456800 lettres (espaces compris)");
}

}  // namespace
