// Times the opening of the main window on a "Tallyquill.txt" of the default settings plus
// one long word at the end of the skip list, or followed by a tail of zero bytes: the frame
// built (settings read and put into the inputs), then shown until every event and repaint
// that follows is handled. A message box shown meanwhile is answered at once and counted.
// The last column is the process's peak resident memory so far.
//
// Usage: tq1_startup_bench BYTES...         the word's length for each run (0: no long word)
//        tq1_startup_bench --tail BYTES...  the tail's length for each run
// Run it on a display (xvfb-run); one run per process gives each run's own peak.
#include <gtk/gtk.h>
#include <sys/resource.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "core/settings.h"
#include "gui/frame_main.h"

namespace {

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

int run(std::size_t bytes, bool tail) {
    const wxString oldDir = wxGetCwd();
    char pattern[] = "/tmp/tq1_startup_bench_XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    wxSetWorkingDirectory(wxString::FromUTF8(pattern));
    Settings s;
    if (bytes > 0 && !tail) {
        s.m_skipWords += ' ';
        for (std::size_t i = 0; i < bytes; ++i) s.m_skipWords += static_cast<char>('a' + i % 11);
    }
    if (!s.saveSettings(kSettingsFileName)) return 1;
    if (tail) {
        // Zeros after the last line, without writing them (a sparse file).
        const off_t size = static_cast<off_t>(std::filesystem::file_size(kSettingsFileName));
        if (truncate(kSettingsFileName, size + static_cast<off_t>(bytes)) != 0) return 1;
    }

    AnswerDialogs dialogs;
    dialogs.Register();
    const Clock::time_point start = Clock::now();
    auto* frame = new FrameMain(wxS("Tallyquill"), wxPoint(150, 50), wxSize(765, 600));
    const double built = secondsSince(start);
    frame->Show();
    settle();
    const double shown = secondsSince(start);
    std::printf("%10zu %10.3f %10.3f %6d %8ld\n", bytes, built, shown, dialogs.count(),
                peakMegabytes());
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
    const bool tail = argc > 1 && std::strcmp(argv[1], "--tail") == 0;
    const int first = tail ? 2 : 1;
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--tail] BYTES...\n", argv[0]);
        return 2;
    }
    ToolkitSession toolkit(argv[0]);
    if (!toolkit.started()) return 1;
    // The frame is built as if from a handler of the running main loop.
    wxGUIEventLoop mainLoop;
    wxEventLoopActivator activate(&mainLoop);
    std::printf("%10s %10s %10s %6s %8s\n", tail ? "tail bytes" : "word bytes", "built s",
                "shown s", "boxes", "peak MB");
    for (int i = first; i < argc; ++i) {
        if (run(std::strtoull(argv[i], nullptr, 10), tail) != 0) return 1;
    }
    return 0;
}
