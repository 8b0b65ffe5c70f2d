#include "gui/wx_text_surface.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "gui/wx_convert.h"

WxTextSurface::WxTextSurface(wxTextCtrl* control) : m_control(control) {}

WxTextSurface::~WxTextSurface() { flush(); }

std::string WxTextSurface::text() const {
    m_length = -1;
    return toBytes(m_control->GetValue());
}

long WxTextSurface::length() const {
    if (m_length < 0) m_length = m_control->GetLastPosition();
    return m_length;
}

TextStyle WxTextSurface::style(long pos) const {
    const HeldRun* held = nullptr;
    auto it = m_held.upper_bound(pos);
    if (it != m_held.begin() && pos < std::prev(it)->second.end) held = &std::prev(it)->second;
    if (held != nullptr && !held->backgroundOnly) return held->style;
    wxTextAttr attr;
    TextStyle style = defaultStyle();
    if (pos >= 0 && pos < length() && m_control->GetStyle(pos, attr))
        style = fromWxTextAttr(attr, defaultStyle());
    if (held != nullptr) style.background = held->style.background;
    return style;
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
    start = std::max(start, 0L);
    end = std::min(end, length());
    if (start >= end) return;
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
    start = std::max(start, 0L);
    end = std::min(end, length());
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
    m_held.emplace_hint(it, start, HeldRun{end, style});
}

namespace {

struct Run {
    long start;
    long end;
    TextStyle style;
    bool backgroundOnly;
};

#ifdef __WXGTK__
void collectStyleTag(GtkTextTag* tag, gpointer data) {
    gchar* name = nullptr;
    g_object_get(tag, "name", &name, nullptr);
    if (name != nullptr &&
        (std::strncmp(name, "WXFONT", 6) == 0 || std::strncmp(name, "WXFORECOLOR", 11) == 0 ||
         std::strncmp(name, "WXBACKCOLOR", 11) == 0))
        static_cast<std::vector<GtkTextTag*>*>(data)->push_back(tag);
    g_free(name);
}
#endif

// Drops every font and colour tag that SetStyle gave the control, for a pass
// that restyles the whole text. On wxGTK a SetStyle looks its tags up in a list
// of all the buffer's tags, which a styled text fills with old text colours:
// restyling a styled 1,000,000-character text took 8.5 s with them and 3 s
// without (v1/bench).
void dropStyles(wxTextCtrl* control) {
#ifdef __WXGTK__
    GtkWidget* view = gtk_bin_get_child(GTK_BIN(control->GetHandle()));
    if (view == nullptr || !GTK_IS_TEXT_VIEW(view)) return;
    GtkTextTagTable* table =
        gtk_text_buffer_get_tag_table(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)));
    std::vector<GtkTextTag*> tags;
    gtk_text_tag_table_foreach(table, collectStyleTag, &tags);
    for (GtkTextTag* tag : tags) gtk_text_tag_table_remove(table, tag);
#else
    (void)control;
#endif
}

}  // namespace

void WxTextSurface::flush() {
    if (m_held.empty()) {
        m_length = -1;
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
    m_length = -1;
    const long size = length();

    if (runs.front().start == 0 && runs.back().end >= size && size > 0) {
        bool covers = true;
        for (std::size_t r = 0; r < runs.size() && covers; ++r)
            covers = !runs[r].backgroundOnly && (r == 0 || runs[r - 1].end == runs[r].start);
        if (covers) dropStyles(m_control);
    }

    // One pass per attribute, adjacent runs of equal value joined. On wxGTK
    // every tag that a SetStyle adds is looked up in a list of the buffer's
    // tags, newest first: the passes over the few backgrounds and fonts go
    // before the one over the many text colours, and in each pass the most
    // used value comes last, so that its tag is the newest. Within a pass the
    // blocks go from the last to the first.
    auto pass = [&](bool backgroundPass, auto key, auto attrOf) {
        struct Block {
            long start;
            long end;
            std::uint32_t key;
            const TextStyle* style;
        };
        std::vector<Block> blocks;
        std::map<std::uint32_t, long> uses;
        for (const Run& run : runs) {
            if (run.backgroundOnly && !backgroundPass) continue;
            const std::uint32_t k = key(run.style);
            if (!blocks.empty() && blocks.back().end == run.start && blocks.back().key == k) {
                blocks.back().end = std::min(run.end, size);
                continue;
            }
            blocks.push_back({run.start, std::min(run.end, size), k, &run.style});
            ++uses[k];
        }
        if (blocks.empty()) return;
        const std::uint32_t common =
            std::max_element(uses.begin(), uses.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
        for (bool commonValue : {false, true}) {
            for (auto b = blocks.rbegin(); b != blocks.rend(); ++b) {
                if ((b->key == common) != commonValue || b->start >= b->end) continue;
                m_control->SetStyle(b->start, b->end, attrOf(*b->style));
                ++m_styleCalls;
            }
        }
    };
    auto rgb = [](Colour c) {
        return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    };
    pass(
        true, [&](const TextStyle& s) { return rgb(s.background); },
        [](const TextStyle& s) {
            wxTextAttr attr;
            attr.SetBackgroundColour(toWxColour(s.background));
            return attr;
        });
    std::map<std::uint32_t, wxFont> fonts;
    auto fontKey = [](const TextStyle& s) {
        return static_cast<std::uint32_t>(s.pointSize) * 8 + (s.bold ? 4 : 0) + (s.italic ? 2 : 0) +
               (s.underline ? 1 : 0);
    };
    pass(false, fontKey, [&](const TextStyle& s) {
        auto it = fonts.find(fontKey(s));
        if (it == fonts.end()) it = fonts.emplace(fontKey(s), toWxFont(s)).first;
        wxTextAttr attr;
        attr.SetFont(it->second);
        return attr;
    });
    pass(
        false, [&](const TextStyle& s) { return rgb(s.text); },
        [](const TextStyle& s) {
            wxTextAttr attr;
            attr.SetTextColour(toWxColour(s.text));
            return attr;
        });
    m_length = -1;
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
