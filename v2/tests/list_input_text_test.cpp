#include "core/list_input_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/codec.h"
#include "core/string_utils.h"
#include "tests/list_test_support.h"

namespace {

using List = std::vector<std::string>;

TEST(ListInputText, JoinsShortListsOnOneLineAndBreaksLongOnesBetweenItems) {
    EXPECT_EQ(listInputText({}, " "), "");
    EXPECT_EQ(listInputText({"je", "tu", "il"}, " "), "je tu il");
    EXPECT_EQ(listInputText({"une phrase", "une autre"}, "\n"), "une phrase\nune autre");
    EXPECT_EQ(listInputText({std::string("a\0b", 3), "c"}, " "), "a?b c");
    EXPECT_EQ(listInputText({std::string("\0", 1)}, "\n"), "?");

    const std::string word = "abcdef";
    const List many(3 * kListInputLineBytes / word.size(), word);
    const std::string text = listInputText(many, " ");
    std::size_t lines = 0;
    for (std::size_t start = 0; start <= text.size(); ++lines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        EXPECT_LE(end - start, kListInputLineBytes + word.size());
        EXPECT_NE(text[start], ' ');
        start = end + 1;
    }
    EXPECT_GE(lines, 3u);
    std::string blanks = text;
    std::replace(blanks.begin(), blanks.end(), '\n', ' ');
    List back;
    splitString(blanks, ' ', back);
    EXPECT_EQ(back, many);

    // One item longer than a line stays whole.
    const std::string longWord(3 * kListInputLineBytes, 'x');
    EXPECT_EQ(listInputText({"a", longWord, "b"}, " "), "a " + longWord + "\nb");
}

TEST(ListInputText, ItemsPastTheBoundAreKeptAsideInTheirOrder) {
    const std::size_t bound = kListInputItemBytes;
    const std::string at = longWord(bound), past = longWord(bound + 1);
    const std::string withNul = longWord(2 * bound, true);
    struct Case {
        List items;
        std::size_t bound;
        List shown, keptAside;
    };
    const Case cases[] = {
        {{}, bound, {}, {}},
        {{"je", longWord(bound - 1), at}, bound, {"je", longWord(bound - 1), at}, {}},
        {{past}, bound, {}, {past}},
        {{"je", withNul, "tu", past, "il"}, bound, {"je", "tu", "il"}, {withNul, past}},
        {{"une phrase", past}, kPhraseInputItemBytes, {"une phrase", past}, {}},
        {{longWord(kPhraseInputItemBytes + 1)},
         kPhraseInputItemBytes,
         {},
         {longWord(kPhraseInputItemBytes + 1)}},
    };
    for (const Case& c : cases) {
        const ListInputItems split = splitLongItems(c.items, c.bound);
        EXPECT_EQ(split.shown, c.shown);
        EXPECT_EQ(split.keptAside, c.keptAside);
    }
}

TEST(ListInputText, MessageNamesEachKeptItemsListAndLength) {
    EXPECT_EQ(keptAsideMessage({}), "");
    EXPECT_EQ(
        keptAsideMessage({{kTextSkipList, 2000000}}),
        bytesFromUtf8(
            "La liste «\u00a0Liste à ignorer\u00a0» contient un élément de 2\u00a0000\u00a0000 "
            "octets, trop long pour être affiché.\nIl n'apparaît pas dans la "
            "liste mais reste dans config.txt et sert toujours."));
    EXPECT_EQ(keptAsideMessage({{kTextWordsList, 2001}, {kTextPhrasesList, 123456789}}),
              bytesFromUtf8(
                  "La liste «\u00a0Liste de mots\u00a0» contient un élément de 2\u00a0001 octets, "
                  "trop long pour être affiché.\nLa liste «\u00a0Liste d'expressions\u00a0» "
                  "contient un élément de 123\u00a0456\u00a0789 octets, trop long pour être "
                  "affiché.\nIls n'apparaissent pas dans leur liste mais restent dans "
                  "config.txt et servent toujours."));
}

}  // namespace
