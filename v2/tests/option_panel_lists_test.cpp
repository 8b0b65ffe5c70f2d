// Lists from "config.txt" that the list inputs cannot show as they stand: a NUL byte, lists
// of megabytes and items too long to show, which must reach the window quickly, keep serving
// and survive the save at exit.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/modalhook.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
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
    // The newline and the " = " around the key tie the match to a whole key at the start of a
    // line, so a longer key that ends the same way is not taken for it. A key on the file's first
    // line has no newline before it and counts as absent.
    const std::size_t at = file.find("\n" + key + " = ");
    if (at == std::string::npos) return "<absent>";
    // The 4 is the newline and the three characters of " = ": for "m_skipWords", 11 long, the
    // value starts 15 after the match.
    const std::size_t start = at + key.size() + 4;
    // On a last line without a newline, find gives npos and the huge count is cut to the end of
    // the file. An empty value gives "", which tests can tell from "<absent>".
    return file.substr(start, file.find('\n', start) - start);
}

// Checks the box that names the items kept aside, and closes it.
class ExpectKeptAside : public wxExpectModalBase<IconMessageDialog> {
  public:
    explicit ExpectKeptAside(std::string message) : m_message(std::move(message)) {}

  protected:
    // Runs in place of the modal loop, so no user answer is needed; the id returned becomes the
    // result of ShowModal.
    int OnInvoked(IconMessageDialog* dialog) const override {
        // The box has to wait until the window is on screen, even when the item comes from the
        // file read at start.
        EXPECT_TRUE(dialog->GetParent() != nullptr && dialog->GetParent()->IsShownOnScreen());
        EXPECT_EQ(toBytes(dialog->GetMessage()), m_message);
        EXPECT_EQ(toBytes(dialog->GetCaption()), getText(kTextLongItemTitle));
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxICON_WARNING);
        return wxID_OK;
    }

  private:
    std::string m_message;
};

// The order matters in these tests: config.txt is written before openFrame(), which loads it, and
// read again after closeFrame(), which saves it.
class OptionPanelListsTest : public FrameTest {
  protected:
    void writeSettings(const Settings& s) { ASSERT_TRUE(saveSettings("config.txt", s)); }
    // Opens the window, which must show the message once.
    void openFrameExpecting(const std::vector<KeptAsideItem>& items) {
        // wxTEST_DIALOG fails the test if openFrame() returns without having shown the box.
        wxTEST_DIALOG(openFrame(), ExpectKeptAside(keptAsideMessage(items)));
        // Created after the expected box, so it counts what comes later: a message repeated once
        // pending events have run gives 1 here.
        ShownBoxes more;
        settle();
        EXPECT_EQ(more.count(), 0);
    }
};

TEST_F(OptionPanelListsTest, ItemsTooLongToShowAreNamedAtStartAndSavedBackWhole) {
    const std::string word = longWord(2000000, true);
    // The long word alone is at the phrase bound; the eleven characters around it take the item
    // past it.
    const std::string phrase = "une " + longWord(kPhraseInputItemBytes) + " phrase";
    Settings s;
    defaultSettings(s);
    s.m_skipWords = {"je", word, "tu"};
    s.m_phrasesList = {"une phrase", phrase, "autre exemple"};
    writeSettings(s);
    // One box names the items of both lists, in the order of the groups.
    openFrameExpecting({keptAsideItem(kTextSkipTitle, kTextSkipList, word),
                        keptAsideItem(kTextPhrasesTitle, kTextPhrasesList, phrase)});
    EXPECT_EQ(m_frame->m_skipWordsText->GetValue(), "je tu");
    EXPECT_EQ(m_frame->m_phrasesListText->GetValue(), "une phrase\nautre exemple");
    // Compared whole, not printed: a failure would show megabytes.
    const Settings read = m_frame->controlsToSettings();
    // The long item stood between "je" and "tu" but is read back last: items kept aside follow the
    // shown ones, so their place in the list is not kept.
    EXPECT_TRUE(read.m_skipWords == List({"je", "tu", word}));
    EXPECT_TRUE(read.m_phrasesList == List({"une phrase", "autre exemple", phrase}));
    closeFrame();
    const std::string file = readFile("config.txt");
    EXPECT_TRUE(savedValue(file, "m_skipWords") == "je tu " + word);
    // Phrases are joined by a backslash and an "n", two characters and not a line break, which
    // keeps the list on one line of the file.
    EXPECT_TRUE(savedValue(file, "m_phrasesList") == "une phrase\\nautre exemple\\n" + phrase);
}

