#include "gui/wx_text_surface.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/colour_store.h"
#include "core/string_utils.h"
#include "gui/wx_convert.h"

namespace {

struct Run {
    long start;
    long end;
    Colour colour;
};

// The toolkit keeps opaque colours, and no colour, exactly; what it does with
// others is its own.
bool keptExactly(Colour c) { return c.a == 255 || c == kNoColour; }

// Writes the runs into the mirror; a colour the control may not give back
// exactly empties it.
void updateMirror(ColourStore& mirror, const std::vector<Run>& runs, long size) {
    for (const Run& run : runs) {
        if (!keptExactly(run.colour)) {
            mirror.clear();
            return;
        }
        mirror.setBackground(run.start, std::min(run.end, size), run.colour);
    }
}

// Whether the runs (by start, disjoint) set every character of a text.
bool coverText(const std::vector<Run>& runs, long size) {
    long covered = 0;
    for (const Run& run : runs) {
        if (run.start != covered) break;
        covered = std::min(run.end, size);
    }
    return covered == size;
}

// The mirror of a text whose every character the runs set; empty when they
// leave a character out.
void refillMirror(ColourStore& mirror, std::string text, const std::vector<Run>& runs, long size) {
    if (!coverText(runs, size) || static_cast<long>(text.size()) != size) {
        mirror.clear();
        return;
    }
    mirror.fill(std::move(text), kNoColour);
    updateMirror(mirror, runs, size);
}

struct TagRange {
    GtkTextIter from;
    GtkTextIter to;
};

TagRange tagRange(GtkTextBuffer* buffer, long start, long end) {
    TagRange range;
    gtk_text_buffer_get_iter_at_offset(buffer, &range.from, static_cast<gint>(start));
    // Walks from the start of the range, not from the start of its line.
    range.to = range.from;
    gtk_text_iter_forward_chars(&range.to, static_cast<gint>(end - start));
    return range;
}

// Whether a tag sets a background.
bool setsBackground(GtkTextTag* tag) {
    gboolean background = FALSE;
    g_object_get(tag, "background-set", &background, nullptr);
    return background;
}

// Takes every background off a range, whoever set it: the tags on at its start
// and those that begin inside it, as gtk_text_buffer_remove_all_tags finds them.
void removeBackgrounds(GtkTextBuffer* buffer, long start, long end) {
    TagRange range = tagRange(buffer, start, end);
    GSList* tags = gtk_text_iter_get_tags(&range.from);
    for (GtkTextIter at = range.from; gtk_text_iter_forward_to_tag_toggle(&at, nullptr) &&
                                      gtk_text_iter_compare(&at, &range.to) < 0;)
        tags = g_slist_concat(tags, gtk_text_iter_get_toggled_tags(&at, TRUE));
    std::vector<GtkTextTag*> backgrounds;
    for (GSList* item = tags; item != nullptr; item = item->next) {
        auto* tag = static_cast<GtkTextTag*>(item->data);
        if (setsBackground(tag)) backgrounds.push_back(tag);
    }
    g_slist_free(tags);
    std::sort(backgrounds.begin(), backgrounds.end());
    backgrounds.erase(std::unique(backgrounds.begin(), backgrounds.end()), backgrounds.end());
    for (GtkTextTag* tag : backgrounds) {
        range = tagRange(buffer, start, end);
        gtk_text_buffer_remove_tag(buffer, tag, &range.from, &range.to);
    }
}

// Takes every background off the whole text: one removal per tag, which skips
// the lines that do not hold it. Finding the tags toggle by toggle, as for a
// range, costs far more over a whole styled text.
void removeEveryBackground(GtkTextBuffer* buffer) {
    gtk_text_tag_table_foreach(
        gtk_text_buffer_get_tag_table(buffer),
        [](GtkTextTag* tag, gpointer data) {
            if (!setsBackground(tag)) return;
            auto* buffer = static_cast<GtkTextBuffer*>(data);
            GtkTextIter start, end;
            gtk_text_buffer_get_bounds(buffer, &start, &end);
            gtk_text_buffer_remove_tag(buffer, tag, &start, &end);
        },
        buffer);
}

// The buffer's tag of one background colour, made at its first use.
GtkTextTag* backgroundTag(GtkTextBuffer* buffer, Colour c) {
    char name[48];
    std::snprintf(name, sizeof name, "tq-background %d %d %d %d", c.r, c.g, c.b, c.a);
    GtkTextTag* tag = gtk_text_tag_table_lookup(gtk_text_buffer_get_tag_table(buffer), name);
    if (tag != nullptr) return tag;
    const GdkRGBA rgba{c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0};
    return gtk_text_buffer_create_tag(buffer, name, "background-rgba", &rgba, nullptr);
}

}  // namespace

