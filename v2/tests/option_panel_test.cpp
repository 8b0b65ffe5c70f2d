// The option panel on the real main window: its controls, the round trip of a
// Settings record through them, the greying of the groups and the help boxes.
#include "gui/option_panel.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text_table.h"
#include "gui/frame_main.h"
#include "gui/wx_convert.h"
#include "tests/frame_test_support.h"

namespace {

// The builders on a plain frame.
class OptionBuildersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "builders", wxPoint(50, 50), wxSize(400, 300));
        m_sizer = new wxBoxSizer(wxVERTICAL);
        // The frame now owns the sizer, and the tests must not delete it.
        m_frame->SetSizer(m_sizer);
    }
    void TearDown() override {
        // Destroy() only schedules the deletion of a top-level window; settle() runs the events
        // that carry it out before the next test.
        m_frame->Destroy();
        settle();
    }
    wxFrame* m_frame = nullptr;
    wxBoxSizer* m_sizer = nullptr;
};

TEST_F(OptionBuildersTest, ColouredCheckBoxIsCheckedAndColouredWithItsTextId) {
    const wxColour yellow(255, 255, 140);
    wxCheckBox* coloured = nullptr;
    // The text id gives both the label and the window id, which lets other code find the box with
    // FindWindow().
    addColouredCheckBox(m_frame, &coloured, m_sizer, kTextCloseTitle, &yellow);
    ASSERT_NE(coloured, nullptr);
    EXPECT_EQ(coloured->GetId(), kTextCloseTitle);
    EXPECT_TRUE(coloured->GetValue());
    EXPECT_EQ(coloured->GetLabel(), uiText(kTextCloseTitle));
    EXPECT_EQ(coloured->GetBackgroundColour(), yellow);
    EXPECT_EQ(m_sizer->GetItem(coloured)->GetProportion(), 1);

    // No out pointer and no colour: still built and added.
    addColouredCheckBox(m_frame, nullptr, m_sizer, kTextDistantTitle, nullptr);
    // With no out pointer, the id is the way to reach the new box.
    auto* plain = dynamic_cast<wxCheckBox*>(m_frame->FindWindow(kTextDistantTitle));
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->GetValue());
    EXPECT_EQ(m_sizer->GetItemCount(), 2u);
}

TEST_F(OptionBuildersTest, GroupHeaderTitleIsACheckBoxOnlyWhenAskedFor) {
    const wxColour green(180, 255, 180);
    wxPanel* switched = nullptr;
    wxCheckBox* check = nullptr;
    // The returned sizer is the inside of the group, empty until the caller adds its controls; the
    // panel around it comes back through the first argument.
    wxBoxSizer* content =
        addGroupHeader(&switched, kTextSkipTitle, m_sizer, m_frame, nullptr, kTextSkipHelp, &check);
    ASSERT_NE(content, nullptr);
    ASSERT_NE(switched, nullptr);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetId(), kTextSkipTitle);
    EXPECT_EQ(check->GetParent(), switched);
    EXPECT_EQ(check->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(content->GetItemCount(), 0u);
    // The grey used when no colour is given, as the null argument above asks.
    EXPECT_EQ(switched->GetBackgroundColour(), wxColour(240, 240, 240));
    auto* help = dynamic_cast<wxBitmapButton*>(switched->FindWindow(kTextSkipHelp));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->GetBitmap().IsOk());

    wxPanel* labelled = nullptr;
    addGroupHeader(&labelled, kTextDistantTitle, m_sizer, m_frame, &green, kTextDistantHelp,
                   nullptr);
    ASSERT_NE(labelled, nullptr);
    EXPECT_EQ(labelled->FindWindow(kTextDistantTitle), nullptr);  // no check box with the title id
    wxStaticText* title = nullptr;
    // A label does not carry the title id, so it is looked for by type among the children.
    for (wxWindow* child : labelled->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) title = label;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetLabel(), uiText(kTextDistantTitle));
    EXPECT_EQ(title->GetBackgroundColour(), green);
    EXPECT_EQ(title->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NE(dynamic_cast<wxBitmapButton*>(labelled->FindWindow(kTextDistantHelp)), nullptr);
    // Both boxes go into the column, stretched to its width.
    ASSERT_EQ(m_sizer->GetItemCount(), 2u);
    EXPECT_TRUE(m_sizer->GetItem(labelled)->GetFlag() & wxEXPAND);
}

