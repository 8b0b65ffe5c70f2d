// Times the opening of the main window on a "Tallyquill.txt" of the default settings plus
// one long word at the end of the skip list: the frame built (settings read and put into the
// inputs), then shown until every event and repaint that follows is handled. A message box
// shown meanwhile is answered at once and counted.
//
// Usage: tq1_startup_bench BYTES... — the word's length for each run (0: no long word); run
// it on a display (xvfb-run).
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
#include "gui/frame_main.h"

namespace {

int run(std::size_t bytes) {
    const wxString oldDir = wxGetCwd();
    char pattern[] = "/tmp/tq1_startup_bench_XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    wxSetWorkingDirectory(wxString::FromUTF8(pattern));
    Settings s;
    if (bytes > 0) {
        s.m_skipWords += ' ';
        for (std::size_t i = 0; i < bytes; ++i) s.m_skipWords += static_cast<char>('a' + i % 11);
    }
    if (!s.saveSettings(kSettingsFileName)) return 1;

    AnswerDialogs dialogs;
    dialogs.Register();
    const Clock::time_point start = Clock::now();
    auto* frame = new FrameMain(wxS("Tallyquill"), wxPoint(150, 50), wxSize(765, 600));
    const double built = secondsSince(start);
    frame->Show();
    settle();
    const double shown = secondsSince(start);
    std::printf("%10zu %10.3f %10.3f %6d\n", bytes, built, shown, dialogs.count());
    std::fflush(stdout);
    frame->Destroy();
    settle();
    dialogs.Unregister();
    wxSetWorkingDirectory(oldDir);
    wxFileName::Rmdir(wxString::FromUTF8(pattern), wxPATH_RMDIR_RECURSIVE);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s BYTES...\n", argv[0]);
        return 2;
    }
    ToolkitSession toolkit(argv[0]);
    if (!toolkit.started()) return 1;
    // The frame is built as if from a handler of the running main loop.
    wxGUIEventLoop mainLoop;
    wxEventLoopActivator activate(&mainLoop);
    std::printf("%10s %10s %10s %6s\n", "word bytes", "built s", "shown s", "boxes");
    for (int i = 1; i < argc; ++i) {
        if (run(std::strtoul(argv[i], nullptr, 10)) != 0) return 1;
    }
    return 0;
}
