/*
 * Brackets a restyling with a scope object, and forwards the in-memory field's text and colours to
 * its colour store. Hiding passes share one saved scroll position, so they should not be nested.
 */
#include "core/text_surface.h"

int g_savedScrollPos = 0;

RestylePass::RestylePass(TextSurface& surface, bool hide) : m_surface(surface), m_hide(hide) {
    if (!m_hide) return;
    g_savedScrollPos = m_surface.scrollPos();
    m_surface.show(false);
}

RestylePass::~RestylePass() {
    // Held writes are applied before the field reappears.
    m_surface.flush();
    if (!m_hide) return;
    m_surface.setScrollPos(g_savedScrollPos);
    m_surface.show(true);
}

MemorySurface::MemorySurface(std::string text) { setText(std::move(text)); }

void MemorySurface::setText(std::string text) { m_store.fill(std::move(text), kNoColour); }

Colour MemorySurface::background(long pos) const { return m_store.background(pos); }

void MemorySurface::setBackground(long start, long end, Colour colour) {
    m_store.setBackground(start, end, colour);
}

void MemorySurface::show(bool shown) { m_shown = shown; }