// The main window, shown, in a fresh current directory of its own.
class OptionPanelTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }

    // Scrolls the option panel so that a control of it is in view.
    void bringIntoView(wxWindow* w) {
        wxScrolledWindow* panel = m_frame->m_optionsPanel;
        // The real pointer can only reach what is on screen. A control outside the panel needs no
        // scrolling and is left where it is.
        if (!panel->IsDescendant(w)) return;
        int unitX = 0, unitY = 0;
        panel->GetScrollPixelsPerUnit(&unitX, &unitY);
        // The control's place in the full content, whatever the current scroll position, since
        // Scroll() takes a position counted from the top of the content.
        const int top =
            panel->CalcUnscrolledPosition(panel->ScreenToClient(w->GetScreenPosition())).y;
        // Scroll() counts in units, not pixels. With a control at 150 and units of 10, (150 - 20)
        // / 10 scrolls by 13 units and leaves 20 pixels above it. The max keeps a control near the
        // top from giving a negative position, and the test on unitY avoids a division by zero.
        panel->Scroll(0, unitY > 0 ? std::max(0, top - 20) / unitY : 0);
        settle();
        // The whole control has to be in view, so one larger than the panel would wait in vain.
        waitFor([panel, w] { return panel->GetScreenRect().Contains(w->GetScreenRect()); }, 5000,
                "the option panel to scroll the control into view");
    }

    void click(wxWindow* w) {
        bringIntoView(w);
        wxUIActionSimulator sim;
        // Read after the scrolling, which moves the control on the screen.
        const wxRect r = w->GetScreenRect();
        sim.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
        settle();
        sim.MouseClick();
        settle();
    }

    // Every input and label of a switchable group.
    std::vector<wxWindow*> groupControls() const {
        // Must stay the union of what switchedBy() gives for the six switches. The switches, the
        // help buttons and the hidden list are left out, because no switch greys them.
        FrameMain& f = *m_frame;
        return {f.m_skipNbLettersMinText,  f.m_skipNbLettersMaxText,  f.m_skipWordsText,
                f.m_skipNbLettersMinLabel, f.m_skipNbLettersMaxLabel, f.m_skipLettersLabel,
                f.m_skipWordsLabel,        f.m_sameNbLettersText,     f.m_samePercentText,
                f.m_samePercentLabel,      f.m_sameNbLettersLabel,    f.m_closeDistanceText,
                f.m_closeDistanceLabel,    f.m_closeLettersLabel,     f.m_distantNbText,
                f.m_distantDistanceText,   f.m_distantDistanceLabel,  f.m_distantLettersLabel,
                f.m_distantNbLabel,        f.m_wordsLetterMinText,    f.m_wordsLetterMaxText,
                f.m_wordsListText,         f.m_wordsPartsListText,    f.m_wordsLetterMinLabel,
                f.m_wordsLetterMaxLabel,   f.m_wordsLettersLabel,     f.m_wordsListLabel,
                f.m_wordsPartsListLabel,   f.m_phrasesListText,       f.m_phrasesListLabel};
    }
};

using TextField = wxTextCtrl* FrameMain::*;
using CheckField = wxCheckBox* FrameMain::*;

