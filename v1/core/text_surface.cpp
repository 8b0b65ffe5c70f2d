/*
 * Provides the scope guard around a restyling pass and a text field held in memory. The guard
 * works through the TextSurface interface alone, while MemorySurface applies styles at once, clips
 * ranges to its text and counts calls.
 */
#include "core/text_surface.h"

#include <algorithm>

RestylePass::RestylePass(TextSurface& surface) : m_surface(surface) { m_surface.show(false); }

RestylePass::~RestylePass() {
    // Flushed while still hidden, so that the held styles are in place when the field reappears.
    m_surface.flush();
    m_surface.show(true);
}

// m_styles takes its size from m_text after the move, which relies on m_text being declared first.
MemorySurface::MemorySurface(std::string text)
    : m_text(std::move(text)), m_styles(m_text.size(), defaultStyle()) {}

TextStyle MemorySurface::style(long pos) const {
    if (pos < 0 || pos >= static_cast<long>(m_styles.size())) return defaultStyle();
    return m_styles[static_cast<std::size_t>(pos)];
}

void MemorySurface::setStyle(long start, long end, const TextStyle& style) {
    ++setStyleCalls;
    start = std::max(start, 0L);
    end = std::min(end, static_cast<long>(m_styles.size()));
    for (long i = start; i < end; ++i) m_styles[static_cast<std::size_t>(i)] = style;
}

void MemorySurface::setBackground(long start, long end, Colour background) {
    start = std::max(start, 0L);
    end = std::min(end, static_cast<long>(m_styles.size()));
    for (long i = start; i < end; ++i)
        m_styles[static_cast<std::size_t>(i)].background = background;
}

void MemorySurface::show(bool shown) {
    m_shown = shown;
    ++(shown ? showCalls : hideCalls);
}

void MemorySurface::setSelection(long from, long to) {
    selectionFrom = from;
    selectionTo = to;
}
