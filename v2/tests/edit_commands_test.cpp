// The standard editing entries of the text fields' menus, and undo and redo from
// the menu and the keys, on the real window with real clicks and keys.
#include "gui/edit_commands.h"

#include <gtk/gtk.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "gui/text_ctrl_custom.h"
#include "tests/frame_test_support.h"

namespace {

const char* const kSample = "Les passagers attendaient le train.";

// The standard entries in menu order, with their mnemonics.
const struct {
    int id;
    char mnemonic;
} kEntries[] = {{wxID_UNDO, 'u'},  {wxID_REDO, 'r'},  {wxID_CUT, 't'},      {wxID_COPY, 'c'},
                {wxID_PASTE, 'p'}, {wxID_CLEAR, 'd'}, {wxID_SELECTALL, 'a'}};

GtkClipboard* clipboard() { return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD); }

// nullptr empties the clipboard.
void setClipboard(const char* utf8) {
    if (utf8 == nullptr) {
        // Clearing empties only a clipboard this process owns through GTK: take it first
        // (another test may have left it owned by wxClipboard).
        gtk_clipboard_set_text(clipboard(), "", 0);
        gtk_clipboard_clear(clipboard());
    } else
        gtk_clipboard_set_text(clipboard(), utf8, -1);
    settle();
}

// GTK returns null when the clipboard offers no text; that becomes "(empty)", the word the table
// of cases expects. Otherwise it returns a copy that the caller must free, and g_free accepts null
// too.
std::string clipboardText() {
    gchar* text = gtk_clipboard_wait_for_text(clipboard());
    std::string result = text ? text : "(empty)";
    g_free(text);
    return result;
}

// Keys to the window under the pointer.
void key(int keyCode, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator sim;
    sim.Char(keyCode, modifiers);
    settle();
}

void type(const char* keys) {
    wxUIActionSimulator sim;
    sim.Text(keys);
    settle();
}

// Once the popup menu shows: reads which standard entries are enabled (as
// "URTCPDA", a '-' for each greyed entry), then presses one entry's mnemonic
// and Escape, which closes the menu if the mnemonic did not.
class MenuReader : public OnMenuShown {
  public:
    MenuReader(wxMenu* menu, char mnemonic) : OnMenuShown(menu), m_mnemonic(mnemonic) {}
    const std::string& states() const { return m_states; }

  protected:
    // Reads the states before sending the keys, since the keys close the menu. With a word
    // selected, an empty clipboard and no edit yet, undo, redo and paste are greyed and the string
    // is "--TC-DA".
    void act() override {
        m_states.clear();
        for (const auto& entry : kEntries)
            m_states +=
                m_menu->IsEnabled(entry.id) ? static_cast<char>(toupper(entry.mnemonic)) : '-';
        wxUIActionSimulator sim;
        sim.Char(m_mnemonic);
        sim.Char(WXK_ESCAPE);
    }

  private:
    char m_mnemonic;
    std::string m_states;
};

class EditCommandsTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }
    TextCtrlCustom* main() { return m_frame->m_mainText; }
    // The undo tests count on ChangeValue leaving nothing to undo: a later Ctrl+Z must stop at
    // this text and not go back to that of the case before.
    void setText(TextCtrlCustom* field, const char* utf8) {
        field->ChangeValue(wxString::FromUTF8(utf8));
        settle();
    }
    std::string value(TextCtrlCustom* field) { return field->GetValue().utf8_string(); }
    // The simulated keys need both the pointer over the field and the keyboard focus in it. The
    // point lies 4 pixels inside the field's top left corner.
    void focus(TextCtrlCustom* field) {
        wxUIActionSimulator sim;
        sim.MouseMove(field->GetScreenRect().GetPosition() + wxPoint(4, 4));
        field->SetFocus();
        settle();
    }
    // The end comes from the word's length in characters, not in UTF-8 bytes, so a word with
    // accents is selected exactly. When the word is missing, ASSERT_GE leaves this helper only and
    // the calling test runs on.
    void selectWord(TextCtrlCustom* field, const char* word) {
        const long at = positionOf(field, word);
        ASSERT_GE(at, 0);
        field->SetSelection(at, at + static_cast<long>(wxString::FromUTF8(word).length()));
        settle();
    }
    // Right-clicks the field at position, reads the menu and picks an entry.
    std::string pickFromMenu(TextCtrlCustom* field, long position, char mnemonic) {
        MenuReader reader(field->popupMenu(), mnemonic);
        // Watching starts before the click; otherwise the menu could show with nothing there to
        // read it and close it.
        reader.watch();
        clickCharacter(field, position, wxMOD_NONE, wxMOUSE_BTN_RIGHT);
        waitFor([&] { return reader.acted(); }, 5000, "the popup menu to show");
        settle();
        return reader.states();
    }
};

}  // namespace

