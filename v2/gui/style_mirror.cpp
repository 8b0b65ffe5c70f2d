/*
 * Keeps one colour for each byte of a text: rebuild fills them all, setBackground repaints a range
 * and background reads one back.
 */
#include "gui/style_mirror.h"

#include <algorithm>

// Enabling does not restore the colours: the mirror stays invalid until the next rebuild.
void StyleMirror::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) invalidate();
}

void StyleMirror::invalidate() {
    m_valid = false;
    m_text.clear();
    m_colours.clear();
}

void StyleMirror::rebuild(std::string text, Colour colour) {
    invalidate();
    if (!m_enabled) return;
    m_colours.assign(text.size(), colour);
    m_text = std::move(text);
    m_valid = true;
}

void StyleMirror::setBackground(long start, long end, Colour colour) {
    if (!m_valid) return;
    // The toolkit keeps opaque colours exactly; what it does with others is its own.
    if (colour.a != 255) {
        invalidate();
        return;
    }
    // With 10 colours, [-2, 14) becomes [0, 10); an empty or reversed range changes nothing.
    start = std::max(start, 0L);
    end = std::min(end, static_cast<long>(m_colours.size()));
    if (start >= end) return;
    std::fill(m_colours.begin() + start, m_colours.begin() + end, colour);
}

Colour StyleMirror::background(long pos) const {
    if (!m_valid || pos < 0 || pos >= static_cast<long>(m_colours.size())) return kNoColour;
    return m_colours[static_cast<std::size_t>(pos)];
}
