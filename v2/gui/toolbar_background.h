// A GTK toolbar paints its theme's background whatever SetBackgroundColour
// says: the colour goes to its style instead.
#pragma once

class wxColour;
class wxToolBar;

void paintToolBarBackground(wxToolBar* toolBar, const wxColour& colour);
