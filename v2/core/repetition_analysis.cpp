/*
 * Runs the whole analysis in one call: a lower-cased copy of the main text is scanned into word
 * counts and marks, the marks become colours in memory, and the counts become the Top list.
 */
#include "core/repetition_analysis.h"

#include <cstdio>
#include <ctime>

#include "core/debug_trace.h"
#include "core/mark_painting.h"
#include "core/repetition_scan.h"
#include "core/string_utils.h"
#include "core/top_list.h"
#include "core/word_marking.h"

void processText(const Settings& settings, ProgressSink& gauge, std::string& highlightedWord,
                 TextSurface& mainText, std::string& output) {
    const float startTime = static_cast<float>(std::clock()) / CLOCKS_PER_SEC;
    std::string text = mainText.text();
    toLowerString(text);

    WordMap wordMap;
    ScanMarks marks(text.size());
    scanText(text, settings, gauge, wordMap, marks);

    highlightedWord.clear();
    {
        // Lives until the block closes, so it outlasts applyRuns and is destroyed before the Top
        // list is written.
        RestylePass pass(mainText);
        // Painted in memory, greyed there, then handed over run by run.
        MemorySurface colours(text);
        paintMarks(marks, text, colours.colours(), gauge);
        applyHiddenRepetitions(text, gauge, colours, settings);
        applyRuns(colours.colours(), mainText);
    }

    writeTopList(wordMap, settings, output);
    gauge.setValue(0);
    // std::clock counts processor time, so time spent waiting is left out.
    const float elapsed = static_cast<float>(std::clock()) / CLOCKS_PER_SEC - startTime;
    char trace[64];
    std::snprintf(trace, sizeof trace, "process time %f", elapsed);
    debugTrace(trace);
}