// Capacities are in characters. Pointers to members let the table exist before any window does;
// each test applies them to its own frame.
const struct NumberFieldCase {
    const char* name;
    TextField field;
    int capacity;
} kNumberFields[] = {
    {"skipMin", &FrameMain::m_skipNbLettersMinText, 2},
    {"skipMax", &FrameMain::m_skipNbLettersMaxText, 2},
    {"sameLetters", &FrameMain::m_sameNbLettersText, 2},
    {"samePercent", &FrameMain::m_samePercentText, 3},
    {"closeDistance", &FrameMain::m_closeDistanceText, 4},
    {"distantNb", &FrameMain::m_distantNbText, 2},
    {"distantDistance", &FrameMain::m_distantDistanceText, 5},
    {"wordsMin", &FrameMain::m_wordsLetterMinText, 2},
    {"wordsMax", &FrameMain::m_wordsLetterMaxText, 2},
};

TEST_F(OptionPanelTest, NumberFieldsAreSingleLineOfTheirCapacity) {
    for (const auto& c : kNumberFields) {
        SCOPED_TRACE(c.name);
        wxTextCtrl* field = m_frame->*c.field;
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->IsSingleLine());
        // 8 pixels a character and 8 more, or wider where the toolkit's inner
        // margins need it: a full field shows all its digits.
        const int width = field->GetSize().GetWidth();
        // At least 32 pixels for a capacity of 3, for example.
        EXPECT_GE(width, 8 * c.capacity + 8);
        // Measured in the field's own font, since a wide font could need more than 8 pixels a
        // digit.
        EXPECT_GT(width, field->GetTextExtent(wxString('9', c.capacity)).GetWidth() + 8);
        EXPECT_EQ(field->GetSize().GetHeight(), 17);
    }
}

// Every group switched on, so that every input takes input.
void enableAllGroups(FrameMain& frame) {
    // Puts the default settings into all the controls, not just the switches, so a test must call
    // it before it sets values of its own.
    Settings s;
    defaultSettings(s);
    s.m_skipActive = s.m_sameActive = s.m_closeActive = 1;
    s.m_distantActive = s.m_wordsActive = s.m_phrasesActive = 1;
    frame.settingsToControls(s);
}

TEST_F(OptionPanelTest, TypingAndPastingStopAtTheFieldCapacity) {
    enableAllGroups(*m_frame);
    wxUIActionSimulator sim;
    const auto typeInto = [&](wxTextCtrl* field, const char* keys) {
        bringIntoView(field);
        field->SetFocus();
        // Keys go in at the insertion point, so it is put after the existing text for them to
        // follow it.
        field->SetInsertionPointEnd();
        settle();
        sim.Text(keys);
        settle();
    };
    for (const auto& c : kNumberFields) {
        SCOPED_TRACE(c.name);
        wxTextCtrl* field = m_frame->*c.field;
        // Empties what the defaults or an earlier test step left, which would use up part of the
        // capacity.
        field->ChangeValue("");
        typeInto(field, "-7x12345");
        // The limit is on characters, and signs and letters count too: a capacity of 2 keeps "-7",
        // 3 keeps "-7x" and 5 keeps "-7x12".
        EXPECT_EQ(field->GetValue(), wxString("-7x12345").Left(c.capacity));
    }
    // What was typed reads as atoi reads it: "-7" and "-7x..." give -7.
    EXPECT_EQ(m_frame->controlsToSettings().m_skipNbLettersMin, -7);

    // A longer value put in by the program stays whole, and takes no more keys.
    wxTextCtrl* field = m_frame->m_closeDistanceText;
    field->ChangeValue("123456");
    typeInto(field, "7");
    EXPECT_EQ(field->GetValue(), "123456");
    // Backspace still works on it.
    sim.Char(WXK_BACK);
    settle();
    EXPECT_EQ(field->GetValue(), "12345");

    // A paste keeps what fits.
    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        wxTheClipboard->SetData(new wxTextDataObject("98765"));
        wxTheClipboard->Close();
    }
    field->ChangeValue("1");
    bringIntoView(field);
    field->SetFocus();
    field->SetInsertionPointEnd();
    settle();
    sim.Char('v', wxMOD_CONTROL);
    settle();
    // Capacity 4 with "1" already there leaves room for three characters of "98765".
    EXPECT_EQ(field->GetValue(), "1987");
}

