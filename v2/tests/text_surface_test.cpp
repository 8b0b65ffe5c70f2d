/*
 * Records the calls that a RestylePass makes on its surface from construction to destruction, once
 * hiding the surface and once leaving it shown.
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

    void flush() override { log.push_back("flush"); }
    void show(bool shown) override {
        log.push_back(shown ? "show" : "hide");
        MemorySurface::show(shown);
    }
    void setScrollPos(int pos) override {
        log.push_back("scroll " + std::to_string(pos));
        MemorySurface::setScrollPos(pos);
    }

    std::vector<std::string> log;
};

TEST(RestylePass, HidesForItsScopeAndFlushesBeforeShowingAgain) {
    struct Case {
        bool hide;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {true, {"hide", "restyle", "flush", "scroll 17", "show"}},
        {false, {"restyle", "flush"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hide);
        LoggingSurface surface("abc");
        // The qualified call bypasses the logging override, so this preparation does not appear in
        // the log.
        surface.MemorySurface::setScrollPos(17);
        // The saved position is a global shared by both rows. Resetting it to -1 shows that a pass
        // without hiding leaves it alone.
        g_savedScrollPos = -1;
        {
            RestylePass pass(surface, c.hide);
            EXPECT_EQ(surface.isShown(), !c.hide);
            EXPECT_EQ(g_savedScrollPos, c.hide ? 17 : -1);
            // Scrolls away during the pass, so the logged "scroll 17" must come from the saved
            // position.
            surface.MemorySurface::setScrollPos(0);
            surface.log.push_back("restyle");
        }
        // Compared after the inner block because the pass does its closing work in its destructor.
        EXPECT_EQ(surface.log, c.log);
        EXPECT_TRUE(surface.isShown());
    }
}

}  // namespace
