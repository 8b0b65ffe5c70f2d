// The main window built for a test in a fresh current directory (it reads and writes
// "Tallyquill.txt" there), bounded waits, and real mouse input on its text views.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "gui/frame_main.h"
#include "gui/wx_convert.h"

// Lets the toolkit handle pending events until the condition holds or the time runs
// out; whether it held.
inline bool pumpUntil(const std::function<bool()>& condition, int timeoutMs = 3000) {
    const wxMilliClock_t end = wxGetLocalTimeMillis() + timeoutMs;
    for (;;) {
        wxYield();
        if (condition()) return true;
        if (wxGetLocalTimeMillis() >= end) return false;
        wxMilliSleep(5);
    }
}

// Lets the toolkit handle what is pending now (input, paints, layout).
inline void pumpEvents(int milliseconds = 50) {
    pumpUntil([] { return false; }, milliseconds);
}

// Lets the toolkit answer what the display has for it, until nothing is left (the display
// asked again each round, so that replies to the last requests are in) or the time runs out.
inline void settle(int timeoutMs = 3000) {
    gdk_display_sync(gdk_display_get_default());
    int quiet = 0;
    pumpUntil(
        [&quiet] {
            quiet = !gtk_events_pending() && !wxTheApp->Pending() ? quiet + 1 : 0;
            return quiet >= 3;
        },
        timeoutMs);
}

