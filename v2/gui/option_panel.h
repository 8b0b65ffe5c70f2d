// The option panel: seven groups of inputs in a scrolled column of the main
// window, moving one Settings record into and out of the controls
// (FrameMain::buildOptionsPanel, settingsToControls, controlsToSettings), and
// the builders it is made of.
#pragma once

#include <wx/colour.h>

class wxBoxSizer;
class wxCheckBox;
class wxPanel;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// A label of the text id; centred, or centred vertically in a row.
void addStaticText(wxWindow* parent, wxStaticText** out, wxSizer* sizer, int textId, bool centred);
// A one-line number field of capacity characters; typing and pasting stop there.
void addNumberField(wxSizer* sizer, wxWindow* parent, int capacity, wxTextCtrl** out);
// A checked box of the text id, which is also its window id, on the colour when given.
void addColouredCheckBox(wxWindow* parent, wxCheckBox** out, wxSizer* sizer, int textId,
                         const wxColour* colour);
// A group's box with its bold title (a check box when titleCheck is given), its
// help button of id helpTextId and a rule; returns the sizer of its content.
wxBoxSizer* addGroupHeader(wxPanel** groupBox, int titleTextId, wxSizer* sizer, wxWindow* parent,
                           const wxColour* titleColour, int helpTextId, wxCheckBox** titleCheck);
// The help text of a group in a message box.
void showGroupHelp(int helpTextId, int titleTextId);
