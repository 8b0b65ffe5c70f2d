/*
 * Starts the default browser with the toolkit's logging silenced during the call.
 */
#include "gui/browser.h"

#include <wx/log.h>
#include <wx/utils.h>

void openInBrowser(const wxString& url, int flags) {
    wxLogNull quiet;
    wxLaunchDefaultBrowser(url, flags);
}
