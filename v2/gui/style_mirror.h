// The backgrounds of a text control held beside it, so that a pass reads them
// without asking the toolkit (on wxGTK a GetStyle costs about 7 µs a call).
//
// The mirror is exact only while it is valid: it holds the control's text as it
// was when the mirror was built, and whoever owns it invalidates it on every
// change of the control's content (user edits, ChangeValue). WxTextSurface
// builds it after a pass that sets every character's background, keeps it up
// to date with what it applies, and reads from it only while it is valid for
// the control's current text.
#pragma once

#include <string>
#include <vector>

#include "core/text_surface.h"

class StyleMirror {
  public:
    bool valid() const { return m_valid; }
    // Valid, and built for this text.
    bool validFor(const std::string& text) const { return m_valid && text == m_text; }
    void invalidate();

    // Starts over for text, every character of one colour; valid afterwards
    // unless mirrors are disabled.
    void rebuild(std::string text, Colour colour);
    // What the control gives back for a SetStyle of a background over
    // [start, end). A colour it might not give back exactly invalidates.
    void setBackground(long start, long end, Colour colour);
    // The background of a character of the text; only while valid.
    Colour background(long pos) const;

    // While disabled the mirror never becomes valid, so every pass reads the
    // control as it would without one (tests compare both).
    void setEnabled(bool enabled);

  private:
    std::string m_text;
    std::vector<Colour> m_colours;
    bool m_valid = false;
    bool m_enabled = true;
};
