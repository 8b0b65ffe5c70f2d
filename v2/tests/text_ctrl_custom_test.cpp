// The text fields of the main window: their context menus, and real clicks (with CTRL
// and ALT held) forwarded to the window as character positions.
#include "gui/text_ctrl_custom.h"

#include <wx/menu.h>
#include <wx/timer.h>

#include "core/string_utils.h"
#include "core/word_marking.h"
#include "tests/colour_test_support.h"
#include "tests/frame_test_support.h"

namespace {

// Plain ASCII, so a byte offset is also a character position: the first blank is at 3,
// "attendaient" starts at 14, "train" at 29, "matin" at 38 and "lisaient" at 59.
const char* const kSample = "Les passagers attendaient le train du matin, les passagers lisaient.";

struct MenuEntry {
    int id;
    const char* label;  // "" for a separator
};

// Matches entries by position, so their order counts. The sizes are compared before the loop,
// which keeps FindItemByPosition inside the menu, and the id of a separator row is not looked at.
void expectMenu(wxMenu* menu, const std::vector<MenuEntry>& expected) {
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const wxMenuItem* item = menu->FindItemByPosition(i);
        if (*expected[i].label == '\0') {
            EXPECT_TRUE(item->IsSeparator());
        } else {
            EXPECT_EQ(item->GetId(), expected[i].id);
            // GetItemLabel keeps the "&" that marks the mnemonic, so the expected labels must
            // contain it as well.
            EXPECT_EQ(item->GetItemLabel(), wxString::FromUTF8(expected[i].label));
        }
    }
}

const std::vector<MenuEntry> kStandardEntries = {
    {wxID_UNDO, "&Undo"},
    {wxID_REDO, "&Redo"},
    {0, ""},
    {wxID_CUT, "Cu&t"},
    {wxID_COPY, "&Copy"},
    {wxID_PASTE, "&Paste"},
    {wxID_CLEAR, "&Delete"},
    {0, ""},
    {wxID_SELECTALL, "Select &All"},
};

// Picks an entry of the popup menu from the keyboard once it is shown.
class MenuPicker : public OnMenuShown {
  public:
    // `downs` is the 1-based entry to run, because the first Down highlights the first entry. 0
    // closes the menu with Escape and runs nothing.
    MenuPicker(wxMenu* menu, int downs) : OnMenuShown(menu), m_downs(downs) {}

  protected:
    void act() override {
        wxUIActionSimulator sim;
        for (int i = 0; i < m_downs; ++i) sim.Char(WXK_DOWN);
        sim.Char(m_downs > 0 ? WXK_RETURN : WXK_ESCAPE);
    }

  private:
    int m_downs;
};

class TextFieldTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
        // ChangeValue sends no text event, unlike SetValue, so filling the three fields does not
        // look like typing. settle() follows the last change, before a test measures or clicks a
        // position.
        main()->ChangeValue(wxString::FromUTF8(kSample));
        m_frame->m_skipWordsText->ChangeValue("je tu");
        m_frame->m_hiddenListText->ChangeValue("");
        settle();
    }
    TextCtrlCustom* main() { return m_frame->m_mainText; }
    std::string skipInput() { return toBytes(m_frame->m_skipWordsText->GetValue()); }
    std::string hiddenInput() { return toBytes(m_frame->m_hiddenListText->GetValue()); }
};

}  // namespace

TEST_F(FrameTest, MainTextMenuHasTheTwoCommandsThenTheEditingEntries) {
    FrameMain* frame = openFrame(false);
    std::vector<MenuEntry> entries = {
        {ID_POPUP_ADD_SKIP_WORD, "Ajouter aux \"Mots à ignorer\" (CTRL+clic)"},
        {ID_POPUP_TOGGLE_HIDDEN, "Ajouter/Retirer des \"Répétitions cachées\" (ALT+clic)"},
        {0, ""},
    };
    // The two commands and their separator come before the nine shared entries, so twelve entries
    // are expected, separators included.
    entries.insert(entries.end(), kStandardEntries.begin(), kStandardEntries.end());
    expectMenu(frame->m_mainText->popupMenu(), entries);
}

TEST_F(FrameTest, TopListMenuHasOnlyTheEditingEntries) {
    FrameMain* frame = openFrame(false);
    wxMenu* menu = frame->m_topListText->popupMenu();
    expectMenu(menu, kStandardEntries);
    // FindItem also searches submenus, so this rules out the two commands at any depth of the
    // menu.
    EXPECT_EQ(menu->FindItem(ID_POPUP_ADD_SKIP_WORD), nullptr);
    EXPECT_EQ(menu->FindItem(ID_POPUP_TOGGLE_HIDDEN), nullptr);
}

