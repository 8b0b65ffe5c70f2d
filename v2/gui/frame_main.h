// The main window of the current program.
#pragma once

#include <wx/frame.h>

#include <string>
#include <vector>

#include "core/list_input_text.h"
#include "core/settings.h"
#include "core/text_table.h"

// The header holds only pointers to these classes, so declarations are enough and the files that
// include it need not pull in their headers.
class wxBoxSizer;
class wxCheckBox;
class wxGauge;
class wxPanel;
class wxScrolledWindow;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxToolBarToolBase;
class TextCtrlCustom;

// The ids from ID_QUIT to ID_TOGGLE_TOPLIST are commands and appear in the event table; a new
// command needs a value here and an entry there. The rest identify windows. Values are written
// out, so inserting one does not shift the others.
enum ControlId {
    ID_QUIT = 1000,
    ID_ABOUT = 1001,
    ID_HELP = 1002,
    ID_TOGGLE_SETTINGS = 1003,
    ID_PROCESS = 1004,
    ID_CLEAR = 1005,
    ID_STATS = 1006,
    ID_TOGGLE_TOPLIST = 1007,
    ID_MAIN_TEXT = 1008,
    ID_TOOLBAR_SETTINGS = 1011,
    ID_TOOLBAR_ACTIONS = 1012,
    ID_TOOLBAR_TOPLIST = 1013,
    ID_LEGEND_PANEL = 1014,
};

// Windows whose id is the id of their text: the option groups' title switches
// and help buttons, and the legend's check boxes.
enum TextWindowId {
    ID_SKIP_CHECK = kTextSkipTitle,
    ID_SIMILAR_CHECK = kTextSameTitle,
    ID_LEGEND_CLOSE_CHECK = kTextCloseTitle,
    ID_LEGEND_DISTANT_CHECK = kTextDistantTitle,
    ID_LEGEND_WORDS_CHECK = kTextWordsTitle,
    ID_LEGEND_PHRASES_CHECK = kTextPhrasesTitle,
    ID_SKIP_HELP = kTextSkipHelp,
    ID_SIMILAR_HELP = kTextSameHelp,
    ID_CLOSE_HELP = kTextCloseHelp,
    ID_DISTANT_HELP = kTextDistantHelp,
    ID_WORDS_HELP = kTextWordsHelp,
    ID_PHRASES_HELP = kTextPhrasesHelp,
    ID_HIDDEN_HELP = kTextHiddenHelp,
};

class FrameMain : public wxFrame {
  public:
    FrameMain(const wxString& title, const wxPoint& position, const wxSize& size);
    ~FrameMain() override;

    // Clicks and context-menu commands of the text fields.
    void onTextClick(long position, bool ctrlDown, bool altDown);
    void onListClick(long position);

    // Option panel. A list item too long for its input is kept aside instead of shown, and
    // read back after the input's items (core/list_input_text.h), until the user empties the
    // input. settingsToControls gives the items that it has newly kept aside, which
    // tellKeptAside names in a box once the current event is handled.
    std::vector<KeptAsideItem> settingsToControls(const Settings& settings);
    Settings controlsToSettings();
    void tellKeptAside(const std::vector<KeptAsideItem>& items);

