// Where the information dialogs open.
#pragma once

#include <wx/gdicmn.h>

class wxDialog;

// Puts the dialog at a screen position once it is shown. GTK places a modal dialog
// itself (centred on the main window) when it shows it, whatever position the dialog
// was created with: the move has to come after.
void moveWhenShown(wxDialog* dialog, const wxPoint& position);
