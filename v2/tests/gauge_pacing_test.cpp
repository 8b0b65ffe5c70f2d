#include "core/gauge_pacing.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>

#include "tests/recording_surface.h"

namespace {

// The gauge of a colouring pass, reached without the pass, against the literal
// loop over its list: every list size around a multiple of 100 and the wrap.
TEST(GaugePacing, ColouringGaugeAgreesWithTheLiteralLoop) {
    const int starts[] = {0,
                          1,
                          99,
                          100,
                          INT_MAX - 250,
                          INT_MAX - 47,
                          INT_MAX,
                          INT_MIN,
                          INT_MIN + 47,
                          INT_MIN + 48,
                          -1,
                          -100,
                          -101};
    const std::int64_t sizes[] = {0, 1, 2, 3, 99, 100, 101, 199, 200, 201, 1000, 12345};
    for (int start : starts) {
        for (std::int64_t ints : sizes) {
            for (const auto& [intsPerStep, base] :
                 {std::pair<std::int64_t, double>{2, 0.5}, {1, 0.6}, {1, 0.7}, {1, 0.8}}) {
                SCOPED_TRACE(std::to_string(start) + " " + std::to_string(ints) + " " +
                             std::to_string(base));
                RecordingProgress literal;
                g_progressTicks = start;
                for (std::int64_t k = 0; k + intsPerStep <= ints; k += intsPerStep) {
                    const double f =
                        static_cast<double>(k) * 0.1 / static_cast<double>(ints) + base;
                    if (nextProgressTick(100)) literal.setValue(gaugeValue(static_cast<float>(f)));
                }
                const int literalTicks = g_progressTicks;
                RecordingProgress jumped;
                g_progressTicks = start;
                colouringGauge(ints, intsPerStep, base, jumped);
                ASSERT_EQ(jumped.values, literal.values);
                ASSERT_EQ(g_progressTicks, literalTicks);
            }
        }
    }
}

// A list longer than the tick's whole cycle: the multiples of 100 come round
// again after each wrap.
TEST(GaugePacing, ColouringGaugeOverMoreThanOneCycle) {
    class CountingProgress : public ProgressSink {
      public:
        void setValue(int value) override {
            ++calls;
            last = value;
        }
        std::int64_t calls = 0;
        int last = -1;
    };
    const std::int64_t cycle = std::int64_t{1} << 32;
    // 0 to INT_MAX holds 21474837 multiples of 100, INT_MIN to -1 holds 21474836.
    const std::int64_t perCycle = 21474837 + 21474836;
    struct Case {
        int start;
        std::int64_t ints;
        std::int64_t calls;
        int ticksAfter;
    };
    const Case cases[] = {
        {0, cycle, perCycle, 0},
        {0, cycle + 250, perCycle + 3, 250},
        {INT_MIN + 48, 2 * cycle + 1, 2 * perCycle + 1, INT_MIN + 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ints);
        CountingProgress gauge;
        g_progressTicks = c.start;
        colouringGauge(c.ints, 1, 0.7, gauge);
        EXPECT_EQ(gauge.calls, c.calls);
        EXPECT_EQ(g_progressTicks, c.ticksAfter);
        // The last step lies near the end of the list (0.8 as a float); a step
        // cut to 32 bits would lie near its beginning (0.7).
        EXPECT_EQ(gauge.last, 80);
    }
}

}  // namespace