TEST_F(EditCommandsTest, StandardEntriesDoTheirWorkAndFollowTheirState) {
    enum Prior { None, DeleteKey, DeleteKeyThenUndo };
    struct Case {
        const char* name;
        const char* text;
        const char* selected;   // nullptr: the caret before "train"
        const char* clipboard;  // nullptr: empty
        Prior prior;
        char pick;
        const char* enabled;
        const char* textAfter;
        const char* clipboardAfter;
    };
    const Case cases[] = {
        {"nothing selected, empty clipboard", kSample, nullptr, nullptr, None, 'd', "------A",
         kSample, "(empty)"},
        {"select all", kSample, nullptr, nullptr, None, 'a', "------A", kSample, "(empty)"},
        {"paste at the caret", kSample, nullptr, "nouveau ", None, 'p', "----P-A",
         "Les passagers attendaient le nouveau train.", "nouveau "},
        {"cut", kSample, "passagers", nullptr, None, 't', "--TC-DA", "Les  attendaient le train.",
         "passagers"},
        {"copy", kSample, "passagers", nullptr, None, 'c', "--TC-DA", kSample, "passagers"},
        {"paste over the selection", kSample, "passagers", "voyageurs", None, 'p', "--TCPDA",
         "Les voyageurs attendaient le train.", "voyageurs"},
        {"delete keeps the clipboard", kSample, "passagers", "voyageurs", None, 'd', "--TCPDA",
         "Les  attendaient le train.", "voyageurs"},
        {"undo", kSample, "passagers", nullptr, DeleteKey, 'u', "U-----A", kSample, "(empty)"},
        {"redo", kSample, "passagers", nullptr, DeleteKeyThenUndo, 'r', "-R----A",
         "Les  attendaient le train.", "(empty)"},
        {"empty text: only paste applies", "", nullptr, "x", None, 'a', "----P--", "", "x"},
    };
    for (TextCtrlCustom* field : {m_frame->m_mainText, m_frame->m_topListText}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(field->isMainText() ? "main text: " : "Top list: ") + c.name);
            setText(field, c.text);
            focus(field);
            // The clipboard outlives a case, so it is set afresh, even to empty: the word that
            // "cut" leaves there would otherwise enable paste in "copy", which expects it greyed.
            setClipboard(c.clipboard);
            // The empty text has no "train"; the lower bound of 0 keeps the caret at a valid
            // position there.
            const long caret = std::max(0L, positionOf(field, "train"));
            if (c.selected)
                selectWord(field, c.selected);
            else
                field->SetInsertionPoint(caret);
            // Delete removes the selected "passagers" and leaves one step to undo; Ctrl+Z after it
            // turns that into one step to redo. The selection is gone either way, hence "U-----A"
            // and "-R----A", with cut, copy and delete greyed.
            if (c.prior != None) {
                key(WXK_DELETE);
                if (c.prior == DeleteKeyThenUndo) key('Z', wxMOD_CONTROL);
            }
            // With "passagers" still selected, the right click lands outside it, on "le": the T, C
            // and D expected in the states show that such a click must not drop the selection.
            // Without a selection the click lands on the caret, so paste inserts before "train"
            // wherever the click puts the caret.
            const long clicked = c.selected ? positionOf(field, "le") : caret;
            EXPECT_EQ(pickFromMenu(field, clicked, c.pick), c.enabled);
            EXPECT_EQ(value(field), c.textAfter);
            EXPECT_EQ(clipboardText(), c.clipboardAfter);
            long from = 0, to = 0;
            field->GetSelection(&from, &to);
            // With an empty text "select all" is greyed: its mnemonic does nothing, Escape closes
            // the menu, and there is no selection to compare.
            if (c.pick == 'a' && *c.text != '\0') {
                EXPECT_EQ(from, 0);
                EXPECT_EQ(to, field->GetLastPosition());
            }
        }
    }
}

