// Entry point of the earlier program.
#include <wx/app.h>

#include "gui/frame_main.h"

class MyApp : public wxApp {
  public:
    bool OnInit() override {
        // On the heap, since wxWidgets deletes a closed frame itself. Returning true starts the
        // event loop.
        auto* frame = new FrameMain(wxS("Tallyquill"), wxPoint(150, 50), wxSize(765, 600));
        frame->Show(true);
        SetTopWindow(frame);
        return true;
    }
};

wxIMPLEMENT_APP(MyApp);
