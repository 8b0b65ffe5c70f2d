// The product's web pages, and handing an address to the desktop's default browser.
#pragma once

#include <wx/string.h>

// The product site, with its scheme.
wxString productSiteAddress();

// The program's page on the site (the about box's link).
wxString productPageAddress();
// The same address without its scheme: the link's label.
wxString productPageLabel();
// The donation page.
wxString donationPageAddress();

// Hands the address to the desktop's default browser. The outcome is not examined: when
// no browser is set, nothing is shown or logged.
void openInBrowser(const wxString& address);
