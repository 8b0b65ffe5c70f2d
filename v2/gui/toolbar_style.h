// What a GTK toolbar shows that its wx calls do not set: SetBackgroundColour colours
// the event box around the toolbar, which paints its theme's background over it; and
// the theme's side padding of a tool's button (8 pixels) makes the row of toolbars
// wider than the window at its minimum width. Both go to the toolbar's style.
#pragma once

class wxColour;
class wxToolBar;

// Once its tools are in: a tool added later keeps the theme's padding.
void styleToolBar(wxToolBar* toolBar, const wxColour& background);
