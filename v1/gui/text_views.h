// The main window's text views: the main text and the four top-word columns. A left
// click highlights, in the main text, the clicked word and its similar words, then goes
// on to the control's own handling (caret, selection).
#pragma once

#include <wx/textctrl.h>

#include <string>

class FrameMain;

class TextCtrlCustom : public wxTextCtrl {
  public:
    using wxTextCtrl::wxTextCtrl;
    ~TextCtrlCustom() override;

    void OnLeftDown(wxMouseEvent& event);

    // The frame's highlighted word and the frame, set once right after creation.
    std::string* m_highlightedWord = nullptr;
    FrameMain* m_owner = nullptr;

  private:
    wxDECLARE_EVENT_TABLE();
};

class TextCtrlTopList : public wxTextCtrl {
  public:
    using wxTextCtrl::wxTextCtrl;
    ~TextCtrlTopList() override;

    void OnLeftDown(wxMouseEvent& event);

    std::string* m_highlightedWord = nullptr;
    FrameMain* m_owner = nullptr;

  private:
    wxDECLARE_EVENT_TABLE();
};

// The character position under a client point of a text view, from the column and line
// that the toolkit finds there: false when it finds none. The position is -1 when the
// column lies past the end of its line.
bool clickedPosition(const wxTextCtrl* view, const wxPoint& point, long* position);
