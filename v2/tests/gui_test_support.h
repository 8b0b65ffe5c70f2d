// Helpers shared by the GUI tests.
#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

// Lets the toolkit handle pending events for a while (input, paints, layout).
inline void pumpEvents(int milliseconds = 50) {
    const wxMilliClock_t end = wxGetLocalTimeMillis() + milliseconds;
    do {
        wxYield();
        wxMilliSleep(5);
    } while (wxGetLocalTimeMillis() < end);
}
