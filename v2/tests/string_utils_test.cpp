/*
 * Fixes the behaviour of the byte-wise text helpers, from classifying single bytes up to reading
 * whole lists and integers. Most tests walk a table of inputs with their expected results, and the
 * edge cases sit in the rows. The list tests show the helpers' rules combined: text is
 * lower-cased, cut into items and trimmed, and since empty items are dropped before the trimming,
 * an item that trimming empties stays in the list. A change to a simple helper can therefore show
 * up in the list tests as well.
 */
#include "core/string_utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using List = std::vector<std::string>;

// The counter is an int because an unsigned char would wrap before reaching 256 and the loop would
// not end. The string begins with a zero byte, so it must be handled by its length, not as a C
// string.
std::string allBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

TEST(StringUtils, WordCharactersAreExactlyTheListedBytes) {
    // Both ends of a range are included; a lone byte is a range whose ends are equal.
    const struct {
        int first, last;
    } wordRanges[] = {
        {0x30, 0x39}, {0x41, 0x5A}, {0x61, 0x7A}, {0x8A, 0x8A}, {0x8C, 0x8C}, {0x8E, 0x8E},
        {0x9A, 0x9A}, {0x9C, 0x9C}, {0x9E, 0x9F}, {0xB5, 0xB5}, {0xC0, 0xFF},
    };
    for (int b = 0; b < 256; ++b) {
        bool expected = false;
        for (const auto& r : wordRanges) expected = expected || (b >= r.first && b <= r.last);
        EXPECT_EQ(isWordChar(static_cast<unsigned char>(b)), expected)
            << "byte 0x" << std::hex << b;
    }
}

TEST(StringUtils, LowerCasingTouchesOnlyAsciiCapitals) {
    const std::string input = allBytes();
    std::string expected = input;
    // Where char is signed, bytes from 0x80 up are negative and so fall outside 'A' to 'Z'. Adding
    // 32 turns 'A' (65) into 'a' (97).
    for (char& c : expected)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);

    std::string inPlace = input;
    toLowerString(inPlace);
    EXPECT_EQ(inPlace, expected);  // É, Ç, Œ, Ÿ and every other byte unchanged; same length

    // The extra '#' is a guard byte: it must survive, which shows that toLowerRange writes as many
    // bytes as it reads and adds no terminator. The returned pointer is one past the last byte
    // written.
    std::string dest(input.size() + 1, '#');
    char* end = toLowerRange(input.data(), input.data() + input.size(), dest.data());
    EXPECT_EQ(end, dest.data() + input.size());
    EXPECT_EQ(dest.substr(0, input.size()), expected);
    EXPECT_EQ(dest.back(), '#');

    std::string empty;
    toLowerString(empty);
    EXPECT_EQ(empty, "");
}

