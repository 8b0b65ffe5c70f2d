// The analysis written literally from its rules, for the differential test: a
// map of every word met, a walk over every key of the word's two-byte prefix
// range, four lists of marks painted on a field in the order they were pushed,
// and the Top list from a multimap of the counts. It shares no code with
// core/repetition_*, core/mark_painting, core/top_list or core/gauge_pacing;
// it uses the word tests, the byte utilities and the hidden-word pass, which
// have tests of their own.
#pragma once

#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text_surface.h"

struct ReferenceOutcome {
    std::vector<Colour> colours;  // of every character after the call
    std::string output;           // the Top list text
    std::vector<int> gauge;       // every value set, in order
    int ticksAfter = 0;           // g_progressTicks after the call
};

// The analysis of text (not yet lower-cased) under clamped settings, with the
// shared step counter at ticks when it starts.
ReferenceOutcome referenceAnalysis(const std::string& text, const Settings& settings, int ticks);
