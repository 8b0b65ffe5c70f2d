// The skip list from "Tallyquill.txt" in its input: a NUL byte, a list of megabytes, a word too
// long to show and a typed line break must neither empty the input nor cost the user words at
// the next save.
#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/skip_list_input.h"
#include "gui/frame_main.h"
#include "gui/text_views.h"
#include "gui/wx_convert.h"
#include "tests/frame_test_support.h"
#include "tests/list_test_support.h"

namespace {

// The key in the file's bytes, one per character: \xE0 is the a with a grave accent.
const std::string kSkipKey = "Mots \xE0 passer = ";

// The skip list's value as the saved file holds it.
std::string savedSkipList(const std::string& file) {
    // The line break in front makes the key match at the start of a line only, and the + 2 steps
    // over it. A missing key gives "<absent>", which can't be taken for an empty value. If no
    // break follows, the count is huge and substr() stops at the end of the file.
    const std::size_t at = file.find("\r\n" + kSkipKey);
    if (at == std::string::npos) return "<absent>";
    const std::size_t start = at + 2 + kSkipKey.size();
    return file.substr(start, file.find("\r\n", start) - start);
}

class SkipListWindowTest : public FrameTest {
  protected:
    // Must run before openFrame(), which fills the input from this file. The other settings keep
    // their defaults.
    void saveWithList(const std::string& list) {
        Settings s;
        s.m_skipWords = list;
        ASSERT_TRUE(s.saveSettings("Tallyquill.txt"));
    }
};

TEST_F(SkipListWindowTest, NulByteCostsOnlyThatByte) {
    // The length is given because a string built from the bare literal would end at the NUL and
    // hold just "a".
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
        // Writes i in base 26 from the last letter back, so the words all differ: 27 gives
        // "aaaabb". 300000 words of six letters and the blanks between them make 2,099,999 bytes.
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

TEST_F(SkipListWindowTest, WordTooLongToShowIsNamedAtStartStillSkippedAndSavedBack) {
    const std::string word = longWord(2000000, true);
    const std::string small = longWord(kSkipListWordBytes + 500);
    saveWithList("les " + word + " pas " + small + " nos");
    ShownMessage shown;
    wxTEST_DIALOG(
        {
            openFrame();
            pumpUntil([&shown] { return shown.count > 0; });
        },
        ExpectMessageBox(&shown, wxS("the long word box")));
    CountBoxes more;
    settle();
    EXPECT_EQ(more.count, 0);
    EXPECT_EQ(toBytes(shown.message), keptAsideMessage({word, small}));
    EXPECT_EQ(shown.caption, wxS("Élément de liste trop long"));
    EXPECT_TRUE(shown.style & wxICON_WARNING);
    EXPECT_TRUE(shown.parentShown);
    // The input shows the words that fit. The long ones are added behind them when the controls
    // are read, in their old order: "les W pas S nos" comes back as "les pas nos W S".
    EXPECT_EQ(toBytes(m_frame->m_skipWordsText->GetValue()), "les pas nos");
    // Compared whole, not printed: a failure would show megabytes.
    EXPECT_TRUE(m_frame->controlsToSettings().m_skipWords == "les pas nos " + word + " " + small);

    // The shorter kept word is skipped: the most used words leave it out.
    m_frame->m_mainText->ChangeValue(toWx(small + " " + small + " maison"));
    EXPECT_EQ(processWithButton(m_frame).count, 1);
    const std::string column = toBytes(m_frame->m_topListColumns[0]->GetValue());
    EXPECT_NE(column.find("maison"), std::string::npos);
    EXPECT_EQ(column.find(small.substr(0, 26)), std::string::npos);

    closeFrame();
    EXPECT_TRUE(savedSkipList(readFile("Tallyquill.txt")) == "les pas nos " + word + " " + small);
}

// A kept word is dropped when the list is read, by processing or at quit, while the user has left
// no word in the input. An input that is blank because its one word was too long keeps that word,
// and so does one emptied and typed into again before the next reading.
TEST_F(SkipListWindowTest, EmptyingTheInputDropsTheKeptWordAtTheNextReading) {
    const std::string word = longWord(kSkipListWordBytes + 1);
    // Real keys change the control as a user would. They arrive through the event loop, hence the
    // wait until the input is empty.
    const auto empty = [](wxTextCtrl* input) {
        typeInto(input, "", false);
        wxUIActionSimulator sim;
        sim.Char('a', wxMOD_CONTROL);
        sim.Char(WXK_DELETE);
        EXPECT_TRUE(pumpUntil([input] { return input->IsEmpty(); }));
    };
    // Processing reads the list once in between: beforeProcessing sets what that reading finds,
    // afterProcessing what the one at quit finds.
    const struct {
        const char* name;
        std::string saved;
        std::function<void(wxTextCtrl*)> beforeProcessing, afterProcessing;
        std::string savedAtQuit;
    } cases[] = {
        {"emptied, processed, typed again", "les " + word, empty,
         [](wxTextCtrl* input) { typeInto(input, "mot", false); }, "mot"},
        {"emptied, typed again, processed", "les " + word,
         [&empty](wxTextCtrl* input) {
             empty(input);
             typeInto(input, "mot", false);
         },
         [](wxTextCtrl*) {}, "mot " + word},
        {"shown empty, left alone", word, [](wxTextCtrl*) {}, [](wxTextCtrl*) {}, word},
        {"shown empty, a blank typed, dropped at quit", word, [](wxTextCtrl*) {},
         [](wxTextCtrl* input) { typeInto(input, " ", false); }, " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saveWithList(c.saved);
        {
            // Must exist before openFrame() to count the start's box; its scope keeps boxes of
            // later steps out of the count.
            CountBoxes keptAsideBox;
            openFrame();
            pumpUntil([&keptAsideBox] { return keptAsideBox.count > 0; });
            EXPECT_EQ(keptAsideBox.count, 1);
        }
        c.beforeProcessing(m_frame->m_skipWordsText);
        EXPECT_EQ(processWithButton(m_frame).count, 1);
        c.afterProcessing(m_frame->m_skipWordsText);
        closeFrame();
        EXPECT_TRUE(savedSkipList(readFile("Tallyquill.txt")) == c.savedAtQuit);
    }
}

TEST_F(SkipListWindowTest, WordsUpToTheBoundAreShownWithoutAMessage) {
    const std::string word = longWord(kSkipListWordBytes);
    saveWithList("les " + word);
    CountBoxes boxes;
    openFrame();
    EXPECT_EQ(boxes.count, 0);
    EXPECT_EQ(toBytes(m_frame->m_skipWordsText->GetValue()), "les " + word);
}

TEST_F(SkipListWindowTest, TypedLineBreakKeepsTheWordsAfterIt) {
    openFrame();
    // A value ends with its line in the file, so a raw break would leave "autre" outside it.
    // Loading the file again checks that both words return.
    m_frame->m_skipWordsText->ChangeValue(wxS("mot\nautre"));
    closeFrame();
    EXPECT_EQ(savedSkipList(readFile("Tallyquill.txt")), "mot autre");
    Settings loaded;
    EXPECT_TRUE(loaded.loadSettings("Tallyquill.txt"));
    EXPECT_EQ(loaded.m_skipWords, "mot autre");
}

}  // namespace
