#include "core/skip_list_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/list_test_support.h"

namespace {

TEST(SkipListInput, ShownWithoutNulAndInShortLinesReadBackOnOneLine) {
    EXPECT_EQ(skipListShown("les pas nos"), "les pas nos");
    EXPECT_EQ(skipListShown(std::string("a\0b c", 5)), "a?b c");
    EXPECT_EQ(skipListRead("mot\nautre\r\nfin", {}), "mot autre  fin");

    std::string list;
    while (list.size() < 3 * kSkipListLineBytes) list += "abcdef ";
    const std::string shown = skipListShown(list);
    std::size_t longest = 0;
    for (std::size_t start = 0, end; start < shown.size(); start = end + 1) {
        end = std::min(shown.find('\n', start), shown.size());
        longest = std::max(longest, end - start);
    }
    EXPECT_LE(longest, kSkipListLineBytes + 6);
    EXPECT_GE(std::count(shown.begin(), shown.end(), '\n'), 2);
    EXPECT_EQ(skipListRead(shown, {}), list);
}

using Words = std::vector<std::string>;

TEST(SkipListInput, WordsPastTheBoundAreKeptAsideAndReadBackLast) {
    const std::string at = longWord(kSkipListWordBytes), past = longWord(kSkipListWordBytes + 1);
    const std::string withNul = longWord(2 * kSkipListWordBytes, true);
    struct Case {
        std::string list, shown;
        Words keptAside;
        std::string read;
    };
    const Case cases[] = {
        {"", "", {}, ""},
        {"les  pas ", "les  pas ", {}, "les  pas "},
        {"les " + at, "les " + at, {}, "les " + at},
        {past, "", {past}, past},
        {"les " + withNul + " pas " + past + " nos",
         "les pas nos",
         {withNul, past},
         "les pas nos " + withNul + " " + past},
    };
    for (const Case& c : cases) {
        Words keptAside;
        EXPECT_EQ(setLongWordsAside(c.list, keptAside), c.shown);
        EXPECT_EQ(keptAside, c.keptAside);
        EXPECT_EQ(skipListRead(c.shown, keptAside), c.read);
    }
}

TEST(SkipListInput, MessageNamesEachKeptWordsLength) {
    EXPECT_EQ(keptAsideMessage({}), "");
    EXPECT_EQ(keptAsideMessage({longWord(2000000)}),
              "La liste \xAB\xA0Liste \xE0 oublier\xA0\xBB contient un \xE9l\xE9ment de "
              "2\xA0"
              "000\xA0"
              "000 octets, trop long pour \xEAtre affich\xE9.\nIl "
              "n'appara\xEEt pas dans la liste mais reste dans Tallyquill.txt et sert "
              "toujours.");
    EXPECT_EQ(keptAsideMessage({longWord(2001), longWord(12345)}),
              "La liste \xAB\xA0Liste \xE0 oublier\xA0\xBB contient un \xE9l\xE9ment de "
              "2\xA0"
              "001 octets, trop long pour \xEAtre affich\xE9.\nLa liste "
              "\xAB\xA0Liste \xE0 oublier\xA0\xBB contient un \xE9l\xE9ment de 12\xA0"
              "345 "
              "octets, trop long pour \xEAtre affich\xE9.\nIls n'apparaissent pas dans la "
              "liste mais restent dans Tallyquill.txt et servent toujours.");
}

}  // namespace
