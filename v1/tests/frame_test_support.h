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

// Lets the toolkit handle events until the condition holds; when timeoutMs pass
// first, fails the running test with what was awaited. Returns whether it holds.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs,
                    const std::string& awaited) {
    if (pumpUntil(condition, timeoutMs)) return true;
    ADD_FAILURE() << "gave up after " << timeoutMs << " ms waiting for " << awaited;
    return false;
}

// Waits until the display has handled every request made so far (simulated
// input included) and the toolkit every event they brought, and every event
// that handling them brought in turn: a round trip to the display server finds
// nothing left to handle, neither from the display nor posted in the program.
// A round trip, not a pause, tells that the server is done: every event that
// the requests before it bring is queued when it ends. Bounded by timeoutMs:
// past it the test fails (returns whether all became quiet). The bound is for
// a toolkit that never comes to rest, not a pace: laying out a paragraph of a
// million characters keeps it busy for over 30 s under the sanitizers on a
// loaded machine.
inline bool settle(int timeoutMs = 120000) {
    GdkDisplay* display = gdk_display_get_default();
    const wxMilliClock_t end = wxGetLocalTimeMillis() + timeoutMs;
    for (;;) {
        wxTheApp->ProcessIdle();  // idle handlers may make requests too
        gdk_display_sync(display);
        if (!gtk_events_pending() && !wxTheApp->HasPendingEvents()) return true;
        if (wxGetLocalTimeMillis() >= end) {
            ADD_FAILURE() << "the toolkit was still busy after " << timeoutMs << " ms";
            return false;
        }
        while (gtk_events_pending() && wxGetLocalTimeMillis() < end) gtk_main_iteration_do(FALSE);
        wxTheApp->ProcessPendingEvents();
    }
}

// Waits until every shown window has been painted once more: paints follow the
// frame clock, not the events that settle() waits for.
inline void paintAll() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (!window->IsShownOnScreen()) continue;
        GdkFrameClock* clock = gtk_widget_get_frame_clock(window->GetHandle());
        if (clock == nullptr) continue;
        bool painted = false;
        const gulong id = g_signal_connect_swapped(
            clock, "after-paint", G_CALLBACK(+[](bool* done) { *done = true; }), &painted);
        gtk_widget_queue_draw(window->GetHandle());
        waitFor([&painted] { return painted; }, 5000, "the window to be painted");
        g_signal_handler_disconnect(clock, id);
    }
}

// Whether a drag has begun and ended, seen through emission hooks on every
// widget's drag signals while it lives.
class DragWatch {
  public:
    DragWatch() : m_begin(hook("drag-begin")), m_end(hook("drag-end")) {}
    ~DragWatch() {
        for (const Hook& h : {m_begin, m_end}) g_signal_remove_emission_hook(h.signal, h.id);
    }
    DragWatch(const DragWatch&) = delete;
    DragWatch& operator=(const DragWatch&) = delete;

    bool begun = false;
    bool ended = false;

  private:
    struct Hook {
        guint signal;
        gulong id;
    };
    Hook hook(const char* name) {
        const guint signal = g_signal_lookup(name, GTK_TYPE_WIDGET);
        return {signal, g_signal_add_emission_hook(signal, 0, &DragWatch::seen, this, nullptr)};
    }
    static gboolean seen(GSignalInvocationHint* hint, guint, const GValue*, gpointer data) {
        auto* self = static_cast<DragWatch*>(data);
        if (hint->signal_id == self->m_begin.signal) self->begun = true;
        if (hint->signal_id == self->m_end.signal) self->ended = true;
        return TRUE;  // stays
    }
    Hook m_begin;
    Hook m_end;
};

