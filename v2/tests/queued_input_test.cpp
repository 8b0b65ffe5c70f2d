// Clicks that arrive while a long pass holds the window, replayed when it ends: each press
// counts once, also when the presses come close enough to make a double or triple click.
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <string>

#include "gui/text_ctrl_custom.h"
#include "tests/frame_test_support.h"

namespace {

class QueuedInputTest : public FrameTest {};

TEST_F(QueuedInputTest, AltClicksQueuedDuringProcessingToggleTheWordOnceEach) {
    openFrame();
    std::string text;
    while (text.size() < 200000) text += "Le jardin et la maison, le jardin sous la pluie.\n";
    TextCtrlCustom* main = m_frame->m_mainText;
    main->ChangeValue(wxString::FromUTF8(text.c_str()));
    settle();
    const long at = positionOf(main, "maison");
    for (int clicks = 1; clicks <= 4; ++clicks) {
        SCOPED_TRACE(clicks);
        m_frame->m_hiddenListText->ChangeValue("");
        m_frame->m_topListText->ChangeValue("");
        const wxPoint point = characterScreenPoint(main, at);
        wxUIActionSimulator sim;
        sim.MouseMove(point);
        main->SetFocus();
        settle();
        // All of it reaches the window before the F5 pass starts.
        sim.Char(WXK_F5);
        for (int i = 0; i < clicks; ++i) {
            sim.KeyDown(WXK_ALT);
            sim.MouseClick();
            sim.KeyUp(WXK_ALT);
        }
        // The pass ends when the Top list is written; the queued clicks follow at once.
        ASSERT_TRUE(pumpUntil([this] { return !m_frame->m_topListText->IsEmpty(); }, 20000));
        settle();
        const std::vector<std::string> hidden = m_frame->controlsToSettings().m_hiddenList;
        EXPECT_EQ(std::count(hidden.begin(), hidden.end(), "maison"), clicks % 2);
    }
}

}  // namespace