TEST(StringUtils, TrimRemovesOnlyOuterNonWordCharacters) {
    // Trimming works from both ends and stops at the first word character, so the apostrophe and
    // hyphen inside l'homme-orchestre stay. The row with zero bytes gives its length, 3, because a
    // plain literal would end at the first zero.
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {" , ", ""},
        {"\xAB\xA0mot\xA0\xBB", "mot"},
        {"\"l'homme-orchestre\",", "l'homme-orchestre"},
        {"\x92\xE9t\xE9\x92", "\xE9t\xE9"},
        {"x", "x"},
        {std::string("\0a\0", 3), "a"},
        {"a b", "a b"},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        trimNonWordChars(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST(StringUtils, SplitLikeGetlineDroppingEmptyAndOneBlankItems) {
    // A delimiter at the end adds no last item, and an item of exactly one blank is dropped like
    // an empty one. So "a\n \n  \nb" gives "a", two blanks and "b": the single blank goes, the
    // pair stays.
    const struct {
        std::string source;
        char delimiter;
        List expected;
    } cases[] = {
        {"", '\n', {}},
        {"a", '\n', {"a"}},
        {"a\n", '\n', {"a"}},
        {"\n\na\n\nb", '\n', {"a", "b"}},
        {"a\n \n  \nb", '\n', {"a", "  ", "b"}},
        {" a , b ", ',', {" a ", " b "}},
        {"a  b ", ' ', {"a", "b"}},
    };
    for (const auto& c : cases) {
        // splitString appends to the list it is given, so the entry already there must remain in
        // front.
        List out = {"before"};
        splitString(c.source, c.delimiter, out);
        List expected = {"before"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(out, expected) << testing::PrintToString(c.source);
    }
}

TEST(StringUtils, ReplaceAllNeverSearchesWhatItInserted) {
    // The search runs left to right and resumes after the inserted text. "aaaa" with "aa" replaced
    // by "a" gives "aa", not "a", and "aaa" with "a" replaced by "aa" ends at six letters instead
    // of growing without end. An empty pattern changes nothing.
    const struct {
        std::string subject, pattern, replacement, expected;
    } cases[] = {
        {"a b c", " ", "\n", "a\nb\nc"},
        {"a\nb\n", "\n", "\n", "a\nb\n"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"aaaa", "aa", "a", "aa"},
        {"aaa", "aa", "X", "Xa"},
        {"abc", "", "X", "abc"},
        {"a--b--", "--", "", "ab"},
        {"ab", "abc", "X", "ab"},
        {"", "a", "b", ""},
        {"x\\ny\\n", "\\n", "\n", "x\ny\n"},
    };
    for (const auto& c : cases) {
        std::string s = c.subject;
        replaceAll(s, c.pattern, c.replacement);
        EXPECT_EQ(s, c.expected) << c.subject << " / " << c.pattern;
    }
}

TEST(StringUtils, ParseListLowerCasesSplitsAndTrims) {
    // A line break separates items even when the separator is a blank, and the carriage return
    // before it is trimmed away. In "un , deux" the comma is an item when empty ones are dropped,
    // and trimming empties it afterwards, hence the "" in the result. Some literals are cut in two
    // because the letter a after a hexadecimal escape would be read as another of its digits.
    const struct {
        const char* name;
        std::string text, separator;
        List expected;
    } cases[] = {
        {"empty", "", " ", {}},
        {"two blanks", "Je  Tu", " ", {"je", "tu"}},
        {"trailing blank", "le la les ", " ", {"le", "la", "les"}},
        {"one word a line", "Un\nDeux\r\nTrois", " ", {"un", "deux", "trois"}},
        {"lone comma", "un , deux", " ", {"un", "", "deux"}},
        {"guillemets", "\xAB\xA0Mot\xA0\xBB \"autre\"", " ", {"mot", "autre"}},
        {"inner apostrophe and hyphen", "L'homme peut-\xEAtre", " ", {"l'homme", "peut-\xEAtre"}},
        {"accented capitals stay",
         "\xC9T\xC9 \xC7"
         "a",
         " ",
         {"\xC9t\xC9",
          "\xC7"
          "a"}},
        {"phrases", "Une Phrase, ici.\nAutre", "\n", {"une phrase, ici", "autre"}},
        {"phrase of one blank dropped", "a\n \nb", "\n", {"a", "b"}},
        {"phrase of two blanks kept empty", "a\n  \nb", "\n", {"a", "", "b"}},
        {"multi-byte separator", "a;;b;;;;c", ";;", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        // Unlike splitString, parseList replaces what the list held.
        List out = {"stale"};
        parseList(out, c.text, c.separator);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(StringUtils, JoinListPutsSeparatorsBetweenItemsOnly) {
    // An empty item still gets its separators, so "a", "" and "b" joined by a blank have two
    // blanks between them. In the last row the separator is a backslash and the letter n, not a
    // line break.
    const struct {
        List items;
        std::string separator, expected;
    } cases[] = {
        {{}, " ", ""},
        {{"a"}, " ", "a"},
        {{"a", "b", "c"}, " ", "a b c"},
        {{"a", "", "b"}, " ", "a  b"},
        {{"une phrase", "autre"}, "\\n", "une phrase\\nautre"},
    };
    for (const auto& c : cases) EXPECT_EQ(joinList(c.items, c.separator), c.expected);
}

TEST(StringUtils, ParseThenJoinGivesCleanItems) {
    List items;
    parseList(items, "  \"Avait\"   \xC9tait, Eut ", " ");
    EXPECT_EQ(joinList(items, " "), "avait \xC9tait eut");
    // The list still holds the words of the first call; they must not reappear in the joined
    // phrases.
    parseList(items, "Premi\xE8re phrase.\nSeconde !", "\n");
    EXPECT_EQ(joinList(items, "\n"), "premi\xE8re phrase\nseconde");
}

// The settings file's numbers and the option panel's number fields are read so.
TEST(StringUtils, ParseLeadingIntReadsLikeAtoiAndStopsAtTheIntBounds) {
    // Leading white space and one sign are accepted, then digits up to the first other character;
    // without a digit directly after the sign the result is 0. Values beyond int stop at its
    // bounds, so 2147483648 gives INT_MAX. The count of digits can't decide that: 5000 zeros
    // followed by 17 are still 17.
    const struct {
        std::string text;
        int expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"ab12", 0},
        {"-", 0},
        {"- 3", 0},
        {"--5", 0},
        {"42", 42},
        {"  42", 42},
        {"\t\v\f\r\n-7x", -7},
        {"+3", 3},
        {"007", 7},
        {"12 34", 12},
        {"12ab", 12},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999999", INT_MAX},
        {"-99999999999999999999999999", INT_MIN},
        {std::string(5000, '9'), INT_MAX},
        {std::string(5000, '0') + "17", 17},
    };
    // The message shows at most 30 characters, which keeps the rows of 5000 digits readable.
    for (const auto& c : cases)
        EXPECT_EQ(parseLeadingInt(c.text), c.expected)
            << "text: \"" << c.text.substr(0, 30) << "\"";
}

}  // namespace
