#include "core/gauge_pacing.h"

#include <algorithm>
#include <climits>

int g_progressTicks = 0;

bool nextProgressTick(int step) {
    const int value = g_progressTicks;
    // Wraps instead of overflowing after 2^31 steps.
    g_progressTicks = static_cast<int>(static_cast<unsigned>(value) + 1u);
    return value % step == 0;
}

int gaugeValue(float fraction) { return static_cast<int>(static_cast<double>(fraction) * 100.0); }

// The tick wraps from INT_MAX to INT_MIN, so the multiples of 100 are counted
// again from each wrap, and the number of steps may exceed 32 bits.
void colouringGauge(std::int64_t ints, std::int64_t intsPerStep, double base, ProgressSink& gauge) {
    const std::int64_t steps = ints / intsPerStep;
    std::int64_t tick = g_progressTicks;  // the tick read at `step`
    for (std::int64_t step = 0; step < steps;) {
        const std::int64_t run =
            std::min<std::int64_t>(steps - step, std::int64_t{INT_MAX} - tick + 1);
        for (std::int64_t s = (-tick % 100 + 100) % 100; s < run; s += 100) {
            const double k = static_cast<double>((step + s) * intsPerStep);
            gauge.setValue(
                gaugeValue(static_cast<float>(k * 0.1 / static_cast<double>(ints) + base)));
        }
        step += run;
        tick = tick + run > INT_MAX ? INT_MIN : tick + run;
    }
    g_progressTicks = static_cast<int>(tick);
}
