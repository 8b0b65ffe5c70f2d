/*
 * Turns a left click in a text view into a highlighting pass over the main text. Each handler
 * finds the clicked position, reads the settings as they stand in the inputs, runs the core
 * highlighting through a text surface and a gauge, then flushes the styles the surface held.
 * m_owner and m_highlightedWord must be set before a click lands on text.
 */
#include "gui/text_views.h"

#include "core/click_highlight.h"
#include "gui/frame_main.h"
#include "gui/wx_convert.h"
#include "gui/wx_text_surface.h"

wxBEGIN_EVENT_TABLE(TextCtrlCustom, wxTextCtrl)
    EVT_LEFT_DOWN(TextCtrlCustom::OnLeftDown)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(TextCtrlTopList, wxTextCtrl)
    EVT_LEFT_DOWN(TextCtrlTopList::OnLeftDown)
wxEND_EVENT_TABLE()

bool clickedPosition(const wxTextCtrl* view, const wxPoint& point, long* position) {
    wxTextCoord column = -1;
    wxTextCoord line = -1;
    if (view->HitTest(point, &column, &line) == wxTE_HT_UNKNOWN || column < 0 || line < 0)
        return false;
    *position = view->XYToPosition(column, line);
    return true;
}

TextCtrlCustom::~TextCtrlCustom() = default;

void TextCtrlCustom::OnLeftDown(wxMouseEvent& event) {
    long position = -1;
    // With no character under the point the highlight stays as it is.
    if (!clickedPosition(this, event.GetPosition(), &position)) {
        event.Skip();
        return;
    }
    const Settings settings = m_owner->controlsToSettings();
    WxTextSurface mainText(this);
    WxGaugeProgress gauge(m_owner->m_gauge);
    highlightWord(*m_highlightedWord, mainText, position, settings, gauge);
    mainText.flush();
    event.Skip();
}

TextCtrlTopList::~TextCtrlTopList() = default;

void TextCtrlTopList::OnLeftDown(wxMouseEvent& event) {
    long position = -1;
    if (!clickedPosition(this, event.GetPosition(), &position)) {
        event.Skip();
        return;
    }
    const Settings settings = m_owner->controlsToSettings();
    WxTextSurface mainText(m_owner->m_mainText);
    WxGaugeProgress gauge(m_owner->m_gauge);
    // The position counts characters in this column, not in the main text, so the column's own
    // text goes with it; one byte per character keeps the two aligned.
    highlightListWord(*m_highlightedWord, toBytes(GetValue()), mainText, position, settings, gauge);
    mainText.flush();
    event.Skip();
}
