/*
 * Turns the marks recorded by a scan into one colour per byte, then into background calls on a
 * surface. paintMarks sums the phrase deltas first, lets the word flags overwrite that result,
 * then moves the gauge for the four kinds of mark. applyRuns reads finished colours, so any change
 * to them has to come before it.
 */
#include "core/mark_painting.h"

#include <algorithm>

#include "core/gauge_pacing.h"
#include "core/word_marking.h"
#include "core/word_tests.h"

void paintMarks(const ScanMarks& marks, const std::string& lowerText, std::vector<Colour>& colours,
                ProgressSink& gauge) {
    const std::size_t n = lowerText.size();
    colours.resize(n);
    int covering = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Overlapping phrases add up: matches over bytes 3 to 7 and 5 to 6 give +1 at 3 and 5, -1
        // at 7 and 8, so the sum stays positive up to byte 7.
        covering += marks.phraseDelta[i];
        colours[i] = covering > 0 ? baseColour(MarkKind::Phrase) : kWhite;
    }
    for (std::size_t p = 0; p < n; ++p) {
        const std::uint8_t f = marks.flags[p];
        if (f == 0) continue;
        const Colour c = (f & ScanMarks::kClose)     ? baseColour(MarkKind::Close)
                         : (f & ScanMarks::kDistant) ? baseColour(MarkKind::Distant)
                                                     : baseColour(MarkKind::Word);
        const std::size_t end = static_cast<std::size_t>(wordEnd(lowerText, static_cast<int>(p)));
        std::fill(colours.begin() + static_cast<long>(p), colours.begin() + static_cast<long>(end),
                  c);
        // With the loop's ++p this resumes at end, past the painted word; end must be greater than
        // p, or the loop would not advance.
        p = end - 1;
    }
    // The phrase pass takes one step per (start, length) pair.
    colouringGauge(marks.phraseInts, 2, 0.5, gauge);
    colouringGauge(marks.searchInts, 1, 0.6, gauge);
    colouringGauge(marks.distantInts, 1, 0.7, gauge);
    colouringGauge(marks.closeInts, 1, 0.8, gauge);
}

void applyRuns(const std::vector<Colour>& colours, TextSurface& surface) {
    const long n = static_cast<long>(colours.size());
    for (long start = 0; start < n;) {
        const Colour c = colours[static_cast<std::size_t>(start)];
        long end = start + 1;
        while (end < n && colours[static_cast<std::size_t>(end)] == c) ++end;
        surface.setBackground(start, end, c);
        start = end;
    }
}