TEST_F(OptionPanelListsTest, ASearchedWordTooLongToShowIsStillSearched) {
    const std::string word = longWord(kListInputItemBytes + 500);
    Settings s;
    defaultSettings(s);
    s.m_wordsActive = 1;
    s.m_wordsList = {"avait", word};
    writeSettings(s);
    openFrameExpecting({keptAsideItem(kTextWordsTitle, kTextWordsList, word)});
    EXPECT_EQ(m_frame->m_wordsListText->GetValue(), "avait");
    // "il " takes positions 0 to 2, so the word starts at 3 and ends at 3 + size - 1. Checking
    // both ends shows that the whole word is marked and not a shortened one.
    m_frame->m_mainText->ChangeValue(toWx("il " + word + " fin"));
    pressKey(m_frame->m_mainText, WXK_F5);
    EXPECT_EQ(controlBackground(m_frame->m_mainText, 3), baseColour(MarkKind::Word));
    EXPECT_EQ(controlBackground(m_frame->m_mainText, 3 + static_cast<long>(word.size()) - 1),
              baseColour(MarkKind::Word));
    EXPECT_EQ(controlBackground(m_frame->m_mainText, 0), kWhite);
}

// Real keys to a field of the panel, which gets the pointer and the focus.
void keysTo(wxTextCtrl* field, std::initializer_list<std::pair<int, int>> keys) {
    wxUIActionSimulator sim;
    sim.MouseMove(field->GetScreenRect().GetPosition() + wxPoint(4, 4));
    field->SetFocus();
    settle();
    // Events are run after each key, so a paste or a selection has taken effect before the next
    // key arrives.
    for (const auto& [keyCode, modifiers] : keys) {
        sim.Char(keyCode, modifiers);
        settle();
    }
}

// Key codes with their modifiers. End goes with CTRL to reach the end of the whole text, since End
// alone stops at the end of the line.
const std::pair<int, int> kSelectAll{'A', wxMOD_CONTROL}, kPaste{'V', wxMOD_CONTROL},
    kDelete{WXK_DELETE, wxMOD_NONE}, kSpace{' ', wxMOD_NONE}, kEnd{WXK_END, wxMOD_CONTROL};

TEST_F(OptionPanelListsTest, AnItemPastedTooLongIsNamedWhenProcessedAndGoesWhenTheFieldIsEmptied) {
    const std::string word(2500, 'z');
    // In the first round the save at exit has to notice that the field was emptied; in the second
    // a processing meets the empty field before the exit does.
    for (const bool processAfterEmptying : {false, true}) {
        SCOPED_TRACE(processAfterEmptying ? "emptied, processed, closed" : "emptied, closed");
        Settings s;
        defaultSettings(s);
        // Written again in each round, because the first one leaves an empty skip list in the
        // file.
        writeSettings(s);
        openFrame();
        wxTextCtrl* field = m_frame->m_skipWordsText;
        const wxString shown = field->GetValue();
        gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), word.c_str(), -1);
        keysTo(field, {kEnd, kSpace, kPaste});
        // The field takes the paste whole; the item is put aside when the text is processed, not
        // while it is typed.
        ASSERT_EQ(toBytes(field->GetValue()), toBytes(shown) + " " + word);
        wxTEST_DIALOG(pressKey(m_frame->m_mainText, WXK_F5),
                      ExpectKeptAside(
                          keptAsideMessage({keptAsideItem(kTextSkipTitle, kTextSkipList, word)})));
        // Both the item and the space typed before it are gone from the field.
        EXPECT_EQ(field->GetValue(), shown);
        const List read = m_frame->controlsToSettings().m_skipWords;
        // Guards back(), which is undefined on an empty vector.
        ASSERT_FALSE(read.empty());
        EXPECT_TRUE(read.back() == word);
        {
            // Already named: a second processing says nothing.
            ShownBoxes boxes;
            pressKey(m_frame->m_mainText, WXK_F5);
            EXPECT_EQ(boxes.count(), 0);
        }
        keysTo(field, {kSelectAll, kDelete});
        ASSERT_EQ(field->GetValue(), "");
        if (processAfterEmptying) {
            pressKey(m_frame->m_mainText, WXK_F5);
            EXPECT_TRUE(m_frame->controlsToSettings().m_skipWords.empty());
        }
        closeFrame();
        // The key is still written, with nothing after it: a missing key would give "<absent>".
        EXPECT_EQ(savedValue(readFile("config.txt"), "m_skipWords"), "");
    }
}

TEST_F(OptionPanelListsTest, ACtrlClickThatRewritesTheListNamesTheItemItPutsAside) {
    openFrame();
    // One byte over the bound, the shortest item that is put aside.
    const std::string word(kListInputItemBytes + 1, 'z');
    m_frame->m_skipWordsText->ChangeValue(toWx("je " + word));
    m_frame->m_mainText->ChangeValue("Un chat noir.");
    // In "Un chat noir." position 4 is the "h" of "chat". The click adds that word to the skip
    // list, and writing the list back to its field is what puts the long item aside.
    wxTEST_DIALOG(
        clickCharacter(m_frame->m_mainText, 4, wxMOD_CONTROL),
        ExpectKeptAside(keptAsideMessage({keptAsideItem(kTextSkipTitle, kTextSkipList, word)})));
    EXPECT_EQ(m_frame->m_skipWordsText->GetValue(), "je chat");
    EXPECT_TRUE(m_frame->controlsToSettings().m_skipWords == List({"je", "chat", word}));
}

