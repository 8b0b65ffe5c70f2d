#include "core/skip_list_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/list_test_support.h"

namespace {

using Words = std::vector<std::string>;

TEST(SkipListInput, ShownWithoutNulAndInShortLinesReadBackOnOneLine) {
    EXPECT_EQ(skipListShown("les pas nos"), "les pas nos");
    EXPECT_EQ(skipListShown(std::string("a\0b c", 5)), "a?b c");
    Words none;
    EXPECT_EQ(skipListRead("mot\nautre\r\nfin", true, none), "mot autre  fin");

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
    EXPECT_EQ(skipListRead(shown, false, none), list);
}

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
        EXPECT_EQ(skipListRead(c.shown, false, keptAside), c.read);
        EXPECT_EQ(keptAside, c.keptAside);
    }
}

TEST(SkipListInput, AnInputTheUserHasEmptiedDropsTheWordsKeptAside) {
    const std::string past = longWord(kSkipListWordBytes + 1);
    const struct {
        const char* typed;
        bool edited;
        std::string read;
        bool kept;
    } cases[] = {
        {"", false, past, true},               // shown empty, never touched
        {"", true, "", false},                 // emptied
        {" \n\t\r\n", true, "  \t  ", false},  // blanks and line breaks only
        {" mot", true, " mot " + past, true},
        {" ", false, "  " + past, true},  // as shown, not the user's
    };
    for (const auto& c : cases) {
        Words keptAside = {past};
        EXPECT_EQ(skipListRead(c.typed, c.edited, keptAside), c.read) << c.typed;
        EXPECT_EQ(keptAside.size(), c.kept ? 1u : 0u) << c.typed;
    }
}

TEST(SkipListInput, MessageNamesEachKeptWordsStartAndLengthAndHowToRemoveIt) {
    EXPECT_EQ(keptAsideMessage({}), "");
    std::string withControls = longWord(2000000);
    withControls[3] = '\0';
    withControls[4] = '\r';
    EXPECT_EQ(keptAsideMessage({withControls}),
              "La liste \xAB\xA0Liste \xE0 oublier\xA0\xBB du groupe \xAB\xA0Mots \xE0 "
              "passer\xA0\xBB contient un \xE9l\xE9ment de 2\xA0"
              "000\xA0"
              "000 caract\xE8res, trop long pour \xEAtre affich\xE9\xA0: "
              "\xAB\xA0"
              "abc??fghijklmnopqrstuvwxyzabcd\x85\xA0\xBB.\nIl n'appara\xEEt pas dans la "
              "liste, mais il s'applique toujours et reste enregistr\xE9 dans Tallyquill.txt. "
              "Pour le retirer, videz le champ de la liste (tapez-y une espace s'il est "
              "d\xE9j\xE0 vide)\xA0: il dispara\xEEtra au prochain traitement ou \xE0 la "
              "fermeture du logiciel.");
    const std::string two = keptAsideMessage({longWord(2001), longWord(12345)});
    EXPECT_NE(two.find(" 2\xA0"
                       "001 caract\xE8res"),
              std::string::npos);
    EXPECT_NE(two.find(" 12\xA0"
                       "345 caract\xE8res"),
              std::string::npos);
    EXPECT_NE(two.find("\nIls n'apparaissent pas dans la liste, mais ils s'appliquent toujours "
                       "et restent enregistr\xE9s dans Tallyquill.txt. Pour les retirer, videz le "
                       "champ"),
              std::string::npos);
}

}  // namespace