// Each case makes one edit, then goes one step back and one step forward, pressing each key once
// more than needed to show that the history ends there. Edits made of several keys or signals must
// therefore count as a single step: four typed letters, six backspaces, or the removal and the
// insertion of a drag and drop.
TEST_F(EditCommandsTest, KeysUndoAndRedoTypingPasteCutAndDelete) {
    struct Case {
        const char* name;
        const char* selected;  // nullptr: the caret at the end
        std::function<void()> edit;
        const char* edited;
        int redoKey;
        int redoModifiers;
    };
    const Case cases[] = {
        {"typing", nullptr, [] { type("Bien"); }, "Les passagers attendaient le train.Bien", 'Y',
         wxMOD_CONTROL},
        {"paste", "passagers",
         [] {
             setClipboard("voyageurs");
             key('V', wxMOD_CONTROL);
         },
         "Les voyageurs attendaient le train.", 'Z', wxMOD_CONTROL | wxMOD_SHIFT},
        {"cut", "passagers ", [] { key('X', wxMOD_CONTROL); }, "Les attendaient le train.", 'Y',
         wxMOD_CONTROL},
        {"delete", "passagers ", [] { key(WXK_DELETE); }, "Les attendaient le train.", 'Z',
         wxMOD_CONTROL | wxMOD_SHIFT},
        {"drag and drop", "passagers ",
         [this] {
             // The drop point is the end of the text, 4 pixels to the right and half a line down,
             // so that the text dragged there goes in after the final full stop.
             const wxPoint end = main()->PositionToCoords(main()->GetLastPosition());
             // The press lands on the selected word, which starts a drag of the selection instead
             // of a new selection. The selection includes the trailing space, so the result ends
             // with "passagers ".
             dragMouse(characterScreenPoint(main(), positionOf(main(), "passagers")),
                       main()->ClientToScreen(end + wxPoint(4, main()->GetCharHeight() / 2)));
         },
         "Les attendaient le train.passagers ", 'Y', wxMOD_CONTROL},
        {"backspace", nullptr,
         [] {
             // Six presses take off "train." with its full stop and leave the space before it.
             for (int i = 0; i < 6; ++i) key(WXK_BACK);
         },
         "Les passagers attendaient le ", 'Y', wxMOD_CONTROL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(main(), kSample);
        focus(main());
        if (c.selected)
            selectWord(main(), c.selected);
        else
            main()->SetInsertionPointEnd();
        c.edit();
        EXPECT_EQ(value(main()), c.edited);
        key('Z', wxMOD_CONTROL);
        EXPECT_EQ(value(main()), kSample);
        key('Z', wxMOD_CONTROL);  // nothing more to undo
        EXPECT_EQ(value(main()), kSample);
        // The cases use Ctrl+Y or Ctrl+Shift+Z, so that both redo keys are covered.
        key(c.redoKey, c.redoModifiers);
        EXPECT_EQ(value(main()), c.edited);
        key(c.redoKey, c.redoModifiers);  // nothing more to redo
        EXPECT_EQ(value(main()), c.edited);
    }
}

// A space ends the step of the word before it: "un deux trois" goes back to "un deux ", then to
// "un ". Typing "quatre" there must drop the steps for "deux " and "trois", and two undos then
// empty the field.
TEST_F(EditCommandsTest, TypedWordsUndoOneByOneAndANewEditDropsTheRedo) {
    setText(main(), "");
    focus(main());
    type("un deux trois");
    key('Z', wxMOD_CONTROL);
    EXPECT_EQ(value(main()), "un deux ");
    key('Z', wxMOD_CONTROL);
    EXPECT_EQ(value(main()), "un ");
    type("quatre");
    key('Y', wxMOD_CONTROL);  // the redo went with the new edit
    EXPECT_EQ(value(main()), "un quatre");
    key('Z', wxMOD_CONTROL);
    key('Z', wxMOD_CONTROL);
    EXPECT_EQ(value(main()), "");
}

TEST_F(EditCommandsTest, ProcessingBetweenAnEditAndItsUndoKeepsBoth) {
    TextCtrlCustom* list = m_frame->m_topListText;
    setText(list, "");
    focus(list);
    // Gives the list an edit of its own, so that the undo at the end would have something to bring
    // back if processing left the list's history in place.
    type("x");
    setText(main(), "La maison bleue, la maison rouge.");
    focus(main());
    main()->SetInsertionPointEnd();
    type(" Fin");
    pressKey(main(), WXK_F5);
    ASSERT_EQ(controlBackground(main(), positionOf(main(), "maison")), kCloseBase);
    // Makes sure that processing replaced the list; without that the last comparison would prove
    // nothing.
    ASSERT_NE(value(list), "x");

    // Undoes "Fin" but not the space typed before it, which is a step of its own.
    key('Z', wxMOD_CONTROL);
    EXPECT_EQ(value(main()), "La maison bleue, la maison rouge. ");
    // The colours are no edit: they stay.
    EXPECT_EQ(controlBackground(main(), positionOf(main(), "maison")), kCloseBase);
    // Searching from 5 passes the first "maison", at 3, and finds the second, at 20.
    EXPECT_EQ(controlBackground(main(), positionOf(main(), "maison", 5)), kCloseBase);
    key('Y', wxMOD_CONTROL);
    EXPECT_EQ(value(main()), "La maison bleue, la maison rouge. Fin");

    // Nor is the Top list's new content, which takes the place of what was typed there.
    const std::string newList = value(list);
    focus(list);
    // The field now holds only what the program wrote, so Ctrl+Z must change nothing: neither
    // bring back "x" nor empty the list.
    key('Z', wxMOD_CONTROL);
    EXPECT_EQ(value(list), newList);
}
