// Helpers shared by the GUI tests: waiting on the toolkit and reading colours back.
#pragma once

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "core/colour.h"
#include "core/text_table.h"
#include "gui/wx_convert.h"
#include "tests/colour_test_support.h"

// Handles the toolkit's events until the condition holds or timeoutMs pass;
// returns whether it holds.
template <typename Condition>
bool pumpUntil(Condition condition, int timeoutMs = 3000) {
    const wxMilliClock_t end = wxGetLocalTimeMillis() + timeoutMs;
    while (!condition()) {
        if (wxGetLocalTimeMillis() >= end) return condition();
        if (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
        else
            g_usleep(1000);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    return true;
}

// Waits until the display has handled every request made so far (simulated
// input included) and the toolkit every event they brought: nothing is
// pending at three checks in a row. Bounded by timeoutMs.
inline void settle(int timeoutMs = 3000) {
    gdk_display_sync(gdk_display_get_default());
    int quiet = 0;
    pumpUntil(
        [&quiet] {
            const bool idle = !gtk_events_pending() && !wxTheApp->Pending();
            quiet = idle ? quiet + 1 : 0;
            return quiet >= 3;
        },
        timeoutMs);
}

// The background of a character of a control, as GetStyle gives it back;
// kNoColour where none is set.
inline Colour controlBackground(wxTextCtrl* control, long pos) {
    wxTextAttr attr;
    if (!control->GetStyle(pos, attr) || !attr.HasBackgroundColour()) return kNoColour;
    return fromWxColour(attr.GetBackgroundColour());
}

// An interface text as the controls show it.
inline wxString uiText(TextId id) { return toWx(getText(id)); }

// The messages of the boxes shown while it lives, each closed as its OK button would.
struct ShownBoxes : wxModalDialogHook {
    ShownBoxes() { Register(); }
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        messages.push_back(box != nullptr ? box->GetMessage() : dialog->GetTitle());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
    int count() const { return static_cast<int>(messages.size()); }
    std::vector<wxString> messages;
};
