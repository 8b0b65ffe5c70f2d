#include "core/text_surface.h"

MemorySurface::MemorySurface(std::string text) { setText(std::move(text)); }

void MemorySurface::setText(std::string text) {
    m_text = std::move(text);
    m_colours.assign(m_text.size(), kNoColour);
}

Colour MemorySurface::background(long pos) const {
    if (pos < 0 || static_cast<std::size_t>(pos) >= m_colours.size()) return kNoColour;
    return m_colours[static_cast<std::size_t>(pos)];
}

void MemorySurface::setBackground(long start, long end, Colour colour) {
    ++setBackgroundCalls;
    const long size = static_cast<long>(m_colours.size());
    if (start < 0) start = 0;
    if (end > size) end = size;
    for (long i = start; i < end; ++i) m_colours[static_cast<std::size_t>(i)] = colour;
}

void MemorySurface::show(bool shown) {
    m_shown = shown;
    ++(shown ? showCalls : hideCalls);
}

void MemorySurface::setSelection(long from, long to) {
    selectionFrom = from;
    selectionTo = to;
}
