// Times the analysis on a large text: alone on an in-memory surface, and with
// the styling of a hidden rich text control. Run under a display (xvfb-run).
//
//   tq2_analysis_bench [text-file.txt]
//
// The file is read as UTF-8. A generated adversarial text is timed as well:
// 200,000 distinct words of 8 to 12 letters that all begin with the same two
// letters.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/bench_support.h"
#include "core/colour_store.h"
#include "core/repetition_analysis.h"
#include "core/settings.h"
#include "core/word_marking.h"
#include "gui/wx_convert.h"
#include "gui/wx_text_surface.h"

namespace {

// Times processText on one text, first over a MemorySurface and then over WxTextSurface on hidden
// controls, and goes on to time word clicks and word hiding on a styled control. main passes
// benchText the optional file and then the generated text, with one frame as parent of the
// controls. Within a benchText call the passes share the same settings, highlighted string and
// output, so each pass starts from what the one before left there. The click steps depend on that
// order, as they take their word from the output of the latest analysis.
class NullProgress : public ProgressSink {
  public:
    void setValue(int) override {}
};

// The steady clock never goes back, so a change of the system time during work() cannot distort
// the result.
double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Best of `runs`.
double best(int runs, const std::function<void()>& work) {
    // Larger than any real run, so the first measurement replaces it.
    double result = 1e30;
    for (int i = 0; i < runs; ++i) result = std::min(result, seconds(work));
    return result;
}

// Takes a copy because sorting reorders it, and needs at least one value. An even count gives the
// upper of the two middle values: ten values give index 5, the sixth smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string adversarialText() {
    // The fixed seed makes repeated runs time the same text.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> length(8, 12), letter('a', 'z');
    std::unordered_set<std::string> seen;
    std::string text;
    while (seen.size() < 200000) {
        std::string w = "pr";
        // The length includes the two fixed letters, so 6 to 10 random ones are added.
        const int n = length(rng);
        while (static_cast<int>(w.size()) < n) w += static_cast<char>(letter(rng));
        // A repeated word is dropped before it reaches the text, which keeps the words distinct.
        if (!seen.insert(w).second) continue;
        text += w;
        // The set already holds the new word here, so the 12th, 24th and so on end a line. The
        // last word, 200000 % 12 = 8, is followed by a blank.
        text += seen.size() % 12 == 0 ? '\n' : ' ';
    }
    return text;
}

void benchText(const char* name, const std::string& bytes, wxFrame* frame) {
    Settings settings;
    defaultSettings(settings);
    clampSettings(settings);
    NullProgress gauge;
    std::string highlighted, output;

    std::printf("== %s: %zu characters\n", name, bytes.size());
    MemorySurface memory(bytes);
    const double alone =
        best(3, [&] { processText(settings, gauge, highlighted, memory, output); });
    std::printf("analysis alone (in memory):            %8.3f s\n", alone);
    long lines = std::count(output.begin(), output.end(), '\n');
    std::printf("  Top list: %ld lines\n", lines);

    // Converted once, outside the timed work.
    const wxString value = toWx(bytes);
    {
        long calls = 0;
        auto pass = [&](wxTextCtrl* control) {
            WxTextSurface surface(control);
            processText(settings, gauge, highlighted, surface, output);
            // Assigned, not summed: the figure printed below comes from the last restyling pass.
            calls = surface.tagChanges();
        };
        // Medians: passes on fresh controls, and passes again on styled ones.
        std::vector<double> first, again;
        for (int run = 0; run < 5; ++run) {
            // A new control for each run gives every first pass unstyled text. Five runs yield 5
            // values in first and 10 in again.
            auto* control =
                new wxTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(600, 400),
                               wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
            control->Hide();
            // ChangeValue, unlike SetValue, sends no text event.
            control->ChangeValue(value);
            first.push_back(seconds([&] { pass(control); }));
            for (int restyle = 0; restyle < 2; ++restyle)
                again.push_back(seconds([&] { pass(control); }));
            control->Destroy();
        }
        std::printf("with styling (every run, last first):\n");
        std::printf("  unstyled control %8.3f s, restyled %8.3f s (medians), %ld tag changes\n",
                    median(first), median(again), calls);
    }

    // A click on a frequent word of the styled text.
    auto* control = new wxTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                   wxSize(600, 400), wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
    auto* list = new wxTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, 400),
                                wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
    control->Hide();
    control->ChangeValue(value);
    {
        WxTextSurface surface(control);
        processText(settings, gauge, highlighted, surface, output);
    }
    list->ChangeValue(toWx(output));
    // Both searches start at the beginning of output, so a first line "12 : word" gives "word".
    const std::size_t wordFrom = output.find(" : ") + 3;
    const std::string word = output.substr(wordFrom, output.find('\n') - wordFrom);
    // The figure covers both calls and the making of the two surfaces.
    const double click = seconds([&] {
        WxTextSurface main(control), top(list);
        highlightWord(highlighted, main, top, true, word, settings, gauge);
        highlightWord(highlighted, main, top, true, word, settings, gauge);
    });
    std::printf("two clicks on \"%s\" (unmark, mark):    %8.3f s\n", toWx(word).utf8_str().data(),
                click);
    // A copy, so that whatever the toggle changes stays out of the settings that the analysis
    // below uses again.
    Settings hiding = settings;
    const double toggle = seconds([&] {
        WxTextSurface main(control);
        toggleHiddenWord(gauge, main, word, hiding);
    });
    std::printf("ALT+click on \"%s\" (hide):              %8.3f s\n", toWx(word).utf8_str().data(),
                toggle);
    // The same with the mirror the main window keeps, built by an analysis.
    ColourStore mirror;
    {
        WxTextSurface surface(control, WxTextSurface::Visibility::HideDuringPass, &mirror);
        // Requested before processText, since that pass is the one that has to fill the mirror.
        // The mirror is declared outside this block because the timed surface below reads it too.
        surface.refillMirrorOnFlush();
        processText(settings, gauge, highlighted, surface, output);
    }
    // Copied from settings, not from hiding, so this ALT+click starts from the same state as the
    // first.
    Settings hidingAgain = settings;
    const double mirrored = seconds([&] {
        WxTextSurface main(control, WxTextSurface::Visibility::HideDuringPass, &mirror);
        toggleHiddenWord(gauge, main, word, hidingAgain);
    });
    std::printf("ALT+click on \"%s\" (hide), mirrored:    %8.3f s\n", toWx(word).utf8_str().data(),
                mirrored);
    control->Destroy();
    list->Destroy();
}

}  // namespace

int main(int argc, char** argv) {
    ToolkitSession toolkit(argv[0]);
    if (!toolkit.started()) return 1;
    wxLog::EnableLogging(false);
    // Never shown; it only serves as parent for the controls.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");

    if (argc > 1) {
        wxString content;
        if (!readUtf8File(argv[1], content)) return 1;
        benchText(argv[1], toBytes(content), frame);
    }
    benchText("adversarial text", adversarialText(), frame);

    frame->Destroy();
    return 0;
}
