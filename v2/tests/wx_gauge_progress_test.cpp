// The progress gauge during a long pass that keeps the event loop busy: the
// bar must be repainted at each new value, while clicks wait for the pass.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <memory>
#include <vector>

#include "gui/wx_text_surface.h"
#include "gui_test_support.h"

namespace {

// The gauge's pixels on screen, one row of RGB values per line.
std::vector<unsigned char> screenPixels(wxWindow* w) {
    const wxRect r = w->GetScreenRect();
    GdkPixbuf* shot =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), r.x, r.y, r.width, r.height);
    std::vector<unsigned char> pixels;
    if (!shot) return pixels;
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const guchar* data = gdk_pixbuf_get_pixels(shot);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            for (int c = 0; c < 3; ++c) pixels.push_back(data[y * stride + x * channels + c]);
    g_object_unref(shot);
    return pixels;
}

// How many columns of the gauge differ from how it looked when empty.
int changedColumns(const std::vector<unsigned char>& empty, const std::vector<unsigned char>& now,
                   int width) {
    if (empty.size() != now.size() || width <= 0) return -1;
    const int height = static_cast<int>(empty.size()) / (3 * width);
    int changed = 0;
    for (int x = 0; x < width; ++x) {
        bool differs = false;
        for (int y = 0; y < height && !differs; ++y)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3 + c;
                if (empty[i] != now[i]) differs = true;
            }
        if (differs) ++changed;
    }
    return changed;
}

class GaugeProgressTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "gauge", wxPoint(20, 20), wxSize(400, 200));
        auto* panel = new wxPanel(m_frame);
        m_gauge = new wxGauge(panel, wxID_ANY, 100, wxPoint(10, 10), wxSize(300, 16));
        m_button = new wxButton(panel, wxID_ANY, "button", wxPoint(10, 60), wxSize(120, 40));
        m_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_clicks; });
        m_frame->Show();
        settle();
    }
    void TearDown() override {
        m_frame->Destroy();
        settle();
    }
    wxFrame* m_frame = nullptr;
    wxGauge* m_gauge = nullptr;
    wxButton* m_button = nullptr;
    int m_clicks = 0;
};

// Run with no event loop (as in start-up code) and inside a running one (as in
// a command handler).
TEST_P(GaugeProgressTest, RepaintsEachNewValueAndHoldsClicksUntilThePassEnds) {
    wxGUIEventLoop loop;
    std::unique_ptr<wxEventLoopActivator> active;
    if (GetParam()) active = std::make_unique<wxEventLoopActivator>(&loop);

    const int width = m_gauge->GetScreenRect().GetWidth();
    const std::vector<unsigned char> empty = screenPixels(m_gauge);
    ASSERT_FALSE(empty.empty());

    wxUIActionSimulator sim;
    const wxRect button = m_button->GetScreenRect();
    sim.MouseMove(button.GetLeft() + button.GetWidth() / 2,
                  button.GetTop() + button.GetHeight() / 2);
    settle();
    sim.MouseClick();  // arrives while the "pass" below runs
    gdk_display_sync(gdk_display_get_default());

    // A pass that moves the gauge by one percent every two milliseconds. A new
    // value is painted at the toolkit's next frame, so by the next quarter.
    WxGaugeProgress progress(m_gauge);
    int previous = 0;
    for (int value = 1; value <= 100; ++value) {
        progress.setValue(value);
        wxMilliSleep(2);
        if (value % 25 != 0) continue;
        SCOPED_TRACE(value);
        const int shown = changedColumns(empty, screenPixels(m_gauge), width);
        EXPECT_GT(shown, previous);
        previous = shown;
        EXPECT_EQ(m_clicks, 0);
    }
    EXPECT_GT(previous, width / 2);

    // The click was held, not lost.
    settle();
    EXPECT_EQ(m_clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutLoop, GaugeProgressTest, ::testing::Bool());

TEST(GaugeProgress, ClampsToTheGaugeRangeAndToleratesNoGauge) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "gauge");
    auto* gauge = new wxGauge(frame, wxID_ANY, 100);
    WxGaugeProgress progress(gauge);
    const struct {
        int value;
        int shown;
    } cases[] = {{50, 50}, {150, 100}, {-5, 0}, {100, 100}};
    for (const auto& c : cases) {
        progress.setValue(c.value);
        EXPECT_EQ(gauge->GetValue(), c.shown) << c.value;
    }
    frame->Destroy();
    settle();

    WxGaugeProgress none(nullptr);
    none.setValue(10);
}

}  // namespace
