// The analysis behind "Traiter (F5)": marks repetitions, searched words and
// phrases as backgrounds and writes the Top list text.
#pragma once

#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text_surface.h"

struct WordInfo {
    int length = 0;
    int count = 0;
    std::vector<int> lastPositions;
};

// settings must have passed clampSettings.
void processText(const Settings& settings, ProgressSink& gauge, std::string& highlightedWord,
                 TextSurface& mainText, std::string& output);
