#include "gui/wx_text_surface.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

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
    auto it = m_held.upper_bound(pos);
    if (it != m_held.begin()) {
        --it;
        if (pos < it->second.end) return it->second.style;
    }
    wxTextAttr attr;
    if (pos < 0 || pos >= length() || !m_control->GetStyle(pos, attr)) return defaultStyle();
    return fromWxTextAttr(attr, defaultStyle());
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
};

bool sameFont(const TextStyle& a, const TextStyle& b) {
    return a.pointSize == b.pointSize && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline;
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
        if (!runs.empty() && runs.back().end == start && runs.back().style == held.style)
            runs.back().end = held.end;
        else
            runs.push_back({start, held.end, held.style});
    }
    m_held.clear();
    // The text may have changed since the writes were held.
    m_length = -1;
    const long size = length();

    // One pass per attribute, each from the last run to the first, adjacent
    // runs of equal value joined. On wxGTK every tag that a SetStyle adds is
    // looked up in lists that hold every tag used nearby: the few backgrounds
    // and fonts go first, so that the many text colours come after them.
    auto pass = [&](auto same, auto attrOf) {
        std::size_t last = runs.size();
        while (last > 0) {
            std::size_t first = last - 1;
            while (first > 0 && runs[first - 1].end == runs[first].start &&
                   same(runs[first - 1].style, runs[first].style))
                --first;
            const long end = std::min(runs[last - 1].end, size);
            if (runs[first].start < end) {
                m_control->SetStyle(runs[first].start, end, attrOf(runs[first].style));
                ++m_styleCalls;
            }
            last = first;
        }
    };
    pass([](const TextStyle& a, const TextStyle& b) { return a.background == b.background; },
         [](const TextStyle& s) {
             wxTextAttr attr;
             attr.SetBackgroundColour(toWxColour(s.background));
             return attr;
         });
    std::map<int, wxFont> fonts;
    pass(sameFont, [&fonts](const TextStyle& s) {
        const int key =
            s.pointSize * 8 + (s.bold ? 4 : 0) + (s.italic ? 2 : 0) + (s.underline ? 1 : 0);
        auto it = fonts.find(key);
        if (it == fonts.end()) it = fonts.emplace(key, toWxFont(s)).first;
        wxTextAttr attr;
        attr.SetFont(it->second);
        return attr;
    });
    pass([](const TextStyle& a, const TextStyle& b) { return a.text == b.text; },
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
