// TextSurface over a wxTextCtrl, and ProgressSink over a wxGauge.
//
// setBackground calls are held and applied by flush() from the end of the text
// to its start, one tag change per run of equal colour, straight on the GTK
// buffer (one tag per colour; GetStyle reads them back like wxWidgets' own):
// a tag change costs time proportional to the distance from the start of its
// paragraph, and this order measured fastest (v2/bench/analysis_bench.cpp).
// wxTextCtrl::SetStyle is not used: it looks up and takes off every
// background in its range first, which costs several more walks of the
// paragraph.
//
// Given the control's style mirror (a ColourStore that its owner clears on
// every change of the content, gui/text_ctrl_custom.h), background() answers
// from it instead of GetStyle (about 7 µs a call on wxGTK) while it holds the
// control's current text, and flush() writes into it what it applies to the
// control; flush() then changes only the characters whose colour changes and
// takes off only the tag they had. Without it, every background of a run is
// taken off before the new one is set. A pass over every character
// (refillMirrorOnFlush) first takes every background off the whole text.
//
// Each tag change walks its whole paragraph on GTK, so the marks of one
// paragraph cost time that grows with the square of their number: only a
// paragraph's start (its first kColouredParagraphWords words, and no more than
// kColouredParagraphChars characters) takes a background, writes past it are
// dropped, and those characters keep the control's default look.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/text_surface.h"

class ColourStore;
class wxGauge;
class wxString;
class wxTextCtrl;
typedef struct _GtkTextBuffer GtkTextBuffer;

// Characters of one paragraph (between line breaks) that take a background:
// with it, F5 on one line of a million characters settles in 1.5 to 2 s, of
// which some 1.4 s do not depend on it (the analysis, the layout of the line;
// v2/bench/window_bench.cpp).
constexpr long kColouredParagraphChars = 30000;
// Words of one paragraph that take a background (a paragraph is coloured up to
// the start of the next word): every mark begins and ends at a word's edge, so
// a paragraph changes at most about twice as many tags as this in any pass,
// whatever the share of marked words. The bound depends on the text alone, so
// a click never writes past what processing coloured. With it, every command
// on a million characters in paragraphs of 40,000 nearly all marked stays
// within three times its time on ordinary text (v2/bench/window_bench.cpp).
constexpr long kColouredParagraphWords = 300;

// The GTK buffer of a multi-line control; null for any other.
GtkTextBuffer* textBuffer(wxTextCtrl* control);

class WxTextSurface : public TextSurface {
  public:
    // Whether show(false) really hides the control during a pass.
    enum class Visibility {
        HideDuringPass,
        // For passes that run inside a mouse press: on GTK, hiding the control
        // breaks the press's pointer grab, so the drag that follows selects
        // nothing. The held writes reach the control in one flush, so nothing
        // is drawn before the pass ends either way.
        StayShown,
    };

    // mirror, when given, must outlive the surface.
    explicit WxTextSurface(wxTextCtrl* control, Visibility visibility = Visibility::HideDuringPass,
                           ColourStore* mirror = nullptr);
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
    // takes the background off the characters past each paragraph's bound, and
    // when its writes cover the rest of the text, takes every background off
    // first and refills the mirror from what it applies (otherwise the mirror
    // is left empty).
    void refillMirrorOnFlush() { m_refillMirror = true; }

    // Tag changes made by flush() so far.
    long tagChanges() const { return m_tagChanges; }
    // Whether a write so far reached characters past a paragraph's bound.
    bool leftUncoloured() const { return m_leftUncoloured; }

  private:
    struct Range {
        long start;
        long end;
    };
    struct HeldRun {
        long end;
        Colour colour;
    };

    long length() const;
    // The characters past each paragraph's bound, by start, from the
    // control's value: text() finds them again, the end of flush() forgets them.
    const std::vector<Range>& uncoloured() const;
    void findUncoloured(const wxString& value, const std::string& bytes) const;
    void hold(long start, long end, Colour colour);
    // What a range held before flush(): nothing, what the mirror says, or
    // unknown (every background is taken off first).
    enum class OldColours { None, Mirrored, Unknown };
    void applyStyle(GtkTextBuffer* buffer, long start, long end, Colour colour, OldColours old);
    // Takes was off a range and sets colour (kNoColour: none) in its place.
    void changeBackground(GtkTextBuffer* buffer, long start, long end, Colour was, Colour colour);
    // Whether this pass reads from the mirror, decided once per pass.
    bool mirrorInUse() const;
    void checkMirror(const std::string& text) const;

    wxTextCtrl* m_control;
    Visibility m_visibility;
    // Held writes as disjoint runs, by start; later writes replace earlier ones.
    std::map<long, HeldRun> m_held;
    long m_tagChanges = 0;
    ColourStore* m_mirror;
    enum class MirrorUse { Unchecked, Yes, No };
    // Forgotten by flush(), like the length.
    mutable MirrorUse m_mirrorUse = MirrorUse::Unchecked;
    bool m_refillMirror = false;
    // The text's length, read once per pass: text() and flush() forget it.
    mutable long m_length = -1;
    mutable std::vector<Range> m_uncoloured;
    mutable bool m_uncolouredKnown = false;
    bool m_leftUncoloured = false;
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
