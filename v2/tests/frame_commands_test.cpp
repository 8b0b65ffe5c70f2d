// The main window's commands and clicks, driven end to end with real keys and clicks;
// colours read back from the text fields.
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/hyperlink.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include "core/settings_file.h"
#include "core/text_table.h"
#include "core/word_marking.h"
#include "gui/frame_about.h"
#include "gui/text_ctrl_custom.h"
#include "tests/colour_test_support.h"
#include "tests/frame_test_support.h"

namespace {

// Each word takes three bytes, so filler(40) adds 120 bytes between two words under test without
// adding marks or list lines of its own.
std::string filler(int words) {
    std::string s;
    for (int i = 0; i < words; ++i) s += "xx ";
    return s;
}

// A close pair (maison), a distant run of six (jardin, 127 bytes apart), a searched
// word (avait) and the default phrase written with other punctuation.
std::string sampleText() {
    std::string s =
        "La maison bleue, la maison rouge. Il avait dit : Exemple, de phrase -- à chercher. ";
    for (int i = 0; i < 6; ++i) s += "jardin " + filler(40);
    return s;
}

class CommandsTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
        setText(sampleText());
    }
    TextCtrlCustom* main() { return m_frame->m_mainText; }
    TextCtrlCustom* list() { return m_frame->m_topListText; }
    void setText(const std::string& utf8) {
        main()->ChangeValue(wxString::FromUTF8(utf8.c_str()));
        settle();
    }
    void process() { pressKey(main(), WXK_F5); }
    // Backgrounds of the first character of every occurrence of a word.
    std::vector<Colour> occurrences(const char* word) {
        // The text is searched as bytes, one for each character, so an offset found there is also
        // a position in the control. In UTF-8, the "à" of the sample would shift what follows it
        // by one. The search finds the letters inside longer words too, so the words passed in
        // must not be part of others in the text.
        std::vector<Colour> colours;
        const std::string text = toBytes(main()->GetValue());
        const std::string bytes = bytesFromUtf8(word);
        for (size_t at = text.find(bytes); at != std::string::npos; at = text.find(bytes, at + 1))
            colours.push_back(controlBackground(main(), static_cast<long>(at)));
        return colours;
    }
    // The count matters as much as the colour: with no occurrence found, the loop would compare
    // nothing and the test would pass.
    void expectAll(const char* word, Colour colour, size_t count) {
        SCOPED_TRACE(word);
        const std::vector<Colour> colours = occurrences(word);
        EXPECT_EQ(colours.size(), count);
        for (const Colour& c : colours) EXPECT_EQ(c, colour);
    }
    // Clicks the one tool of a toolbar.
    void clickTool(int toolBarId) {
        // The click goes 40 pixels from the bar's left edge, halfway down, and the first settle()
        // lets the bar see the pointer arrive before the button goes down.
        wxWindow* bar = m_frame->FindWindow(toolBarId);
        wxUIActionSimulator sim;
        sim.MouseMove(bar->ClientToScreen(wxPoint(40, bar->GetClientSize().y / 2)));
        settle();
        sim.MouseClick();
        settle();
    }
};

// Checks the statistics box and closes it.
class ExpectStats : public wxExpectModalBase<wxMessageDialog> {
  public:
    explicit ExpectStats(const char* message) : m_message(wxString::FromUTF8(message)) {}

  protected:
    // Called in place of the modal loop, so no box waits for a user; the value returned is what
    // the program gets from ShowModal, here as if OK had been pressed.
    int OnInvoked(wxMessageDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), m_message);
        EXPECT_EQ(dialog->GetCaption(), "Informations sur le texte");
        const long style = dialog->GetMessageDialogStyle();
        EXPECT_TRUE(style & wxOK);
        EXPECT_TRUE(style & wxICON_INFORMATION);
        return wxID_OK;
    }

  private:
    wxString m_message;
};

class ExpectAbout : public wxExpectModalBase<FrameAbout> {
  protected:
    // No parent is expected, so the box does not depend on the main window. Returning wxID_CANCEL
    // stands for closing it.
    int OnInvoked(FrameAbout* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), "A propos de...");
        EXPECT_EQ(dialog->GetSize(), wxSize(350, 200));
        EXPECT_EQ(dialog->GetParent(), nullptr);
        return wxID_CANCEL;
    }
};

}  // namespace

