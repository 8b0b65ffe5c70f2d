// Pictures of the window after processing its sample text, of its two dialogs and its
// statistics box, and of the box about a skip list word kept aside at start, for
// scripts/screenshot_v1.sh: PNG files in the directory named by TQ_SCREENSHOT_DIR.
// Run as a test program, so that a toolkit warning on these paths fails it too.

#include <cstdlib>
#include <functional>

#include "core/settings.h"
#include "gui/frame_about.h"
#include "gui/frame_help.h"
#include "gui/text_views.h"
#include "tests/frame_test_support.h"

namespace {

std::string outputPath(const char* name) {
    const char* dir = std::getenv("TQ_SCREENSHOT_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/" + name;
}

// The screen inside the rectangle, as the X server has it, into a PNG file.
void capture(const wxRect& rect, const char* name) {
    settle();
    paintAll();
    settle();
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y,
                                                    rect.width, rect.height);
    ASSERT_NE(picture, nullptr);
    const std::string path = outputPath(name);
    EXPECT_TRUE(gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr)) << path;
    g_object_unref(picture);
    std::printf("wrote %s\n", path.c_str());
}

wxRect screenRect(wxWindow* window) { return wxRect(realPosition(window), window->GetSize()); }

class Screenshot : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }
    template <class D>
    void captureDialog(int menuId, const wxPoint& offset, const char* name) {
        DialogWatch<D> watch(realPosition(m_frame) + offset, [this, name](D* dialog) {
            settle();
            capture(screenRect(m_frame).Union(screenRect(dialog)), name);
        });
        watch.Start(20);
        sendMenu(m_frame, menuId);
        EXPECT_TRUE(watch.seen);
    }
};

}  // namespace

TEST_F(Screenshot, Processed) {
    processWithButton(m_frame);
    // One clicked word highlighted too.
    clickCharacter(m_frame->m_mainText, positionOf(m_frame->m_mainText, "logiciel") + 2);
    capture(screenRect(m_frame), "v1-processed.png");
}

// The window with a message box over it, taken once GTK has the box on screen; the window is
// the one `frame` points to then.
void captureBoxOver(FrameMain* const& frame, const std::function<void()>& open, const char* name) {
    bool taken = false;
    LookAtShownBoxes boxes([&](wxMessageDialog*, GtkWidget* dialog) {
        GdkWindow* window = gtk_widget_get_window(dialog);
        gint x = 0, y = 0;
        gdk_window_get_origin(window, &x, &y);
        const wxRect box(x, y, gdk_window_get_width(window), gdk_window_get_height(window));
        capture(screenRect(frame).Union(box), name);
        taken = true;
    });
    open();
    EXPECT_TRUE(pumpUntil([&taken] { return taken; }));
}

TEST_F(Screenshot, StatisticsBox) {
    captureBoxOver(
        m_frame, [this] { clickAt(centreOnScreen(m_frame->m_processButton)); },
        "v1-statistics.png");
}

// The box that names a skip list word too long to show, at start.
TEST_F(FrameTest, KeptAsideBox) {
    Settings s;
    s.m_skipWords += " " + std::string(2500, 'z');
    ASSERT_TRUE(s.saveSettings(kSettingsFileName));
    captureBoxOver(
        m_frame, [this] { openFrame(); }, "v1-kept-aside.png");
}

TEST_F(Screenshot, About) {
    captureDialog<FrameAbout>(ID_ABOUT, wxPoint(150, 100), "v1-about.png");
}

TEST_F(Screenshot, Help) { captureDialog<FrameHelp>(ID_HELP, wxPoint(50, 50), "v1-help.png"); }
