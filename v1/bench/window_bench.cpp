// Times the main window on a large text: the whole processing command (the statistics
// box closed at once) until every event and repaint that follows is handled, then a
// real click on a frequent word, a real click on another word and the first click again.
// The same is timed on a dense text made from a fixed seed (about a million characters
// in paragraphs of about 40,000, a dozen words, nearly every one marked), and the ratio
// of each dense figure to the text file's is printed.
//
// "handler" is the time of the call itself, "settled" adds the handling of every event
// and repaint that follows; for the clicks only "settled" counts (the click is handled
// after the simulator returns).
//
// Usage: tq1_window_bench TEXT_FILE (UTF-8) on a display (xvfb-run);
// v1/bench/run_window_bench.sh does both.
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/word_tests.h"
#include "gui/frame_main.h"
#include "gui/text_views.h"
#include "gui/wx_convert.h"

namespace {

struct Timing {
    const char* name;
    double handler;
    double settled;
    double target;
};

template <typename F>
Timing measure(const char* name, double target, F&& run) {
    const Clock::time_point start = Clock::now();
    run();
    const double handler = secondsSince(start);
    settle();
    return {name, handler, secondsSince(start), target};
}

// The word of a column line ("count : word").
std::string columnWord(const wxString& column, int line) {
    const std::string text = toBytes(column);
    size_t start = 0;
    for (int i = 0; i < line && start != std::string::npos; ++i) start = text.find('\n', start) + 1;
    const size_t colon = text.find(" : ", start);
    if (colon == std::string::npos) return {};
    const size_t end = text.find('\n', colon);
    return text.substr(colon + 3, end == std::string::npos ? std::string::npos : end - colon - 3);
}

// The first token of the text that lower-cases to the word; -1 when none.
long firstToken(const std::string& text, const std::string& word) {
    const long size = static_cast<long>(text.size());
    for (long i = 0; i < size;) {
        while (i < size && !isLetter(text[static_cast<size_t>(i)])) ++i;
        const long start = i;
        while (i < size && isLetter(text[static_cast<size_t>(i)])) ++i;
        std::string token = text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start));
        for (char& c : token)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!token.empty() && token == word) return start;
    }
    return -1;
}

// 25 paragraphs of about 40,000 characters, each of a dozen common words drawn at
// random, so that nearly every word is marked.
std::string denseText() {
    static const char* const words[] = {"maison", "jardin", "porte",  "chemin", "temps", "monde",
                                        "homme",  "femme",  "enfant", "ville",  "route", "fleur"};
    std::mt19937 rng(20240601);
    std::string text;
    for (int paragraph = 0; paragraph < 25; ++paragraph) {
        const std::size_t end = text.size() + 40000;
        text += words[rng() % 12];
        while (text.size() < end) {
            text += ' ';
            text += words[rng() % 12];
        }
        text += '\n';
    }
    return text;
}

// A real left click on the character at the position, which is scrolled into view first.
Timing timeClick(const char* name, FrameMain* frame, long position) {
    wxTextCtrl* text = frame->m_mainText;
    // On a long text GTK scrolls once it has measured the lines above.
    wxPoint corner;
    for (int attempt = 0; attempt < 50; ++attempt) {
        text->ShowPosition(position);
        settle();
        corner = text->PositionToCoords(position);
        if (wxRect(text->GetClientSize()).Contains(corner)) break;
        wxMilliSleep(20);
    }
    wxUIActionSimulator sim;
    sim.MouseMove(text->ClientToScreen(corner + wxPoint(2, text->GetCharHeight() / 2)));
    settle();
    return measure(name, 0.5, [&] { sim.MouseClick(); });
}

