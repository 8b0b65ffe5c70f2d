/*
 * Adds an icon to the toolkit's GTK message dialog at the moment it is shown. ShowModal installs a
 * hook on the "show" signal, onShow waits for the dialog's own widget, and addIcon puts the image
 * beside the message.
 */
#include "gui/icon_message_dialog.h"

#include <gtk/gtk.h>
#include <wx/artprov.h>
#include <wx/bitmap.h>

int IconMessageDialog::ShowModal() {
    const guint show = g_signal_lookup("show", GTK_TYPE_WIDGET);
    // The dialog's widget does not exist yet, so the hook listens to all widgets.
    const gulong hook = g_signal_add_emission_hook(show, 0, onShow, this, nullptr);
    const int result = wxMessageDialog::ShowModal();
    // The hook holds this object's address and must not outlive the call.
    g_signal_remove_emission_hook(show, hook);
    return result;
}

int IconMessageDialog::onShow(GSignalInvocationHint*, unsigned count, const GValue* params,
                              void* self) {
    auto* dialog = static_cast<IconMessageDialog*>(self);
    // The first parameter is the widget being shown; others, such as the new image, are ignored.
    if (count > 0 && dialog->m_widget != nullptr &&
        g_value_get_object(&params[0]) == static_cast<gpointer>(dialog->m_widget))
        dialog->addIcon();
    return TRUE;  // kept until ShowModal returns
}

void IconMessageDialog::addIcon() {
    if (!GTK_IS_MESSAGE_DIALOG(m_widget)) return;
    wxArtID art;
    // Without an icon style, the toolkit picks question for Yes/No dialogs and information
    // otherwise.
    switch (GetEffectiveIcon()) {
        case wxICON_QUESTION:
            art = wxASCII_STR(wxART_QUESTION);
            break;
        case wxICON_INFORMATION:
            art = wxASCII_STR(wxART_INFORMATION);
            break;
        case wxICON_WARNING:
            art = wxASCII_STR(wxART_WARNING);
            break;
        case wxICON_ERROR:
            art = wxASCII_STR(wxART_ERROR);
            break;
        default:
            return;
    }
    const wxBitmap bitmap = wxArtProvider::GetBitmap(art, wxASCII_STR(wxART_MESSAGE_BOX));
    GtkWidget* area = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(m_widget));
    GtkWidget* row = area != nullptr ? gtk_widget_get_parent(area) : nullptr;
    if (!bitmap.IsOk() || row == nullptr || !GTK_IS_BOX(row)) return;
    GtkWidget* image = gtk_image_new_from_pixbuf(bitmap.GetPixbuf());
    gtk_widget_set_name(image, "message-icon");
    gtk_widget_set_valign(image, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), image, FALSE, FALSE, 0);
    // Packing appends the image after the text; position 0 moves it in front.
    gtk_box_reorder_child(GTK_BOX(row), image, 0);
    gtk_widget_show(image);
}
