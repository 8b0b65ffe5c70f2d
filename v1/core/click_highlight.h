// The highlight of a clicked word: every token of the main text similar to it
// gets the highlight background, and the previous word's tokens get back the
// background their font implies.
#pragma once

#include <string>

#include "core/settings.h"
#include "core/text_surface.h"

// Restyles every letter run of text (mainText's content) similar to word: with
// the highlight background, or with restore the background its mark's font
// implies (underlined: short, italic: medium, else white). Only the
// background changes. The surface stays shown; its writes are flushed at the end.
void markWord(TextSurface& mainText, const std::string& text, const std::string& word, bool restore,
              const Settings& settings, ProgressSink& gauge);

// A click at pos of the main text: restores highlightedWord, then highlights
// the word at pos when it is long enough and remembers it. A blank, an empty
// word or a position outside [0, size] highlights nothing; pos == size takes
// the letter run before the end.
void highlightWord(std::string& highlightedWord, TextSurface& mainText, long pos,
                   const Settings& settings, ProgressSink& gauge);

// The same for a click at pos in a column's text: the word is taken from the
// column, the marks are made in the main text.
void highlightListWord(std::string& highlightedWord, const std::string& columnText,
                       TextSurface& mainText, long pos, const Settings& settings,
                       ProgressSink& gauge);
