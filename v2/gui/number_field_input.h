// The ways text enters a single-line field other than typing and the clipboard
// paste (which the field's own handlers limit): a middle-click paste of the X
// primary selection and a drop of dragged text keep to the field's capacity,
// with what fits of the text's first line; the emoji chooser is not offered.
#pragma once

class wxTextCtrl;

// For the field's whole life; the field must be single-line.
void limitUntypedInput(wxTextCtrl* field, int capacity);
