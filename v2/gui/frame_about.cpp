/*
 * Builds the about box in its constructor: a centred text with the version filled in, and below it
 * a link, stacked in a vertical sizer. The dialog owns the controls and deletes them with itself.
 * Clicks on the link go through openInBrowser.
 */
#include "gui/frame_about.h"

#include <wx/font.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/text_table.h"
#include "gui/browser.h"
#include "gui/wx_convert.h"

const char* const kVersionText = "v2.029";

namespace {

// The about text with its one "%s" filled.
std::string aboutText() {
    std::string text = getText(kTextAboutFormat);
    const std::string::size_type at = text.find("%s");
    // A text without the placeholder is shown as it is.
    if (at != std::string::npos) text.replace(at, 2, kVersionText);
    return text;
}

}  // namespace

FrameAbout::FrameAbout() {
    Create(nullptr, wxID_ANY, toWx(getText(kTextAboutTitle)), wxPoint(50, 50), wxSize(350, 200),
           wxDEFAULT_DIALOG_STYLE, wxASCII_STR(wxDialogNameStr));
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* text = new wxStaticText(this, wxID_ANY, toWx(aboutText()), wxDefaultPosition,
                                  wxDefaultSize, wxALIGN_CENTRE, wxASCII_STR(wxStaticTextNameStr));
    text->SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                         wxString(), wxFONTENCODING_DEFAULT));
    sizer->Add(text, 0, wxEXPAND, 0);

    const wxString site = toWx(getText(kTextProductSite));
    auto* link = new wxHyperlinkCtrl(this, wxID_ANY, site, site, wxDefaultPosition, wxDefaultSize,
                                     wxHL_DEFAULT_STYLE, wxASCII_STR(wxHyperlinkCtrlNameStr));
    // GetFont gives a separate font object, so the new size has no effect until it is set back.
    wxFont linkFont = link->GetFont();
    linkFont.SetPointSize(10);
    link->SetFont(linkFont);
    // The event is not skipped, which keeps the control from opening the page a second time by
    // itself.
    link->Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& event) { openInBrowser(event.GetURL()); });
    sizer->Add(link, 0, wxEXPAND, 0);

    SetSizer(sizer, true);
    Centre(wxBOTH);
}
