// The background of every character of one text, held in memory: the colours
// of a MemorySurface, and the copy of the main text's backgrounds that its
// control keeps so that a pass reads them without asking the toolkit
// (gui/text_ctrl_custom.h).
#pragma once

#include <string>
#include <vector>

#include "core/colour.h"

class ColourStore {
  public:
    // Until filled, the store holds no text, not even an empty one.
    bool filled() const { return m_filled; }
    // Filled for this text.
    bool holds(const std::string& text) const { return m_filled && text == m_text; }
    const std::string& text() const { return m_text; }

    // Starts over for text, every character of one colour.
    void fill(std::string text, Colour colour);
    // Holds nothing afterwards.
    void clear();

    // kNoColour outside the text and while not filled.
    Colour background(long pos) const;
    // Over [start, end), clamped to the text.
    void setBackground(long start, long end, Colour colour);

    // One colour per character, for code that paints the whole text at once.
    std::vector<Colour>& colours() { return m_colours; }
    const std::vector<Colour>& colours() const { return m_colours; }

  private:
    std::string m_text;
    std::vector<Colour> m_colours;
    bool m_filled = false;
};
