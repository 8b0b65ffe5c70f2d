#include "gui/web_links.h"

#include <wx/log.h>
#include <wx/utils.h>

wxString productSiteAddress() { return wxS("https://www.tallyquill.org"); }

wxString productPageAddress() { return productSiteAddress() + wxS("/tallyquill"); }

wxString productPageLabel() {
    wxString label = productPageAddress();
    const int scheme = label.Find(wxS("://"));
    if (scheme != wxNOT_FOUND) label.erase(0, static_cast<size_t>(scheme) + 3);
    return label;
}

wxString donationPageAddress() { return productSiteAddress() + wxS("/tallyquill/donate.php"); }

void openInBrowser(const wxString& address) {
    // Without a browser the toolkit logs an error, which would show as a modal box.
    wxLogNull quiet;
    wxLaunchDefaultBrowser(address);
}