GtkTextBuffer* textBuffer(wxTextCtrl* control) {
    GtkWidget* view = control->GetConnectWidget();
    if (view == nullptr || !GTK_IS_TEXT_VIEW(view)) return nullptr;
    return gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
}

WxTextSurface::WxTextSurface(wxTextCtrl* control, Visibility visibility, ColourStore* mirror)
    : m_control(control), m_visibility(visibility), m_mirror(mirror) {}

WxTextSurface::~WxTextSurface() { flush(); }

std::string WxTextSurface::text() const {
    m_length = -1;
    const wxString value = m_control->GetValue();
    std::string bytes = toBytes(value);
    findUncoloured(value, bytes);
    checkMirror(bytes);
    return bytes;
}

void WxTextSurface::checkMirror(const std::string& text) const {
    if (m_mirror == nullptr) {
        m_mirrorUse = MirrorUse::No;
        return;
    }
    const bool use = m_mirror->holds(text);
    // A mirror of another text stays wrong until it is refilled.
    if (!use) m_mirror->clear();
    m_mirrorUse = use ? MirrorUse::Yes : MirrorUse::No;
}

bool WxTextSurface::mirrorInUse() const {
    if (m_mirrorUse == MirrorUse::Unchecked) {
        if (m_mirror != nullptr && m_mirror->filled())
            checkMirror(toBytes(m_control->GetValue()));
        else
            m_mirrorUse = MirrorUse::No;
    }
    return m_mirrorUse == MirrorUse::Yes && m_mirror->filled();
}

long WxTextSurface::length() const {
    if (m_length < 0) m_length = m_control->GetLastPosition();
    return m_length;
}

const std::vector<WxTextSurface::Range>& WxTextSurface::uncoloured() const {
    if (!m_uncolouredKnown) {
        const wxString value = m_control->GetValue();
        findUncoloured(value, toBytes(value));
    }
    return m_uncoloured;
}

void WxTextSurface::findUncoloured(const wxString& value, const std::string& bytes) const {
    m_uncolouredKnown = true;
    m_uncoloured.clear();
    // GTK ends a paragraph at \n, \r, \r\n or U+2029; the separator belongs
    // to the paragraph it ends. A paragraph is coloured up to its
    // kColouredParagraphChars-th character or the start of the word after its
    // kColouredParagraphWords-th, whichever comes first.
    const long size = static_cast<long>(value.length());
    long start = 0;
    long words = 0;
    long colouredEnd = -1;
    bool inWord = false;
    for (long pos = 0; pos < size; ++pos) {
        const wxUniChar c = value[static_cast<std::size_t>(pos)];
        const bool separator = c == '\n' || c == '\r' || c == 0x2029;
        if (!separator) {
            if (colouredEnd >= 0) continue;
            const bool wordChar = isWordChar(static_cast<unsigned char>(bytes[pos]));
            if (wordChar && !inWord && ++words > kColouredParagraphWords)
                colouredEnd = pos;
            else if (pos - start == kColouredParagraphChars)
                colouredEnd = pos;
            inWord = wordChar;
            continue;
        }
        long next = pos + 1;
        if (c == '\r' && next < size && value[static_cast<std::size_t>(next)] == '\n') ++next;
        if (colouredEnd >= 0) m_uncoloured.push_back({colouredEnd, next});
        start = next;
        pos = next - 1;
        words = 0;
        colouredEnd = -1;
        inWord = false;
    }
    if (colouredEnd >= 0) m_uncoloured.push_back({colouredEnd, size});
}

Colour WxTextSurface::background(long pos) const {
    if (pos < 0 || pos >= length()) return kNoColour;
    auto it = m_held.upper_bound(pos);
    if (it != m_held.begin()) {
        --it;
        if (pos < it->second.end) return it->second.colour;
    }
    if (mirrorInUse()) return m_mirror->background(pos);
    wxTextAttr attr;
    if (!m_control->GetStyle(pos, attr) || !attr.HasBackgroundColour()) return kNoColour;
    return fromWxColour(attr.GetBackgroundColour());
}

void WxTextSurface::setBackground(long start, long end, Colour colour) {
    start = std::max(start, 0L);
    end = std::min(end, length());
    const std::vector<Range>& skipped = uncoloured();
    auto it = std::upper_bound(skipped.begin(), skipped.end(), start,
                               [](long pos, const Range& range) { return pos < range.end; });
    for (; it != skipped.end() && it->start < end && start < end; ++it) {
        m_leftUncoloured = true;
        hold(start, std::min(end, it->start), colour);
        start = it->end;
    }
    hold(start, end, colour);
}