TEST_F(OptionPanelTest, MultiLineInputsHaveTheirSizesAndWrapping) {
    const struct {
        const char* name;
        TextField field;
        int height;
        bool scrollsSideways;
    } cases[] = {
        {"skipWords", &FrameMain::m_skipWordsText, 58, false},
        {"wordsList", &FrameMain::m_wordsListText, 35, false},
        {"wordsParts", &FrameMain::m_wordsPartsListText, 35, false},
        {"phrases", &FrameMain::m_phrasesListText, 75, true},
        {"hidden", &FrameMain::m_hiddenListText, 35, false},
    };
    // The width of the panel's visible area less 10 pixels, the column that the group boxes fill.
    const int columnWidth = m_frame->m_optionsPanel->GetClientSize().GetWidth() - 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxTextCtrl* input = m_frame->*c.field;
        ASSERT_NE(input, nullptr);
        EXPECT_TRUE(input->IsMultiLine());
        // A sideways scroll bar goes with lines that do not wrap: a long phrase stays on one line,
        // while the word lists wrap.
        EXPECT_EQ((input->GetWindowStyleFlag() & wxHSCROLL) != 0, c.scrollsSideways);
        EXPECT_EQ(input->GetWindowStyleFlag() & (wxTE_RICH | wxTE_RICH2), 0);
        EXPECT_EQ(input->GetSize().GetHeight(), c.height);
        EXPECT_GE(input->GetSize().GetWidth(), 205);
        // Stretched to the column: the group box's width less its frame and margins.
        EXPECT_GE(input->GetSize().GetWidth(), columnWidth - 12);
    }
}

TEST_F(OptionPanelTest, SwitchesAndHelpButtonsBearTheirTextIds) {
    const struct {
        int id;
        CheckField check;
    } switches[] = {
        {kTextSkipTitle, &FrameMain::m_skipCheck},
        {kTextSameTitle, &FrameMain::m_sameCheck},
        {kTextCloseTitle, &FrameMain::m_closeCheck},
        {kTextDistantTitle, &FrameMain::m_distantCheck},
        {kTextWordsTitle, &FrameMain::m_wordsCheck},
        {kTextPhrasesTitle, &FrameMain::m_phrasesCheck},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.id);
        ASSERT_NE(m_frame->*s.check, nullptr);
        EXPECT_EQ((m_frame->*s.check)->GetId(), s.id);
        EXPECT_EQ((m_frame->*s.check)->GetLabel(), uiText(s.id));
    }
    // Written out here because the loop compares the labels with the table they come from and
    // would not notice a wrong text in it.
    EXPECT_EQ(m_frame->m_skipCheck->GetLabel(), wxString::FromUTF8("Mots à ignorer"));
    EXPECT_EQ(m_frame->m_closeCheck->GetLabel(), wxString::FromUTF8("Répétitions proches"));
    // The buttons are searched for from the panel, so one placed elsewhere in the window is not
    // found.
    for (int id : {ID_SKIP_HELP, ID_SIMILAR_HELP, ID_CLOSE_HELP, ID_DISTANT_HELP, ID_WORDS_HELP,
                   ID_PHRASES_HELP, ID_HIDDEN_HELP}) {
        SCOPED_TRACE(id);
        auto* button = dynamic_cast<wxBitmapButton*>(m_frame->m_optionsPanel->FindWindow(id));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetSize(), wxSize(14, 14));
    }
}

