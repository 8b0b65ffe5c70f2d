// Opening a web page in the user's browser.
#pragma once

class wxString;

// Shows nothing when no browser can be started (the toolkit would show its
// own error box). flags are those of wxLaunchDefaultBrowser.
void openInBrowser(const wxString& url, int flags = 0);
