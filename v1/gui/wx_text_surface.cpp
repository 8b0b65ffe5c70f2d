#include "gui/wx_text_surface.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/fontutil.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/word_tests.h"
#include "gui/wx_convert.h"

namespace {

// Each paragraph's characters past the end of its kColouredParagraphWords-th
// word (a run of letters) or past its first kColouredParagraphChars, whichever
// comes first; a paragraph ends where GTK ends it, at \n, \r, \r\n or U+2029.
std::vector<std::pair<long, long>> uncolouredRanges(const wxString& value) {
    std::vector<std::pair<long, long>> ranges;
    long pos = 0;
    long start = 0;
    long words = 0;
    long wordsEnd = -1;
    bool inWord = false;
    const auto paragraphEnds = [&] {
        long end = std::min(pos, start + kColouredParagraphChars);
        if (wordsEnd >= 0) end = std::min(end, wordsEnd);
        if (end < pos) ranges.emplace_back(end, pos);
    };
    for (const wxUniChar c : value) {
        if (c == '\n' || c == '\r' || c == 0x2029) {
            paragraphEnds();
            start = pos + 1;
            words = 0;
            wordsEnd = -1;
            inWord = false;
        } else {
            const bool letter = isLetter(encodeChar(c));
            if (inWord && !letter && ++words == kColouredParagraphWords) wordsEnd = pos;
            inWord = letter;
        }
        ++pos;
    }
    paragraphEnds();
    return ranges;
}

// Calls piece(from, to, coloured) over the parts of [start, end) that the
// uncoloured ranges cut it into.
template <typename Piece>
void forEachPiece(const std::vector<std::pair<long, long>>& uncoloured, long start, long end,
                  Piece&& piece) {
    auto cut = std::partition_point(uncoloured.begin(), uncoloured.end(),
                                    [start](const auto& range) { return range.second <= start; });
    for (; start < end && cut != uncoloured.end() && cut->first < end; ++cut) {
        if (start < cut->first) piece(start, cut->first, true);
        piece(std::max(start, cut->first), std::min(end, cut->second), false);
        start = cut->second;
    }
    if (start < end) piece(start, end, true);
}

}  // namespace

std::string WxTextSurface::text() const {
    forgetText();
    const wxString value = m_control->GetValue();
    m_uncoloured = uncolouredRanges(value);
    return toBytes(value);
}

void WxTextSurface::forgetText() const {
    m_length = -1;
    m_uncoloured.reset();
    m_walk.reset();
}

long WxTextSurface::length() const {
    if (m_length < 0) m_length = m_control->GetLastPosition();
    return m_length;
}

const std::vector<std::pair<long, long>>& WxTextSurface::uncoloured() const {
    if (!m_uncoloured) m_uncoloured = uncolouredRanges(m_control->GetValue());
    return *m_uncoloured;
}

bool WxTextSurface::coloured(long pos) const {
    const auto& cut = uncoloured();
    auto range = std::partition_point(cut.begin(), cut.end(),
                                      [pos](const auto& r) { return r.second <= pos; });
    return range == cut.end() || pos < range->first;
}

void WxTextSurface::splitAt(long pos) {
    auto it = m_held.upper_bound(pos);
    if (it == m_held.begin()) return;
    --it;
    if (it->first < pos && pos < it->second.end) {
        HeldRun after = it->second;
        it->second.end = pos;
        m_held.emplace(pos, after);
    }
}

void WxTextSurface::setBackground(long start, long end, Colour background) {
    forEachPiece(uncoloured(), std::max(start, 0L), std::min(end, length()),
                 [&](long from, long to, bool coloured) {
                     if (coloured) holdBackground(from, to, background);
                 });
}

void WxTextSurface::holdBackground(long start, long end, Colour background) {
    splitAt(start);
    splitAt(end);
    // Held runs inside take the background; the gaps between them get runs
    // of the background alone.
    long pos = start;
    auto it = m_held.lower_bound(start);
    while (pos < end) {
        if (it != m_held.end() && it->first == pos) {
            it->second.style.background = background;
            pos = it->second.end;
            ++it;
            continue;
        }
        const long gapEnd = it != m_held.end() && it->first < end ? it->first : end;
        TextStyle style;
        style.background = background;
        it = std::next(m_held.emplace_hint(it, pos, HeldRun{gapEnd, style, true}));
        pos = gapEnd;
    }
}

void WxTextSurface::setStyle(long start, long end, const TextStyle& style) {
    forEachPiece(uncoloured(), std::max(start, 0L), std::min(end, length()),
                 [&](long from, long to, bool coloured) {
                     m_leftUncoloured = m_leftUncoloured || !coloured;
                     hold(from, to, coloured ? style : defaultStyle());
                 });
}

