/*
 * Finds the GtkToolbar inside a toolbar's widget tree and overrides its theme background with a
 * one-rule style sheet built from the colour's red, green and blue.
 */
#include "gui/toolbar_background.h"

#include <gtk/gtk.h>
#include <wx/toolbar.h>

#include <string>

void paintToolBarBackground(wxToolBar* toolBar, const wxColour& colour) {
    // The GtkToolbar stands inside the event box that the toolkit gives the colour to.
    GtkWidget* widget = toolBar->GetHandle();
    // Goes down through single-child containers; any other widget ends the walk with null, and
    // nothing is painted.
    while (widget != nullptr && !GTK_IS_TOOLBAR(widget))
        widget = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (widget == nullptr) return;
    const std::string css = "toolbar { background-image: none; background-color: rgb(" +
                            std::to_string(colour.Red()) + "," + std::to_string(colour.Green()) +
                            "," + std::to_string(colour.Blue()) + "); }";
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                   GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_USER);
    // The style context keeps its own reference, so the rule outlives this one.
    g_object_unref(provider);
}
