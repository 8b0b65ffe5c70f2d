// The about box: the program's name and version, the credit line and the product's page.
#pragma once

#include <wx/dialog.h>

class FrameAbout : public wxDialog {
  public:
    // Opens at (150, 100) from the main window's position.
    explicit FrameAbout(wxWindow* mainWindow);
    ~FrameAbout() override;
};