void WxTextSurface::hold(long start, long end, const TextStyle& style) {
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
    m_held.emplace_hint(it, start, HeldRun{end, style});
}

namespace {

struct Run {
    long start;
    long end;
    TextStyle style;
    bool backgroundOnly;
};

constexpr char kTagPrefix[] = "TQSTYLE ";
constexpr char kBackPrefix[] = "TQBACK ";

bool hasPrefix(const char* name, const char* prefix) {
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

GtkTextBuffer* bufferOf(wxTextCtrl* control) {
    GtkWidget* view = gtk_bin_get_child(GTK_BIN(control->GetHandle()));
    return view != nullptr && GTK_IS_TEXT_VIEW(view) ? gtk_text_view_get_buffer(GTK_TEXT_VIEW(view))
                                                     : nullptr;
}

GtkTextIter iterAt(GtkTextBuffer* buffer, long pos) {
    GtkTextIter it;
    gtk_text_buffer_get_iter_at_offset(buffer, &it, static_cast<gint>(pos));
    return it;
}

GdkRGBA toRgba(Colour c) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0}; }

// The buffer's tag for the style, made on first use: every property set, so a
// character holding it reads back (GetStyle) exactly that style. A wx SetStyle
// with a colour and a font costs about 130 µs; a tag application a few. Its name holds the whole
// style, so every surface over the control finds the same tag in the table.
GtkTextTag* styleTag(GtkTextBuffer* buffer, const TextStyle& s) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%02x%02x%02x %02x%02x%02x %d%c%c%c", kTagPrefix, s.text.r,
                  s.text.g, s.text.b, s.background.r, s.background.g, s.background.b, s.pointSize,
                  s.bold ? 'b' : '-', s.italic ? 'i' : '-', s.underline ? 'u' : '-');
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer);
    if (GtkTextTag* tag = gtk_text_tag_table_lookup(table, name)) return tag;
    const GdkRGBA text = toRgba(s.text), background = toRgba(s.background);
    const wxFont font = toWxFont(s);
    return gtk_text_buffer_create_tag(
        buffer, name, "foreground-rgba", &text, "background-rgba", &background, "font-desc",
        font.GetNativeFontInfo()->description, "underline",
        s.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE, nullptr);
}

// The buffer's tag for a background alone, laid over the style tags by a
// click's pass: unlike a style tag it changes no line's size, so GTK does not
// lay the lines out again.
GtkTextTag* backTag(GtkTextBuffer* buffer, Colour c) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02x%02x%02x", kBackPrefix, c.r, c.g, c.b);
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer);
    if (GtkTextTag* tag = gtk_text_tag_table_lookup(table, name)) return tag;
    const GdkRGBA background = toRgba(c);
    return gtk_text_buffer_create_tag(buffer, name, "background-rgba", &background, nullptr);
}

void collectBackTag(GtkTextTag* tag, gpointer data) {
    gchar* name = nullptr;
    g_object_get(tag, "name", &name, nullptr);
    if (name != nullptr && hasPrefix(name, kBackPrefix))
        static_cast<std::vector<GtkTextTag*>*>(data)->push_back(tag);
    g_free(name);
}

bool hasToggle(GtkTextBuffer* buffer, GtkTextTag* tag) {
    GtkTextIter it;
    gtk_text_buffer_get_start_iter(buffer, &it);
    return gtk_text_iter_toggles_tag(&it, tag) || gtk_text_iter_forward_to_tag_toggle(&it, tag);
}

// The background tags, made first, at the top of the tags' priorities; returns
// those that some character holds.
std::vector<GtkTextTag*> topBackTags(GtkTextBuffer* buffer, const std::vector<Run>& runs) {
    for (const Run& run : runs)
        if (run.backgroundOnly) backTag(buffer, run.style.background);
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer);
    std::vector<GtkTextTag*> tags;
    gtk_text_tag_table_foreach(table, collectBackTag, &tags);
    std::sort(tags.begin(), tags.end(), [](GtkTextTag* a, GtkTextTag* b) {
        return gtk_text_tag_get_priority(a) < gtk_text_tag_get_priority(b);
    });
    const int top = gtk_text_tag_table_get_size(table) - static_cast<int>(tags.size());
    for (GtkTextTag* tag : tags)
        if (gtk_text_tag_get_priority(tag) < top)
            gtk_text_tag_set_priority(tag, gtk_text_tag_table_get_size(table) - 1);
    tags.erase(std::remove_if(tags.begin(), tags.end(),
                              [buffer](GtkTextTag* tag) { return !hasToggle(buffer, tag); }),
               tags.end());
    return tags;
}

