// The skip list from "Tallyquill.txt" in its input: a NUL byte, a list of megabytes and a typed
// line break must neither empty the input nor cost the user words at the next save.
#include "gui/skip_list_input.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

#include "core/settings.h"
#include "gui/frame_main.h"
#include "gui/wx_convert.h"
#include "tests/frame_test_support.h"

namespace {

const std::string kSkipKey = "Mots \xE0 passer = ";

// The skip list's value as the saved file holds it.
std::string savedSkipList(const std::string& file) {
    const std::size_t at = file.find("\r\n" + kSkipKey);
    if (at == std::string::npos) return "<absent>";
    const std::size_t start = at + 2 + kSkipKey.size();
    return file.substr(start, file.find("\r\n", start) - start);
}

TEST(SkipListInput, ShownWithoutNulAndInShortLinesReadBackOnOneLine) {
    EXPECT_EQ(skipListShown("les pas nos"), "les pas nos");
    EXPECT_EQ(skipListShown(std::string("a\0b c", 5)), "a?b c");
    EXPECT_EQ(skipListRead("mot\nautre\r\nfin"), "mot autre  fin");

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
    EXPECT_EQ(skipListRead(shown), list);
}

class SkipListWindowTest : public FrameTest {
  protected:
    void saveWithList(const std::string& list) {
        Settings s;
        s.m_skipWords = list;
        ASSERT_TRUE(s.saveSettings("Tallyquill.txt"));
    }
};

TEST_F(SkipListWindowTest, NulByteCostsOnlyThatByte) {
    saveWithList(std::string("a\0b les pas nos", 15));
    openFrame();  // a GTK critical here fails the test
    EXPECT_EQ(toBytes(m_frame->m_skipWordsText->GetValue()), "a?b les pas nos");
    closeFrame();
    EXPECT_EQ(savedSkipList(readFile("Tallyquill.txt")), "a?b les pas nos");
}

TEST_F(SkipListWindowTest, ListOfMegabytesIsShownInShortLinesAndSurvivesASave) {
    std::string list;
    for (int i = 0; i < 300000; ++i) {
        std::string w = "aaaaaa";
        for (int k = i, j = 5; j >= 0; --j, k /= 26) w[j] = static_cast<char>('a' + k % 26);
        list += (i ? " " : "") + w;
    }
    saveWithList(list);
    const std::string before = readFile("Tallyquill.txt");
    openFrame();
    EXPECT_EQ(m_frame->controlsToSettings().m_skipWords, list);
    closeFrame();
    EXPECT_EQ(readFile("Tallyquill.txt"), before);
}

TEST_F(SkipListWindowTest, TypedLineBreakKeepsTheWordsAfterIt) {
    openFrame();
    m_frame->m_skipWordsText->ChangeValue(wxS("mot\nautre"));
    closeFrame();
    EXPECT_EQ(savedSkipList(readFile("Tallyquill.txt")), "mot autre");
    Settings loaded;
    EXPECT_TRUE(loaded.loadSettings("Tallyquill.txt"));
    EXPECT_EQ(loaded.m_skipWords, "mot autre");
}

}  // namespace
