// Times the opening of the main window on a "config.txt" of the default settings plus one
// long item in a list: the frame built (settings read and put into the inputs), then shown
// until every event and repaint that follows is handled. A message box shown meanwhile is
// answered at once and counted.
//
// Usage: tq2_startup_bench skip|phrases BYTES... — the list that gets the item, and the
// item's length for each run (0: no long item); run it on a display (xvfb-run).
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_support.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "gui/frame_main.h"

namespace {

// A word of the given length, or words of ten letters and a blank for a phrase.
std::string longItem(std::size_t bytes, bool phrase) {
    std::string item(bytes, 'a');
    for (std::size_t i = 0; i < bytes; ++i)
        item[i] = phrase && i % 11 == 10 ? ' ' : static_cast<char>('a' + i % 11);
    return item;
}

int run(bool phrases, std::size_t bytes) {
    const wxString oldDir = wxGetCwd();
    char pattern[] = "/tmp/tq2_startup_bench_XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    wxSetWorkingDirectory(pattern);
    Settings s;
    defaultSettings(s);
    if (bytes > 0) (phrases ? s.m_phrasesList : s.m_skipWords).push_back(longItem(bytes, phrases));
    if (!saveSettings("config.txt", s)) return 1;

    AnswerDialogs dialogs;
    dialogs.Register();
    const Clock::time_point start = Clock::now();
    auto* frame = new FrameMain("Tallyquill 2", wxPoint(150, 50), wxSize(980, 730));
    const double built = secondsSince(start);
    frame->Show();
    settle();
    const double shown = secondsSince(start);
    std::printf("%-8s %10zu %10.3f %10.3f %6d\n", phrases ? "phrases" : "skip", bytes, built, shown,
                dialogs.count());
    std::fflush(stdout);
    frame->Destroy();
    settle();
    dialogs.Unregister();
    wxSetWorkingDirectory(oldDir);
    wxFileName::Rmdir(pattern, wxPATH_RMDIR_RECURSIVE);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string list = argc > 1 ? argv[1] : "";
    if (argc < 3 || (list != "skip" && list != "phrases")) {
        std::fprintf(stderr, "usage: %s skip|phrases BYTES...\n", argv[0]);
        return 2;
    }
    ToolkitSession toolkit(argv[0]);
    if (!toolkit.started()) return 1;
    // The frame is built as if from a handler of the running main loop.
    wxGUIEventLoop mainLoop;
    wxEventLoopActivator activate(&mainLoop);
    std::printf("%-8s %10s %10s %10s %6s\n", "list", "item bytes", "built s", "shown s", "boxes");
    for (int i = 2; i < argc; ++i) {
        if (run(list == "phrases", std::strtoul(argv[i], nullptr, 10)) != 0) return 1;
    }
    return 0;
}