// Whether [from, end) already holds the tag all along. For a whole pass, once
// the background tags are dropped: the style tags never overlap, as each
// write takes every tag off its range first.
bool holdsAlready(const GtkTextIter& from, long end, GtkTextTag* tag) {
    if (!gtk_text_iter_has_tag(&from, tag)) return false;
    GtkTextIter next = from;
    gtk_text_iter_forward_to_tag_toggle(&next, nullptr);
    return gtk_text_iter_get_offset(&next) >= end;
}

struct DropList {
    GtkTextBuffer* buffer;
    std::vector<GtkTextTag*> tags;
};

void collectDroppedTag(GtkTextTag* tag, gpointer data) {
    auto* drop = static_cast<DropList*>(data);
    gchar* name = nullptr;
    g_object_get(tag, "name", &name, nullptr);
    if (name != nullptr && ((hasPrefix(name, kTagPrefix) && !hasToggle(drop->buffer, tag)) ||
                            hasPrefix(name, kBackPrefix) || hasPrefix(name, "WXFONT") ||
                            hasPrefix(name, "WXFORECOLOR") || hasPrefix(name, "WXBACKCOLOR")))
        drop->tags.push_back(tag);
    g_free(name);
}

// Takes out of the table the style tags of wx's SetStyle, the background tags,
// and the style tags that no character holds any more, around a pass that restyles the
// whole text: GTK looks a tag up in a list of every tag the buffer has used.
void dropStyleTags(GtkTextBuffer* buffer) {
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer);
    DropList drop{buffer, {}};
    gtk_text_tag_table_foreach(table, collectDroppedTag, &drop);
    for (GtkTextTag* tag : drop.tags) gtk_text_tag_table_remove(table, tag);
}

// GTK finds a tag's data in a list of the tags the buffer has used, newest
// first. Each tag of the runs is put on the first character and taken off
// again, the least used first, so that the most used end nearest the head:
// the 36,217 runs of the 993,434-character text took 0.6 s in the order of
// the writes, 0.2 s so. Meanwhile the least used tag holds the second
// character, which keeps the first one a text piece of its own: GTK cuts and
// joins again the piece a tag lands in, and a fresh line of a million
// characters is one piece.
void useMostUsedLast(GtkTextBuffer* buffer, const std::vector<Run>& runs) {
    std::map<GtkTextTag*, long> uses;
    for (const Run& run : runs) ++uses[styleTag(buffer, run.style)];
    std::vector<std::pair<long, GtkTextTag*>> order;
    for (const auto& [tag, count] : uses) order.emplace_back(count, tag);
    std::sort(order.begin(), order.end());
    GtkTextTag* const least = order.front().second;
    GtkTextIter second = iterAt(buffer, 1), third = iterAt(buffer, 2);
    gtk_text_buffer_apply_tag(buffer, least, &second, &third);
    for (const auto& [count, tag] : order) {
        GtkTextIter from = iterAt(buffer, 0), to = iterAt(buffer, 1);
        gtk_text_buffer_apply_tag(buffer, tag, &from, &to);
        gtk_text_buffer_remove_tag(buffer, tag, &from, &to);
    }
    second = iterAt(buffer, 1);
    third = iterAt(buffer, 2);
    gtk_text_buffer_remove_tag(buffer, least, &second, &third);
}

}  // namespace

// The tags of the characters of a buffer, read at ascending positions by one
// walk over the tag toggles: GTK finds the tags at a position by a walk from
// the start of its line, which on a long line costs as much as this whole walk.
class WxTextSurface::TagWalk {
  public:
    explicit TagWalk(GtkTextBuffer* buffer) : m_buffer(buffer) {}

    // The tags of the character at pos.
    const std::vector<GtkTextTag*>& at(long pos) {
        if (pos < m_pos) start(pos);
        while (m_nextOffset <= pos) {
            for (const gboolean on : {gboolean{FALSE}, gboolean{TRUE}}) {
                GSList* toggled = gtk_text_iter_get_toggled_tags(&m_next, on);
                for (GSList* t = toggled; t != nullptr; t = t->next) {
                    GtkTextTag* tag = GTK_TEXT_TAG(t->data);
                    if (on)
                        m_on.push_back(tag);
                    else
                        m_on.erase(std::remove(m_on.begin(), m_on.end(), tag), m_on.end());
                }
                g_slist_free(toggled);
            }
            step();
        }
        m_pos = pos;
        return m_on;
    }

