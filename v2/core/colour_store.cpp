/*
 * Keeps a text together with one background colour per byte of it. Filling replaces both, reads
 * outside the text give kNoColour, and writes are cut to its bounds.
 */
#include "core/colour_store.h"

#include <algorithm>

void ColourStore::fill(std::string text, Colour colour) {
    // Must come before the move, after which the size of text is unspecified.
    m_colours.assign(text.size(), colour);
    m_text = std::move(text);
    m_filled = true;
}

void ColourStore::clear() {
    m_text.clear();
    m_colours.clear();
    m_filled = false;
}

Colour ColourStore::background(long pos) const {
    if (pos < 0 || pos >= static_cast<long>(m_colours.size())) return kNoColour;
    return m_colours[static_cast<std::size_t>(pos)];
}

void ColourStore::setBackground(long start, long end, Colour colour) {
    start = std::max(start, 0L);
    end = std::min(end, static_cast<long>(m_colours.size()));
    if (start >= end) return;
    std::fill(m_colours.begin() + start, m_colours.begin() + end, colour);
}