TEST_F(OptionPanelTest, EveryTitleKeepsAGapBeforeItsHelpButtonAndTheBoxEdge) {
    const struct {
        // Text ids, which are also the window ids of the help buttons and of the titles that are
        // switches.
        int title, help;
    } groups[] = {{13, 14}, {21, 22}, {27, 28}, {32, 33}, {38, 39}, {49, 50}, {57, 58}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.title);
        wxWindow* help = m_frame->m_optionsPanel->FindWindow(g.help);
        ASSERT_NE(help, nullptr);
        // The title and the button are both children of this box, so their positions are in the
        // same coordinates and can be compared.
        wxWindow* box = help->GetParent();
        // The switch, or the label whose text is centred in it.
        int left = 0, right = 0;
        // Finds a switch only: a plain label does not bear the title id and is recognised by its
        // text below.
        if (wxWindow* check = box->FindWindow(g.title)) {
            left = check->GetPosition().x;
            right = check->GetRect().GetRight();
        } else {
            wxWindow* label = nullptr;
            for (wxWindow* child : box->GetChildren())
                if (dynamic_cast<wxStaticText*>(child) && child->GetLabel() == uiText(g.title))
                    label = child;
            ASSERT_NE(label, nullptr);
            const int text = label->GetTextExtent(label->GetLabel()).x;
            // A label may be wider than its text, and the gap is measured from the text. A label
            // at 10, 100 wide with a text of 60, has its text from 30 to 89.
            left = label->GetPosition().x + (label->GetSize().x - text) / 2;
            right = left + text - 1;
        }
        // right is the last pixel of the title, hence the - 1: a title ending at 89 and a button
        // at 96 have exactly 6 free pixels between them.
        EXPECT_GE(help->GetPosition().x - right - 1, 6);
        EXPECT_GE(left, 6);
    }
}

