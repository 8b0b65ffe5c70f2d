// How the long passes move the progress gauge: a step counter shared by every
// pass, and the gauge values they set from it.
#pragma once

#include <cstdint>

#include "core/text_surface.h"

// Step counter shared by the loops that pace the gauge; never reset.
extern int g_progressTicks;

// Reads g_progressTicks and advances it; true when the value read is a multiple of step.
bool nextProgressTick(int step);
// A gauge value from a fraction of its range: the fraction, held as a float,
// times 100, truncated toward zero.
int gaugeValue(float fraction);

// The gauge's stretch for one mark kind of the colouring: ints / intsPerStep
// steps of g_progressTicks, where the step at k = step * intsPerStep sets the
// gauge to k * 0.1 / ints + base when its tick is a multiple of 100. `ints` is
// the kind's count in ScanMarks. Visits only the steps that set the gauge.
void colouringGauge(std::int64_t ints, std::int64_t intsPerStep, double base, ProgressSink& gauge);
