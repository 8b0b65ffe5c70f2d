// Keeps a middle-click paste of the X primary selection and a drop of dragged
// text into a single-line field to the field's capacity, as its typing and
// clipboard paste are: what fits of the text's first line goes in.
#pragma once

class wxTextCtrl;

// For the field's whole life; the field must be single-line.
void limitPastedSelectionAndDrops(wxTextCtrl* field, int capacity);
