// The skip list from "Tallyquill.txt" in its input: a NUL byte, a list of megabytes, a word too
// long to show and a typed line break must neither empty the input nor cost the user words at
// the next save.
#include "gui/skip_list_input.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings.h"
#include "gui/frame_main.h"
#include "gui/text_views.h"
#include "gui/wx_convert.h"
#include "tests/frame_test_support.h"

namespace {

// The file holds one byte per character here: \xE0 is "à" in Latin-1, not UTF-8.
const std::string kSkipKey = "Mots \xE0 passer = ";

// The skip list's value as the saved file holds it.
std::string savedSkipList(const std::string& file) {
    // The leading line break ties the match to the start of a line; the + 2 below steps over it. A
    // missing key gives a marker that cannot be taken for an empty list.
    const std::size_t at = file.find("\r\n" + kSkipKey);
    if (at == std::string::npos) return "<absent>";
    const std::size_t start = at + 2 + kSkipKey.size();
    return file.substr(start, file.find("\r\n", start) - start);
}

TEST(SkipListInput, ShownWithoutNulAndInShortLinesReadBackOnOneLine) {
    EXPECT_EQ(skipListShown("les pas nos"), "les pas nos");
    // The explicit length is needed, as a plain literal would end at its NUL.
    EXPECT_EQ(skipListShown(std::string("a\0b c", 5)), "a?b c");
    // Each break character becomes one blank, so "\r\n" leaves two.
    EXPECT_EQ(skipListRead("mot\nautre\r\nfin", {}), "mot autre  fin");

    std::string list;
    while (list.size() < 3 * kSkipListLineBytes) list += "abcdef ";
    const std::string shown = skipListShown(list);
    std::size_t longest = 0;
    // The last line has no break after it, so min puts its end at the end of the text.
    for (std::size_t start = 0, end; start < shown.size(); start = end + 1) {
        end = std::min(shown.find('\n', start), shown.size());
        longest = std::max(longest, end - start);
    }
    // A break takes the place of a blank, so a line may overrun the bound by the six letters of a
    // word. Reading back the identical list shows that no blank was added or lost.
    EXPECT_LE(longest, kSkipListLineBytes + 6);
    EXPECT_GE(std::count(shown.begin(), shown.end(), '\n'), 2);
    EXPECT_EQ(skipListRead(shown, {}), list);
}

// A word of that many letters, with a NUL byte at its middle when asked.
std::string longWord(std::size_t bytes, bool nul = false) {
    std::string word(bytes, 'a');
    for (std::size_t i = 0; i < bytes; ++i) word[i] = static_cast<char>('a' + i % 26);
    if (nul) word[bytes / 2] = '\0';
    return word;
}

using Words = std::vector<std::string>;

// The bound is inclusive: a word of exactly kSkipListWordBytes stays in the list and one byte more
// sets it aside. The blanks of a list without such words are left alone. A word set aside keeps
// its NUL byte and comes back at the end, in order of appearance, not at its old place.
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

// Each word has a sentence of its own, and a single closing sentence follows, singular or plural
// by their number. No-break spaces group the digits by three.
TEST(SkipListInput, MessageNamesEachKeptWordsLength) {
    EXPECT_EQ(keptAsideMessage({}), "");
    EXPECT_EQ(keptAsideMessage({longWord(2000000)}),
              toBytes(wxS("La liste «\u00a0Liste à oublier\u00a0» contient un élément de "
                          "2\u00a0000\u00a0000 octets, trop long pour être affiché.\nIl "
                          "n'apparaît pas dans la liste mais reste dans Tallyquill.txt et sert "
                          "toujours.")));
    EXPECT_EQ(keptAsideMessage({longWord(2001), longWord(12345)}),
              toBytes(wxS("La liste «\u00a0Liste à oublier\u00a0» contient un élément de "
                          "2\u00a0001 octets, trop long pour être affiché.\nLa liste "
                          "«\u00a0Liste à oublier\u00a0» contient un élément de 12\u00a0345 "
                          "octets, trop long pour être affiché.\nIls n'apparaissent pas dans la "
                          "liste mais restent dans Tallyquill.txt et servent toujours.")));
}

class SkipListWindowTest : public FrameTest {
  protected:
    // Has to run before openFrame, because the window takes its list from this file at start.
    void saveWithList(const std::string& list) {
        Settings s;
        s.m_skipWords = list;
        ASSERT_TRUE(s.saveSettings("Tallyquill.txt"));
    }
};

TEST_F(SkipListWindowTest, NulByteCostsOnlyThatByte) {
    // The length counts the NUL: three bytes for the first word and four for each of the others
    // with its blank.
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
        // Writes i in base 26 with the letters as digits, so the words all differ: 27 gives
        // "aaaabb". With blanks between them the list holds 2,099,999 bytes.
        for (int k = i, j = 5; j >= 0; --j, k /= 26) w[j] = static_cast<char>('a' + k % 26);
        list += (i ? " " : "") + w;
    }
    saveWithList(list);
    const std::string before = readFile("Tallyquill.txt");
    openFrame();
    // Checks the way back from the input first, then the whole file, which closing the window
    // writes again.
    EXPECT_EQ(m_frame->controlsToSettings().m_skipWords, list);
    closeFrame();
    EXPECT_EQ(readFile("Tallyquill.txt"), before);
}

