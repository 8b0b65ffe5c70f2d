// A main window built for a test in a fresh current directory (it reads and writes
// "config.txt" there), and real mouse and key input on its text fields.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/codec.h"
#include "gui/frame_main.h"
#include "gui/wx_convert.h"
#include "tests/gui_test_support.h"

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_oldDir = std::filesystem::current_path();
        char pattern[] = "/tmp/tq2-frame-XXXXXX";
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

    // Builds the window as the program does; shown and laid out unless asked not to.
    FrameMain* openFrame(bool show = true) {
        m_frame = new FrameMain("Tallyquill 2", wxPoint(150, 50), wxSize(980, 730));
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

    static std::string readFile(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static bool fileExists(const std::string& name) { return std::filesystem::exists(name); }

    FrameMain* m_frame = nullptr;

  private:
    std::filesystem::path m_oldDir;
    std::filesystem::path m_dir;
};

// Screen point inside the character at a position of a shown text control,
// once the control has scrolled it into view.
inline wxPoint characterScreenPoint(wxTextCtrl* control, long position) {
    control->ShowPosition(position);
    settle();
    waitFor(
        [control, position] {
            const wxPoint corner = control->PositionToCoords(position);
            return wxRect(control->GetClientSize())
                .Contains(wxRect(corner, wxSize(3, control->GetCharHeight())));
        },
        5000, "character " + std::to_string(position) + " to be scrolled into view");
    const wxPoint corner = control->PositionToCoords(position);
    return control->ClientToScreen(corner + wxPoint(2, control->GetCharHeight() / 2));
}

// A left click on the character at position, with CTRL and/or ALT held (wxMOD_*).
inline void clickCharacter(wxTextCtrl* control, long position, int modifiers = wxMOD_NONE,
                           int button = wxMOUSE_BTN_LEFT) {
    wxUIActionSimulator sim;
    sim.MouseMove(characterScreenPoint(control, position));
    settle();
    if (modifiers & wxMOD_CONTROL) sim.KeyDown(WXK_CONTROL);
    if (modifiers & wxMOD_ALT) sim.KeyDown(WXK_ALT);
    settle();
    sim.MouseClick(button);
    settle();
    if (modifiers & wxMOD_ALT) sim.KeyUp(WXK_ALT);
    if (modifiers & wxMOD_CONTROL) sim.KeyUp(WXK_CONTROL);
    settle();
}

// Position of the first occurrence of a (UTF-8) piece of text in a control's value.
inline long positionOf(wxTextCtrl* control, const char* utf8, size_t from = 0) {
    const std::string text = toBytes(control->GetValue());
    const size_t at = text.find(bytesFromUtf8(utf8), from);
    return at == std::string::npos ? -1 : static_cast<long>(at);
}

// A function key, sent to the window that has the focus.
inline void pressKey(wxWindow* focus, int keyCode) {
    // Without a window manager the keyboard follows the pointer.
    wxUIActionSimulator sim;
    sim.MouseMove(focus->GetScreenRect().GetPosition() + wxPoint(4, 4));
    focus->SetFocus();
    settle();
    sim.Char(keyCode);
    settle();
}

// Acts on a popup menu once it shows: looks every 10 ms, from the menu's own
// event loop, whether the menu has been shown (a fixed delay would act before a
// slow toolkit shows it, and the keys would go to the window instead). Shown
// means past every handler of the menu's "map" signal: there the toolkit asks
// each entry whether it applies, which may wait on the clipboard.
class OnMenuShown : public wxTimer {
  public:
    explicit OnMenuShown(wxMenu* menu)
        : m_menu(menu),
          m_mapped(g_signal_connect_after(menu->m_menu, "map", G_CALLBACK(&OnMenuShown::mapped),
                                          this)) {}
    ~OnMenuShown() override { g_signal_handler_disconnect(m_menu->m_menu, m_mapped); }
    // To call before the request that opens the menu.
    void watch() { Start(10); }
    bool acted() const { return m_acted; }
    void Notify() override {
        if (m_acted || !m_shown) return;
        Stop();
        m_acted = true;
        act();
    }

  protected:
    virtual void act() = 0;
    wxMenu* m_menu;

  private:
    static void mapped(GtkWidget*, gpointer self) {
        static_cast<OnMenuShown*>(self)->m_shown = true;
    }
    gulong m_mapped;
    bool m_shown = false;
    bool m_acted = false;
};

// What the toolkit's drag and drop does while it lives, seen through emission
// hooks on every widget's drag signals: whether a drag began, where a drop
// target last saw the pointer (screen coordinates), whether the drag ended.
class DragWatch {
  public:
    DragWatch()
        : m_begin(hook("drag-begin")), m_motion(hook("drag-motion")), m_end(hook("drag-end")) {}
    ~DragWatch() {
        for (const Hook& h : {m_begin, m_motion, m_end})
            g_signal_remove_emission_hook(h.signal, h.id);
    }
    DragWatch(const DragWatch&) = delete;
    DragWatch& operator=(const DragWatch&) = delete;

    bool begun = false;
    bool ended = false;
    bool targetSawPointer = false;
    wxPoint targetPointer;  // where it last saw it
    GtkWidget* target = nullptr;

  private:
    struct Hook {
        guint signal;
        gulong id;
    };
    Hook hook(const char* name) {
        const guint signal = g_signal_lookup(name, GTK_TYPE_WIDGET);
        return {signal, g_signal_add_emission_hook(signal, 0, &DragWatch::seen, this, nullptr)};
    }
    static gboolean seen(GSignalInvocationHint* hint, guint, const GValue* values, gpointer data) {
        auto* self = static_cast<DragWatch*>(data);
        if (hint->signal_id == self->m_begin.signal) self->begun = true;
        if (hint->signal_id == self->m_end.signal) self->ended = true;
        if (hint->signal_id == self->m_motion.signal) {
            // x and y are relative to the target widget's allocation.
            GtkWidget* widget = GTK_WIDGET(g_value_get_object(&values[0]));
            int x = 0;
            int y = 0;
            gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
            if (!gtk_widget_get_has_window(widget)) {
                GtkAllocation allocation;
                gtk_widget_get_allocation(widget, &allocation);
                x += allocation.x;
                y += allocation.y;
            }
            self->targetPointer =
                wxPoint(x + g_value_get_int(&values[2]), y + g_value_get_int(&values[3]));
            self->targetSawPointer = true;
            self->target = widget;
        }
        return TRUE;  // stays
    }
    Hook m_begin;
    Hook m_motion;
    Hook m_end;
};

// Whether a drop on the target at a screen point would land there. A text view
// does not take the place of the drop from the drag's messages but from the
// pointer, every 100 ms, into its mark "gtk_drag_target" (GTK 3): a drop
// before it has looked again lands at an earlier place.
inline bool dropLandsAt(GtkWidget* target, const wxPoint& screen) {
    if (!GTK_IS_TEXT_VIEW(target)) return true;  // an entry takes it from the messages
    GtkTextView* view = GTK_TEXT_VIEW(target);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
    GtkTextMark* mark = gtk_text_buffer_get_mark(buffer, "gtk_drag_target");
    if (mark == nullptr) return false;
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gtk_text_view_get_window(view, GTK_TEXT_WINDOW_TEXT), &x, &y);
    gtk_text_view_window_to_buffer_coords(view, GTK_TEXT_WINDOW_TEXT, screen.x - x, screen.y - y,
                                          &x, &y);
    GtkTextIter under;
    GtkTextIter marked;
    gtk_text_view_get_iter_at_location(view, &under, x, y);
    gtk_text_buffer_get_iter_at_mark(buffer, &marked, mark);
    return gtk_text_iter_equal(&under, &marked);
}

