// The main window's commands: processing, quitting, the dialogs and the donation page.
#include <array>
#include <string>

#include "core/repetition_analysis.h"
#include "core/text_statistics.h"
#include "gui/frame_about.h"
#include "gui/frame_help.h"
#include "gui/frame_main.h"
#include "gui/message_box.h"
#include "gui/text_views.h"
#include "gui/web_links.h"
#include "gui/wx_convert.h"
#include "gui/wx_text_surface.h"

// Runs the analysis on the main text with the options as they stand in the controls, fills the
// top-word columns, then reports the statistics and, where it applies, the colouring limit.
void FrameMain::OnProcess(wxCommandEvent&) {
    std::array<std::string, 4> columns;
    // Typed values are not clamped here. The call may also drop the words kept aside, if the user
    // has emptied the skip list.
    const Settings settings = controlsToSettings();
    bool leftUncoloured = false;
    {
        WxTextSurface mainText(m_mainText);
        WxGaugeProgress gauge(m_gauge);
        processText(mainText, settings, gauge, columns);
        // Styles still held are written before the surface is asked what it left uncoloured; the
        // answer is copied out because the surface ends with this block.
        mainText.flush();
        leftUncoloured = mainText.leftUncoloured();
    }
    // SetLabel leaves a multi-line GTK control's content unchanged.
    for (size_t k = 0; k < columns.size(); ++k) m_topListColumns[k]->ChangeValue(toWx(columns[k]));

    // Converted to one byte per character first, so the counts are in characters.
    const TextStatistics statistics = computeStatistics(toBytes(m_mainText->GetValue()));
    showMessageBox(this, toWx(statisticsMessage(statistics)), wxS("Informations sur le texte"),
                   wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP);

    if (leftUncoloured) {
        const wxString words = toWx(groupedDigits(kColouredParagraphWords));
        const wxString characters = toWx(groupedDigits(kColouredParagraphChars));
        showMessageBox(this,
                       wxS("Un paragraphe de plus de ") + words + wxS(" mots ou de ") + characters +
                           wxS(" caractères n'est coloré que sur ses ") + words +
                           wxS(" premiers mots, dans la limite de ses ") + characters +
                           wxS(" premiers caractères. Coupez les paragraphes trop longs par des "
                               "retours à la ligne pour colorer tout le texte."),
                       wxS("Informations sur le texte"), wxOK | wxICON_INFORMATION);
    }
}

// Closing with force cannot be vetoed; the settings are saved when the frame is destroyed.
void FrameMain::OnQuit(wxCommandEvent&) { Close(true); }

void FrameMain::OnAbout(wxCommandEvent&) {
    // ShowModal returns once the dialog is closed, so a local object lives long enough.
    FrameAbout about(this);
    about.ShowModal();
}

void FrameMain::OnHelp(wxCommandEvent&) {
    FrameHelp help(this);
    help.ShowModal();
}

void FrameMain::OnDonate(wxCommandEvent&) { openInBrowser(donationPageAddress()); }
