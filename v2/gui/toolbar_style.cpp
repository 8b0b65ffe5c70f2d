/*
 * Finds the GtkToolbar inside a wxToolBar, attaches one style sheet to it and one to each tool's
 * button, then has the toolkit measure the bar again.
 */
#include "gui/toolbar_style.h"

#include <gtk/gtk.h>
#include <wx/toolbar.h>

#include <string>

namespace {

// A style sheet for one widget alone: GTK applies it to no child.
void addStyle(GtkWidget* widget, const std::string& css) {
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    // User priority outranks the theme's own rules.
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                   GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_USER);
    // The style context holds its own reference, so the provider outlives this one.
    g_object_unref(provider);
}

}  // namespace

void styleToolBar(wxToolBar* toolBar, const wxColour& background) {
    // The GtkToolbar stands inside the event box that the toolkit gives the colour to.
    GtkWidget* widget = toolBar->GetHandle();
    // Descends through single-child containers; an empty one, or a widget of another kind, ends
    // the search with null and nothing is styled.
    while (widget != nullptr && !GTK_IS_TOOLBAR(widget))
        widget = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (widget == nullptr) return;
    // A theme's background image would be drawn over the colour.
    addStyle(widget, "toolbar { background-image: none; background-color: rgb(" +
                         std::to_string(background.Red()) + "," +
                         std::to_string(background.Green()) + "," +
                         std::to_string(background.Blue()) + "); }");
    GtkToolbar* toolbar = GTK_TOOLBAR(widget);
    for (int i = 0; i < gtk_toolbar_get_n_items(toolbar); ++i) {
        GtkWidget* item = GTK_WIDGET(gtk_toolbar_get_nth_item(toolbar, i));
        // Separators are no tool buttons and are passed over.
        GtkWidget* button = GTK_IS_TOOL_BUTTON(item) ? gtk_bin_get_child(GTK_BIN(item)) : nullptr;
        if (button != nullptr)
            addStyle(button, "button { padding-left: 4px; padding-right: 4px; }");
    }
    // The cached best size still counts the old padding: from 8 to 4 pixels a side, each button is
    // 8 narrower.
    toolBar->InvalidateBestSize();
}
