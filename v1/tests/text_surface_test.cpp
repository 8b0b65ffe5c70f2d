/*
 * Checks the order of the calls RestylePass makes on a surface: it hides the surface when built,
 * then flushes and shows it when its scope ends. A MemorySurface subclass notes the calls in one
 * log, which the test compares whole once the pass is gone.
 */
#include "core/text_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Logs the calls around a pass, in order.
class LoggingSurface : public MemorySurface {
  public:
    using MemorySurface::MemorySurface;

    void setStyle(long start, long end, const TextStyle& style) override {
        log.push_back("restyle");
        MemorySurface::setStyle(start, end, style);
    }
    void flush() override { log.push_back("flush"); }
    void show(bool shown) override {
        log.push_back(shown ? "show" : "hide");
        MemorySurface::show(shown);
    }

    std::vector<std::string> log;
};

TEST(RestylePass, HidesForItsScopeAndFlushesBeforeShowingAgain) {
    LoggingSurface surface("abc");
    {
        RestylePass pass(surface);
        EXPECT_FALSE(surface.shown());
        surface.setStyle(0, 3, defaultStyle());
    }
    EXPECT_EQ(surface.log, (std::vector<std::string>{"hide", "restyle", "flush", "show"}));
    EXPECT_TRUE(surface.shown());
}

}  // namespace
