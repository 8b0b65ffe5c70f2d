// Text dragged or middle-click pasted from the main text onto a number input, through the real
// window: whatever the input holds afterwards, the main text keeps every character, a move
// (SHIFT held) included.
#include <gtk/gtk.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>

#include "gui/text_views.h"
#include "tests/frame_test_support.h"

namespace {

struct Case {
    const char* name;
    wxTextCtrl* FrameMain::*input;
    int maximum;
    const char* before;
    const char* selected;  // in the main text, then dropped or pasted at the input's end
};

// Cases in a row use other inputs: two middle clicks on one would make a double click.
const Case kCases[] = {
    {"room for part of it", &FrameMain::m_closeDistanceText, 4, "12", "777888999"},
    {"full", &FrameMain::m_skipNbLettersMinText, 2, "12", "777888999"},
    {"room for all of it", &FrameMain::m_distantDistanceText, 5, "1", "2345"},
    {"empty", &FrameMain::m_distantNbText, 2, "", "777888999"},
};

const std::string kMainText = "Valeurs 777888999 et 2345 fin";

// Counts the drags that start and end in a widget while it lives.
class Drags {
  public:
    explicit Drags(GtkWidget* source) : m_source(source) {
        const auto count = +[](GtkWidget*, GdkDragContext*, int* n) { ++*n; };
        m_handlers[0] = g_signal_connect(source, "drag-begin", G_CALLBACK(count), &begun);
        m_handlers[1] = g_signal_connect(source, "drag-end", G_CALLBACK(count), &ended);
    }
    ~Drags() {
        for (gulong handler : m_handlers) g_signal_handler_disconnect(m_source, handler);
    }
    Drags(const Drags&) = delete;
    Drags& operator=(const Drags&) = delete;

    int begun = 0;
    int ended = 0;

  private:
    GtkWidget* m_source;
    gulong m_handlers[2] = {};
};

class NumberInputDropTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }
    wxTextCtrl* input(const Case& c) { return m_frame->*c.input; }
    // The main text with the case's text selected, the input with its text.
    void prepare(const Case& c) {
        input(c)->ChangeValue(wxString::FromUTF8(c.before));
        TextCtrlCustom* main = m_frame->m_mainText;
        main->ChangeValue(wxString::FromUTF8(kMainText));
        const long from = positionOf(main, c.selected);
        main->SetSelection(from, from + static_cast<long>(std::string(c.selected).size()));
        settle();
    }
    // A point of the input's text area after its text (the entry's padding takes no input).
    wxPoint inputEnd(const Case& c) {
        GdkRectangle area;
        gtk_entry_get_text_area(GTK_ENTRY(input(c)->GetHandle()), &area);
        return input(c)->GetScreenPosition() +
               wxPoint(area.x + area.width - 2, area.y + area.height / 2);
    }
    void expectSourceWhole(const Case& c) {
        settle();
        EXPECT_EQ(m_frame->m_mainText->GetValue().utf8_string(), kMainText);
        const std::string now = input(c)->GetValue().utf8_string();
        EXPECT_LE(now.size(), static_cast<std::size_t>(c.maximum)) << now;
        EXPECT_EQ(now.substr(0, std::string(c.before).size()), c.before) << now;
    }
};

}  // namespace

// GTK looks a drop's target up from the topmost widget under the pointer, and each group box,
// made after the inputs it holds, lies above them: the inputs take no drop, copy or move.
TEST_F(NumberInputDropTest, DropsLeaveTheDraggedTextWhereItWas) {
    for (const int modifiers : {wxMOD_NONE, wxMOD_SHIFT}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (modifiers == wxMOD_SHIFT ? ", moved" : ", copied"));
            prepare(c);
            TextCtrlCustom* main = m_frame->m_mainText;
            Drags drags(main->GetConnectWidget());
            dragMouse(characterScreenPoint(main, positionOf(main, c.selected) + 1), inputEnd(c),
                      modifiers);
            EXPECT_TRUE(pumpUntil([&drags] { return drags.ended == 1; }));
            EXPECT_EQ(drags.begun, 1);
            expectSourceWhole(c);
            EXPECT_EQ(input(c)->GetValue().utf8_string(), c.before);
        }
    }
}

TEST_F(NumberInputDropTest, MiddleClickLeavesThePrimarySelectionWhereItWas) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        prepare(c);
        wxUIActionSimulator sim;
        sim.MouseMove(inputEnd(c));
        settle();
        sim.MouseClick(wxMOUSE_BTN_MIDDLE);
        EXPECT_TRUE(pumpUntil([this, &c] { return wxWindow::FindFocus() == input(c); }));
        expectSourceWhole(c);
    }
}
