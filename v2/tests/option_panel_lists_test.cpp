// Lists from "config.txt" that the list inputs cannot show as they stand: a NUL byte, lists
// of megabytes and items too long to show, which must reach the window quickly, keep serving
// and survive the save at exit.
#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/codec.h"
#include "core/list_input_text.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/string_utils.h"
#include "core/word_marking.h"
#include "gui/frame_main.h"
#include "gui/icon_message_dialog.h"
#include "gui/text_ctrl_custom.h"
#include "tests/frame_test_support.h"
#include "tests/list_test_support.h"

namespace {

using List = std::vector<std::string>;

// The value of a key as the saved file holds it.
std::string savedValue(const std::string& file, const std::string& key) {
    const std::size_t at = file.find("\n" + key + " = ");
    if (at == std::string::npos) return "<absent>";
    const std::size_t start = at + key.size() + 4;
    return file.substr(start, file.find('\n', start) - start);
}

// Checks the box that names the items kept aside, and closes it.
class ExpectKeptAside : public wxExpectModalBase<IconMessageDialog> {
  public:
    explicit ExpectKeptAside(std::string message) : m_message(std::move(message)) {}

  protected:
    int OnInvoked(IconMessageDialog* dialog) const override {
        EXPECT_TRUE(dialog->GetParent() != nullptr && dialog->GetParent()->IsShownOnScreen());
        EXPECT_EQ(toBytes(dialog->GetMessage()), m_message);
        EXPECT_EQ(toBytes(dialog->GetCaption()), getText(kTextLongItemTitle));
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxICON_WARNING);
        return wxID_OK;
    }

  private:
    std::string m_message;
};

class OptionPanelListsTest : public FrameTest {
  protected:
    void writeSettings(const Settings& s) { ASSERT_TRUE(saveSettings("config.txt", s)); }
    // Opens the window, which must show the message once.
    void openFrameExpecting(const std::vector<KeptAsideItem>& items) {
        wxTEST_DIALOG(openFrame(), ExpectKeptAside(keptAsideMessage(items)));
        ShownBoxes more;
        settle();
        EXPECT_EQ(more.count(), 0);
    }
};

TEST_F(OptionPanelListsTest, ItemsTooLongToShowAreNamedAtStartAndSavedBackWhole) {
    const std::string word = longWord(2000000, true);
    const std::string phrase = "une " + longWord(kPhraseInputItemBytes) + " phrase";
    Settings s;
    defaultSettings(s);
    s.m_skipWords = {"je", word, "tu"};
    s.m_phrasesList = {"une phrase", phrase, "autre exemple"};
    writeSettings(s);
    openFrameExpecting({{kTextSkipList, word.size()}, {kTextPhrasesList, phrase.size()}});
    EXPECT_EQ(m_frame->m_skipWordsText->GetValue(), "je tu");
    EXPECT_EQ(m_frame->m_phrasesListText->GetValue(), "une phrase\nautre exemple");
    // Compared whole, not printed: a failure would show megabytes.
    const Settings read = m_frame->controlsToSettings();
    EXPECT_TRUE(read.m_skipWords == List({"je", "tu", word}));
    EXPECT_TRUE(read.m_phrasesList == List({"une phrase", "autre exemple", phrase}));
    closeFrame();
    const std::string file = readFile("config.txt");
    EXPECT_TRUE(savedValue(file, "m_skipWords") == "je tu " + word);
    EXPECT_TRUE(savedValue(file, "m_phrasesList") == "une phrase\\nautre exemple\\n" + phrase);
}

TEST_F(OptionPanelListsTest, ASearchedWordTooLongToShowIsStillSearched) {
    const std::string word = longWord(kListInputItemBytes + 500);
    Settings s;
    defaultSettings(s);
    s.m_wordsActive = 1;
    s.m_wordsList = {"avait", word};
    writeSettings(s);
    openFrameExpecting({{kTextWordsList, word.size()}});
    EXPECT_EQ(m_frame->m_wordsListText->GetValue(), "avait");
    m_frame->m_mainText->ChangeValue(toWx("il " + word + " fin"));
    pressKey(m_frame->m_mainText, WXK_F5);
    EXPECT_EQ(controlBackground(m_frame->m_mainText, 3), baseColour(MarkKind::Word));
    EXPECT_EQ(controlBackground(m_frame->m_mainText, 3 + static_cast<long>(word.size()) - 1),
              baseColour(MarkKind::Word));
    EXPECT_EQ(controlBackground(m_frame->m_mainText, 0), kWhite);
}

TEST_F(OptionPanelListsTest, ItemsUpToTheBoundAreShownWithoutAMessage) {
    const std::string word = longWord(kListInputItemBytes);
    Settings s;
    defaultSettings(s);
    s.m_skipWords = {"je", word};
    writeSettings(s);
    const std::string before = readFile("config.txt");
    ShownBoxes boxes;
    openFrame();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(toBytes(m_frame->m_skipWordsText->GetValue()), "je " + word);
    closeFrame();
    EXPECT_EQ(readFile("config.txt"), before);
}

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
