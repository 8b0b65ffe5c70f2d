// The program's message boxes: the toolkit's message dialog (so its modal-dialog hook sees
// them), with the icon of their style, which a GTK 3 message dialog does not draw.
#pragma once

#include <wx/string.h>

class wxWindow;

// Shows the box modally; the button that closed it.
int showMessageBox(wxWindow* parent, const wxString& message, const wxString& caption, long style);
