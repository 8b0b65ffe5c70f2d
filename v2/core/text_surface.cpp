/*
 * Passes text and colours on to a ColourStore; new text is filled in with kNoColour, while
 * visibility and scroll position stay as they were.
 */
#include "core/text_surface.h"

MemorySurface::MemorySurface(std::string text) { setText(std::move(text)); }

void MemorySurface::setText(std::string text) { m_store.fill(std::move(text), kNoColour); }

Colour MemorySurface::background(long pos) const { return m_store.background(pos); }

void MemorySurface::setBackground(long start, long end, Colour colour) {
    m_store.setBackground(start, end, colour);
}

void MemorySurface::show(bool shown) { m_shown = shown; }
