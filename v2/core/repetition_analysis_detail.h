// The analysis in its two forms, for the tests that compare them: the direct
// form walks every key of a word's two-byte prefix range and paints the marks
// in the order they were found; the fast form, behind processText, narrows
// each walk to the keys that can be similar and paints in memory first.
#pragma once

#include <cstdint>
#include <string>

#include "core/repetition_analysis.h"

namespace analysis_detail {

enum class Method { Direct, Fast };

void processText(const Settings& settings, ProgressSink& gauge, std::string& highlightedWord,
                 TextSurface& mainText, std::string& output, Method method);

// How many leading bytes a word different from a word of this length must
// share with it to be similar to it; more than wordLength when none can be.
std::int64_t sharedPrefixBound(std::size_t wordLength, const Settings& settings);

// Moves g_progressTicks and the gauge as the colouring pass over a list of
// `ints` ints does, one step per `intsPerStep` ints, without the pass itself.
void colouringGauge(std::int64_t ints, std::int64_t intsPerStep, double base, ProgressSink& gauge);

}  // namespace analysis_detail
