// The analysis behind "Traiter (F5)": marks repetitions, searched words and
// phrases as backgrounds and writes the Top list text. The pass is
// repetition_scan.h, the colours mark_painting.h, the list top_list.h.
#pragma once

#include <string>

#include "core/settings.h"
#include "core/text_surface.h"

// settings must have passed clampSettings.
void processText(const Settings& settings, ProgressSink& gauge, std::string& highlightedWord,
                 TextSurface& mainText, std::string& output);
