// The help boxes and the statistics box show their icons: the real GTK dialogs,
// read back and closed while they are shown.
#include "gui/icon_message_dialog.h"

#include <gtk/gtk.h>
#include <wx/artprov.h>

#include <cstring>
#include <functional>

#include "gui/text_ctrl_custom.h"
#include "tests/frame_test_support.h"

namespace {

// What the shown message dialog held.
struct Seen {
    bool seen = false;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    GdkPixbuf* icon = nullptr;  // the one shown image, owned
    int shownImages = 0;
    // Gives back the reference that findShownImages took, so the pixels outlive the closed dialog
    // until the comparison is done.
    ~Seen() {
        if (icon) g_object_unref(icon);
    }
};

// Walks the widget tree depth first and counts the mapped images, so an image the dialog holds but
// keeps hidden does not add to shownImages. An image without a pixbuf is counted but leaves icon
// null.
void findShownImages(GtkWidget* widget, Seen* seen) {
    if (GTK_IS_IMAGE(widget) && gtk_widget_get_mapped(widget)) {
        ++seen->shownImages;
        if (GdkPixbuf* pixbuf = gtk_image_get_pixbuf(GTK_IMAGE(widget)))
            seen->icon = GDK_PIXBUF(g_object_ref(pixbuf));
    }
    // gtk_container_forall also reaches a container's internal children, which
    // gtk_container_foreach would skip. The lambda captures nothing because it must convert to a C
    // callback, so seen travels through the data pointer.
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) {
                findShownImages(child, static_cast<Seen*>(data));
            },
            seen);
}

// Timer callback that looks for a mapped message dialog among the top-level windows. It asks to be
// called again until it finds one, then reads it, closes it and ends its own timer.
gboolean readAndClose(gpointer data) {
    auto* seen = static_cast<Seen*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it && !seen->seen; it = it->next) {
        if (!GTK_IS_MESSAGE_DIALOG(it->data) || !gtk_widget_get_mapped(GTK_WIDGET(it->data)))
            continue;
        seen->seen = true;
        g_object_get(it->data, "message-type", &seen->type, nullptr);
        findShownImages(GTK_WIDGET(it->data), seen);
        // Comes after the reading, since the response may end the dialog and its widgets with it.
        gtk_dialog_response(GTK_DIALOG(it->data), GTK_RESPONSE_OK);
    }
    // Frees the list alone: the windows in it belong to GTK.
    g_list_free(windows);
    return seen->seen ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

bool samePixels(GdkPixbuf* a, GdkPixbuf* b) {
    const int width = gdk_pixbuf_get_width(a);
    const int height = gdk_pixbuf_get_height(a);
    if (width != gdk_pixbuf_get_width(b) || height != gdk_pixbuf_get_height(b) ||
        gdk_pixbuf_get_n_channels(a) != gdk_pixbuf_get_n_channels(b))
        return false;
    const int rowBytes = width * gdk_pixbuf_get_n_channels(a);
    // Rows are compared one at a time over their pixel bytes only, because the two rowstrides may
    // differ and padding bytes have no defined value.
    for (int y = 0; y < height; ++y)
        if (std::memcmp(gdk_pixbuf_get_pixels(a) + y * gdk_pixbuf_get_rowstride(a),
                        gdk_pixbuf_get_pixels(b) + y * gdk_pixbuf_get_rowstride(b), rowBytes) != 0)
            return false;
    return true;
}

}  // namespace

TEST_F(FrameTest, HelpAndStatisticsBoxesShowTheirIcons) {
    openFrame();
    const struct {
        const char* name;
        std::function<void()> open;
        GtkMessageType type;
        const char* art;
    } cases[] = {
        {"help box",
         [this] {
             wxWindow* help = m_frame->FindWindow(ID_SKIP_HELP);
             wxUIActionSimulator sim;
             sim.MouseMove(help->GetScreenRect().GetPosition() + wxPoint(5, 5));
             settle();
             sim.MouseClick();
         },
         GTK_MESSAGE_QUESTION, wxART_QUESTION},
        {"statistics box", [this] { pressKey(m_frame->m_mainText, WXK_F7); }, GTK_MESSAGE_INFO,
         wxART_INFORMATION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        // Set before the box opens: a modal box holds up the caller while its own loop runs, and
        // only this timer can then close it.
        const guint source = g_timeout_add(50, readAndClose, &seen);
        c.open();
        pumpUntil([&seen] { return seen.seen; });
        // A source that saw the dialog has already removed itself. One that did not must go before
        // seen leaves scope, as it holds its address.
        if (!seen.seen) g_source_remove(source);
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.type, c.type);
        EXPECT_EQ(seen.shownImages, 1);
        ASSERT_NE(seen.icon, nullptr);
        const wxBitmap expected =
            wxArtProvider::GetBitmap(wxASCII_STR(c.art), wxASCII_STR(wxART_MESSAGE_BOX));
        EXPECT_TRUE(samePixels(seen.icon, expected.GetPixbuf()));
        EXPECT_GE(gdk_pixbuf_get_width(seen.icon), 32);
    }
}
