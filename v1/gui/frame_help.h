// The help dialog: three blocks of text on the features and the settings.
#pragma once

#include <wx/dialog.h>

class FrameHelp : public wxDialog {
  public:
    // Opens at (50, 50) from the main window's position.
    explicit FrameHelp(wxWindow* mainWindow);
    ~FrameHelp() override;
};