// The commands on one text in a fresh window; "other" is the first word of the Top
// list's third column, or the last one listed when fewer words are listed.
std::vector<Timing> runText(const char* label, const wxString& value) {
    std::printf("%s\n", label);
    auto* frame = new FrameMain(wxS("Tallyquill"), wxPoint(150, 50), wxSize(765, 600));
    frame->Show();
    settle();

    std::vector<Timing> timings;
    timings.push_back(
        measure("load text (ChangeValue)", 0, [&] { frame->m_mainText->ChangeValue(value); }));
    const std::string bytes = toBytes(frame->m_mainText->GetValue());
    std::printf("  text: %zu characters\n", bytes.size());

    AnswerDialogs closeDialogs;
    closeDialogs.Register();
    wxCommandEvent none;
    timings.push_back(measure("process", 1.5, [&] { frame->OnProcess(none); }));
    closeDialogs.Unregister();
    std::printf("  messages after processing: %d\n", closeDialogs.count());

    const std::string frequent = columnWord(frame->m_topListColumns[0]->GetValue(), 0);
    std::string other = columnWord(frame->m_topListColumns[2]->GetValue(), 0);
    for (int line = 11; other.empty() && line > 0; --line)
        other = columnWord(frame->m_topListColumns[0]->GetValue(), line);
    const long frequentAt = firstToken(bytes, frequent);
    const long otherAt = firstToken(bytes, other);
    std::printf("  top word \"%s\" first at %ld; other word \"%s\" first at %ld\n",
                toWx(frequent).utf8_str().data(), frequentAt, toWx(other).utf8_str().data(),
                otherAt);
    const struct {
        const char* name;
        long at;
    } clicks[] = {{"click on a frequent word", frequentAt},
                  {"click on another word", otherAt},
                  {"click on the first again", frequentAt}};
    for (const auto& click : clicks) {
        if (click.at < 0) continue;
        timings.push_back(timeClick(click.name, frame, click.at));
        std::printf("  highlighted: \"%s\"\n", toWx(frame->m_highlightedWord).utf8_str().data());
    }

    std::printf("%-28s %10s %10s %8s\n", "step", "handler s", "settled s", "target");
    for (const Timing& t : timings) {
        if (t.target > 0)
            std::printf("%-28s %10.3f %10.3f %8.2f%s\n", t.name, t.handler, t.settled, t.target,
                        t.settled > t.target ? "  MISSED" : "");
        else
            std::printf("%-28s %10.3f %10.3f %8s\n", t.name, t.handler, t.settled, "-");
    }
    frame->Destroy();
    settle();
    return timings;
}

int run(const char* path) {
    // The commands run as if from a handler of the running main loop.
    wxGUIEventLoop mainLoop;
    wxEventLoopActivator activate(&mainLoop);

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The text file is UTF-8; the window holds it as the user would paste it.
    const std::string utf8 = buffer.str();
    const wxString value = wxString::FromUTF8(utf8.data(), utf8.size());

    // "Tallyquill.txt" is read and written in the current directory.
    const wxString oldDir = wxGetCwd();
    char pattern[] = "/tmp/tq1_window_bench_XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    wxSetWorkingDirectory(wxString::FromUTF8(pattern));

    const std::vector<Timing> reference = runText("text file", value);
    const std::vector<Timing> dense = runText("dense text", toWx(denseText()));

    // The 3-times target holds for the commands, not for loading.
    std::printf("\n%-28s %10s %10s %8s\n", "settled s", "text file", "dense", "ratio");
    for (std::size_t i = 0; i < dense.size(); ++i) {
        const Timing* same = nullptr;
        for (const Timing& t : reference)
            if (std::strcmp(t.name, dense[i].name) == 0) same = &t;
        if (same == nullptr) continue;
        const double ratio = same->settled > 0 ? dense[i].settled / same->settled : 0;
        std::printf("%-28s %10.3f %10.3f %8.2f%s\n", dense[i].name, same->settled, dense[i].settled,
                    ratio, dense[i].target > 0 && ratio > 3 ? "  MISSED" : "");
    }

    wxSetWorkingDirectory(oldDir);
    wxFileName::Rmdir(wxString::FromUTF8(pattern), wxPATH_RMDIR_RECURSIVE);
    return 0;
}

class BenchApp : public wxApp {
  public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TEXT_FILE\n", argv[0]);
        return 2;
    }
    wxApp::SetInstance(new BenchApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "cannot start the toolkit (no display? run under xvfb-run)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    const int result = run(argv[1]);
    wxEntryCleanup();
    return result;
}