    // Whether a tag toggles after the position last asked and before end.
    bool togglesBefore(long end) const { return m_nextOffset < end; }

    // Whether a character of [from, end) holds one of the tags.
    bool holdsAny(long from, long end, const std::vector<GtkTextTag*>& tags) {
        for (long pos = from; pos < end; pos = m_nextOffset) {
            for (GtkTextTag* tag : at(pos))
                if (std::find(tags.begin(), tags.end(), tag) != tags.end()) return true;
        }
        return false;
    }

  private:
    void start(long pos) {
        m_next = iterAt(m_buffer, pos);
        GSList* tags = gtk_text_iter_get_tags(&m_next);
        m_on.clear();
        for (GSList* t = tags; t != nullptr; t = t->next) m_on.push_back(GTK_TEXT_TAG(t->data));
        g_slist_free(tags);
        m_pos = pos;
        step();
    }
    void step() {
        m_nextOffset = gtk_text_iter_forward_to_tag_toggle(&m_next, nullptr)
                           ? gtk_text_iter_get_offset(&m_next)
                           : std::numeric_limits<long>::max();
    }

    GtkTextBuffer* m_buffer;
    GtkTextIter m_next{};
    long m_nextOffset = 0;
    long m_pos = std::numeric_limits<long>::max();
    std::vector<GtkTextTag*> m_on;
};

namespace {

Colour hexColour(const unsigned (&c)[3]) {
    return Colour(static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                  static_cast<std::uint8_t>(c[2]));
}

// The style a style tag's name holds.
std::optional<TextStyle> styleOfName(const char* name) {
    unsigned t[3] = {}, b[3] = {};
    int size = 0;
    char bold = 0, italic = 0, underline = 0;
    if (!hasPrefix(name, kTagPrefix) ||
        std::sscanf(name + std::strlen(kTagPrefix), "%2x%2x%2x %2x%2x%2x %d%c%c%c", &t[0], &t[1],
                    &t[2], &b[0], &b[1], &b[2], &size, &bold, &italic, &underline) != 10)
        return std::nullopt;
    TextStyle style;
    style.text = hexColour(t);
    style.background = hexColour(b);
    style.pointSize = size;
    style.bold = bold == 'b';
    style.italic = italic == 'i';
    style.underline = underline == 'u';
    return style;
}

// The colour a background tag's name holds.
std::optional<Colour> backgroundOfName(const char* name) {
    unsigned b[3] = {};
    if (!hasPrefix(name, kBackPrefix) ||
        std::sscanf(name + std::strlen(kBackPrefix), "%2x%2x%2x", &b[0], &b[1], &b[2]) != 3)
        return std::nullopt;
    return hexColour(b);
}

// What the tags of a character give when they are this surface's own: one
// style tag and at most one background tag.
struct OwnTags {
    TextStyle style;
    std::optional<Colour> background;
};

std::optional<OwnTags> ownTags(const std::vector<GtkTextTag*>& tags) {
    std::optional<TextStyle> style;
    std::optional<Colour> background;
    for (GtkTextTag* tag : tags) {
        gchar* name = nullptr;
        g_object_get(tag, "name", &name, nullptr);
        const std::optional<TextStyle> s = name != nullptr ? styleOfName(name) : std::nullopt;
        const std::optional<Colour> b = name != nullptr ? backgroundOfName(name) : std::nullopt;
        g_free(name);
        if (s && !style)
            style = s;
        else if (b && !background)
            background = b;
        else
            return std::nullopt;
    }
    if (!style) return std::nullopt;
    return OwnTags{*style, background};
}

}  // namespace

WxTextSurface::WxTextSurface(wxTextCtrl* control) : m_control(control) {}

WxTextSurface::~WxTextSurface() { flush(); }

TextStyle WxTextSurface::style(long pos) const {
    const HeldRun* held = nullptr;
    auto it = m_held.upper_bound(pos);
    if (it != m_held.begin() && pos < std::prev(it)->second.end) held = &std::prev(it)->second;
    if (held != nullptr && !held->backgroundOnly) return held->style;
    // Past the coloured part of its paragraph a character has the default
    // style, which GTK would find only at the end of a walk over that part.
    TextStyle style = defaultStyle();
    if (pos >= 0 && pos < length() && coloured(pos)) {
        if (!m_walk) {
            if (GtkTextBuffer* buffer = bufferOf(m_control))
                m_walk = std::make_unique<TagWalk>(buffer);
        }
        std::optional<OwnTags> tags;
        if (m_walk) tags = ownTags(m_walk->at(pos));
        wxTextAttr attr;
        if (tags) {
            style = tags->style;
            if (tags->background) style.background = *tags->background;
        } else if (m_control->GetStyle(pos, attr)) {
            style = fromWxTextAttr(attr, defaultStyle());
        }
    }
    if (held != nullptr) style.background = held->style.background;
    return style;
}

