// Times the main window's commands on a large text: processing (F5), a click on
// a frequent word, a click on another word, two ALT+clicks (hide the frequent
// word's repetitions, show them again), a click on the frequent word again,
// and clearing (F6).
//
// "handler" is the time of the call itself, "settled" adds the handling of
// every event and repaint that follows; for the key rows only "settled" counts
// (the key is handled after the simulator returns).
//
// Message boxes are answered at once and counted, so that a pass that shows one
// does not wait for a hand.
//
// The commands run on the given text (the reference), then on a dense text
// generated from a seed (every paragraph long, nearly every word marked), and
// the two sets of figures are printed side by side with their ratio.
//
// Usage: tq2_window_bench TEXT_FILE [SEED] (UTF-8; seed 1 by default) — run it
// on a display (xvfb-run); v2/bench/run_window_bench.sh does both.
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/settings.h"
#include "core/string_utils.h"
#include "core/word_tests.h"
#include "gui/frame_main.h"
#include "gui/text_ctrl_custom.h"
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

// The first positions of the two most frequent words that processing marks
// (long enough and not in the skip list).
std::vector<long> frequentWordPositions(const std::string& text, const Settings& settings) {
    std::map<std::string, std::pair<int, long>> words;
    long i = 0;
    const long size = static_cast<long>(text.size());
    while (i < size) {
        while (i < size && !isWordChar(static_cast<unsigned char>(text[i]))) ++i;
        const long start = i;
        while (i < size && isWordChar(static_cast<unsigned char>(text[i]))) ++i;
        if (i == start) break;
        std::string word = text.substr(start, i - start);
        toLowerString(word);
        const int length = static_cast<int>(word.size());
        if (length < settings.m_skipNbLettersMin || length >= settings.m_skipNbLettersMax) continue;
        if (std::find(settings.m_skipWords.begin(), settings.m_skipWords.end(), word) !=
            settings.m_skipWords.end())
            continue;
        auto it = words.find(word);
        if (it == words.end())
            words.emplace(word, std::make_pair(1, start));
        else
            ++it->second.first;
    }
    std::vector<std::pair<int, std::pair<std::string, long>>> ranked;
    for (const auto& w : words) ranked.push_back({w.second.first, {w.first, w.second.second}});
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<long> positions;
    for (std::size_t k = 0; k < ranked.size() && k < 2; ++k) {
        std::printf("  click word %zu: \"%s\" (%d times, first at %ld)\n", k + 1,
                    ranked[k].second.first.c_str(), ranked[k].first, ranked[k].second.second);
        positions.push_back(ranked[k].second.second);
    }
    return positions;
}

// What processing left: how many characters of a sample are marked, and the
// start of the Top list, to show that the timed work was done.
void reportMarks(FrameMain* frame) {
    const long last = frame->m_mainText->GetLastPosition();
    long marked = 0, sampled = 0;
    for (long pos = 0; pos < last; pos += 97, ++sampled) {
        wxTextAttr attr;
        if (frame->m_mainText->GetStyle(pos, attr) && attr.HasBackgroundColour() &&
            attr.GetBackgroundColour() != *wxWHITE)
            ++marked;
    }
    wxString top = frame->m_topListText->GetValue();
    const std::size_t topLength = top.length();
    top = top.Left(60);
    top.Replace("\n", " | ");
    std::printf("  marked: %ld of %ld sampled characters; Top list: %zu characters: %s\n", marked,
                sampled, topLength, top.utf8_str().data());
}

// A text that marks nearly every word: paragraphs of about 40,000 characters
// made of a dozen common words drawn at random, about a million characters in
// all. The same seed gives the same text.
wxString denseText(unsigned seed) {
    static const char* const kWords[] = {"jardin",  "maison",  "soleil",   "rivière",
                                         "chemin",  "lumière", "fenêtre",  "silence",
                                         "village", "forêt",   "montagne", "nuage"};
    constexpr std::size_t kWordCount = sizeof kWords / sizeof kWords[0];
    constexpr long kParagraphChars = 40000;
    constexpr int kParagraphs = 25;
    std::mt19937 random(seed);
    wxString text;
    for (int p = 0; p < kParagraphs; ++p) {
        wxString paragraph;
        while (static_cast<long>(paragraph.length()) < kParagraphChars) {
            if (!paragraph.empty()) paragraph += ' ';
            paragraph += wxString::FromUTF8(kWords[random() % kWordCount]);
        }
        text += paragraph;
        text += '\n';
    }
    return text;
}

