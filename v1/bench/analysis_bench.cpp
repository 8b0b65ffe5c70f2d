// Times the analysis on a large text: alone on an in-memory surface, and with
// the styling of a hidden rich text control; then two clicks on a frequent
// word. The results are checked against the literal walk of the tests. Run
// under a display (xvfb-run).
//
//   tq1_analysis_bench [text-file.txt]
//
// The file is read as UTF-8. A generated adversarial text is timed as well:
// 200,000 distinct words of 8 to 12 letters that all begin with the same two
// letters.
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench_support.h"
#include "core/click_highlight.h"
#include "core/repetition_analysis.h"
#include "core/settings.h"
#include "gui/wx_convert.h"
#include "gui/wx_text_surface.h"
#include "tests/reference_analysis.h"

namespace {

// Drops the gauge values, so the timed passes of benchText measure no gauge work; the comparison
// below records them instead.
class NullProgress : public ProgressSink {
  public:
    void setValue(int) override {}
};

// A steady clock, so that a change of the system time during a run cannot bend the figure.
double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Keeps the smallest time, the one least disturbed by other load; with no runs it would return the
// 1e30 it starts from.
double best(int runs, const std::function<void()>& work) {
    double result = 1e30;
    for (int i = 0; i < runs; ++i) result = std::min(result, seconds(work));
    return result;
}

// Sorts its own copy, so the caller's order of runs survives. Needs at least one value; with an
// even number it takes the upper of the middle two.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The seed is fixed, so runs with the same standard library time the same text. The drawn length
// includes the leading "pr": a length of 8 adds 6 random letters.
std::string adversarialText(std::size_t words) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> length(8, 12), letter('a', 'z');
    std::unordered_set<std::string> seen;
    std::string text;
    while (seen.size() < words) {
        std::string w = "pr";
        const int n = length(rng);
        while (static_cast<int>(w.size()) < n) w += static_cast<char>(letter(rng));
        // A repeated word is dropped before it reaches the text, so the set's size is also the
        // number of words written: the 12th, 24th and so on end a line.
        if (!seen.insert(w).second) continue;
        text += w;
        text += seen.size() % 12 == 0 ? '\n' : ' ';
    }
    return text;
}

// The analysis and the literal walk on the same text: same styles, columns
// and gauge values.
void compareWithLiteralWalk(const std::string& bytes, const Settings& settings, const char* what) {
    // Each walk paints a surface of its own, so neither can see the other's styles.
    MemorySurface fast(bytes), literal(bytes);
    RecordingProgress fastGauge, literalGauge;
    std::array<std::string, 4> fastColumns, literalColumns;
    processText(fast, settings, fastGauge, fastColumns);
    // Only the literal walk is timed here; the analysis ran just before, outside the clock.
    const double time =
        seconds([&] { referenceProcessText(literal, settings, literalGauge, literalColumns); });
    const bool same = fast.styles() == literal.styles() && fastColumns == literalColumns &&
                      fastGauge.values == literalGauge.values;
    std::printf("literal walk (%s):%*s%8.3f s, results %s\n", what,
                static_cast<int>(22 - std::string(what).size()), "", time,
                same ? "identical" : "DIFFERENT");
}

// With literal false, the slow literal walk gets only the first tenth of the bytes, while every
// timing still uses the whole text.
void benchText(const char* name, const std::string& bytes, wxFrame* frame, bool literal) {
    const Settings settings;
    NullProgress gauge;
    std::array<std::string, 4> columns;

    std::printf("== %s: %zu characters\n", name, bytes.size());
    MemorySurface memory(bytes);
    const double alone = best(3, [&] { processText(memory, settings, gauge, columns); });
    std::printf("analysis alone (in memory):            %8.3f s\n", alone);
    long marked = 0;
    for (const TextStyle& s : memory.styles()) marked += s != defaultStyle() ? 1 : 0;
    std::printf("  %ld marked characters; first column: %s\n", marked,
                columns[0].substr(0, columns[0].find('\n')).c_str());
    if (literal)
        compareWithLiteralWalk(bytes, settings, "whole text");
    else
        compareWithLiteralWalk(bytes.substr(0, bytes.size() / 10), settings, "first tenth");

    const wxString value = toWx(bytes);
    long calls = 0;
    std::vector<double> first, again;
    for (int run = 0; run < 3; ++run) {
        // A new control for each run, so that the first pass meets unstyled text and the second
        // meets the styles the first left.
        auto* control = new wxTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                       wxSize(600, 400), wxTE_MULTILINE | wxTE_RICH2);
        control->Hide();
        control->ChangeValue(value);
        // The surface is built inside the timed work. The count is overwritten by each pass, so
        // the figure printed is that of the last restyling.
        auto pass = [&] {
            WxTextSurface surface(control);
            processText(surface, settings, gauge, columns);
            calls = surface.styleCalls();
        };
        first.push_back(seconds(pass));
        again.push_back(seconds(pass));
        control->Destroy();
    }
    std::printf(
        "with styling into a hidden control:    %8.3f s (restyled %.3f s), %ld tag writes\n",
        median(first), median(again), calls);

    // Two clicks on the most used word of the styled text: highlight, then
    // restore and highlight again.
    auto* control = new wxTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                   wxSize(600, 400), wxTE_MULTILINE | wxTE_RICH2);
    control->ChangeValue(value);
    {
        WxTextSurface surface(control);
        processText(surface, settings, gauge, columns);
    }
    // From a first line "42 : maison", the separator is found at 2, the word starts at 5 and the
    // newline at 11 gives its 6 letters.
    const std::size_t from = columns[0].find(" : ") + 3;
    const std::string word = columns[0].substr(from, columns[0].find('\n') - from);
    std::string lowered = bytes;
    // Only ASCII capitals change, each in place, so an offset found in the lowered copy is valid
    // in the original bytes too.
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    const long pos = static_cast<long>(lowered.find(word));
    // Lives outside the loop because it carries the highlighted word from one click to the next:
    // the first click starts with none, the later two find the word already marked.
    std::string highlighted;
    std::vector<double> clicks;
    for (int k = 0; k < 3; ++k) {
        clicks.push_back(seconds([&] {
            WxTextSurface surface(control);
            highlightWord(highlighted, surface, pos, settings, gauge);
        }));
    }
    std::printf("click on \"%s\" (first, then restore + mark): %.3f s, %.3f s\n",
                toWx(word).utf8_str().data(), clicks[0], median(clicks));
    control->Destroy();
}

}  // namespace

int main(int argc, char** argv) {
    // Declared first, so the toolkit is shut down only when main returns, after the frame has been
    // told to go.
    ToolkitSession toolkit(argv[0]);
    if (!toolkit.started()) return 1;
    wxLog::EnableLogging(false);
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("bench"));

    if (argc > 1) {
        wxString content;
        if (!readUtf8File(argv[1], content)) return 1;
        benchText(argv[1], toBytes(content), frame, true);
    }
    benchText("adversarial text", adversarialText(200000), frame, false);

    frame->Destroy();
    return 0;
}