TEST_F(TextFieldTest, ClicksReachTheWindowWithTheirPositionAndModifiers) {
    struct Case {
        const char* name;
        int modifiers;
        const char* at;  // clicked inside this word
        const char* skipAfter;
        const char* hiddenAfter;
        const char* highlightedAfter;
    };
    // The last row fixes the precedence: with both keys held, the CTRL action runs and the hidden
    // list stays empty. None of the rows with a modifier may highlight a word.
    const Case cases[] = {
        {"plain", wxMOD_NONE, "attendaient", "je tu", "", "attendaient"},
        {"ctrl", wxMOD_CONTROL, "train", "je tu train", "", ""},
        {"alt", wxMOD_ALT, "matin", "je tu", "matin", ""},
        {"ctrl+alt adds to the skip list only", wxMOD_CONTROL | wxMOD_ALT, "lisaient",
         "je tu lisaient", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_frame->m_skipWordsText->ChangeValue("je tu");
        m_frame->m_hiddenListText->ChangeValue("");
        // The rows share one window, so all three results are reset first. Otherwise "attendaient"
        // from the plain row would still be highlighted when the CTRL row expects nothing.
        m_frame->m_highlightedWord.clear();
        // Two characters past the start of the word, well inside it: for "train" this is 29 + 2 =
        // 31.
        const long position = positionOf(main(), c.at) + 2;
        clickCharacter(main(), position, c.modifiers);
        EXPECT_EQ(skipInput(), c.skipAfter);
        EXPECT_EQ(hiddenInput(), c.hiddenAfter);
        EXPECT_EQ(m_frame->m_highlightedWord, c.highlightedAfter);
        // The control still handles the button: the caret follows the click.
        EXPECT_NEAR(main()->GetInsertionPoint(), position, 1);
    }
}

TEST_F(TextFieldTest, ClickOnABlankDoesNothing) {
    // Position 3 is the blank before the first "passagers". Its colour is taken before the clicks
    // so that a highlight spreading over the blank would show up as a change.
    const Colour before = controlBackground(main(), 3);
    // The leading blank in the search string makes the position that of the blank, not of the word
    // after it.
    clickCharacter(main(), positionOf(main(), " passagers"));
    clickCharacter(main(), positionOf(main(), " train"), wxMOD_CONTROL);
    EXPECT_TRUE(m_frame->m_highlightedWord.empty());
    EXPECT_EQ(skipInput(), "je tu");
    EXPECT_EQ(controlBackground(main(), 3), before);
}

TEST_F(TextFieldTest, TopListIgnoresTheModifierKeys) {
    m_frame->m_topListText->ChangeValue("  2 : passagers\n  1 : attendaient\n");
    settle();
    for (int modifiers : {wxMOD_CONTROL, wxMOD_ALT}) {
        SCOPED_TRACE(modifiers);
        // Cleared on each pass, so the ALT click has to highlight the word itself and cannot pass
        // on what the CTRL click left behind.
        m_frame->m_highlightedWord.clear();
        clickCharacter(m_frame->m_topListText, positionOf(m_frame->m_topListText, "attendaient"),
                       modifiers);
        EXPECT_EQ(m_frame->m_highlightedWord, "attendaient");
        EXPECT_EQ(skipInput(), "je tu");
        EXPECT_EQ(hiddenInput(), "");
    }
}

TEST_F(TextFieldTest, MenuCommandsActOnTheWordUnderTheMouseAtTheRequest) {
    struct Case {
        int downs;  // entry 1 or 2
        const char* word;
        const char* skipAfter;
        const char* hiddenAfter;
    };
    const Case cases[] = {
        {1, "train", "je tu train", ""},
        {2, "matin", "je tu", "matin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        m_frame->m_skipWordsText->ChangeValue("je tu");
        m_frame->m_hiddenListText->ChangeValue("");
        // If a command used the caret instead of the clicked position, "lisaient" would land in
        // the list and the row would fail.
        main()->SetInsertionPoint(positionOf(main(), "lisaient"));  // the caret elsewhere
        const long position = positionOf(main(), c.word) + 1;
        MenuPicker picker(main()->popupMenu(), c.downs);
        // Watching starts before the right click, so the menu cannot open unnoticed.
        picker.watch();
        clickCharacter(main(), position, wxMOD_NONE, wxMOUSE_BTN_RIGHT);
        waitFor([&picker] { return picker.acted(); }, 5000, "the popup menu to show");
        settle();
        EXPECT_EQ(main()->popupPosition(), position);
        EXPECT_EQ(skipInput(), c.skipAfter);
        EXPECT_EQ(hiddenInput(), c.hiddenAfter);
    }
}

TEST_F(TextFieldTest, MenuCommandSentAfterTheRequestUsesTheRememberedPosition) {
    // With 0 downs the menu is opened and closed again without running a command. Only the
    // position taken at the right click remains, and the command sent later has to rely on it.
    MenuPicker dismiss(main()->popupMenu(), 0);
    dismiss.watch();
    const long position = positionOf(main(), "train") + 1;
    clickCharacter(main(), position, wxMOD_NONE, wxMOUSE_BTN_RIGHT);
    waitFor([&dismiss] { return dismiss.acted(); }, 5000, "the popup menu to show");
    settle();
    ASSERT_EQ(main()->popupPosition(), position);
    EXPECT_EQ(skipInput(), "je tu");  // dismissed: nothing done

    // Moves the caret to "Les", so that a command reading the caret would add that word instead of
    // "train".
    main()->SetInsertionPoint(0);
    wxCommandEvent command(wxEVT_MENU, ID_POPUP_ADD_SKIP_WORD);
    // ProcessEvent runs the handler before it returns, so the input can be checked straight away.
    main()->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(skipInput(), "je tu train");
}

TEST_F(TextFieldTest, MenuAskedFromTheKeyboardActsOnTheWordAtTheCaret) {
    main()->SetInsertionPoint(positionOf(main(), "matin") + 2);
    MenuPicker picker(main()->popupMenu(), 1);
    picker.watch();
    // wxDefaultPosition in place of mouse coordinates is how wxWidgets marks a context menu asked
    // for from the keyboard. The caret, at 38 + 2 = 40, must then supply the position.
    wxContextMenuEvent request(wxEVT_CONTEXT_MENU, main()->GetId(), wxDefaultPosition);
    request.SetEventObject(main());
    main()->GetEventHandler()->ProcessEvent(request);
    waitFor([&picker] { return picker.acted(); }, 5000, "the popup menu to show");
    settle();
    EXPECT_EQ(main()->popupPosition(), positionOf(main(), "matin") + 2);
    EXPECT_EQ(skipInput(), "je tu matin");
}

TEST_F(TextFieldTest, PositionsStayAlignedAfterCharactersOutsideTheCodePage) {
    main()->ChangeValue(wxString::FromUTF8("日本語 😀😀 passagers attendaient passagers"));
    settle();
    const long word = positionOf(main(), "attendaient");
    // Three ideographs, a blank, two emojis, a blank, the nine letters of "passagers" and a blank:
    // 3 + 1 + 2 + 1 + 9 + 1 = 17. Counting UTF-16 units would give 19, as each emoji takes two.
    ASSERT_EQ(word, 17);  // one position per character, whatever its encoding
    clickCharacter(main(), word + 4);
    EXPECT_EQ(m_frame->m_highlightedWord, "attendaient");
    // The word covers 17 to 27. Both of its ends must be coloured and the blanks at 16 and 28 must
    // not, which catches a shift of a single position.
    EXPECT_EQ(controlBackground(main(), word), kPlainHigh);
    EXPECT_EQ(controlBackground(main(), word + 10), kPlainHigh);
    EXPECT_NE(controlBackground(main(), word - 1), kPlainHigh);
    EXPECT_NE(controlBackground(main(), word + 11), kPlainHigh);

    // ALT on an emoji, which stands as one non-word character, then CTRL on the
    // very last character.
    clickCharacter(main(), 5, wxMOD_ALT);
    // Position 5 is the second emoji. One byte is expected, so the emoji beside it at 4 is not
    // joined to it.
    EXPECT_EQ(toBytes(m_frame->m_hiddenListText->GetValue()), std::string(1, kUnmappableByte));
    // GetLastPosition() is the end of the text, after the last character, so the final "s" is one
    // before it.
    clickCharacter(main(), main()->GetLastPosition() - 1, wxMOD_CONTROL);
    EXPECT_EQ(skipInput(), "je tu passagers");
}
