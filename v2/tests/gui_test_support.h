// Helpers shared by the GUI tests: waiting on the toolkit and reading colours back.
#pragma once

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <string>
#include <vector>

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

// Handles the toolkit's events until the condition holds; when timeoutMs pass
// first, fails the running test with what was awaited. Returns whether it holds.
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs, const std::string& awaited) {
    if (pumpUntil(condition, timeoutMs)) return true;
    ADD_FAILURE() << "gave up after " << timeoutMs << " ms waiting for " << awaited;
    return false;
}

// Waits until the display has handled every request made so far (simulated
// input included) and the toolkit every event they brought, and every event
// that handling them brought in turn: a round trip to the display server finds
// nothing left to handle, neither from the display nor posted in the program.
// A round trip, not a pause, tells that the server is done: every event that
// the requests before it bring is queued when it ends. Bounded by timeoutMs:
// past it the test fails (returns whether all became quiet). The bound is for
// a toolkit that never comes to rest, not a pace: laying out a paragraph of a
// million characters keeps it busy for over 30 s under the sanitizers on a
// loaded machine.
inline bool settle(int timeoutMs = 120000) {
    GdkDisplay* display = gdk_display_get_default();
    const wxMilliClock_t end = wxGetLocalTimeMillis() + timeoutMs;
    for (;;) {
        wxTheApp->ProcessIdle();  // idle handlers may make requests too
        gdk_display_sync(display);
        if (!gtk_events_pending() && !wxTheApp->HasPendingEvents()) return true;
        if (wxGetLocalTimeMillis() >= end) return false;
        while (gtk_events_pending() && wxGetLocalTimeMillis() < end) gtk_main_iteration_do(FALSE);
        wxTheApp->ProcessPendingEvents();
    }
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