TEST_F(SkipListWindowTest, WordTooLongToShowIsNamedAtStartStillSkippedAndSavedBack) {
    // Two words go aside: one of megabytes with a NUL inside, and one just long enough, which can
    // also be put into the main text below.
    const std::string word = longWord(2000000, true);
    const std::string small = longWord(kSkipListWordBytes + 500);
    saveWithList("les " + word + " pas " + small + " nos");
    ShownMessage shown;
    // The pump belongs inside the macro: the box may open only once events are handled, and the
    // expectation answers it only while the macro runs.
    wxTEST_DIALOG(
        {
            openFrame();
            pumpUntil([&shown] { return shown.count > 0; });
        },
        ExpectMessageBox(&shown, wxS("the long word box")));
    // Counts from after the first box, so zero means that both words shared it.
    CountBoxes more;
    settle();
    EXPECT_EQ(more.count, 0);
    EXPECT_EQ(toBytes(shown.message), keptAsideMessage({word, small}));
    EXPECT_EQ(shown.caption, wxS("Élément de liste trop long"));
    EXPECT_TRUE(shown.style & wxICON_WARNING);
    EXPECT_TRUE(shown.parentShown);
    EXPECT_EQ(toBytes(m_frame->m_skipWordsText->GetValue()), "les pas nos");
    // Compared whole, not printed: a failure would show megabytes.
    EXPECT_TRUE(m_frame->controlsToSettings().m_skipWords == "les pas nos " + word + " " + small);

    // The shorter kept word is skipped: the most used words leave it out.
    m_frame->m_mainText->ChangeValue(toWx(small + " " + small + " maison"));
    // The one box is the statistics box; the kept words are not announced again.
    EXPECT_EQ(processWithButton(m_frame).count, 1);
    const std::string column = toBytes(m_frame->m_topListColumns[0]->GetValue());
    // Finding "maison" shows that the column was filled, which gives the next check its meaning.
    // That one looks for the first 26 letters only, so a shortened form of the word would be
    // caught too.
    EXPECT_NE(column.find("maison"), std::string::npos);
    EXPECT_EQ(column.find(small.substr(0, 26)), std::string::npos);

    closeFrame();
    EXPECT_TRUE(savedSkipList(readFile("Tallyquill.txt")) == "les pas nos " + word + " " + small);
}

TEST_F(SkipListWindowTest, WordsUpToTheBoundAreShownWithoutAMessage) {
    const std::string word = longWord(kSkipListWordBytes);
    saveWithList("les " + word);
    // Made before the window, so that a box opened during its start is counted.
    CountBoxes boxes;
    openFrame();
    EXPECT_EQ(boxes.count, 0);
    EXPECT_EQ(toBytes(m_frame->m_skipWordsText->GetValue()), "les " + word);
}

TEST_F(SkipListWindowTest, TypedLineBreakKeepsTheWordsAfterIt) {
    openFrame();
    // The file keeps one value per line, so a break saved as typed would cut the list after "mot".
    // Loading the file afresh checks that both words come back.
    m_frame->m_skipWordsText->ChangeValue(wxS("mot\nautre"));
    closeFrame();
    EXPECT_EQ(savedSkipList(readFile("Tallyquill.txt")), "mot autre");
    Settings loaded;
    EXPECT_TRUE(loaded.loadSettings("Tallyquill.txt"));
    EXPECT_EQ(loaded.m_skipWords, "mot autre");
}

}  // namespace