void WxTextSurface::hold(long start, long end, Colour colour) {
    if (start >= end) return;

    auto it = m_held.lower_bound(start);
    if (it != m_held.begin()) {
        auto before = std::prev(it);
        if (before->second.end > start) {
            if (before->second.end > end) m_held.emplace(end, before->second);
            before->second.end = start;
        }
    }
    while (it != m_held.end() && it->first < end) {
        if (it->second.end > end) m_held.emplace(end, it->second);
        it = m_held.erase(it);
    }
    m_held[start] = HeldRun{end, colour};
}

void WxTextSurface::applyStyle(GtkTextBuffer* buffer, long start, long end, Colour colour,
                               OldColours old) {
    if (start >= end) return;
    if (old == OldColours::Mirrored) {
        // Only what changes, and only the tag that is there.
        for (long from = start; from < end;) {
            const Colour was = m_mirror->background(from);
            long to = from + 1;
            while (to < end && m_mirror->background(to) == was) ++to;
            changeBackground(buffer, from, to, was, colour);
            from = to;
        }
        return;
    }
    if (old == OldColours::Unknown) {
        removeBackgrounds(buffer, start, end);
        ++m_tagChanges;
    }
    changeBackground(buffer, start, end, kNoColour, colour);
}

void WxTextSurface::changeBackground(GtkTextBuffer* buffer, long start, long end, Colour was,
                                     Colour colour) {
    if (was == colour) return;
    // A tag change leaves the iters valid: both changes use one pair.
    TagRange range = tagRange(buffer, start, end);
    if (was != kNoColour) {
        gtk_text_buffer_remove_tag(buffer, backgroundTag(buffer, was), &range.from, &range.to);
        ++m_tagChanges;
    }
    if (colour != kNoColour) {
        gtk_text_buffer_apply_tag(buffer, backgroundTag(buffer, colour), &range.from, &range.to);
        ++m_tagChanges;
    }
}

void WxTextSurface::flush() {
    // The text may have changed since the writes were held.
    m_length = -1;
    if (m_held.empty() && !m_refillMirror) {
        m_mirrorUse = MirrorUse::Unchecked;
        return;
    }
    // A pass over every character leaves none past a bound with an old colour.
    if (m_refillMirror)
        for (const Range& range : uncoloured()) hold(range.start, range.end, kNoColour);
    // Adjacent runs of one colour become one.
    std::vector<Run> runs;
    runs.reserve(m_held.size());
    for (const auto& [start, held] : m_held) {
        if (!runs.empty() && runs.back().end == start && runs.back().colour == held.colour)
            runs.back().end = held.end;
        else
            runs.push_back({start, held.end, held.colour});
    }
    m_held.clear();
    const long size = length();

    if (GtkTextBuffer* buffer = textBuffer(m_control)) {
        // A pass over every character starts from a text without backgrounds:
        // a line whose marks are gone is one piece again, which makes writing
        // from the end cheap.
        OldColours old = OldColours::Unknown;
        if (m_refillMirror && coverText(runs, size)) {
            removeEveryBackground(buffer);
            old = OldColours::None;
        } else if (mirrorInUse()) {
            old = OldColours::Mirrored;
        }
        for (std::size_t r = runs.size(); r-- > 0;)
            applyStyle(buffer, runs[r].start, std::min(runs[r].end, size), runs[r].colour, old);
    }
    if (m_refillMirror) {
        m_refillMirror = false;
        if (m_mirror != nullptr)
            refillMirror(*m_mirror, toBytes(m_control->GetValue()), runs, size);
    } else if (mirrorInUse()) {
        updateMirror(*m_mirror, runs, size);
    }
    m_length = -1;
    m_uncolouredKnown = false;
    m_mirrorUse = MirrorUse::Unchecked;
}

bool WxTextSurface::isShown() const { return m_control->IsShown(); }

void WxTextSurface::show(bool shown) {
    if (m_visibility == Visibility::StayShown) return;
    if (!shown) m_hadFocus = m_hadFocus || wxWindow::FindFocus() == m_control;
    m_control->Show(shown);
    if (shown && m_hadFocus) {
        m_control->SetFocus();
        m_hadFocus = false;
    }
}

int WxTextSurface::scrollPos() const { return m_control->GetScrollPos(wxVERTICAL); }

void WxTextSurface::setScrollPos(int pos) { m_control->SetScrollPos(wxVERTICAL, pos, true); }

void WxTextSurface::setSelection(long from, long to) { m_control->SetSelection(from, to); }

void WxGaugeProgress::setValue(int value) {
    if (m_gauge == nullptr) return;
    value = std::clamp(value, 0, m_gauge->GetRange());
    if (m_gauge->GetValue() == value) return;
    m_gauge->SetValue(value);
    if (wxTheApp == nullptr) return;
    // A pass runs inside one handler: let the toolkit lay out and repaint, but
    // hold user input (mouse, keys) until the handler returns. wxWindow::Update
    // must not be used here: on GTK 3 it paints the bar with its old length.
    wxEventLoopGuarantor loop;
    wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);
}
