// The analysis: counts every word with its similar words, paints the short and
// medium repetitions, and lists the most used words in four columns.
#pragma once

#include <array>
#include <string>

#include "core/settings.h"
#include "core/text_surface.h"

// Restyles the whole text of mainText (hidden while the marks are applied),
// fills the four columns (up to 12 lines each, "count : word"), leaves the
// gauge at 0 and selects the first character. The settings are used as they
// are; a ring size below 1 counts as 1.
void processText(TextSurface& mainText, const Settings& settings, ProgressSink& gauge,
                 std::array<std::string, 4>& columns);
