#include "gui/number_field_input.h"

#include <gtk/gtk.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

namespace {

struct Limit {
    int capacity = 0;
    // Inside a middle-click paste or a drop: insertions are cut to the room left.
    int userInserts = 0;
};

void onInsertText(GtkEditable* editable, const gchar* text, gint bytes, gint* position,
                  Limit* limit) {
    if (limit->userInserts == 0) return;
    const gint length = gtk_entry_get_text_length(GTK_ENTRY(editable));
    const long room = std::max(0, limit->capacity - length);
    const gchar* const stop = text + (bytes < 0 ? std::char_traits<gchar>::length(text) : bytes);
    const gchar* end = text;
    for (long kept = 0; end < stop && *end != '\n' && *end != '\r' && kept < room; ++kept)
        end = g_utf8_next_char(end);
    if (end == stop) return;
    g_signal_stop_emission_by_name(editable, "insert-text");
    if (end == text) return;
    g_signal_handlers_block_by_func(editable, reinterpret_cast<gpointer>(onInsertText), limit);
    gtk_editable_insert_text(editable, text, static_cast<gint>(end - text), position);
    g_signal_handlers_unblock_by_func(editable, reinterpret_cast<gpointer>(onInsertText), limit);
}

// The entry's own handler inserts the dropped text between these two.
void onDropBegins(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData*, guint, guint,
                  Limit* limit) {
    ++limit->userInserts;
}

void onDropEnds(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData*, guint, guint,
                Limit* limit) {
    --limit->userInserts;
}

// A drop is always a copy: on a move the source would remove the whole dragged
// text, also what the capacity leaves out. The entry answers the drag's
// position itself and ends the signal there, so its answer is made here first
// and then turned from a move into a copy.
gboolean onDragMotion(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time,
                      Limit*) {
    const gboolean handled = GTK_WIDGET_GET_CLASS(widget)->drag_motion(widget, context, x, y, time);
    if (gdk_drag_context_get_selected_action(context) == GDK_ACTION_MOVE)
        gdk_drag_status(context, GDK_ACTION_COPY, time);
    return handled;
}

// The character under a point of the entry (widget coordinates).
gint characterAt(GtkEntry* entry, int x, int y) {
    gint offsetX = 0, offsetY = 0;
    gtk_entry_get_layout_offsets(entry, &offsetX, &offsetY);
    PangoLayout* layout = gtk_entry_get_layout(entry);
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(layout, (x - offsetX) * PANGO_SCALE, (y - offsetY) * PANGO_SCALE,
                             &index, &trailing);
    const gchar* shown = pango_layout_get_text(layout);
    const gchar* at = shown + index;
    for (; trailing > 0 && *at != '\0'; --trailing) at = g_utf8_next_char(at);
    const gint layoutIndex = static_cast<gint>(at - shown);
    const gint textIndex = gtk_entry_layout_index_to_text_index(entry, layoutIndex);
    const gchar* text = gtk_entry_get_text(entry);
    return static_cast<gint>(g_utf8_pointer_to_offset(text, text + textIndex));
}

// What the entry does on a middle click, done at once and through the limit:
// the entry would paste later, when the selection's owner answers.
void pastePrimarySelection(GtkEntry* entry, int x, int y, Limit* limit) {
    GtkEditable* editable = GTK_EDITABLE(entry);
    gint position = characterAt(entry, x, y);
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_PRIMARY));
    // Selecting the field's text on focus would take the primary selection.
    gtk_entry_grab_focus_without_selecting(entry);
    if (text == nullptr) return;
    gint start = 0, end = 0;
    if (gtk_editable_get_selection_bounds(editable, &start, &end) && start <= position &&
        position <= end) {
        gtk_editable_delete_text(editable, start, end);
        position = start;
    }
    ++limit->userInserts;
    gtk_editable_insert_text(editable, text, -1, &position);
    --limit->userInserts;
    gtk_editable_set_position(editable, position);
    g_free(text);
}

}  // namespace

void limitUntypedInput(wxTextCtrl* field, int capacity) {
    GtkWidget* widget = field->GetConnectWidget();
    if (widget == nullptr || !GTK_IS_ENTRY(widget)) return;
    auto* limit = new Limit;
    limit->capacity = capacity;
    g_object_set_data_full(G_OBJECT(widget), "tq-input-limit", limit,
                           [](gpointer data) { delete static_cast<Limit*>(data); });
    g_signal_connect(widget, "insert-text", G_CALLBACK(onInsertText), limit);
    g_signal_connect(widget, "drag-motion", G_CALLBACK(onDragMotion), limit);
    g_signal_connect(widget, "drag-data-received", G_CALLBACK(onDropBegins), limit);
    g_signal_connect_after(widget, "drag-data-received", G_CALLBACK(onDropEnds), limit);

    GtkEntry* entry = GTK_ENTRY(widget);
    // An emoji picked in the chooser goes in whole, past any capacity.
    gtk_entry_set_input_hints(entry, static_cast<GtkInputHints>(gtk_entry_get_input_hints(entry) |
                                                                GTK_INPUT_HINT_NO_EMOJI));
    field->Bind(wxEVT_MIDDLE_DOWN, [field, entry, limit](wxMouseEvent& event) {
        gboolean primaryPaste = TRUE;
        g_object_get(gtk_widget_get_settings(GTK_WIDGET(entry)), "gtk-enable-primary-paste",
                     &primaryPaste, nullptr);
        if (!primaryPaste || !field->IsEditable()) {
            event.Skip();
            return;
        }
        // The press may come from one of the entry's inner windows: take the
        // point from the screen.
        wxPoint point = event.GetPosition();
        if (GdkEvent* press = gtk_get_current_event()) {
            gdouble x = 0, y = 0;
            if (gdk_event_get_root_coords(press, &x, &y))
                point = field->ScreenToClient(wxPoint(static_cast<int>(x), static_cast<int>(y)));
            gdk_event_free(press);
        }
        pastePrimarySelection(entry, point.x, point.y, limit);
    });
}
