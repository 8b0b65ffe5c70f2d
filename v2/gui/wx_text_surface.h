// TextSurface over a wxTextCtrl, and ProgressSink over a wxGauge.
//
// setBackground calls are held and applied by flush() from the end of the text
// to its start, one SetStyle per run of equal colour: on wxGTK a SetStyle costs
// time proportional to the distance to the next style boundary after its range.
//
// Given a StyleMirror, background() answers from it instead of GetStyle while
// the mirror is valid for the control's current text, and flush() writes into
// the mirror what it applies to the control.
#pragma once

#include <map>

#include "core/text_surface.h"

class StyleMirror;
class wxGauge;
class wxTextCtrl;

class WxTextSurface : public TextSurface {
  public:
    // How flush() hands a block of adjacent held runs to the control.
    enum class FlushOrder {
        // Every run, last run first.
        EveryRun,
        // The block's most frequent colour over the whole block in one call,
        // then the other runs, last run first.
        CommonColourFirst,
    };

    // Whether show(false) really hides the control during a pass.
    enum class Visibility {
        HideDuringPass,
        // For passes that run inside a mouse press: on GTK, hiding the control
        // breaks the press's pointer grab, so the drag that follows selects
        // nothing. The held writes reach the control in one flush, so nothing
        // is drawn before the pass ends either way.
        StayShown,
    };

    // EveryRun measured faster when restyling an analysed text (bench/analysis_bench.cpp).
    // mirror, when given, holds the control's backgrounds (style_mirror.h); it
    // must outlive the surface.
    explicit WxTextSurface(wxTextCtrl* control, Visibility visibility = Visibility::HideDuringPass,
                           FlushOrder order = FlushOrder::EveryRun, StyleMirror* mirror = nullptr);
    // Applies what is still held.
    ~WxTextSurface() override;

    std::string text() const override;
    Colour background(long pos) const override;
    void setBackground(long start, long end, Colour colour) override;
    void flush() override;
    bool isShown() const override;
    void show(bool shown) override;
    int scrollPos() const override;
    void setScrollPos(int pos) override;
    void setSelection(long from, long to) override;

    // For a pass that sets the background of every character: the next flush()
    // rebuilds the mirror from what it applies (when its writes cover the whole
    // text; otherwise the mirror is left invalid).
    void rebuildMirrorOnFlush() { m_rebuildMirror = true; }

    // SetStyle calls made by flush() so far.
    long styleCalls() const { return m_styleCalls; }

  private:
    struct HeldRun {
        long end;
        Colour colour;
    };

    long length() const;
    void applyStyle(long start, long end, Colour colour);
    // Whether this pass reads from the mirror, decided once per pass.
    bool mirrorInUse() const;
    void checkMirror(const std::string& text) const;

    wxTextCtrl* m_control;
    Visibility m_visibility;
    FlushOrder m_order;
    // Held writes as disjoint runs, by start; later writes replace earlier ones.
    std::map<long, HeldRun> m_held;
    long m_styleCalls = 0;
    StyleMirror* m_mirror;
    enum class MirrorUse { Unchecked, Yes, No };
    // Forgotten by flush(), like the length.
    mutable MirrorUse m_mirrorUse = MirrorUse::Unchecked;
    bool m_rebuildMirror = false;
    // The text's length, read once per pass: text() and flush() forget it.
    mutable long m_length = -1;
    // Hiding the focused control leaves the window without focus (and its
    // accelerators dead) until the user clicks: show(true) gives it back.
    bool m_hadFocus = false;
};

class WxGaugeProgress : public ProgressSink {
  public:
    explicit WxGaugeProgress(wxGauge* gauge) : m_gauge(gauge) {}
    void setValue(int value) override;

  private:
    wxGauge* m_gauge;
};