void WxTextSurface::flush() {
    if (m_held.empty()) {
        forgetText();
        return;
    }
    // Adjacent runs of one style become one.
    std::vector<Run> runs;
    runs.reserve(m_held.size());
    for (const auto& [start, held] : m_held) {
        if (!runs.empty() && runs.back().end == start &&
            runs.back().backgroundOnly == held.backgroundOnly && runs.back().style == held.style)
            runs.back().end = held.end;
        else
            runs.push_back({start, held.end, held.style, held.backgroundOnly});
    }
    m_held.clear();
    // The text may have changed since the writes were held.
    forgetText();
    const long size = length();
    GtkTextBuffer* buffer = bufferOf(m_control);
    if (buffer == nullptr || size == 0) {
        forgetText();
        return;
    }

    bool covers = runs.front().start == 0 && runs.back().end >= size;
    for (std::size_t r = 0; r < runs.size() && covers; ++r)
        covers = !runs[r].backgroundOnly && (r == 0 || runs[r - 1].end == runs[r].start);
    if (covers) {
        dropStyleTags(buffer);
        useMostUsedLast(buffer, runs);
    }

    // A background run whose background its style tag gives already (a
    // click's restore) takes no background tag: the background tags in use
    // come off it, and off the gaps between such runs when they hold none, in
    // one removal per span, so that a restore walks each line once and leaves
    // no tag behind. The runs are read first, in order, by one walk.
    const std::vector<GtkTextTag*> backTags =
        covers ? std::vector<GtkTextTag*>() : topBackTags(buffer, runs);
    std::vector<bool> own(runs.size(), false);
    std::vector<std::pair<long, long>> spans;
    if (!covers) {
        TagWalk walk(buffer);
        bool spanOpen = false;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const long end = std::min(runs[r].end, size);
            if (!runs[r].backgroundOnly || runs[r].start >= end) {
                spanOpen = false;
                continue;
            }
            const bool joins =
                spanOpen && !walk.holdsAny(spans.back().second, runs[r].start, backTags);
            const std::optional<OwnTags> tags = ownTags(walk.at(runs[r].start));
            own[r] = tags && tags->style.background == runs[r].style.background &&
                     !walk.togglesBefore(end);
            spanOpen = own[r];
            if (!own[r]) continue;
            if (joins)
                spans.back().second = end;
            else
                spans.emplace_back(runs[r].start, end);
        }
    }
    for (const auto& [start, end] : spans) {
        GtkTextIter from = iterAt(buffer, start), to = from;
        gtk_text_iter_forward_chars(&to, static_cast<gint>(end - start));
        for (GtkTextTag* tag : backTags) gtk_text_buffer_remove_tag(buffer, tag, &from, &to);
    }

    // Each other run gets the one tag of its style, from the last run to the
    // first; in a whole pass, a run that holds it already is left alone, so
    // that restyling a text the same way costs next to nothing. A background
    // alone goes on as a background tag, in place of any other.
    for (std::size_t r = runs.size(); r-- > 0;) {
        const Run& run = runs[r];
        const long end = std::min(run.end, size);
        if (run.start >= end || own[r]) continue;
        // The end is found from the start: a walk over the run, not the line.
        GtkTextIter from = iterAt(buffer, run.start), to = from;
        gtk_text_iter_forward_chars(&to, static_cast<gint>(end - run.start));
        if (run.backgroundOnly) {
            GtkTextTag* tag = backTag(buffer, run.style.background);
            for (GtkTextTag* other : backTags)
                if (other != tag) gtk_text_buffer_remove_tag(buffer, other, &from, &to);
            gtk_text_buffer_apply_tag(buffer, tag, &from, &to);
        } else {
            GtkTextTag* tag = styleTag(buffer, run.style);
            if (covers && holdsAlready(from, end, tag)) continue;
            gtk_text_buffer_remove_all_tags(buffer, &from, &to);
            gtk_text_buffer_apply_tag(buffer, tag, &from, &to);
        }
        ++m_styleCalls;
    }
    if (covers) dropStyleTags(buffer);
    forgetText();
}

void WxTextSurface::show(bool shown) {
    if (!shown) m_hadFocus = m_hadFocus || wxWindow::FindFocus() == m_control;
    m_control->Show(shown);
    if (shown && m_hadFocus) {
        m_control->SetFocus();
        m_hadFocus = false;
    }
}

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