TEST_F(CommandsTest, F5MarksRepetitionsSearchedWordsAndPhrases) {
    // Searched words and phrases are marked only with their boxes ticked; the repetitions need no
    // box here.
    m_frame->m_wordsCheck->SetValue(true);
    m_frame->m_phrasesCheck->SetValue(true);
    process();

    expectAll("maison", baseColour(MarkKind::Close), 2);
    expectAll("jardin", baseColour(MarkKind::Distant), 6);
    expectAll("avait", baseColour(MarkKind::Word), 1);
    // The phrase is coloured across its punctuation too.
    const long phrase = positionOf(main(), "Exemple");
    EXPECT_EQ(controlBackground(main(), phrase), baseColour(MarkKind::Phrase));
    EXPECT_EQ(controlBackground(main(), positionOf(main(), "--")), baseColour(MarkKind::Phrase));
    // "chercher" has eight letters, so +7 is its last one: the phrase is coloured to its very end.
    EXPECT_EQ(controlBackground(main(), positionOf(main(), "chercher") + 7),
              baseColour(MarkKind::Phrase));
    EXPECT_EQ(controlBackground(main(), positionOf(main(), "bleue")), kWhite);
    EXPECT_EQ(controlBackground(main(), positionOf(main(), "xx")), kWhite);

    const std::string topList = toBytes(list()->GetValue());
    // rfind with position 0 matches at the start of the text only, so this requires "jardin" to be
    // the first line: six occurrences come before the two of "maison".
    EXPECT_EQ(topList.rfind("  6 : jardin\n", 0), 0u) << topList;
    EXPECT_NE(topList.find("  2 : maison\n"), std::string::npos);
    EXPECT_EQ(topList.find("xx"), std::string::npos);  // skipped: too short
    // The gauge moves during the analysis and must be back at zero once it ends; likewise the
    // text, which a pass may hide, must be visible again.
    EXPECT_EQ(m_frame->m_gauge->GetValue(), 0);
    EXPECT_TRUE(main()->IsShown());
}

TEST_F(CommandsTest, F5OnAnEmptyTextLeavesEverythingEmpty) {
    setText("");
    // Old content is put in the list first, so that an empty list afterwards shows that the
    // analysis cleared it and did not merely skip it.
    list()->ChangeValue("old");
    process();
    EXPECT_TRUE(main()->GetValue().empty());
    EXPECT_TRUE(list()->GetValue().empty());
    EXPECT_EQ(m_frame->m_gauge->GetValue(), 0);
}

TEST_F(CommandsTest, EmptiedNumberFieldShowsItsLowerBoundAndTheAnalysisUsesIt) {
    // ChangeValue sends no text event, so the bound is put in place by the processing itself and
    // not while the field is edited.
    m_frame->m_closeDistanceText->ChangeValue("");
    process();
    EXPECT_EQ(m_frame->m_closeDistanceText->GetValue(), "1");
    expectAll("maison", kWhite, 2);  // no pair lies closer than one byte
}

TEST_F(CommandsTest, PlainClickHighlightsAWordAndItsListLineAndTheNextClickRestoresThem) {
    process();
    // The +1 puts the click inside the word, past its first letter. One click restyles both
    // occurrences and the list line; the marks of other words must keep their colours.
    clickCharacter(main(), positionOf(main(), "maison") + 1);
    EXPECT_EQ(m_frame->m_highlightedWord, "maison");
    expectAll("maison", highlightedColour(MarkKind::Close), 2);
    expectAll("jardin", baseColour(MarkKind::Distant), 6);
    EXPECT_EQ(controlBackground(list(), positionOf(list(), "maison")), kTopListMatch);
    EXPECT_EQ(controlBackground(list(), positionOf(list(), "jardin")), kTopListBackground);

    // Only one word is highlighted at a time: this click must first give "maison" its close colour
    // back, and its list line the normal background, before it highlights "jardin".
    clickCharacter(main(), positionOf(main(), "jardin") + 1);
    EXPECT_EQ(m_frame->m_highlightedWord, "jardin");
    expectAll("maison", baseColour(MarkKind::Close), 2);
    expectAll("jardin", highlightedColour(MarkKind::Distant), 6);
    EXPECT_EQ(controlBackground(list(), positionOf(list(), "maison")), kTopListBackground);
    EXPECT_EQ(controlBackground(list(), positionOf(list(), "jardin")), kTopListMatch);
}

