// Memory and time of the text fields' undo history on a large paste: the same
// text pasted (through the clipboard, as the user pastes) into a text control
// without a history and into one with it, then the paste undone and redone.
//
// "heap" is the C heap in use (mallinfo2, mapped blocks included), "RSS" the resident size; the
// history's share is the difference between the two pastes.
//
// Usage: tq2_undo_bench TEXT_FILE (UTF-8) — run it on a display (xvfb-run);
// bench/run_undo_bench.sh does both.
#include <gtk/gtk.h>
#include <malloc.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "bench/bench_support.h"
#include "gui/edit_commands.h"

namespace {

// Blocks in use, those of the main heap and those mapped on their own.
long heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

long rssBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) * 1024;
    return 0;
}

// Runs the toolkit until done() holds and nothing is left to handle (the
// view's line validation included), or 60 s have passed.
void runUntil(const std::function<bool()>& done) {
    const Clock::time_point start = Clock::now();
    int quiet = 0;
    while (secondsSince(start) < 60 && (!done() || quiet < 3)) {
        bool busy = false;
        while (gtk_events_pending()) {
            gtk_main_iteration_do(FALSE);
            busy = true;
        }
        busy = wxTheApp->ProcessIdle() || busy;
        quiet = busy ? 0 : quiet + 1;
        if (!busy) wxMilliSleep(2);
    }
}

struct Row {
    const char* step;
    double handler;
    double settled;
    long heap;
    long rss;
};

Row measure(const char* step, wxTextCtrl* control, int id, const std::function<bool()>& done) {
    const long heap = heapBytes();
    const long rss = rssBytes();
    const Clock::time_point start = Clock::now();
    wxCommandEvent command(wxEVT_MENU, id);
    control->GetEventHandler()->ProcessEvent(command);
    const double handler = secondsSince(start);
    runUntil(done);
    return {step, handler, secondsSince(start), heapBytes() - heap, rssBytes() - rss};
}

int run(const char* path) {
    wxGUIEventLoop mainLoop;
    wxEventLoopActivator activate(&mainLoop);
    wxString value;
    if (!readUtf8File(path, value)) return 1;
    const long length = static_cast<long>(value.length());
    const wxScopedCharBuffer utf8 = value.utf8_str();

    auto* frame = new wxFrame(nullptr, wxID_ANY, "undo bench", wxPoint(50, 50), wxSize(980, 730));
    const long style = wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2;
    auto* plain =
        new wxTextCtrl(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style);
    auto* edited =
        new wxTextCtrl(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style);
    attachEditCommands(edited);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(plain, 1, wxEXPAND);
    row->Add(edited, 1, wxEXPAND);
    frame->SetSizer(row);
    frame->Show();
    runUntil([] { return true; });

    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.data(),
                           static_cast<gint>(utf8.length()));
    runUntil([] { return true; });
    std::printf("text: %ld characters, %zu bytes of UTF-8\n", length, utf8.length());

    const auto full = [length](wxTextCtrl* c) {
        return [c, length] { return c->GetLastPosition() == length; };
    };
    const auto empty = [](wxTextCtrl* c) { return [c] { return c->GetLastPosition() == 0; }; };
    Row rows[] = {
        measure("paste, no history", plain, wxID_PASTE, full(plain)),
        measure("paste, with history", edited, wxID_PASTE, full(edited)),
        measure("undo of the paste", edited, wxID_UNDO, empty(edited)),
        measure("redo of the paste", edited, wxID_REDO, full(edited)),
        measure("undo again", edited, wxID_UNDO, empty(edited)),
    };
    std::printf("%-22s %10s %10s %12s %12s\n", "step", "handler s", "settled s", "heap MB",
                "RSS MB");
    for (const Row& r : rows)
        std::printf("%-22s %10.3f %10.3f %12.2f %12.2f\n", r.step, r.handler, r.settled,
                    r.heap / 1e6, r.rss / 1e6);
    std::printf("history's share of the paste: %.2f MB of heap\n",
                (rows[1].heap - rows[0].heap) / 1e6);
    const bool ok = plain->GetLastPosition() == length && edited->GetLastPosition() == 0;
    frame->Destroy();
    runUntil([] { return true; });
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TEXT_FILE\n", argv[0]);
        return 2;
    }
    ToolkitSession session(argv[0]);
    if (!session.started()) return 1;
    return run(argv[1]);
}
