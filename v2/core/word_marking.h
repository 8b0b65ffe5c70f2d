// The mark colour code and the passes that change marks after a click.
#pragma once

#include <string>

#include "core/gauge_pacing.h"
#include "core/settings.h"
#include "core/text_surface.h"

enum class MarkKind { None, Close, Distant, Word, Phrase };

Colour baseColour(MarkKind kind);         // set by the analysis
Colour highlightedColour(MarkKind kind);  // the clicked word
Colour hiddenColour(MarkKind kind);       // a temporarily hidden repetition (None has none)

constexpr Colour kWhite{255, 255, 255};
// The Top list's background, which is also the window's (gui/window_colours.h).
constexpr Colour kTopListBackground{246, 253, 255};
constexpr Colour kTopListMatch{255, 140, 140};

// markWord and applyHiddenRepetitions may leave their writes held on the surface
// (TextSurface::flush); the other operations flush before showing a control again.
void markWord(const std::string& word, const Settings& settings, TextSurface& mainText,
              const std::string& lowerText, bool undo, ProgressSink& gauge, float gaugeStart,
              float gaugeSpan);
void applyHiddenRepetitions(const std::string& lowerText, ProgressSink& gauge,
                            TextSurface& mainText, const Settings& settings);
void highlightWord(std::string& highlightedWord, TextSurface& mainText, TextSurface& topList,
                   bool fromMainText, std::string word, const Settings& settings,
                   ProgressSink& gauge);
void toggleHiddenWord(ProgressSink& gauge, TextSurface& mainText, std::string word,
                      Settings& settings);
void addSkipWord(std::string word, Settings& settings);
