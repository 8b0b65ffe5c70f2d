/*
 * Binds the menu entries, their enabled state and the undo keys of a text control to handlers on
 * the control itself. Undo and redo go to one EditHistory, which the handlers share and which
 * lives as long as they do. The update handlers work out the state anew at each request, so
 * nothing has to be notified when the text, the selection or the clipboard changes.
 */
#include "gui/edit_commands.h"

#include <gtk/gtk.h>
#include <wx/textctrl.h>

#include <memory>

#include "gui/edit_history.h"

namespace {

bool clipboardHasText() {
    // GTK runs the main loop while it waits for the clipboard's owner, so other events may be
    // handled during this call.
    return gtk_clipboard_wait_is_text_available(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
}

}  // namespace

void attachEditCommands(wxTextCtrl* control) {
    GtkWidget* widget = control->GetConnectWidget();
    // A single-line control is not a GtkTextView; it gets no handlers at all.
    if (widget == nullptr || !GTK_IS_TEXT_VIEW(widget)) return;
    GtkTextView* view = GTK_TEXT_VIEW(widget);
    // Owned by the handlers below, which go with the control.
    const auto history = std::make_shared<EditHistory>(view);

    control->Bind(
        wxEVT_MENU, [history](wxCommandEvent&) { history->undo(); }, wxID_UNDO);
    control->Bind(
        wxEVT_MENU, [history](wxCommandEvent&) { history->redo(); }, wxID_REDO);
    control->Bind(
        wxEVT_MENU,
        [view](wxCommandEvent&) {
            // As the Delete key does: one user action, which the history records.
            gtk_text_buffer_delete_selection(gtk_text_view_get_buffer(view), TRUE,
                                             gtk_text_view_get_editable(view));
        },
        wxID_CLEAR);
    control->Bind(
        wxEVT_MENU, [control](wxCommandEvent&) { control->SelectAll(); }, wxID_SELECTALL);

    control->Bind(
        wxEVT_UPDATE_UI,
        [control, history](wxUpdateUIEvent& event) {
            event.Enable(control->IsEditable() && history->canUndo());
        },
        wxID_UNDO);
    control->Bind(
        wxEVT_UPDATE_UI,
        [control, history](wxUpdateUIEvent& event) {
            event.Enable(control->IsEditable() && history->canRedo());
        },
        wxID_REDO);
    control->Bind(
        wxEVT_UPDATE_UI,
        [control](wxUpdateUIEvent& event) {
            event.Enable(control->IsEditable() && clipboardHasText());
        },
        wxID_PASTE);
    control->Bind(
        wxEVT_UPDATE_UI,
        [control](wxUpdateUIEvent& event) {
            event.Enable(control->IsEditable() && control->HasSelection());
        },
        wxID_CLEAR);
    control->Bind(
        wxEVT_UPDATE_UI, [control](wxUpdateUIEvent& event) { event.Enable(!control->IsEmpty()); },
        wxID_SELECTALL);

    // A key handled here is not skipped, so it goes no further, even when there is nothing to
    // undo. The modifiers must match exactly: CTRL+ALT+Z is passed on like ordinary typing.
    control->Bind(wxEVT_KEY_DOWN, [control, history](wxKeyEvent& event) {
        if (!control->IsEditable()) {
            event.Skip();
            return;
        }
        const int modifiers = event.GetModifiers();
        const int key = event.GetKeyCode();
        if (key == 'Z' && modifiers == wxMOD_CONTROL)
            history->undo();
        else if ((key == 'Y' && modifiers == wxMOD_CONTROL) ||
                 (key == 'Z' && modifiers == (wxMOD_CONTROL | wxMOD_SHIFT)))
            history->redo();
        else
            event.Skip();
    });
}
