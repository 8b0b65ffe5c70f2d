// Lists from "config.txt" that the list inputs cannot show as they stand: a NUL byte, and
// lists of megabytes, which must reach the window quickly and survive the save at exit.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/codec.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/string_utils.h"
#include "gui/frame_main.h"
#include "gui/list_input_text.h"
#include "tests/frame_test_support.h"

namespace {

using List = std::vector<std::string>;

// The value of a key as the saved file holds it.
std::string savedValue(const std::string& file, const std::string& key) {
    const std::size_t at = file.find("\n" + key + " = ");
    if (at == std::string::npos) return "<absent>";
    const std::size_t start = at + key.size() + 4;
    return file.substr(start, file.find('\n', start) - start);
}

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

class OptionPanelListsTest : public FrameTest {
  protected:
    void writeSettings(const Settings& s) { ASSERT_TRUE(saveSettings("config.txt", s)); }
};

TEST_F(OptionPanelListsTest, NulByteInAListCostsOnlyThatByte) {
    Settings s;
    defaultSettings(s);
    s.m_skipWords = {std::string("a\0b", 3), "je", "tu"};
    s.m_wordsList = {"avait", std::string("\0", 1), "\xE9tait"};
    s.m_phrasesList = {std::string("une\0phrase", 10), "autre exemple"};
    writeSettings(s);
    openFrame();  // a GTK critical here fails the test
    EXPECT_EQ(m_frame->m_skipWordsText->GetValue(), "a?b je tu");
    EXPECT_EQ(m_frame->m_wordsListText->GetValue(), wxString::FromUTF8("avait ? était"));
    EXPECT_EQ(m_frame->m_phrasesListText->GetValue(), "une?phrase\nautre exemple");
    closeFrame();
    const std::string file = readFile("config.txt");
    EXPECT_EQ(savedValue(file, "m_skipWords"), "a?b je tu");
    EXPECT_EQ(savedValue(file, "m_wordsList"), "avait  \xE9tait");
    EXPECT_EQ(savedValue(file, "m_phrasesList"), "une?phrase\\nautre exemple");
}

TEST_F(OptionPanelListsTest, ListOfMegabytesIsShownInShortLinesAndSurvivesASave) {
    Settings s;
    defaultSettings(s);
    // 300,000 six-letter words, two megabytes on one line of the file.
    s.m_skipWords.reserve(300000);
    for (int i = 0; i < 300000; ++i) {
        std::string w = "aaaaaa";
        for (int k = i, j = 5; j >= 0; --j, k /= 26) w[j] = static_cast<char>('a' + k % 26);
        s.m_skipWords.push_back(w);
    }
    s.m_phrasesList = List(50000, "une phrase assez longue");
    writeSettings(s);
    const std::string before = readFile("config.txt");
    openFrame();
    const std::string shown = toBytes(m_frame->m_skipWordsText->GetValue());
    std::size_t longest = 0;
    for (std::size_t start = 0, end; start < shown.size(); start = end + 1) {
        end = shown.find('\n', start);
        if (end == std::string::npos) end = shown.size();
        longest = std::max(longest, end - start);
    }
    EXPECT_LE(longest, kListInputLineBytes + 6);
    EXPECT_EQ(m_frame->controlsToSettings().m_skipWords, s.m_skipWords);
    closeFrame();
    EXPECT_EQ(readFile("config.txt"), before);
}

}  // namespace