// Runs every command once on a text, in a window of its own.
std::vector<Timing> runCommands(const wxString& value) {
    auto* frame = new FrameMain("Tallyquill 2", wxPoint(150, 50), wxSize(980, 730));
    frame->Show();
    settle();
    AnswerDialogs dialogs;
    dialogs.Register();

    std::vector<Timing> timings;
    timings.push_back(
        measure("load text (ChangeValue)", 0, [&] { frame->m_mainText->ChangeValue(value); }));
    const std::string bytes = toBytes(frame->m_mainText->GetValue());
    std::printf("text: %zu characters\n", bytes.size());
    const std::vector<long> clicks = frequentWordPositions(bytes, frame->controlsToSettings());

    wxCommandEvent none;
    timings.push_back(measure("F5 process", 1.5, [&] { frame->OnProcess(none); }));
    reportMarks(frame);
    std::printf("  message boxes after F5: %d\n", dialogs.count());
    if (clicks.size() >= 1) {
        timings.push_back(measure("click on a frequent word", 0.5,
                                  [&] { frame->onTextClick(clicks[0], false, false); }));
    }
    if (clicks.size() >= 2) {
        timings.push_back(measure("click on another word", 0.5,
                                  [&] { frame->onTextClick(clicks[1], false, false); }));
    }
    if (clicks.size() >= 1) {
        // Hides the word's repetitions, then gives them back their colour.
        timings.push_back(
            measure("ALT+click (hide)", 0.5, [&] { frame->onTextClick(clicks[0], false, true); }));
        timings.push_back(measure("ALT+click (show again)", 0.5,
                                  [&] { frame->onTextClick(clicks[0], false, true); }));
    }
    if (clicks.size() >= 2) {
        // Successive clicks must not cost more each time.
        timings.push_back(measure("click on the first again", 0.5,
                                  [&] { frame->onTextClick(clicks[0], false, false); }));
    }
    timings.push_back(measure("F6 clear", 0.3, [&] { frame->OnClear(none); }));
    timings.push_back(measure("F5 process again", 1.5, [&] { frame->OnProcess(none); }));
    // The same through the keyboard: the key goes through the accelerator table.
    frame->m_mainText->SetFocus();
    settle();
    timings.push_back(measure("F6 key", 0.3, [&] { wxUIActionSimulator().Char(WXK_F6); }));
    std::printf("after the F6 key:\n");
    reportMarks(frame);
    wxWindow* focus = wxWindow::FindFocus();
    std::printf("  focus after the F6 key: %s\n", focus == nullptr             ? "none"
                                                  : focus == frame->m_mainText ? "main text"
                                                                               : "another window");
    frame->m_mainText->SetFocus();
    settle();
    timings.push_back(measure("F5 key", 1.5, [&] { wxUIActionSimulator().Char(WXK_F5); }));
    std::printf("after the F5 key:\n");
    reportMarks(frame);
    std::printf("  message boxes in all: %d\n", dialogs.count());

    std::printf("%-28s %10s %10s %8s\n", "step", "handler s", "settled s", "target");
    for (const Timing& t : timings) {
        if (t.target > 0)
            std::printf("%-28s %10.3f %10.3f %8.2f%s\n", t.name, t.handler, t.settled, t.target,
                        t.settled > t.target ? "  MISSED" : "");
        else
            std::printf("%-28s %10.3f %10.3f %8s\n", t.name, t.handler, t.settled, "-");
    }

    dialogs.Unregister();
    frame->Destroy();
    settle();
    return timings;
}

// The settled times side by side; the dense text should stay within
// kDenseRatio times the reference in every command.
void printComparison(const std::vector<Timing>& reference, const std::vector<Timing>& dense) {
    constexpr double kDenseRatio = 3;
    std::printf("\n%-28s %11s %9s %7s\n", "step (settled s)", "reference", "dense", "ratio");
    for (std::size_t i = 0; i < reference.size() && i < dense.size(); ++i) {
        const double ratio = dense[i].settled / std::max(reference[i].settled, 1e-6);
        std::printf("%-28s %11.3f %9.3f %7.2f%s\n", reference[i].name, reference[i].settled,
                    dense[i].settled, ratio,
                    reference[i].target > 0 && ratio > kDenseRatio ? "  MISSED" : "");
    }
}

int run(const char* path, unsigned seed) {
    // The commands run as if from a handler of the running main loop.
    wxGUIEventLoop mainLoop;
    wxEventLoopActivator activate(&mainLoop);
    wxString reference;
    if (!readUtf8File(path, reference)) return 1;

    // "config.txt" is read and written in the current directory.
    const wxString oldDir = wxGetCwd();
    char pattern[] = "/tmp/tq2_window_bench_XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    wxSetWorkingDirectory(pattern);

    std::printf("== reference text: %s\n", path);
    const std::vector<Timing> onReference = runCommands(reference);
    std::printf("\n== dense text, seed %u\n", seed);
    const std::vector<Timing> onDense = runCommands(denseText(seed));
    printComparison(onReference, onDense);

    wxSetWorkingDirectory(oldDir);
    wxFileName::Rmdir(pattern, wxPATH_RMDIR_RECURSIVE);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TEXT_FILE [SEED]\n", argv[0]);
        return 2;
    }
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1;
    ToolkitSession toolkit(argv[0]);
    if (!toolkit.started()) return 1;
    return run(argv[1], seed);
}
