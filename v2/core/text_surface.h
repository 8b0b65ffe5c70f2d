// What the analysis and the click marking need of a text field: its text, the
// background colour of its characters, and the calls around a restyling pass.
// MemorySurface holds a field in memory (the analysis paints there first, and
// the tests run on it); the GUI adapts wxTextCtrl (gui/wx_text_surface.h).
#pragma once

#include <string>
#include <vector>

#include "core/colour.h"
#include "core/colour_store.h"

class TextSurface {
  public:
    virtual ~TextSurface() = default;

    // The field's value, one byte per character (codec.h).
    virtual std::string text() const = 0;

    // Background at a character position (kNoColour when none is set), seeing
    // every setBackground made so far, flushed or not.
    virtual Colour background(long pos) const = 0;
    // Background over [start, end). May be held back until flush().
    virtual void setBackground(long start, long end, Colour colour) = 0;
    // Applies what setBackground held back.
    virtual void flush() {}

    virtual bool isShown() const = 0;
    virtual void show(bool shown) = 0;
    virtual int scrollPos() const = 0;
    virtual void setScrollPos(int pos) = 0;
    virtual void setSelection(long from, long to) = 0;
};

// Vertical scroll position of a text field during a restyling pass.
extern int g_savedScrollPos;

// A restyling pass over a field, for the length of a scope: saves the field's
// vertical scroll position in g_savedScrollPos and hides it; at the end flushes
// the held writes, restores the position and shows the field again. A pass that
// does not hide the field only flushes at the end.
class RestylePass {
  public:
    explicit RestylePass(TextSurface& surface, bool hide = true);
    ~RestylePass();
    RestylePass(const RestylePass&) = delete;
    RestylePass& operator=(const RestylePass&) = delete;

  private:
    TextSurface& m_surface;
    bool m_hide;
};

// The progress gauge, range 0..100.
class ProgressSink {
  public:
    virtual ~ProgressSink() = default;
    virtual void setValue(int value) = 0;
};

// An in-memory text field: one colour per character.
class MemorySurface : public TextSurface {
  public:
    explicit MemorySurface(std::string text = {});

    std::string text() const override { return m_store.text(); }
    Colour background(long pos) const override;
    void setBackground(long start, long end, Colour colour) override;
    bool isShown() const override { return m_shown; }
    void show(bool shown) override;
    int scrollPos() const override { return m_scrollPos; }
    void setScrollPos(int pos) override { m_scrollPos = pos; }
    void setSelection(long, long) override {}

    void setText(std::string text);
    // One colour per character, for code that paints the whole text in memory.
    std::vector<Colour>& colours() { return m_store.colours(); }
    const std::vector<Colour>& colours() const { return m_store.colours(); }

  private:
    ColourStore m_store;
    bool m_shown = true;
    int m_scrollPos = 0;
};
