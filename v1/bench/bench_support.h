// What the benchmarks need: the toolkit started without a loop of its own,
// a UTF-8 text file read whole, a wait for the toolkit to be done, a clock,
// and an answer to every modal dialog.
#pragma once

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/string.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

class ToolkitSession {
  public:
    explicit ToolkitSession(char* program) {
        class BenchApp : public wxApp {
          public:
            bool OnInit() override { return true; }
        };
        wxApp::SetInstance(new BenchApp);
        int argc = 1;
        char* argv[] = {program, nullptr};
        m_started = wxEntryStart(argc, argv);
        if (m_started)
            wxTheApp->CallOnInit();
        else
            std::fprintf(stderr, "cannot start the toolkit (no display? run under xvfb-run)\n");
    }
    ~ToolkitSession() {
        if (m_started) wxEntryCleanup();
    }
    ToolkitSession(const ToolkitSession&) = delete;
    ToolkitSession& operator=(const ToolkitSession&) = delete;

    bool started() const { return m_started; }

  private:
    bool m_started = false;
};

// The file's content decoded from UTF-8; false when it cannot be read.
inline bool readUtf8File(const char* path, wxString& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string utf8 = buffer.str();
    out = wxString::FromUTF8(utf8.data(), utf8.size());
    return true;
}

// Handles every pending event and idle task of the toolkit (layout, paints,
// the text view's line validation) until none is left.
inline void settle() {
    for (int quiet = 0; quiet < 3;) {
        bool busy = false;
        while (gtk_events_pending()) {
            gtk_main_iteration_do(FALSE);
            busy = true;
        }
        if (wxTheApp->ProcessIdle()) busy = true;
        wxTheApp->ProcessPendingEvents();
        if (busy) {
            quiet = 0;
        } else {
            ++quiet;
            wxMilliSleep(2);
        }
    }
}

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// While registered, answers every modal dialog at once as its OK button would, and
// counts them.
class AnswerDialogs : public wxModalDialogHook {
  public:
    int count() const { return m_count; }

  protected:
    int Enter(wxDialog*) override {
        ++m_count;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

  private:
    int m_count = 0;
};