inline std::string describe(const wxPoint& point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

// A drag with the left button held, in small steps so that the toolkit starts
// a drag and drop, then the drop. SHIFT held (wxMOD_SHIFT) makes it a move; the
// key goes down once the drag has begun, since SHIFT with the press would
// extend the selection instead. Each step waits for what the next one needs:
// the drag has begun; the drop target has seen the pointer at the drop point
// (the drag's source passes a position on only once the target has answered
// the one before, so a release at once would drop at an earlier one) and
// placed the drop there; the drop has been handled and the drag has ended.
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
        const auto seen = [&] { return drag.targetSawPointer && drag.targetPointer == to; };
        if (!pumpUntil(seen, kBoundMs))
            ADD_FAILURE() << "gave up after " << kBoundMs
                          << " ms waiting for the drop target to see the pointer at "
                          << describe(to) << "; "
                          << (drag.targetSawPointer ? "last seen at " + describe(drag.targetPointer)
                                                    : std::string("no target saw it"));
        else
            waitFor([&] { return dropLandsAt(drag.target, to); }, kBoundMs,
                    "the drop target to place the drop at " + describe(to));
        settle();  // the target's answer reaches the drag's source
    }
    sim.MouseUp();
    if (drag.begun) {
        waitFor([&drag] { return drag.ended; }, kBoundMs,
                "the drop to be handled and the drag to end");
        if (move) sim.KeyUp(WXK_SHIFT);
    }
    settle();
}