TEST_F(OptionPanelListsTest, AnItemKeptAsideAtStartStaysUntilItsFieldIsEmptied) {
    const std::string word = longWord(kListInputItemBytes + 1);
    struct Case {
        const char* name;
        List skipWords;
        std::vector<std::pair<int, int>> keys;  // to the field, before closing
        std::string saved;
    };
    // Blanks alone count as emptied, but only after an edit. When the long item is the whole list,
    // the field is empty from the start: left alone it keeps the item, while a single space typed
    // drops it.
    const Case cases[] = {
        {"untouched", {"je", word}, {}, "je " + word},
        {"a word typed",
         {"je", word},
         {kEnd, kSpace, {'t', wxMOD_NONE}, {'u', wxMOD_NONE}},
         "je tu " + word},
        {"emptied", {"je", word}, {kSelectAll, kDelete}, ""},
        {"left blank", {"je", word}, {kSelectAll, kSpace}, ""},
        {"shown empty, untouched", {word}, {}, word},
        {"shown empty, a space typed", {word}, {kSpace}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        defaultSettings(s);
        s.m_skipWords = c.skipWords;
        writeSettings(s);
        openFrameExpecting({keptAsideItem(kTextSkipTitle, kTextSkipList, word)});
        {
            // The field's value is unchanged by a processing: nothing more is said.
            ShownBoxes boxes;
            // Done before any key, so that a field shown empty also goes through a processing
            // without its item being taken for deleted.
            pressKey(m_frame->m_mainText, WXK_F5);
            EXPECT_EQ(boxes.count(), 0);
        }
        // With no keys the loop does nothing, and the field is not even given the focus.
        for (const auto& [keyCode, modifiers] : c.keys)
            keysTo(m_frame->m_skipWordsText, {{keyCode, modifiers}});
        closeFrame();
        EXPECT_TRUE(savedValue(readFile("config.txt"), "m_skipWords") == c.saved);
    }
}

TEST_F(OptionPanelListsTest, ItemsUpToTheBoundAreShownWithoutAMessage) {
    const std::string word = longWord(kListInputItemBytes);
    Settings s;
    defaultSettings(s);
    s.m_skipWords = {"je", word};
    writeSettings(s);
    const std::string before = readFile("config.txt");
    // Created before the window opens, to count a box shown during the start as well.
    ShownBoxes boxes;
    openFrame();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(toBytes(m_frame->m_skipWordsText->GetValue()), "je " + word);
    closeFrame();
    // The whole file is compared, so neither the order of the items nor any other setting may
    // change.
    EXPECT_EQ(readFile("config.txt"), before);
}

TEST_F(OptionPanelListsTest, NulByteInAListCostsOnlyThatByte) {
    Settings s;
    defaultSettings(s);
    // The lengths are given because a string built from the literal alone would end at the NUL.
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
    // The item that was a lone NUL is shown as "?", which is dropped as punctuation when read. The
    // empty item left between its two separators gives the two spaces; the "?" inside "a?b" stays.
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
        // Writes i in base 26 from the last letter back: 27 gives "aaaabb". Six letters hold far
        // more than 300,000 values, so no word comes twice.
        for (int k = i, j = 5; j >= 0; --j, k /= 26) w[j] = static_cast<char>('a' + k % 26);
        s.m_skipWords.push_back(w);
    }
    // The same phrase throughout: repeated items must not be merged.
    s.m_phrasesList = List(50000, "une phrase assez longue");
    writeSettings(s);
    const std::string before = readFile("config.txt");
    openFrame();
    const std::string shown = toBytes(m_frame->m_skipWordsText->GetValue());
    std::size_t longest = 0;
    for (std::size_t start = 0, end; start < shown.size(); start = end + 1) {
        end = shown.find('\n', start);
        // Without this, end + 1 would wrap from npos to 0 and the scan would start over for ever.
        if (end == std::string::npos) end = shown.size();
        longest = std::max(longest, end - start);
    }
    // A line may pass the bound by one word, six letters here.
    EXPECT_LE(longest, kListInputLineBytes + 6);
    EXPECT_EQ(m_frame->controlsToSettings().m_skipWords, s.m_skipWords);
    closeFrame();
    // The line breaks belong to the display: the file comes back with its list on one line.
    EXPECT_EQ(readFile("config.txt"), before);
}

}  // namespace
