#include "gui/message_box.h"

#include <gtk/gtk.h>
#include <wx/artprov.h>
#include <wx/msgdlg.h>

namespace {

// The art of the box's icon; empty for a box without one.
wxArtID iconArt(const wxMessageDialog& box) {
    switch (box.GetEffectiveIcon()) {
        case wxICON_INFORMATION:
            return wxASCII_STR(wxART_INFORMATION);
        case wxICON_WARNING:
            return wxASCII_STR(wxART_WARNING);
        case wxICON_ERROR:
            return wxASCII_STR(wxART_ERROR);
        case wxICON_QUESTION:
            return wxASCII_STR(wxART_QUESTION);
        default:
            return wxArtID();
    }
}

// Puts the icon before the box's texts, in the row that holds them.
void addIcon(GtkWidget* dialog, const wxArtID& art) {
    const wxBitmap icon = wxArtProvider::GetBitmap(art, wxASCII_STR(wxART_MESSAGE_BOX));
    GtkWidget* texts = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog));
    GtkWidget* row = texts != nullptr ? gtk_widget_get_parent(texts) : nullptr;
    if (!icon.IsOk() || row == nullptr || !GTK_IS_BOX(row)) return;
    GtkWidget* image = gtk_image_new_from_pixbuf(icon.GetPixbuf());
    gtk_widget_set_valign(image, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), image, FALSE, FALSE, 0);
    gtk_box_reorder_child(GTK_BOX(row), image, 0);
    gtk_widget_show(image);
}

// The toolkit makes the GTK dialog inside ShowModal and shows it at once: the icon goes in
// when the dialog is shown, before it is drawn.
gboolean onShow(GSignalInvocationHint*, guint count, const GValue* params, gpointer data) {
    auto* box = static_cast<wxMessageDialog*>(data);
    GtkWidget* dialog = box->GetHandle();
    if (count > 0 && dialog != nullptr && GTK_IS_MESSAGE_DIALOG(dialog) &&
        g_value_get_object(&params[0]) == static_cast<gpointer>(dialog))
        addIcon(dialog, iconArt(*box));
    return TRUE;  // removed when ShowModal returns
}

}  // namespace

int showMessageBox(wxWindow* parent, const wxString& message, const wxString& caption, long style) {
    wxMessageDialog box(parent, message, caption, style);
    if (iconArt(box).empty()) return box.ShowModal();
    const guint show = g_signal_lookup("show", GTK_TYPE_WIDGET);
    const gulong hook = g_signal_add_emission_hook(show, 0, onShow, &box, nullptr);
    const int answer = box.ShowModal();
    g_signal_remove_emission_hook(show, hook);
    return answer;
}
