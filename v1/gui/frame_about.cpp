/*
 * Builds a small dialog from a centred text above a link, stacked in a vertical sizer. One
 * position, taken from the main window, serves both the creation and the move queued last.
 */
#include "gui/frame_about.h"

#include <wx/font.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "gui/dialog_position.h"
#include "gui/web_links.h"

FrameAbout::FrameAbout(wxWindow* mainWindow) {
    const wxPoint position = mainWindow->GetPosition() + wxPoint(150, 100);
    // The base was default-constructed, so the window exists only from here on, and the controls
    // below need it as their parent.
    Create(nullptr, wxID_ANY, wxS("A propos de..."), position, wxSize(350, 170),
           wxDEFAULT_DIALOG_STYLE, wxS("dialog"));

    const wxString about =
        wxS("Tallyquill \n"
            "Version 1.01\n"
            "\n"
            "Par Camille Verdier   \n"
            "\n"
            "\n"
            "Pour plus d'informations :");
    auto* text = new wxStaticText(this, wxID_ANY, about, wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTRE, wxS("staticText"));
    text->SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                         wxString()));

    auto* link =
        new wxHyperlinkCtrl(this, wxID_ANY, productPageLabel(), productPageAddress(),
                            wxDefaultPosition, wxDefaultSize, wxHL_DEFAULT_STYLE, wxS("hyperlink"));
    // GetFont returns a copy: the new size takes effect only through SetFont, and the link keeps
    // its other font traits.
    wxFont linkFont = link->GetFont();
    linkFont.SetPointSize(10);
    link->SetFont(linkFont);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 0, wxEXPAND, 0);
    sizer->Add(link, 0, wxEXPAND, 0);
    SetSizer(sizer);

    moveWhenShown(this, position);
}

FrameAbout::~FrameAbout() = default;