TEST_F(OptionPanelTest, ListsAreNormalisedByARoundTrip) {
    // Word lists split at blanks and line breaks, but a tab stays inside its item. Punctuation at
    // the ends of an item is dropped, so "..." becomes an empty item and leaves two spaces in "mot
    // fin  x". Only unaccented letters are lowered: "ÉTÉ" gives "ÉtÉ". Phrases split at line
    // breaks alone; empty lines disappear, while a line of dots stays as an empty one.
    const struct {
        const char* name;
        TextField field;
        const char* typed;  // UTF-8
        const char* shown;  // UTF-8
    } cases[] = {
        {"skip: case, blanks, lines", &FrameMain::m_skipWordsText, "  Le  LA\n\nles\tDES ",
         "le la les\tdes"},
        {"skip: punctuation, lone dots stay an empty item", &FrameMain::m_skipWordsText,
         "(mot), «fin» ... -x-", "mot fin  x"},
        {"skip: accents kept", &FrameMain::m_skipWordsText, "ÉTÉ été", "ÉtÉ été"},
        {"words", &FrameMain::m_wordsListText, "Donc,  ALORS", "donc alors"},
        {"parts", &FrameMain::m_wordsPartsListText, "-EMENT\n-ment", "ement ment"},
        {"phrases", &FrameMain::m_phrasesListText, "Il y a\n\n\n  En Effet, \n...\nbref!",
         "il y a\nen effet\n\nbref"},
        {"hidden by hand", &FrameMain::m_hiddenListText, "Chose\nTruc", "chose truc"},
        {"empty", &FrameMain::m_skipWordsText, "", ""},
        {"blanks only", &FrameMain::m_hiddenListText, "   \n  ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxTextCtrl* input = m_frame->*c.field;
        input->SetValue(wxString::FromUTF8(c.typed));
        // The controls are read into a record and written back from it, so the field then shows
        // the list as the program holds it.
        m_frame->settingsToControls(m_frame->controlsToSettings());
        EXPECT_EQ(input->GetValue(), wxString::FromUTF8(c.shown));
    }
    m_frame->m_hiddenListText->SetValue("alpha beta");
    // Checks the record itself: the text shown could look right with both words in a single item.
    EXPECT_EQ(m_frame->controlsToSettings().m_hiddenList,
              (std::vector<std::string>{"alpha", "beta"}));
}

TEST_F(OptionPanelTest, NumbersAreShownWholeAndReadLikeAtoi) {
    Settings s;
    defaultSettings(s);
    s.m_skipNbLettersMin = 999999;  // wider than its 2-character field
    s.m_closeDistance = -42;
    m_frame->settingsToControls(s);
    EXPECT_EQ(m_frame->m_skipNbLettersMinText->GetValue(), "999999");
    EXPECT_EQ(m_frame->m_closeDistanceText->GetValue(), "-42");
    // The value too wide for its field is read back whole too, since the capacity applies to
    // typing and pasting.
    EXPECT_EQ(m_frame->controlsToSettings(), s);

    // Leading zeros are skipped, and an empty field or one that starts with a letter reads as 0.
    m_frame->m_samePercentText->SetValue("007");
    m_frame->m_distantNbText->SetValue("");
    m_frame->m_distantDistanceText->SetValue("abc");
    m_frame->m_wordsLetterMinText->SetValue("99999999999999");
    const Settings read = m_frame->controlsToSettings();
    EXPECT_EQ(read.m_samePercent, 7);
    EXPECT_EQ(read.m_distantNb, 0);
    EXPECT_EQ(read.m_distantDistance, 0);
    // A number too large for an int stops at the largest one and does not wrap to a negative
    // value.
    EXPECT_EQ(read.m_wordsLetterMin, INT_MAX);
    m_frame->settingsToControls(read);
    // Reading leaves the field as typed; "007" becomes "7" when the record is written back.
    EXPECT_EQ(m_frame->m_samePercentText->GetValue(), "7");
}

TEST_F(OptionPanelTest, EveryFieldSurvivesARoundTrip) {
    // The numbers all differ, and so do the lists, so two fields exchanged on the way would show.
    // The lists are already in lower case and without punctuation, or the round trip would change
    // them. A field added to Settings needs a value here, as one left alone could be lost
    // unnoticed.
    Settings s;
    s.m_skipActive = 1;
    s.m_skipNbLettersMin = 3;
    s.m_skipNbLettersMax = 12;
    s.m_skipWords = {"le", "la"};
    s.m_sameActive = 0;
    s.m_sameNbLetters = 5;
    s.m_samePercent = 60;
    s.m_closeActive = 1;
    s.m_closeDistance = 250;
    s.m_distantActive = 0;
    s.m_distantNb = 7;
    s.m_distantDistance = 3000;
    s.m_wordsActive = 1;
    s.m_wordsLetterMin = 2;
    s.m_wordsLetterMax = 9;
    s.m_wordsList = {"donc"};
    s.m_wordsPartsList = {"ement", "ment"};
    s.m_phrasesActive = 1;
    s.m_phrasesList = {"il y a", "en effet"};
    s.m_hiddenList = {"chose"};
    m_frame->settingsToControls(s);
    EXPECT_EQ(m_frame->controlsToSettings(), s);
}

// The controls that each switch greys out.
std::vector<wxWindow*> switchedBy(FrameMain& f, wxCheckBox* check) {
    // Compares pointers with the frame's own switches. Whatever matches none of the first five
    // falls to the phrases group at the end, so pass one of the six switches.
    if (check == f.m_skipCheck)
        return {f.m_skipNbLettersMinText,  f.m_skipNbLettersMaxText,  f.m_skipWordsText,
                f.m_skipNbLettersMinLabel, f.m_skipNbLettersMaxLabel, f.m_skipLettersLabel,
                f.m_skipWordsLabel};
    if (check == f.m_sameCheck)
        return {f.m_sameNbLettersLabel, f.m_samePercentLabel, f.m_sameNbLettersText,
                f.m_samePercentText};
    if (check == f.m_closeCheck)
        return {f.m_closeDistanceText, f.m_closeDistanceLabel, f.m_closeLettersLabel};
    if (check == f.m_distantCheck)
        return {f.m_distantDistanceText, f.m_distantNbText, f.m_distantDistanceLabel,
                f.m_distantLettersLabel, f.m_distantNbLabel};
    if (check == f.m_wordsCheck)
        return {f.m_wordsListText,      f.m_wordsPartsListText,  f.m_wordsLetterMinText,
                f.m_wordsLetterMaxText, f.m_wordsLetterMinLabel, f.m_wordsLetterMaxLabel,
                f.m_wordsLettersLabel,  f.m_wordsListLabel,      f.m_wordsPartsListLabel};
    return {f.m_phrasesListText, f.m_phrasesListLabel};
}

bool contains(const std::vector<wxWindow*>& windows, const wxWindow* w) {
    return std::find(windows.begin(), windows.end(), w) != windows.end();
}

TEST_F(OptionPanelTest, ClickingASwitchGreysOnlyItsGroupAndKeepsTheValues) {
    enableAllGroups(*m_frame);
    // Set after enableAllGroups(), which would overwrite it with the default.
    m_frame->m_closeDistanceText->SetValue("321");
    for (wxCheckBox* check :
         {m_frame->m_skipCheck, m_frame->m_sameCheck, m_frame->m_closeCheck,
          m_frame->m_distantCheck, m_frame->m_wordsCheck, m_frame->m_phrasesCheck}) {
        SCOPED_TRACE(check->GetId());
        const std::vector<wxWindow*> group = switchedBy(*m_frame, check);
        // A real click, so the handler of the switch is tested along with the greying.
        click(check);
        // Stops here if the click missed, as the checks below would then all fail for that reason.
        ASSERT_FALSE(check->GetValue());
        // Tests both directions at once: a control of the group must be greyed, and one of any
        // other group must not.
        for (wxWindow* w : groupControls())
            EXPECT_EQ(w->IsEnabled(), !contains(group, w)) << w->GetClassInfo()->GetClassName();
        // Greyed, the switch could not turn its group on again.
        EXPECT_TRUE(check->IsEnabled());
        EXPECT_TRUE(m_frame->m_hiddenListText->IsEnabled());
        for (int help : {ID_SKIP_HELP, ID_SIMILAR_HELP, ID_CLOSE_HELP, ID_DISTANT_HELP,
                         ID_WORDS_HELP, ID_PHRASES_HELP, ID_HIDDEN_HELP})
            EXPECT_TRUE(m_frame->m_optionsPanel->FindWindow(help)->IsEnabled());

        // Greyed, the inputs keep their content and are still read.
        EXPECT_EQ(m_frame->controlsToSettings().m_closeDistance, 321);

        // Switches the group back on, so that each round starts with all groups enabled.
        click(check);
        ASSERT_TRUE(check->GetValue());
        for (wxWindow* w : groupControls()) EXPECT_TRUE(w->IsEnabled());
    }
}

TEST_F(OptionPanelTest, SettingsToControlsSetsEveryGroupsGreyedState) {
    Settings s;
    defaultSettings(s);
    s.m_skipActive = 2;  // not 1: unchecked
    s.m_sameActive = s.m_closeActive = s.m_distantActive = 0;
    s.m_wordsActive = s.m_phrasesActive = 0;
    m_frame->settingsToControls(s);
    EXPECT_FALSE(m_frame->m_skipCheck->GetValue());
    // No click was made: writing a record must set the greying itself, or the groups would
    // disagree with their switches after a load.
    for (wxWindow* w : groupControls()) EXPECT_FALSE(w->IsEnabled());
    EXPECT_TRUE(m_frame->m_hiddenListText->IsEnabled());
    // A check box holds only on or off, so the 2 is not kept and comes back as 0.
    EXPECT_EQ(m_frame->controlsToSettings().m_skipActive, 0);

    s.m_skipActive = s.m_sameActive = s.m_closeActive = s.m_distantActive = 1;
    s.m_wordsActive = s.m_phrasesActive = 1;
    m_frame->settingsToControls(s);
    // The other direction, from greyed controls: a record must also be able to enable them again.
    for (wxWindow* w : groupControls()) EXPECT_TRUE(w->IsEnabled());
}

// The message box shown by a help button, read back from GTK and closed.
struct SeenMessage {
    // Stays false until a box has been found; the other members mean nothing before that.
    bool seen = false;
    std::string title;
    std::string message;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    bool okOnly = false;
};

// A timer callback, called again until it finds a box. The box runs an event loop of its own while
// it is open, and the timer fires inside that loop, where the test's own code cannot go on.
gboolean closeMessageBox(gpointer data) {
    auto* seen = static_cast<SeenMessage*>(data);
    // The caller frees the list but not the windows in it, which GTK owns.
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it; it = it->next) {
        // Other top-level windows, the main one among them, are passed over, and so is a message
        // dialog that is not visible.
        if (!GTK_IS_MESSAGE_DIALOG(it->data) || !gtk_widget_get_visible(GTK_WIDGET(it->data)))
            continue;
        GtkMessageDialog* dialog = GTK_MESSAGE_DIALOG(it->data);
        gchar* message = nullptr;
        GtkMessageType type = GTK_MESSAGE_OTHER;
        // The text comes back as a new copy to be released with g_free; the null pointer ends the
        // list of properties.
        g_object_get(dialog, "text", &message, "message-type", &type, nullptr);
        const gchar* title = gtk_window_get_title(GTK_WINDOW(dialog));
        seen->seen = true;
        // The title belongs to the dialog and may go with it, so it is copied before the answer is
        // sent. A null title becomes an empty string, since std::string cannot be built from null.
        seen->title = title ? title : "";
        seen->message = message ? message : "";
        seen->type = type;
        // One OK button and no other answer.
        GtkDialog* asDialog = GTK_DIALOG(dialog);
        // GTK gives null for a response that no button has, which is how the missing answers are
        // recognised.
        seen->okOnly =
            gtk_dialog_get_widget_for_response(asDialog, GTK_RESPONSE_OK) != nullptr &&
            gtk_dialog_get_widget_for_response(asDialog, GTK_RESPONSE_CANCEL) == nullptr &&
            gtk_dialog_get_widget_for_response(asDialog, GTK_RESPONSE_YES) == nullptr &&
            gtk_dialog_get_widget_for_response(asDialog, GTK_RESPONSE_NO) == nullptr;
        g_free(message);
        // Sent last, because the answer ends the dialog and nothing of it may be read afterwards.
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        // The list holds no references to the windows, and the answer may have destroyed some of
        // them, so the walk does not go on.
        break;
    }
    g_list_free(windows);
    // G_SOURCE_REMOVE ends the timer once the box is answered; otherwise it runs again after 50
    // ms.
    return seen->seen ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

TEST_F(OptionPanelTest, HelpButtonsShowTheirGroupsHelp) {
    const struct {
        int help;
        int title;
    } cases[] = {{kTextSkipHelp, kTextSkipTitle},    {kTextSameHelp, kTextSameTitle},
                 {kTextCloseHelp, kTextCloseTitle},  {kTextDistantHelp, kTextDistantTitle},
                 {kTextWordsHelp, kTextWordsTitle},  {kTextPhrasesHelp, kTextPhrasesTitle},
                 {kTextHiddenHelp, kTextHiddenTitle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.help);
        SeenMessage seen;
        // Started before the click, which may not return while the box is open: without the timer
        // already running, nothing would close it.
        const guint source = g_timeout_add(50, closeMessageBox, &seen);
        click(m_frame->m_optionsPanel->FindWindow(c.help));
        pumpUntil([&seen] { return seen.seen; });
        // The timer writes to a local of this loop, so it must be gone before the local is. After
        // a box was seen it has removed itself, and its id must not be removed again.
        if (!seen.seen) g_source_remove(source);
        // Comes after the removal, since a failed ASSERT leaves the test at once.
        ASSERT_TRUE(seen.seen);
        // The caption is a common beginning followed by the title of the group.
        EXPECT_EQ(wxString::FromUTF8(seen.title), uiText(kTextHelpCaption) + uiText(c.title));
        EXPECT_EQ(wxString::FromUTF8(seen.message), uiText(c.help));
        EXPECT_EQ(seen.type, GTK_MESSAGE_QUESTION);
        EXPECT_TRUE(seen.okOnly);
    }
}

}  // namespace
