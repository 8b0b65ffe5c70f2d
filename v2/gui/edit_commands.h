// The standard editing entries of a multi-line text control's menu (undo, redo,
// cut, copy, paste, delete, select all) and the undo keys, on wxGTK.
//
// The toolkit's control cuts, copies and pastes, and greys cut and copy with no
// selection; it keeps no undo history and has no handler for delete and select
// all. These come from here, with the state of every entry the toolkit leaves
// enabled: paste needs text on the clipboard, delete a selection, select all a
// text, undo and redo something to undo or redo. CTRL+Z undoes; CTRL+Y and
// CTRL+SHIFT+Z redo.
#pragma once

class wxTextCtrl;

// For the control's whole life; the control must be multi-line.
void attachEditCommands(wxTextCtrl* control);
