/*
 * Checks how lists of items become the text of an input field, and what happens to items too long
 * for it. Joining is tested first, then the split of a list into shown and kept-aside items, then
 * the comparison of two kept-aside lists, and last the French message built from such items. The
 * tests share no state; their bounds come from the constants of the code under test, so most cases
 * sit exactly on a limit or one byte past it.
 */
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
    // The explicit length keeps the NUL in the string, which a plain literal would end at. Each
    // NUL comes out as a question mark.
    EXPECT_EQ(listInputText({std::string("a\0b", 3), "c"}, " "), "a?b c");
    EXPECT_EQ(listInputText({std::string("\0", 1)}, "\n"), "?");

    const std::string word = "abcdef";
    // With its separator each six-letter word takes seven bytes, so the text is about 3.5 times
    // kListInputLineBytes long and has to break into at least three lines.
    const List many(3 * kListInputLineBytes / word.size(), word);
    const std::string text = listInputText(many, " ");
    std::size_t lines = 0;
    // The bound includes text.size() so that an empty line after a final newline would be counted
    // too; reading text[text.size()] is valid and gives a NUL.
    for (std::size_t start = 0; start <= text.size(); ++lines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // A line may pass the limit by one word at most, as breaks fall between items and never
        // inside one.
        EXPECT_LE(end - start, kListInputLineBytes + word.size());
        // The newline takes the place of the separator, so no line begins with a blank.
        EXPECT_NE(text[start], ' ');
        start = end + 1;
    }
    EXPECT_GE(lines, 3u);
    // Turning the newlines back into blanks must give the original list, which shows that no item
    // was lost, cut or doubled at a break.
    std::string blanks = text;
    std::replace(blanks.begin(), blanks.end(), '\n', ' ');
    List back;
    splitString(blanks, ' ', back);
    EXPECT_EQ(back, many);

    // One item longer than a line stays whole.
    const std::string longWord(3 * kListInputLineBytes, 'x');
    // The long word stays on the line of "a", and the break comes only before "b", once the line
    // is over its limit.
    EXPECT_EQ(listInputText({"a", longWord, "b"}, " "), "a " + longWord + "\nb");
}

TEST(ListInputText, ItemsPastTheBoundAreKeptAsideInTheirOrder) {
    const std::size_t bound = kListInputItemBytes;
    // The bound is inclusive: an item of exactly bound bytes is shown, one byte more puts it
    // aside.
    const std::string at = longWord(bound), past = longWord(bound + 1);
    const std::string withNul = longWord(2 * bound, true);
    struct Case {
        List items;
        std::size_t bound;
        List shown, keptAside;
    };
    // Both result lists keep the input order, even when long and short items alternate. The bound
    // belongs to the call: past is put aside under kListInputItemBytes but shown under
    // kPhraseInputItemBytes.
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

TEST(ListInputText, AWritingPutsAsideOnlyTheItemsNotKeptBefore) {
    const std::string a = longWord(2001), b = longWord(2002);
    struct Case {
        List before, after, added;
    };
    // Order does not matter but copies do: {a, b} against {b, a} adds nothing, while {a} against
    // {a, a} adds one a, since each earlier copy accounts for a single later one. Items that
    // vanish are not reported.
    const Case cases[] = {
        {{}, {}, {}},       {{}, {a, b}, {a, b}}, {{a, b}, {b, a}, {}},
        {{a}, {a, a}, {a}}, {{a, b}, {}, {}},     {{a}, {b}, {b}},
    };
    for (const Case& c : cases) EXPECT_EQ(newlyKeptAside(c.before, c.after), c.added);
}

TEST(ListInputText, MessageNamesEachItemsGroupListStartAndLength) {
    // With nothing kept aside the message is empty.
    EXPECT_EQ(keptAsideMessage({}), "");
    const std::string word = longWord(2000000, true);
    const KeptAsideItem item = keptAsideItem(kTextSkipTitle, kTextSkipList, word);
    // The start holds the first 30 characters, the alphabet and then "abcd", while characters
    // keeps the length of the whole item.
    EXPECT_EQ(item.start, "abcdefghijklmnopqrstuvwxyzabcd");
    EXPECT_EQ(item.characters, word.size());
    EXPECT_EQ(keptAsideItem(kTextSkipTitle, kTextSkipList, std::string("ab\0c", 4)).start, "ab?c");
    EXPECT_EQ(keptAsideMessage({item}),
              bytesFromUtf8("La liste «\u00a0Liste à ignorer\u00a0» du groupe «\u00a0Mots à "
                            "ignorer\u00a0» contient un élément de 2\u00a0000\u00a0000 "
                            "caractères, trop long pour être affiché\u00a0: "
                            "«\u00a0abcdefghijklmnopqrstuvwxyzabcd…\u00a0».\n"
                            "Il n'apparaît pas dans la liste, mais il s'applique toujours et "
                            "reste enregistré dans config.txt. Pour le retirer, videz le champ "
                            "de la liste (tapez-y une espace s'il est déjà vide)\u00a0: il "
                            "disparaîtra au prochain traitement ou à la fermeture du logiciel."));
    // Two groups have a list labelled "Liste de mots".
    EXPECT_EQ(
        keptAsideMessage({{kTextWordsTitle, kTextWordsList, "mot", 2001},
                          {kTextHiddenTitle, kTextHiddenList, "autre", 123456789}}),
        bytesFromUtf8(
            "La liste «\u00a0Liste de mots\u00a0» du groupe «\u00a0Recherche de mots\u00a0» "
            "contient un élément de 2\u00a0001 caractères, trop long pour être affiché\u00a0: "
            "«\u00a0mot…\u00a0».\n"
            "La liste «\u00a0Liste de mots\u00a0» du groupe «\u00a0Répétitions cachées "
            "temporairement\u00a0» contient un élément de 123\u00a0456\u00a0789 caractères, "
            "trop long pour être affiché\u00a0: «\u00a0autre…\u00a0».\n"
            "Ils n'apparaissent pas dans leur liste, mais ils s'appliquent toujours et restent "
            "enregistrés dans config.txt. Pour retirer ceux d'une liste, videz son champ "
            "(tapez-y une espace s'il est déjà vide)\u00a0: ils disparaîtront au prochain "
            "traitement ou à la fermeture du logiciel."));
}

}  // namespace