    // Option controls.
    wxCheckBox* m_skipCheck = nullptr;
    wxTextCtrl* m_skipNbLettersMinText = nullptr;
    wxTextCtrl* m_skipNbLettersMaxText = nullptr;
    wxTextCtrl* m_skipWordsText = nullptr;
    wxStaticText* m_skipNbLettersMinLabel = nullptr;
    wxStaticText* m_skipNbLettersMaxLabel = nullptr;
    wxStaticText* m_skipLettersLabel = nullptr;
    wxStaticText* m_skipWordsLabel = nullptr;
    wxCheckBox* m_sameCheck = nullptr;
    wxTextCtrl* m_sameNbLettersText = nullptr;
    wxTextCtrl* m_samePercentText = nullptr;
    wxStaticText* m_samePercentLabel = nullptr;
    wxStaticText* m_sameNbLettersLabel = nullptr;
    // The Close, Distant, Words and Phrases boxes sit in the legend of the top row, and
    // buildControls gives them the colour of their marking.
    wxCheckBox* m_closeCheck = nullptr;
    wxTextCtrl* m_closeDistanceText = nullptr;
    wxStaticText* m_closeDistanceLabel = nullptr;
    wxStaticText* m_closeLettersLabel = nullptr;
    wxCheckBox* m_distantCheck = nullptr;
    wxTextCtrl* m_distantNbText = nullptr;
    wxTextCtrl* m_distantDistanceText = nullptr;
    wxStaticText* m_distantDistanceLabel = nullptr;
    wxStaticText* m_distantLettersLabel = nullptr;
    wxStaticText* m_distantNbLabel = nullptr;
    wxCheckBox* m_wordsCheck = nullptr;
    wxTextCtrl* m_wordsLetterMinText = nullptr;
    wxTextCtrl* m_wordsLetterMaxText = nullptr;
    wxTextCtrl* m_wordsListText = nullptr;
    wxTextCtrl* m_wordsPartsListText = nullptr;
    wxStaticText* m_wordsLetterMinLabel = nullptr;
    wxStaticText* m_wordsLetterMaxLabel = nullptr;
    wxStaticText* m_wordsLettersLabel = nullptr;
    wxStaticText* m_wordsListLabel = nullptr;
    wxStaticText* m_wordsPartsListLabel = nullptr;
    wxCheckBox* m_phrasesCheck = nullptr;
    wxTextCtrl* m_phrasesListText = nullptr;
    wxStaticText* m_phrasesListLabel = nullptr;
    wxTextCtrl* m_hiddenListText = nullptr;

    // The tools belong to their toolbars. Both are switched on when they are created.
    wxToolBarToolBase* m_settingsTool = nullptr;
    wxToolBarToolBase* m_topListTool = nullptr;
    wxScrolledWindow* m_optionsPanel = nullptr;
    TextCtrlCustom* m_topListText = nullptr;
    TextCtrlCustom* m_mainText = nullptr;
    // Holds the option panel, the main text and the Top list side by side; owned by the frame's
    // main sizer.
    wxBoxSizer* m_middleSizer = nullptr;
    // Runs from 0 to 100.
    wxGauge* m_gauge = nullptr;
    std::string m_highlightedWord;
    // The list items that settingsToControls kept aside, in each list's field.
    Settings m_keptAside;

    // Commands (frame_commands.cpp).
    void OnQuit(wxCommandEvent& event);
    // These handlers are reached through the event table by id, whether the command comes from a
    // menu, a tool or a key.
    void OnAbout(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnToggleSettings(wxCommandEvent& event);
    void OnProcess(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);
    void OnStats(wxCommandEvent& event);
    void OnToggleTopList(wxCommandEvent& event);

    // Option panel (option_panel.cpp).
    void OnSkipHelp(wxCommandEvent& event);
    // The help and check handlers are bound to text ids rather than to ControlId values.
    void OnSimilarHelp(wxCommandEvent& event);
    void OnCloseHelp(wxCommandEvent& event);
    void OnDistantHelp(wxCommandEvent& event);
    void OnWordsHelp(wxCommandEvent& event);
    void OnPhrasesHelp(wxCommandEvent& event);
    void OnHiddenHelp(wxCommandEvent& event);
    void OnSkipCheck(wxCommandEvent& event);
    void OnSimilarCheck(wxCommandEvent& event);
    void OnCloseCheck(wxCommandEvent& event);
    void OnDistantCheck(wxCommandEvent& event);
    void OnWordsCheck(wxCommandEvent& event);
    void OnPhrasesCheck(wxCommandEvent& event);

  private:
    // Plain click on a word, in the main text or in the Top list.
    void highlight(const std::string& word, const Settings& settings, bool fromMainText);
    void buildMenuBar();
    // Called once, by the constructor, before the settings are loaded.
    void buildControls();
    // Returns the panel to buildControls, which stores it and places it left of the main text.
    wxScrolledWindow* buildOptionsPanel();

    // Goes with the wxBEGIN_EVENT_TABLE block in frame_main.cpp; one without the other does not
    // build.
    wxDECLARE_EVENT_TABLE();
};
