// The main window: the settings panel with the top-word columns, the main text and the
// progress gauge.
#pragma once

#include <wx/frame.h>

#include <string>
#include <vector>

#include "core/settings.h"

class wxButton;
class wxCheckBox;
class wxGauge;
class wxPanel;
class wxStaticText;
class wxTextCtrl;
class TextCtrlCustom;
class TextCtrlTopList;

enum ControlId {
    ID_QUIT = 1,
    ID_ABOUT = 2,
    ID_HELP = 3,
    ID_DONATE = 4,
    ID_MAIN_TEXT = 5,
    ID_PROCESS = 6,
    ID_SAME_CHECK = 7,
};

// The settings file, in the current directory.
extern const char* const kSettingsFileName;

class FrameMain : public wxFrame {
  public:
    FrameMain(const wxString& title, const wxPoint& position, const wxSize& size);
    // Saves the inputs, unclamped.
    ~FrameMain() override;

    // A skip list word too long for its input is kept aside instead of shown
    // (core/skip_list_input.h).
    void settingsToControls(const Settings& settings);
    // The inputs as typed, unclamped; the words kept aside end the skip list, unless the user
    // has emptied its input.
    Settings controlsToSettings();

    void OnQuit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnDonate(wxCommandEvent& event);
    void OnProcess(wxCommandEvent& event);
    void OnSimilarCheck(wxCommandEvent& event);

    wxTextCtrl* m_skipNbLettersMinText = nullptr;
    wxTextCtrl* m_skipWordsText = nullptr;
    wxTextCtrl* m_distantNbText = nullptr;
    wxTextCtrl* m_distantDistanceText = nullptr;
    wxTextCtrl* m_closeDistanceText = nullptr;
    wxTextCtrl* m_sameNbLettersText = nullptr;
    wxTextCtrl* m_samePercentText = nullptr;
    wxCheckBox* m_sameCheck = nullptr;
    wxStaticText* m_samePercentLabel = nullptr;
    wxStaticText* m_sameNbLettersLabel = nullptr;
    TextCtrlTopList* m_topListColumns[4] = {};
    wxButton* m_processButton = nullptr;
    TextCtrlCustom* m_mainText = nullptr;
    wxPanel* m_textPanel = nullptr;
    wxGauge* m_gauge = nullptr;
    std::string m_highlightedWord;
    // The skip list's words that settingsToControls kept aside, in their order.
    std::vector<std::string> m_skipWordsKeptAside;

  private:
    void buildMenuBar();
    void buildControls();

    wxDECLARE_EVENT_TABLE();
};

// The text shown in the main text at start.
wxString sampleText();
