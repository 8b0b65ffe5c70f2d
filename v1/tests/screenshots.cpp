// Pictures of the window after processing its sample text and of its two dialogs, for
// scripts/screenshot_v1.sh: PNG files in the directory named by TQ_SCREENSHOT_DIR.
// Run as a test program, so that a toolkit warning on these paths fails it too.

#include <cstdlib>

#include "gui/frame_about.h"
#include "gui/frame_help.h"
#include "gui/text_views.h"
#include "tests/frame_test_support.h"

namespace {

std::string outputPath(const char* name) {
    const char* dir = std::getenv("TQ_SCREENSHOT_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/" + name;
}

// Waits until every shown window has been painted once more: paints follow the
// frame clock, not the events that settle() waits for.
void paintAll() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (!window->IsShownOnScreen()) continue;
        GdkFrameClock* clock = gtk_widget_get_frame_clock(window->GetHandle());
        if (clock == nullptr) continue;
        bool painted = false;
        const gulong id = g_signal_connect_swapped(
            clock, "after-paint", G_CALLBACK(+[](bool* done) { *done = true; }), &painted);
        gtk_widget_queue_draw(window->GetHandle());
        waitFor([&painted] { return painted; }, 5000, "the window to be painted");
        g_signal_handler_disconnect(clock, id);
    }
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

TEST_F(Screenshot, About) {
    captureDialog<FrameAbout>(ID_ABOUT, wxPoint(150, 100), "v1-about.png");
}

TEST_F(Screenshot, Help) { captureDialog<FrameHelp>(ID_HELP, wxPoint(50, 50), "v1-help.png"); }
