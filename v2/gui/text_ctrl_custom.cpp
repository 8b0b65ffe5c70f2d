#include "gui/text_ctrl_custom.h"

#include <gtk/gtk.h>
#include <wx/menu.h>

#include "core/text_table.h"
#include "gui/edit_commands.h"
#include "gui/frame_main.h"
#include "gui/long_word_wrap.h"
#include "gui/wx_convert.h"
#include "gui/wx_text_surface.h"

namespace {

// The buffer's "changed" signal comes with every change of its content (user
// edits, and ChangeValue to another value, which sends no wxEVT_TEXT and drops
// the styles; the new text may even have the mirror's bytes) and never for a
// style: the mirror is cleared on it.
void onBufferChanged(GtkTextBuffer*, gpointer mirror) {
    static_cast<ColourStore*>(mirror)->clear();
}

}  // namespace

wxBEGIN_EVENT_TABLE(TextCtrlCustom, wxTextCtrl)
    EVT_LEFT_DOWN(TextCtrlCustom::OnLeftDown)
    EVT_CONTEXT_MENU(TextCtrlCustom::OnContextMenu)
    EVT_MENU(ID_POPUP_ADD_SKIP_WORD, TextCtrlCustom::OnPopupAddSkipWord)
    EVT_MENU(ID_POPUP_TOGGLE_HIDDEN, TextCtrlCustom::OnPopupToggleHidden)
wxEND_EVENT_TABLE()

TextCtrlCustom::TextCtrlCustom(const wxSize& size, long style, bool isMain, FrameMain* owner,
                               wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxString& name) {
    Create(parent, id, value, wxDefaultPosition, size, style, wxDefaultValidator, name);
    m_isMainText = isMain;
    m_owner = owner;
    if (GtkTextBuffer* buffer = isMain ? textBuffer(this) : nullptr)
        g_signal_connect(buffer, "changed", G_CALLBACK(onBufferChanged), &m_styleMirror);
    keepLongWordsWrapping(this);

    m_popupMenu = new wxMenu(wxString(), 0);
    if (isMain) {
        m_popupMenu->Append(ID_POPUP_ADD_SKIP_WORD, toWx(getText(kTextAddSkipWord)));
        m_popupMenu->Append(ID_POPUP_TOGGLE_HIDDEN, toWx(getText(kTextToggleHidden)));
        m_popupMenu->AppendSeparator();
    }
    m_popupMenu->Append(wxID_UNDO, wxGetTranslation("&Undo"));
    m_popupMenu->Append(wxID_REDO, wxGetTranslation("&Redo"));
    m_popupMenu->AppendSeparator();
    m_popupMenu->Append(wxID_CUT, wxGetTranslation("Cu&t"));
    m_popupMenu->Append(wxID_COPY, wxGetTranslation("&Copy"));
    m_popupMenu->Append(wxID_PASTE, wxGetTranslation("&Paste"));
    m_popupMenu->Append(wxID_CLEAR, wxGetTranslation("&Delete"));
    m_popupMenu->AppendSeparator();
    m_popupMenu->Append(wxID_SELECTALL, wxGetTranslation("Select &All"));
    attachEditCommands(this);
}

TextCtrlCustom::~TextCtrlCustom() {
    if (GtkTextBuffer* buffer = textBuffer(this))
        g_signal_handlers_disconnect_by_data(buffer, &m_styleMirror);
    delete m_popupMenu;
}

long TextCtrlCustom::characterAt(const wxPoint& point) const {
    long position = -1;
    const wxTextCtrlHitTestResult result = HitTest(point, &position);
    if (result == wxTE_HT_UNKNOWN || result == wxTE_HT_BEYOND || position < 0) return -1;
    return position;
}

namespace {

// GTK reports the third press of a triple click twice, as a press and as a triple press, and
// both reach the control as wxEVT_LEFT_DOWN: only the first is a click.
bool isTriplePress() {
    GdkEvent* current = gtk_get_current_event();
    const bool triple = current != nullptr && current->type == GDK_3BUTTON_PRESS;
    if (current != nullptr) gdk_event_free(current);
    return triple;
}

}  // namespace

void TextCtrlCustom::OnLeftDown(wxMouseEvent& event) {
    const long position = characterAt(event.GetPosition());
    if (position >= 0 && m_owner != nullptr && !isTriplePress()) {
        if (m_isMainText)
            m_owner->onTextClick(position, event.ControlDown(), event.AltDown());
        else
            m_owner->onListClick(position);
    }
    event.Skip();
}

void TextCtrlCustom::OnContextMenu(wxContextMenuEvent& event) {
    const wxPoint screen = event.GetPosition();
    // A menu asked for from the keyboard has no mouse position: use the caret.
    if (screen == wxDefaultPosition)
        m_popupPosition = GetInsertionPoint();
    else
        m_popupPosition = characterAt(ScreenToClient(screen));
    PopupMenu(m_popupMenu, wxDefaultPosition);
}

void TextCtrlCustom::OnPopupAddSkipWord(wxCommandEvent&) {
    if (m_popupPosition >= 0 && m_owner != nullptr)
        m_owner->onTextClick(m_popupPosition, true, false);
}

void TextCtrlCustom::OnPopupToggleHidden(wxCommandEvent&) {
    if (m_popupPosition >= 0 && m_owner != nullptr)
        m_owner->onTextClick(m_popupPosition, false, true);
}
