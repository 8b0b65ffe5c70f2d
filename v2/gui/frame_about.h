// The about box: the program's name, its version, the credits and a link to the site.
#pragma once

#include <wx/dialog.h>

// The version shown in the about box.
extern const char* const kVersionText;

class FrameAbout : public wxDialog {
  public:
    FrameAbout();
    ~FrameAbout() override = default;
};
