// The main window's colours, by name. The mark colours, and the Top list's
// background that the click passes paint, are core's (core/word_marking.h).
#pragma once

#include <wx/colour.h>

#include "core/word_marking.h"
#include "gui/wx_convert.h"

// Behind the toolbars, the legend, the option panel and the Top list.
inline const wxColour kWindowBackground = toWxColour(kTopListBackground);
// Behind each group of the option panel.
inline const wxColour kOptionGroupBackground(240, 240, 240);

// A mark kind's colour, on its legend switch and its group's title.
inline wxColour markColour(MarkKind kind) { return toWxColour(baseColour(kind)); }
// The title of the temporarily hidden repetitions.
inline wxColour hiddenTitleColour() { return toWxColour(hiddenColour(MarkKind::Close)); }
