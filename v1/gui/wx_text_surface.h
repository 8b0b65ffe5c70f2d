// TextSurface over a wxTextCtrl (wxTE_RICH2), and ProgressSink over a wxGauge.
//
// setStyle calls are held as disjoint runs (a later write replaces what it
// covers) and flush() applies them from the end of the text to its start, each
// as the one GTK tag of its whole style (colours, font, underline); a
// background alone (a click's pass) goes on as a background tag laid over it
// (see flush()).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/text_surface.h"

class wxGauge;
class wxTextCtrl;

// A paragraph (text between line breaks) takes styles only up to the end of its
// first kColouredParagraphWords words, and on its first kColouredParagraphChars
// characters at most: GTK's cost for the style runs of one paragraph grows with
// the square of their number, and every mark starts and ends at a word's edge,
// so that a paragraph holds at most about twice as many runs as words coloured.
// Past that part, the characters take the default style and no background.
constexpr long kColouredParagraphWords = 400;
constexpr long kColouredParagraphChars = 50000;

class WxTextSurface : public TextSurface {
  public:
    explicit WxTextSurface(wxTextCtrl* control);
    // Applies what is still held.
    ~WxTextSurface() override;
    WxTextSurface(const WxTextSurface&) = delete;
    WxTextSurface& operator=(const WxTextSurface&) = delete;

    std::string text() const override;
    TextStyle style(long pos) const override;
    void setStyle(long start, long end, const TextStyle& style) override;
    void setBackground(long start, long end, Colour background) override;
    void flush() override;
    // Hiding the focused control leaves the window without focus: show(true)
    // gives it back.
    void show(bool shown) override;
    void setSelection(long from, long to) override;

    // Tag writes made by flush() so far.
    long styleCalls() const { return m_styleCalls; }
    // Whether a setStyle reached past the coloured part of a paragraph.
    bool leftUncoloured() const { return m_leftUncoloured; }

  private:
    struct HeldRun {
        long end;
        TextStyle style;
        // Only style.background is to be set.
        bool backgroundOnly = false;
    };

    class TagWalk;

    long length() const;
    // The characters past the coloured part of their paragraph, as ranges
    // [start, end) in ascending order.
    const std::vector<std::pair<long, long>>& uncoloured() const;
    bool coloured(long pos) const;
    void forgetText() const;
    void hold(long start, long end, const TextStyle& style);
    void holdBackground(long start, long end, Colour background);
    // Cuts the held run that holds pos inside it in two at pos.
    void splitAt(long pos);

    wxTextCtrl* m_control;
    std::map<long, HeldRun> m_held;
    long m_styleCalls = 0;
    bool m_leftUncoloured = false;
    // The text's length and uncoloured ranges, read once per pass; text() and
    // flush() forget them.
    mutable long m_length = -1;
    mutable std::optional<std::vector<std::pair<long, long>>> m_uncoloured;
    // The control's tags read at ascending positions, until the next write.
    mutable std::unique_ptr<TagWalk> m_walk;
    bool m_hadFocus = false;
};

// Sets the gauge and lets the toolkit repaint it while holding user input
// (mouse, keys) until the running handler returns.
class WxGaugeProgress : public ProgressSink {
  public:
    explicit WxGaugeProgress(wxGauge* gauge) : m_gauge(gauge) {}
    void setValue(int value) override;

  private:
    wxGauge* m_gauge;
};
