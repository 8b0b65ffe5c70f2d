// The main window as it opens: title, geometry, menus, controls, settings at start and
// at exit.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include "gui/text_views.h"
#include "tests/frame_test_support.h"

TEST_F(FrameTest, OpensWithItsTitleAndGeometry) {
    FrameMain* frame = openFrame();
    EXPECT_EQ(frame->GetTitle(), wxS("Tallyquill"));
    EXPECT_EQ(frame->GetPosition(), wxPoint(150, 50));
    EXPECT_EQ(frame->GetSize(), wxSize(765, 600));
    EXPECT_EQ(frame->GetMinSize(), wxSize(765, 300));
}
