#include "gui/dialog_position.h"

#include <wx/dialog.h>

void moveWhenShown(wxDialog* dialog, const wxPoint& position) {
    // A call queued on the dialog is dropped when the dialog is destroyed first.
    dialog->CallAfter([dialog, position] { dialog->Move(position); });
}