// A drag with the left button held from one screen point to another, in steps so that GTK
// starts a drag and drop, then the drop. With wxMOD_SHIFT the drag is a move: the key goes
// down once the drag has begun (with the press it would extend the selection). Each step
// waits for what the next one needs: the drag has begun; the pointer is at the drop point
// and the toolkit is quiet; the drop has been handled and the drag has ended.
inline void dragMouse(const wxPoint& from, const wxPoint& to, int modifiers = wxMOD_NONE) {
    constexpr int kBoundMs = 5000;
    const bool move = (modifiers & wxMOD_SHIFT) != 0;
    DragWatch drag;
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    settle();
    // A press within the toolkit's double-click time of the last one counts as
    // a double click, which selects a word instead of starting a drag.
    static wxLongLong lastPress = 0;
    int doubleClickMs = 400;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &doubleClickMs, nullptr);
    waitFor([&] { return wxGetLocalTimeMillis() - lastPress > doubleClickMs; }, 2 * doubleClickMs,
            "the double-click time to pass since the last press");
    sim.MouseDown();
    lastPress = wxGetLocalTimeMillis();
    settle();
    for (int step = 1; step < 10; ++step) {
        sim.MouseMove(from + (to - from) * step / 10);
        settle();
    }
    if (waitFor([&drag] { return drag.begun; }, kBoundMs, "the drag to begin")) {
        if (move) {
            sim.KeyDown(WXK_SHIFT);
            settle();
        }
        sim.MouseMove(to);
        settle();
    }
    sim.MouseUp();
    if (drag.begun) {
        waitFor([&drag] { return drag.ended; }, kBoundMs,
                "the drop to be handled and the drag to end");
        if (move) sim.KeyUp(WXK_SHIFT);
    }
    settle();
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
            waitFor([this] { return m_frame->IsShownOnScreen(); }, 5000, "the window to show");
            settle();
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
    wxUIActionSimulator sim;
    sim.MouseMove(input->GetScreenRect().GetPosition() + wxPoint(6, input->GetSize().y / 2));
    settle();
    input->SetFocus();
    waitFor([input] { return wxWindow::FindFocus() == input; }, 5000,
            "the input to take the focus");
    input->SetInsertionPointEnd();
    sim.Text(text);
    settle();
}

// Screen point inside the character at a position of a shown text control.
// On a long text GTK scrolls once it has measured the lines above: the point is
// taken once the character is inside the view at the same place twice running.
inline wxPoint characterScreenPoint(wxTextCtrl* control, long position) {
    wxPoint corner(-1, -1);
    waitFor(
        [&] {
            control->ShowPosition(position);
            const wxPoint now = control->PositionToCoords(position);
            const bool settled = now == corner && wxRect(control->GetClientSize()).Contains(now);
            corner = now;
            return settled;
        },
        10000, "character " + std::to_string(position) + " to be scrolled into view");
    return control->ClientToScreen(corner + wxPoint(2, control->GetCharHeight() / 2));
}

// A real left click at a screen point.
inline void clickAt(const wxPoint& screen) {
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    settle();
    sim.MouseClick();
    settle();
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
            waitFor([&shown] { return shown.count > 0; }, 20000, "the statistics box");
        },
        ExpectStatistics(&shown));
    settle();
    return shown;
}

// The same for a text with a paragraph too long to be coloured whole: the statistics box,
// then the note about the long paragraph.
inline ShownMessage processWithButton(FrameMain* frame, ShownMessage& note) {
    ShownMessage shown;
    wxTEST_DIALOG(
        {
            clickAt(centreOnScreen(frame->m_processButton));
            waitFor([&note] { return note.count > 0; }, 20000, "the note about the long paragraph");
        },
        ExpectStatistics(&shown), ExpectStatistics(&note));
    settle();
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
        // Bounded: a dialog elsewhere is looked at after 5 s, and the test fails.
        if (m_shownAt == 0) m_shownAt = wxGetLocalTimeMillis();
        if (position != m_expected && wxGetLocalTimeMillis() - m_shownAt < 5000) return;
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
    wxMilliClock_t m_shownAt = 0;
};

inline void sendMenu(FrameMain* frame, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}
