// A main window built for a test in a fresh current directory (it reads and writes
// "config.txt" there), and real mouse and key input on its text fields.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/codec.h"
#include "gui/frame_main.h"
#include "gui/wx_convert.h"
#include "tests/gui_test_support.h"

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_oldDir = std::filesystem::current_path();
        char pattern[] = "/tmp/tq2-frame-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        std::filesystem::current_path(m_dir);
    }

    void TearDown() override {
        closeFrame();
        std::filesystem::current_path(m_oldDir);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    // Builds the window as the program does; shown and laid out unless asked not to.
    FrameMain* openFrame(bool show = true) {
        m_frame = new FrameMain("Tallyquill 2", wxPoint(150, 50), wxSize(980, 730));
        if (show) {
            m_frame->Show(true);
            m_frame->Raise();
            pumpUntil([this] { return m_frame->IsShownOnScreen(); });
            settle();
        }
        return m_frame;
    }

    // Destroys the window, which saves the settings.
    void closeFrame() {
        delete m_frame;
        m_frame = nullptr;
    }

    static std::string readFile(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static bool fileExists(const std::string& name) { return std::filesystem::exists(name); }

    FrameMain* m_frame = nullptr;

  private:
    std::filesystem::path m_oldDir;
    std::filesystem::path m_dir;
};

// Screen point inside the character at a position of a shown text control.
inline wxPoint characterScreenPoint(wxTextCtrl* control, long position) {
    control->ShowPosition(position);
    settle();
    const wxPoint corner = control->PositionToCoords(position);
    return control->ClientToScreen(corner + wxPoint(2, control->GetCharHeight() / 2));
}

// A left click on the character at position, with CTRL and/or ALT held (wxMOD_*).
inline void clickCharacter(wxTextCtrl* control, long position, int modifiers = wxMOD_NONE,
                           int button = wxMOUSE_BTN_LEFT) {
    wxUIActionSimulator sim;
    sim.MouseMove(characterScreenPoint(control, position));
    settle();
    if (modifiers & wxMOD_CONTROL) sim.KeyDown(WXK_CONTROL);
    if (modifiers & wxMOD_ALT) sim.KeyDown(WXK_ALT);
    settle();
    sim.MouseClick(button);
    settle();
    if (modifiers & wxMOD_ALT) sim.KeyUp(WXK_ALT);
    if (modifiers & wxMOD_CONTROL) sim.KeyUp(WXK_CONTROL);
    settle();
}

// Position of the first occurrence of a (UTF-8) piece of text in a control's value.
inline long positionOf(wxTextCtrl* control, const char* utf8, size_t from = 0) {
    const std::string text = toBytes(control->GetValue());
    const size_t at = text.find(bytesFromUtf8(utf8), from);
    return at == std::string::npos ? -1 : static_cast<long>(at);
}

// A function key, sent to the window that has the focus.
inline void pressKey(wxWindow* focus, int keyCode) {
    // Without a window manager the keyboard follows the pointer.
    wxUIActionSimulator sim;
    sim.MouseMove(focus->GetScreenRect().GetPosition() + wxPoint(4, 4));
    focus->SetFocus();
    settle();
    sim.Char(keyCode);
    settle();
}

// A drag with the left button held, in small steps so that the toolkit starts
// a drag and drop, then the drop. SHIFT held (wxMOD_SHIFT) makes it a move; the
// key goes down once the drag has started, since SHIFT with the press would
// extend the selection instead.
inline void dragMouse(const wxPoint& from, const wxPoint& to, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    settle();
    sim.MouseDown();
    settle();
    for (int step = 1; step <= 10; ++step) {
        sim.MouseMove(from + (to - from) * step / 10);
        settle();
        if (step == 2 && (modifiers & wxMOD_SHIFT)) {
            sim.KeyDown(WXK_SHIFT);
            settle();
        }
    }
    // A position reached while the target still answers the one before is
    // not taken: the end point is left and reached again once all is quiet.
    // Each step, and the drop, take messages back and forth between the
    // drag's source and its target, which one settle may end between.
    for (int i = 0; i < 3; ++i) settle();
    sim.MouseMove(to + wxPoint(1, 0));
    for (int i = 0; i < 3; ++i) settle();
    sim.MouseMove(to);
    for (int i = 0; i < 3; ++i) settle();
    sim.MouseUp();
    for (int i = 0; i < 3; ++i) settle();
    if (modifiers & wxMOD_SHIFT) {
        sim.KeyUp(WXK_SHIFT);
        settle();
    }
}
