/*
 * Checks that the top list written from a word map can be read back line by line, and how a single
 * line is reduced to its word.
 */
#include "core/top_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/settings_test_support.h"

namespace {

TEST(TopList, EachWrittenLineReadsBackAsItsWord) {
    WordMap wordMap;
    const std::vector<std::pair<std::string, int>> words = {
        {"chemin", 1200}, {"chemins", 3}, {"\xE9t\xE9", 45}, {"eau", 7}, {"a", 2}};
    for (const auto& [word, count] : words) {
        wordMap[word].count = count;
        wordMap[word].length = static_cast<int>(word.size());
    }
    std::string list;
    writeTopList(wordMap, defaultSettings(), list);

    std::vector<std::string> read, expected;
    // Passes each line as [begin, end) without its line feed. Text after the last line feed would
    // not be read.
    for (std::size_t begin = 0, end; (end = list.find('\n', begin)) != std::string::npos;
         begin = end + 1)
        read.push_back(readTopListLine(list, begin, end));
    for (const auto& entry : words) expected.push_back(entry.first);
    // Both sides are sorted, so the test does not depend on the order in which the lines are
    // written.
    std::sort(read.begin(), read.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(read, expected);
}

TEST(TopList, LineReadsOnlyItsNonDigitWordCharacters) {
    struct Case {
        std::string line, word;
    };
    // Digits are dropped even inside the word, so "mp3" reads back as "mp".
    const Case cases[] = {
        {"1200 : chemin", "chemin"},
        {"       chemins", "chemins"},
        {"  7 : mp3", "mp"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The neighbouring lines would show up in the result if reading strayed outside the line,
        // which starts at offset 3.
        const std::string text = "xx\n" + c.line + "\nyy";
        EXPECT_EQ(readTopListLine(text, 3, 3 + c.line.size()), c.word) << c.line;
    }
}

}  // namespace
