// What the analysis and the click highlighting need of a text field: its text,
// the style of its characters, and the calls around a restyling pass.
// MemorySurface serves the tests; the GUI adapts wxTextCtrl (gui/wx_text_surface.h).
#pragma once

#include <string>
#include <vector>

#include "core/mark_style.h"

class TextSurface {
  public:
    virtual ~TextSurface() = default;

    // The field's value, one byte per character.
    virtual std::string text() const = 0;
    // The style of the character at pos (0 <= pos < size), seeing every
    // setStyle made so far, flushed or not.
    virtual TextStyle style(long pos) const = 0;
    // Style over [start, end), clipped to the text. May be held until flush().
    virtual void setStyle(long start, long end, const TextStyle& style) = 0;
    // Background only over [start, end); text colour and font stay as they are.
    virtual void setBackground(long start, long end, Colour background) = 0;
    // Applies what setStyle held back.
    virtual void flush() {}
    virtual void show(bool shown) = 0;
    virtual void setSelection(long from, long to) = 0;
};

// A restyling pass over a field, for the length of a scope: hides the field; at
// the end flushes the held writes and shows it again.
class RestylePass {
  public:
    explicit RestylePass(TextSurface& surface);
    ~RestylePass();
    RestylePass(const RestylePass&) = delete;
    RestylePass& operator=(const RestylePass&) = delete;

  private:
    TextSurface& m_surface;
};

// The progress gauge, range 0 to 100.
class ProgressSink {
  public:
    virtual ~ProgressSink() = default;
    virtual void setValue(int value) = 0;
};

// An in-memory text field: one style per character, all at defaultStyle() at first.
class MemorySurface : public TextSurface {
  public:
    explicit MemorySurface(std::string text = {});

    std::string text() const override { return m_text; }
    TextStyle style(long pos) const override;
    void setStyle(long start, long end, const TextStyle& style) override;
    void setBackground(long start, long end, Colour background) override;
    void show(bool shown) override;
    void setSelection(long from, long to) override;

    const std::vector<TextStyle>& styles() const { return m_styles; }
    bool shown() const { return m_shown; }
    // What the calls did, for tests of a pass's order.
    int setStyleCalls = 0;
    int hideCalls = 0;
    int showCalls = 0;
    long selectionFrom = -1, selectionTo = -1;

  private:
    std::string m_text;
    std::vector<TextStyle> m_styles;
    bool m_shown = true;
};

// A gauge that records every value set.
class RecordingProgress : public ProgressSink {
  public:
    void setValue(int value) override { values.push_back(value); }
    std::vector<int> values;
};
