// Entry point of the current program.
#include <wx/app.h>
#include <wx/log.h>

#include "gui/frame_main.h"

class MyApp : public wxApp {
  public:
    bool OnInit() override {
#ifdef NDEBUG
        // The traces go to the debug log, which a release build keeps quiet.
        wxLog::SetLogLevel(wxLOG_Info);
#endif
        const wxString title = wxS("Tallyquill 2");
        auto* frame = new FrameMain(title, wxPoint(150, 50), wxSize(980, 730));
        frame->Show(true);
        SetTopWindow(frame);
        return true;
    }
};

wxIMPLEMENT_APP(MyApp);
