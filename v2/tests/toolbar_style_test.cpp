// The three toolbars show the window's background colour on the screen.
#include "gui/toolbar_style.h"

#include <gtk/gtk.h>

#include <string>

#include "gui/window_colours.h"
#include "tests/frame_test_support.h"

namespace {

std::string rgb(int r, int g, int b) {
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

// "r,g,b" of a screen pixel.
std::string screenColour(const wxPoint& point) {
    GdkPixbuf* pixbuf =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), point.x, point.y, 1, 1);
    if (pixbuf == nullptr) return "none";
    const guchar* p = gdk_pixbuf_get_pixels(pixbuf);
    const std::string colour = rgb(p[0], p[1], p[2]);
    g_object_unref(pixbuf);
    return colour;
}

}  // namespace

TEST_F(FrameTest, ToolbarsShowTheWindowBackgroundOnTheScreen) {
    openFrame();
    settle();
    const std::string background =
        rgb(kWindowBackground.Red(), kWindowBackground.Green(), kWindowBackground.Blue());
    for (int id : {ID_TOOLBAR_SETTINGS, ID_TOOLBAR_ACTIONS, ID_TOOLBAR_TOPLIST}) {
        SCOPED_TRACE(id);
        const wxRect bar = m_frame->FindWindow(id)->GetScreenRect();
        // Inside the toolbar's padding, next to its tools.
        EXPECT_EQ(screenColour(bar.GetTopLeft() + wxPoint(1, 1)), background);
        EXPECT_EQ(screenColour(bar.GetBottomRight() - wxPoint(1, 1)), background);
    }
    // The action bar stretches: its free right part.
    const wxRect actions = m_frame->FindWindow(ID_TOOLBAR_ACTIONS)->GetScreenRect();
    EXPECT_EQ(screenColour(wxPoint(actions.GetRight() - 10, actions.GetTop() + actions.height / 2)),
              background);
}
