// Commands of the main window's menus, tools and keys, and the clicks in its text fields.
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "core/repetition_analysis.h"
#include "core/string_utils.h"
#include "core/text_statistics.h"
#include "core/text_table.h"
#include "core/word_marking.h"
#include "core/word_tests.h"
#include "gui/browser.h"
#include "gui/frame_about.h"
#include "gui/frame_main.h"
#include "gui/icon_message_dialog.h"
#include "gui/text_ctrl_custom.h"
#include "gui/wx_convert.h"
#include "gui/wx_text_surface.h"

namespace {

// Clicks restyle inside the mouse press, whose drag must still select.
constexpr WxTextSurface::Visibility kClickPass = WxTextSurface::Visibility::StayShown;

}  // namespace

// Each branch works on a copy of the settings read from the controls, and a change to the copy is
// lost unless settingsToControls writes it back. CTRL is tested first and wins when ALT is down
// too.
void FrameMain::onTextClick(long position, bool ctrlDown, bool altDown) {
    const std::string word = wordAtPosition(toBytes(m_mainText->GetValue()), position);
    if (word.empty()) return;
    Settings settings = controlsToSettings();
    if (ctrlDown) {
        addSkipWord(word, settings);
        tellKeptAside(settingsToControls(settings));
        m_skipWordsText->SetInsertionPointEnd();
        m_optionsPanel->Scroll(0, 0);
    } else if (altDown) {
        WxGaugeProgress gauge(m_gauge);
        WxTextSurface mainText(m_mainText, kClickPass, m_mainText->styleMirror());
        toggleHiddenWord(gauge, mainText, word, settings);
        mainText.flush();
        tellKeptAside(settingsToControls(settings));
        m_optionsPanel->Scroll(0, 500);
        m_hiddenListText->SetInsertionPointEnd();
    } else {
        highlight(word, settings, true);
    }
}

void FrameMain::onListClick(long position) {
    const std::string word = wordAtPosition(toBytes(m_topListText->GetValue()), position);
    if (word.empty()) return;
    highlight(word, controlsToSettings(), false);
}

// Plain clicks in both fields end here. m_highlightedWord outlives the call and tells the next one
// which word to unmark; the surfaces last only for this one, so what they still hold is flushed
// before they go.
void FrameMain::highlight(const std::string& word, const Settings& settings, bool fromMainText) {
    WxGaugeProgress gauge(m_gauge);
    WxTextSurface mainText(m_mainText, kClickPass, m_mainText->styleMirror());
    WxTextSurface topList(m_topListText, kClickPass);
    highlightWord(m_highlightedWord, mainText, topList, fromMainText, word, settings, gauge);
    mainText.flush();
    topList.flush();
}

// true means that the close cannot be vetoed. The settings are saved by the destructor of
// FrameMain.
void FrameMain::OnQuit(wxCommandEvent&) { Close(true); }

void FrameMain::OnAbout(wxCommandEvent&) {
    FrameAbout about;
    about.ShowModal();
}

void FrameMain::OnHelp(wxCommandEvent&) {
    openInBrowser(toWx(getText(kTextHelpSite)), wxBROWSER_NEW_WINDOW);
}

// The tool has already changed its state when the event comes. Layout is needed because the sizer
// hands a hidden window's room to its neighbours only when it runs.
void FrameMain::OnToggleSettings(wxCommandEvent&) {
    m_optionsPanel->Show(m_settingsTool->IsToggled());
    Layout();
}

// While the list is hidden, highlightWord leaves its colours alone, but OnProcess still fills it.
void FrameMain::OnToggleTopList(wxCommandEvent&) {
    m_topListText->Show(m_topListTool->IsToggled());
    Layout();
}

void FrameMain::OnProcess(wxCommandEvent&) {
    Settings settings = controlsToSettings();
    // The clamped values go back into the controls before the analysis, so that what is shown is
    // what was used.
    clampSettings(settings);
    tellKeptAside(settingsToControls(settings));

    std::string output;
    bool leftUncoloured = false;
    {
        WxGaugeProgress gauge(m_gauge);
        WxTextSurface mainText(m_mainText, WxTextSurface::Visibility::HideDuringPass,
                               m_mainText->styleMirror());
        // The analysis sets the background of every character.
        mainText.refillMirrorOnFlush();
        processText(settings, gauge, m_highlightedWord, mainText, output);
        mainText.flush();
        // Kept in a local, because the surface and the gauge are gone before the dialog opens.
        leftUncoloured = mainText.leftUncoloured();
    }
    // SetLabel leaves a multi-line GTK control unchanged.
    m_topListText->ChangeValue(toWx(output));
    if (!leftUncoloured) return;
    const std::string message = fillFormat(
        getText(kTextLongParagraphFormat),
        {groupedDigits(kColouredParagraphWords), groupedDigits(kColouredParagraphChars)});
    IconMessageDialog dialog(this, toWx(message), toWx(getText(kTextLongParagraphTitle)),
                             wxOK | wxICON_INFORMATION);
    dialog.ShowModal();
}

void FrameMain::OnClear(wxCommandEvent&) {
    WxTextSurface mainText(m_mainText, WxTextSurface::Visibility::HideDuringPass,
                           m_mainText->styleMirror());
    // Every character turns white.
    mainText.refillMirrorOnFlush();
    // Being declared later, pass is destroyed before mainText, so the surface still exists when
    // the pass ends. m_highlightedWord keeps its value: the undo of the next click meets white,
    // finds no highlight and writes white again.
    RestylePass pass(mainText);
    mainText.setBackground(0, static_cast<long>(m_mainText->GetValue().length()), kWhite);
}

// Counts the text as it stands now, not as it was at the last analysis.
void FrameMain::OnStats(wxCommandEvent&) {
    const std::string message =
        statisticsMessage(computeStatistics(toBytes(m_mainText->GetValue())));
    IconMessageDialog dialog(this, toWx(message), toWx(getText(kTextStatsTitle)),
                             wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP);
    dialog.ShowModal();
}