// A press on a word restyles the text and still starts a selection.
TEST_F(CommandsTest, DraggingFromAClickedWordSelectsText) {
    process();
    const struct {
        int modifiers;
        const char* word;
        Colour after;
    } cases[] = {
        {wxMOD_NONE, "maison", highlightedColour(MarkKind::Close)},
        {wxMOD_ALT, "jardin", hiddenColour(MarkKind::Distant)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const long from = positionOf(main(), c.word) + 1;
        // Twelve characters on, the drag ends well past the clicked word, so selecting that word
        // alone would not be enough to pass.
        const long to = from + 12;
        wxUIActionSimulator sim;
        sim.MouseMove(characterScreenPoint(main(), from));
        settle();
        // Alt goes down before the button and stays down until after its release, so that the
        // press is seen as an Alt-click, which greys the word instead of highlighting it.
        if (c.modifiers & wxMOD_ALT) sim.KeyDown(WXK_ALT);
        sim.MouseDown();
        // Lets the press restyle the text before the pointer moves. If the restyling hid the
        // control, the pointer grab would be lost here and the moves below would select nothing.
        settle();
        sim.MouseMove(characterScreenPoint(main(), to));
        settle();
        sim.MouseUp();
        if (c.modifiers & wxMOD_ALT) sim.KeyUp(WXK_ALT);
        settle();

        long selFrom = -1, selTo = -1;
        main()->GetSelection(&selFrom, &selTo);
        EXPECT_EQ(selFrom, from);
        // The start must be exact, while the end may fall one character short, depending on which
        // side of a character the pointer lands.
        EXPECT_GE(selTo, to - 1);
        EXPECT_EQ(controlBackground(main(), positionOf(main(), c.word)), c.after);
        // Clears the selection for the next case, where a press on selected text would start a
        // drag and drop instead of a new selection.
        main()->SetSelection(0, 0);
    }
}

TEST_F(CommandsTest, ClickInTheTopListHighlightsItsWordInTheText) {
    process();
    clickCharacter(list(), positionOf(list(), "maison") + 2);
    EXPECT_EQ(m_frame->m_highlightedWord, "maison");
    expectAll("maison", highlightedColour(MarkKind::Close), 2);
}

TEST_F(CommandsTest, CtrlClickAddsTheWordToTheSkipListAndScrollsToIt) {
    process();
    // Mixed case and a double space, so that the result shows the whole list brought to lower case
    // with single spaces, and not just a word added at its end.
    m_frame->m_skipWordsText->ChangeValue("Je  TU elle");
    // Scrolled down beforehand, so that a view start of 0 after the click shows that the panel
    // moved to bring the skip list into view.
    m_frame->m_optionsPanel->Scroll(0, 30);
    clickCharacter(main(), positionOf(main(), "rouge"), wxMOD_CONTROL);
    EXPECT_EQ(toBytes(m_frame->m_skipWordsText->GetValue()), "je tu elle rouge");
    EXPECT_EQ(m_frame->m_skipWordsText->GetInsertionPoint(),
              m_frame->m_skipWordsText->GetLastPosition());
    EXPECT_EQ(m_frame->m_optionsPanel->GetViewStart().y, 0);
    expectAll("maison", baseColour(MarkKind::Close), 2);  // colours wait for F5
    EXPECT_TRUE(m_frame->m_highlightedWord.empty());

    // A word similar to an entry adds nothing, but the inputs still come back normalised.
    setText("Elles dorment.");
    m_frame->m_skipWordsText->ChangeValue("JE tu elle");
    // Position 1 lies inside "Elles", which counts as similar to the entry "elle".
    clickCharacter(main(), 1, wxMOD_CONTROL);
    EXPECT_EQ(toBytes(m_frame->m_skipWordsText->GetValue()), "je tu elle");
}

TEST_F(CommandsTest, AltClickGreysAWordAndGivesItBackItsColour) {
    process();
    // Starts from the top, the reverse of the Ctrl-click test: the hidden list lies lower in the
    // panel, so the view must move down to show it.
    m_frame->m_optionsPanel->Scroll(0, 0);
    clickCharacter(main(), positionOf(main(), "maison") + 3, wxMOD_ALT);
    expectAll("maison", hiddenColour(MarkKind::Close), 2);
    expectAll("jardin", baseColour(MarkKind::Distant), 6);
    EXPECT_EQ(toBytes(m_frame->m_hiddenListText->GetValue()), "maison");
    EXPECT_GT(m_frame->m_optionsPanel->GetViewStart().y, 0);
    EXPECT_EQ(m_frame->m_hiddenListText->GetInsertionPoint(),
              m_frame->m_hiddenListText->GetLastPosition());

    // The same click is a toggle: it takes the word out of the hidden list and brings back the
    // colour of its kind of mark, not white.
    clickCharacter(main(), positionOf(main(), "maison") + 3, wxMOD_ALT);
    expectAll("maison", baseColour(MarkKind::Close), 2);
    EXPECT_TRUE(m_frame->m_hiddenListText->GetValue().empty());

    // The grey outlives a new analysis while the word stays in the hidden list.
    clickCharacter(main(), positionOf(main(), "jardin") + 3, wxMOD_ALT);
    process();
    expectAll("jardin", hiddenColour(MarkKind::Distant), 6);
}

// F6 clears colours only. The highlighted word stays recorded and the Top list keeps its lines, so
// later clicks must cope with a word recorded as highlighted that no longer has a coloured
// occurrence.
TEST_F(CommandsTest, F6RemovesEveryMarkButKeepsTheHighlightedWord) {
    process();
    clickCharacter(main(), positionOf(main(), "maison") + 1);
    pressKey(main(), WXK_F6);
    expectAll("maison", kWhite, 2);
    expectAll("jardin", kWhite, 6);
    EXPECT_EQ(m_frame->m_highlightedWord, "maison");
    EXPECT_TRUE(main()->IsShown());
    EXPECT_FALSE(list()->GetValue().empty());

    // The next click unmarks the old word, whose occurrences are now white.
    clickCharacter(main(), positionOf(main(), "jardin") + 1);
    expectAll("maison", kWhite, 2);
    // After F6 "jardin" has no mark left, so it takes the highlight of an unmarked word and not
    // that of a distant repetition.
    expectAll("jardin", highlightedColour(MarkKind::None), 6);
}

TEST_F(CommandsTest, TheMainTextKeepsTheFocusSoTheNextKeyStillActs) {
    process();
    // Hiding a focused control loses the focus, so a pass that hides the text must give it back
    // when it shows the text again; otherwise the keys stop working until the user clicks.
    EXPECT_EQ(wxWindow::FindFocus(), main());
    clickCharacter(main(), positionOf(main(), "maison") + 1);
    EXPECT_EQ(wxWindow::FindFocus(), main());

    // F6 straight away, without giving the focus back by hand.
    wxUIActionSimulator sim;
    sim.Char(WXK_F6);
    settle();
    expectAll("jardin", kWhite, 6);
    EXPECT_EQ(wxWindow::FindFocus(), main());
}

TEST_F(CommandsTest, F7ShowsTheWordAndLetterCounts) {
    struct Case {
        const char* text;
        const char* message;
    };
    // An empty text still counts one word. In "ab cd\n" the line break counts neither as a letter
    // nor as a space: four letters, and five with the space.
    const Case cases[] = {
        {"", "1 mots\n0 lettres (sans les espaces)\n0 lettres (espaces compris)"},
        {"ab cd\n", "2 mots\n4 lettres (sans les espaces)\n5 lettres (espaces compris)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        setText(c.text);
        // wxTEST_DIALOG runs the key press with the expectation in place, and fails when no box
        // opens or when one of another class does.
        wxTEST_DIALOG(pressKey(main(), WXK_F7), ExpectStats(c.message));
    }
}

TEST_F(CommandsTest, SettingsAndTopListToolsShowAndHideTheirPanes) {
    m_frame->m_skipWordsText->ChangeValue("typed here");
    // Both panes are open here; the later widths are compared with this one, so a pane must give
    // back exactly the room it took.
    const int mainWidth = main()->GetSize().x;
    clickTool(ID_TOOLBAR_SETTINGS);
    EXPECT_FALSE(m_frame->m_settingsTool->IsToggled());
    EXPECT_FALSE(m_frame->m_optionsPanel->IsShown());
    EXPECT_GT(main()->GetSize().x, mainWidth);
    clickTool(ID_TOOLBAR_SETTINGS);
    EXPECT_TRUE(m_frame->m_optionsPanel->IsShown());
    EXPECT_EQ(main()->GetSize().x, mainWidth);
    EXPECT_EQ(m_frame->m_skipWordsText->GetValue(), "typed here");

    process();
    clickTool(ID_TOOLBAR_TOPLIST);
    EXPECT_FALSE(m_frame->m_topListTool->IsToggled());
    EXPECT_FALSE(list()->IsShown());
    // The list's pane is 150 pixels wide, and all of it goes to the main text.
    EXPECT_EQ(main()->GetSize().x, mainWidth + 150);
    process();  // a hidden list is still rewritten
    EXPECT_FALSE(list()->GetValue().empty());
    clickTool(ID_TOOLBAR_TOPLIST);
    EXPECT_TRUE(list()->IsShown());
    EXPECT_EQ(main()->GetSize().x, mainWidth);
}

TEST_F(CommandsTest, AboutBoxOpensModallyEachTime) {
    // Opened twice, because a box that is kept or destroyed wrongly after the first time would
    // show up in the second.
    for (int i = 0; i < 2; ++i) {
        wxCommandEvent about(wxEVT_MENU, ID_ABOUT);
        wxTEST_DIALOG(m_frame->ProcessWindowEvent(about), ExpectAbout());
    }
    EXPECT_EQ(m_frame->m_mainText->GetValue(), wxString::FromUTF8(sampleText().c_str()));
}

TEST_F(CommandsTest, QuitClosesTheWindowAndSavesTheSettings) {
    m_frame->m_distantNbText->ChangeValue("7");
    // Closing a window only schedules its deletion. The weak reference turns null when the frame
    // is really destroyed, which the loop below waits for; a plain pointer would dangle unnoticed.
    wxWeakRef<FrameMain> frame(m_frame);
    wxCommandEvent quit(wxEVT_MENU, ID_QUIT);
    m_frame->ProcessWindowEvent(quit);
    ASSERT_TRUE(pumpUntil([&frame] { return !frame; }));
    // The frame is gone: the pointer must be cleared before the fixture's clean-up can use it.
    m_frame = nullptr;
    Settings saved;
    // Read back from the file in the working directory, so the value 7 must have gone through the
    // disk and not just through memory.
    ASSERT_TRUE(loadSettings(saved, "config.txt"));
    EXPECT_EQ(saved.m_distantNb, 7);
}

TEST(FrameAboutTest, ShowsTheVersionAndTheSiteLink) {
    FrameAbout about;
    EXPECT_EQ(about.GetTitle(), "A propos de...");
    EXPECT_EQ(about.GetSize(), wxSize(350, 200));
    wxStaticText* label = nullptr;
    wxHyperlinkCtrl* link = nullptr;
    for (wxWindow* child : about.GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child)) label = text;
        if (auto* hyperlink = dynamic_cast<wxHyperlinkCtrl*>(child)) link = hyperlink;
    }
    ASSERT_NE(label, nullptr);
    ASSERT_NE(link, nullptr);
    wxString expected = toWx(getText(kTextAboutFormat));
    // The last argument limits the replacement to the first "%s".
    expected.Replace("%s", "v2.029", false);
    EXPECT_EQ(label->GetLabel(), expected);
    EXPECT_TRUE(label->GetLabel().StartsWith("\nTallyquill 2 \nv2.029\n"));
    EXPECT_EQ(label->GetFont().GetPointSize(), 10);
    const wxString site = toWx(getText(kTextProductSite));
    EXPECT_TRUE(site.EndsWith("/fr"));
    EXPECT_EQ(link->GetURL(), site);
    EXPECT_EQ(link->GetLabel(), site);
    EXPECT_EQ(link->GetFont().GetPointSize(), 10);
    // Lines stacked in that order: the text, then the link right under it.
    about.Layout();
    EXPECT_LT(label->GetPosition().y, link->GetPosition().y);
}