// A drag with the left button held from one screen point to another, in steps so that GTK
// starts a drag and drop, then the drop. With wxMOD_SHIFT the drag is a move: the key goes
// down once the drag has started (with the press it would extend the selection).
inline void dragMouse(const wxPoint& from, const wxPoint& to, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    settle();
    sim.MouseDown();
    settle();
    const bool move = (modifiers & wxMOD_SHIFT) != 0;
    for (int step = 1; step <= 10; ++step) {
        sim.MouseMove(from + (to - from) * step / 10);
        settle();
        if (step == 2 && move) {
            sim.KeyDown(WXK_SHIFT);
            settle();
        }
    }
    // Each step takes messages back and forth between the drag's source and its target, and
    // a position reached while the target still answers the one before is not taken: the end
    // point is left and reached again once all is quiet.
    for (int i = 0; i < 3; ++i) settle();
    sim.MouseMove(to + wxPoint(1, 0));
    for (int i = 0; i < 3; ++i) settle();
    sim.MouseMove(to);
    for (int i = 0; i < 3; ++i) settle();
    sim.MouseUp();
    for (int i = 0; i < 3; ++i) settle();
    if (move) {
        sim.KeyUp(WXK_SHIFT);
        settle();
    }
}

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_oldDir = std::filesystem::current_path();
        char pattern[] = "/tmp/tq1-frame-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        std::filesystem::current_path(m_dir);
    }

    void TearDown() override {
        closeFrame();
        std::filesystem::current_path(m_oldDir);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    // Builds the window as the program does; shown unless asked not to.
    FrameMain* openFrame(bool show = true) {
        m_frame = new FrameMain(wxS("Tallyquill"), wxPoint(150, 50), wxSize(765, 600));
        if (show) {
            m_frame->Show(true);
            m_frame->Raise();
            pumpUntil([this] { return m_frame->IsShownOnScreen(); });
            pumpEvents(200);
        }
        return m_frame;
    }

    // Destroys the window, which saves the settings.
    void closeFrame() {
        delete m_frame;
        m_frame = nullptr;
    }

  public:
    static std::string readFile(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static bool fileExists(const std::string& name) { return std::filesystem::exists(name); }

  protected:
    FrameMain* m_frame = nullptr;

  private:
    std::filesystem::path m_oldDir;
    std::filesystem::path m_dir;
};

// While it lives, answers every modal dialog at once as its OK button would, and counts
// them.
class CountBoxes : public wxModalDialogHook {
  public:
    CountBoxes() { Register(); }
    ~CountBoxes() override { Unregister(); }
    int count = 0;

  protected:
    int Enter(wxDialog*) override {
        ++count;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// While it lives, lets every message box show as the program shows it (the toolkit's
// modal-dialog hook names the box); once GTK has it on screen, `look` is given it and it is
// closed with OK. A box that does not come on screen within 3 s is closed unseen.
class LookAtShownBoxes : public wxModalDialogHook {
  public:
    using Look = std::function<void(wxMessageDialog* box, GtkWidget* dialog)>;
    explicit LookAtShownBoxes(Look look) : m_look(std::move(look)) {
        Register();
        m_timer = g_timeout_add(20, poll, this);
    }
    ~LookAtShownBoxes() override {
        g_source_remove(m_timer);
        Unregister();
    }

  protected:
    int Enter(wxDialog* dialog) override {
        m_box = dynamic_cast<wxMessageDialog*>(dialog);
        m_enteredAt = wxGetLocalTimeMillis();
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { m_box = nullptr; }

  private:
    static gboolean poll(gpointer data) {
        auto* self = static_cast<LookAtShownBoxes*>(data);
        GtkWidget* dialog = self->m_box != nullptr ? self->m_box->GetHandle() : nullptr;
        if (dialog == nullptr || !GTK_IS_DIALOG(dialog)) return G_SOURCE_CONTINUE;
        if (gtk_widget_get_mapped(dialog))
            self->m_look(self->m_box, dialog);
        else if (wxGetLocalTimeMillis() - self->m_enteredAt < 3000)
            return G_SOURCE_CONTINUE;
        self->m_box = nullptr;
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        return G_SOURCE_CONTINUE;
    }

    Look m_look;
    wxMessageDialog* m_box = nullptr;
    wxMilliClock_t m_enteredAt = 0;
    guint m_timer = 0;
};

// UTF-8 test text to the toolkit's string.
inline wxString wxUtf8(const std::string& utf8) { return wxString::FromUTF8(utf8.c_str()); }

// Focuses an input under the pointer and types into it with real keys.
inline void typeInto(wxTextCtrl* input, const char* text, bool replace = true) {
    if (replace) input->ChangeValue(wxString());
    // Without a window manager the keyboard follows the pointer.
    wxUIActionSimulator().MouseMove(input->GetScreenRect().GetPosition() +
                                    wxPoint(6, input->GetSize().y / 2));
    input->SetFocus();
    pumpUntil([input] { return wxWindow::FindFocus() == input; }, 1000);
    input->SetInsertionPointEnd();
    wxUIActionSimulator sim;
    sim.Text(text);
    pumpUntil([] { return false; }, 100);
}

// Screen point inside the character at a position of a shown text control.
// On a long text GTK scrolls once it has measured the lines above: the point is
// taken once the character is inside the view at the same place twice running.
inline wxPoint characterScreenPoint(wxTextCtrl* control, long position) {
    wxPoint corner(-1, -1);
    pumpUntil(
        [&] {
            control->ShowPosition(position);
            const wxPoint now = control->PositionToCoords(position);
            const bool settled = now == corner && wxRect(control->GetClientSize()).Contains(now);
            corner = now;
            return settled;
        },
        10000);
    return control->ClientToScreen(corner + wxPoint(2, control->GetCharHeight() / 2));
}

// A real left click at a screen point.
inline void clickAt(const wxPoint& screen) {
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    pumpEvents(30);
    sim.MouseClick();
    pumpEvents(60);
}

inline void clickCharacter(wxTextCtrl* control, long position) {
    clickAt(characterScreenPoint(control, position));
}

// Position of the first occurrence of a (UTF-8) piece of text in a control's value.
inline long positionOf(wxTextCtrl* control, const char* utf8, size_t from = 0) {
    const std::string text = toBytes(control->GetValue());
    const size_t at = text.find(toBytes(wxUtf8(utf8)), from);
    return at == std::string::npos ? -1 : static_cast<long>(at);
}

inline wxTextAttr styleAt(wxTextCtrl* control, long position) {
    wxTextAttr attr;
    control->GetStyle(position, attr);
    return attr;
}

// What a message box was shown with; it is closed with OK at once.
struct ShownMessage {
    wxString message;
    wxString caption;
    long style = 0;
    wxWindow* parent = nullptr;
    bool parentShown = false;  // when the box came
    int count = 0;
};

class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog> {
  public:
    ExpectMessageBox(ShownMessage* shown, const wxString& description)
        : m_shown(shown), m_description(description) {}

  protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        m_shown->message = dialog->GetMessage();
        m_shown->caption = dialog->GetCaption();
        m_shown->style = dialog->GetMessageDialogStyle();
        m_shown->parent = dialog->GetParent();
        m_shown->parentShown = m_shown->parent != nullptr && m_shown->parent->IsShownOnScreen();
        ++m_shown->count;
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return m_description; }

  private:
    ShownMessage* m_shown;
    wxString m_description;
};

class ExpectStatistics : public ExpectMessageBox {
  public:
    explicit ExpectStatistics(ShownMessage* shown)
        : ExpectMessageBox(shown, wxS("the statistics box")) {}
};

inline wxPoint centreOnScreen(wxWindow* window) {
    const wxRect rect = window->GetScreenRect();
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

// A real click on "Traiter le texte"; the statistics box it opens is closed through the
// toolkit's modal-dialog hook.
inline ShownMessage processWithButton(FrameMain* frame) {
    ShownMessage shown;
    wxTEST_DIALOG(
        {
            clickAt(centreOnScreen(frame->m_processButton));
            pumpUntil([&shown] { return shown.count > 0; });
        },
        ExpectStatistics(&shown));
    pumpEvents(50);
    return shown;
}

// The same for a text with a paragraph too long to be coloured whole: the statistics box,
// then the note about the long paragraph.
inline ShownMessage processWithButton(FrameMain* frame, ShownMessage& note) {
    ShownMessage shown;
    wxTEST_DIALOG(
        {
            clickAt(centreOnScreen(frame->m_processButton));
            pumpUntil([&note] { return note.count > 0; });
        },
        ExpectStatistics(&shown), ExpectStatistics(&note));
    pumpEvents(50);
    return shown;
}

// The screen position of a shown top-level window, as the X server has it.
inline wxPoint realPosition(wxWindow* window) {
    gint x = 0;
    gint y = 0;
    gdk_window_get_origin(gtk_widget_get_window(window->GetHandle()), &x, &y);
    return wxPoint(x, y);
}

// While a dialog of type D runs modally: waits until it stands at the expected place
// (or the time runs out), lets the test look at it, and closes it.
template <class D>
class DialogWatch : public wxTimer {
  public:
    DialogWatch(const wxPoint& expected, std::function<void(D*)> inspect)
        : m_expected(expected), m_inspect(std::move(inspect)) {}

    void Notify() override {
        D* dialog = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* d = dynamic_cast<D*>(window)) dialog = d;
        if (dialog == nullptr || !dialog->IsShown()) return;
        position = realPosition(dialog);
        if (position != m_expected && ++m_ticks < 100) return;
        Stop();
        m_inspect(dialog);
        seen = true;
        dialog->EndModal(wxID_CANCEL);
    }

    wxPoint position;
    bool seen = false;

  private:
    wxPoint m_expected;
    std::function<void(D*)> m_inspect;
    int m_ticks = 0;
};

inline void sendMenu(FrameMain* frame, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}
