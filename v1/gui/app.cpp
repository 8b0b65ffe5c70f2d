// Entry point of the earlier program.
#include <wx/app.h>
#include <wx/frame.h>

class MyApp : public wxApp {
  public:
    bool OnInit() override {
        auto* frame =
            new wxFrame(nullptr, wxID_ANY, wxS("Tallyquill"), wxPoint(150, 50), wxSize(765, 600));
        frame->Show(true);
        SetTopWindow(frame);
        return true;
    }
};

wxIMPLEMENT_APP(MyApp);
