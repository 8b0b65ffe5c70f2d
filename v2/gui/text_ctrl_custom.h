// The rich multi-line text field of the main window: the main text and the Top list.
// Left clicks and its two context-menu commands go to the owner as character positions.
#pragma once

#include <wx/textctrl.h>

#include "core/colour_store.h"
#include "core/text_table.h"

class FrameMain;
class wxMenu;

// The two commands of the main text's menu have the ids of their texts.
enum PopupId {
    ID_POPUP_ADD_SKIP_WORD = kTextAddSkipWord,
    ID_POPUP_TOGGLE_HIDDEN = kTextToggleHidden,
};

class TextCtrlCustom : public wxTextCtrl {
  public:
    TextCtrlCustom(const wxSize& size, long style, bool isMain, FrameMain* owner, wxWindow* parent,
                   wxWindowID id, const wxString& value, const wxString& name);
    ~TextCtrlCustom() override;

    // The context menu, built once; and the character position under the mouse at
    // the last request for it (-1 when none).
    wxMenu* popupMenu() const { return m_popupMenu; }
    long popupPosition() const { return m_popupPosition; }
    bool isMainText() const { return m_isMainText; }

    // The character under a client point, or -1 when the point is on none.
    long characterAt(const wxPoint& point) const;

    // The main text's backgrounds, for the passes that read them (WxTextSurface):
    // cleared on every change of the content; null for the Top list.
    ColourStore* styleMirror() { return m_isMainText ? &m_styleMirror : nullptr; }

    void OnLeftDown(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnPopupAddSkipWord(wxCommandEvent& event);
    void OnPopupToggleHidden(wxCommandEvent& event);

  private:
    wxMenu* m_popupMenu = nullptr;
    bool m_isMainText = false;
    FrameMain* m_owner = nullptr;
    long m_popupPosition = -1;
    ColourStore m_styleMirror;

    wxDECLARE_EVENT_TABLE();
};
