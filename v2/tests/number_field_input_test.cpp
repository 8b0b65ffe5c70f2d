// Text that reaches a number field by a middle click (the X primary selection)
// or by a drop keeps to the field's capacity, on the real window.
#include "gui/number_field_input.h"

#include <gtk/gtk.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "gui/text_ctrl_custom.h"
#include "tests/frame_test_support.h"

namespace {

using TextField = wxTextCtrl* FrameMain::*;

struct Case {
    const char* name;
    TextField field;  // capacity in the comment
    const char* before;
    const char* text;      // the main text
    const char* selected;  // selected there, then pasted or dragged
    const char* after;
};

// Cases in a row use other fields: two middle clicks on one field would make a double click.
const Case kCases[] = {
    {"two characters", &FrameMain::m_skipNbLettersMinText /* 2 */, "",
     "4 dans le logiciel Tallyquill", "4 dans le logiciel", "4 "},
    {"part of it", &FrameMain::m_closeDistanceText /* 4 */, "12", "Valeur 777888999 fin",
     "777888999", "1277"},
    {"after the digit there", &FrameMain::m_samePercentText /* 3 */, "5", "12345", "12345", "512"},
    {"first line only", &FrameMain::m_closeDistanceText /* 4 */, "", "Valeur 12\n345 fin",
     "12\n345", "12"},
    {"full field", &FrameMain::m_samePercentText /* 3 */, "999", "Valeur 1", "1", "999"},
    {"what fits goes whole", &FrameMain::m_closeDistanceText /* 4 */, "7", "Valeur 12", "12",
     "712"},
    {"nothing fits", &FrameMain::m_distantDistanceText /* 5 */, "12345", "Valeur 777888999 fin",
     "777888999", "12345"},
};

class NumberFieldInputTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }
    // Fills both controls, then selects the text to transfer, which also makes it the primary
    // selection that a middle click pastes. The final settle lets the display handle that claim
    // before the mouse acts.
    void prepare(const Case& c) {
        field(c)->ChangeValue(wxString::FromUTF8(c.before));
        TextCtrlCustom* main = m_frame->m_mainText;
        main->ChangeValue(wxString::FromUTF8(c.text));
        const long from = positionOf(main, c.selected);
        // The length is counted in characters of the converted string, as the positions of the
        // control are, and not in UTF-8 bytes.
        main->SetSelection(from, from + static_cast<long>(wxString::FromUTF8(c.selected).length()));
        settle();
    }
    wxTextCtrl* field(const Case& c) { return m_frame->*c.field; }
    // A point in the field after its text.
    wxPoint fieldEnd(const Case& c) {
        // Three pixels inside the right edge at mid-height, so the insertion point falls behind
        // the existing text. The case expecting "512" depends on this.
        const wxRect rect = field(c)->GetScreenRect();
        return wxPoint(rect.GetRight() - 3, rect.GetTop() + rect.GetHeight() / 2);
    }
};

}  // namespace

TEST_F(NumberFieldInputTest, MiddleClickPastesWhatFitsOfThePrimarySelection) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        prepare(c);
        wxUIActionSimulator sim;
        sim.MouseMove(fieldEnd(c));
        // The pointer's move is handled before the click is sent, so that the click reaches the
        // field.
        settle();
        sim.MouseClick(wxMOUSE_BTN_MIDDLE);
        settle();
        EXPECT_EQ(field(c)->GetValue().utf8_string(), c.after);
        // The main text keeps its text.
        EXPECT_EQ(m_frame->m_mainText->GetValue().utf8_string(), c.text);
    }
}

// A move (SHIFT held) too is taken as a copy: the field takes what fits, and
// the text it refused would otherwise be removed from where it came from.
TEST_F(NumberFieldInputTest, DropPutsInWhatFitsOfTheDraggedTextAndTheSourceKeepsIt) {
    for (const int modifiers : {wxMOD_NONE, wxMOD_SHIFT}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (modifiers == wxMOD_SHIFT ? ", moved" : ", copied"));
            prepare(c);
            TextCtrlCustom* main = m_frame->m_mainText;
            dragMouse(characterScreenPoint(main, positionOf(main, c.selected)), fieldEnd(c),
                      modifiers);
            EXPECT_EQ(field(c)->GetValue().utf8_string(), c.after);
            EXPECT_EQ(main->GetValue().utf8_string(), c.text);
        }
    }
}

namespace {

// Recognises the chooser by its type name, as GTK 3 has no public type check for it. It must also
// be mapped, so one that was built but stays hidden does not count.
bool showsEmojiChooser(GtkWidget* widget) {
    if (g_str_equal(G_OBJECT_TYPE_NAME(widget), "GtkEmojiChooser") && gtk_widget_get_mapped(widget))
        return true;
    bool found = false;
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) {
                // The callback is a plain C function, so the result travels through the data
                // pointer. It is only ever set to true, so a later child cannot undo an earlier
                // find.
                if (showsEmojiChooser(child)) *static_cast<bool*>(data) = true;
            },
            &found);
    return found;
}

}  // namespace

TEST_F(NumberFieldInputTest, EmojiChooserIsNotOffered) {
    wxTextCtrl* field = m_frame->m_skipNbLettersMinText;
    wxUIActionSimulator sim;
    sim.MouseMove(field->GetScreenRect().GetPosition() + wxPoint(4, 4));
    field->SetFocus();
    settle();
    // Ctrl and the full stop is the GTK shortcut that opens the emoji chooser in a text entry, so
    // the field must have the focus first.
    sim.Char('.', wxMOD_CONTROL);
    settle();
    EXPECT_FALSE(showsEmojiChooser(m_frame->GetHandle()));
    sim.Char(WXK_ESCAPE);
    settle();
}
