// The analysis's colours: the marks of the pass painted over white, first in
// memory, then handed to the text field.
#pragma once

#include <string>
#include <vector>

#include "core/repetition_scan.h"
#include "core/text_surface.h"

// The colour of every character of lowerText as painting white, then the
// phrases, searched words, distant and close repetitions in that order leaves
// it (a later kind covers an earlier one). Moves the gauge from 50 to 89, one
// stretch per kind (colouringGauge).
void paintMarks(const ScanMarks& marks, const std::string& lowerText, std::vector<Colour>& colours,
                ProgressSink& gauge);

// One setBackground per run of equal colour.
void applyRuns(const std::vector<Colour>& colours, TextSurface& surface);
