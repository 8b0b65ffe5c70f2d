// The message boxes show the icon of their kind: the real GTK dialog, named by the toolkit's
// modal-dialog hook (LookAtShownBoxes), read back once it is on screen and closed.
#include "gui/message_box.h"

#include <gtk/gtk.h>
#include <wx/artprov.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/skip_list_input.h"
#include "tests/frame_test_support.h"

namespace {

// What a shown box held.
struct Seen {
    wxString caption;
    int images = 0;
    GdkPixbuf* icon = nullptr;  // owned
};

// Walks the widget tree depth first and gathers into one shared Seen. Only mapped images count, so
// one that the dialog holds but does not show is left out. An empty image is counted but leaves
// icon as it was.
void findImages(GtkWidget* widget, Seen* seen) {
    if (GTK_IS_IMAGE(widget) && gtk_widget_get_mapped(widget)) {
        ++seen->images;
        // The image only lends its pixbuf; the extra reference keeps it alive after the dialog is
        // closed.
        if (GdkPixbuf* pixbuf = gtk_image_get_pixbuf(GTK_IMAGE(widget)))
            seen->icon = GDK_PIXBUF(g_object_ref(pixbuf));
    }
    // Unlike gtk_container_foreach, forall reaches internal children too. The lambda captures
    // nothing, as a C callback must, so seen travels as its data.
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) { findImages(child, static_cast<Seen*>(data)); },
            seen);
}

bool samePixels(GdkPixbuf* a, GdkPixbuf* b) {
    const int width = gdk_pixbuf_get_width(a);
    const int height = gdk_pixbuf_get_height(a);
    // The loop below reads b with the sizes of a, so any difference has to end here.
    if (width != gdk_pixbuf_get_width(b) || height != gdk_pixbuf_get_height(b) ||
        gdk_pixbuf_get_n_channels(a) != gdk_pixbuf_get_n_channels(b))
        return false;
    // Leaves out the padding a rowstride may add: 32 pixels of 4 channels compare 128 bytes per
    // row.
    const int rowBytes = width * gdk_pixbuf_get_n_channels(a);
    for (int y = 0; y < height; ++y)
        if (std::memcmp(gdk_pixbuf_get_pixels(a) + y * gdk_pixbuf_get_rowstride(a),
                        gdk_pixbuf_get_pixels(b) + y * gdk_pixbuf_get_rowstride(b), rowBytes) != 0)
            return false;
    return true;
}

}  // namespace

TEST_F(FrameTest, KeptAsideAndStatisticsBoxesShowTheIconOfTheirKind) {
    Settings s;
    // One byte past the bound is enough to have the word kept aside, which opens the first box at
    // start.
    s.m_skipWords += " " + std::string(kSkipListWordBytes + 1, 'z');
    ASSERT_TRUE(s.saveSettings(kSettingsFileName));
    std::vector<Seen> seen;
    LookAtShownBoxes boxes([&seen](wxMessageDialog* box, GtkWidget* dialog) {
        seen.push_back({box->GetCaption()});
        findImages(dialog, &seen.back());
    });
    openFrame();
    // Waiting for the first box before the click keeps seen in the order of expected below.
    ASSERT_TRUE(pumpUntil([&seen] { return seen.size() == 1; }));
    clickAt(centreOnScreen(m_frame->m_processButton));
    ASSERT_TRUE(pumpUntil([&seen] { return seen.size() == 2; }));

    const struct {
        wxString caption;
        const char* art;
    } expected[] = {{wxS("Élément de liste trop long"), wxART_WARNING},
                    {wxS("Informations sur le texte"), wxART_INFORMATION}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(seen[i].caption.utf8_string());
        EXPECT_EQ(seen[i].caption, expected[i].caption);
        EXPECT_EQ(seen[i].images, 1);
        ASSERT_NE(seen[i].icon, nullptr);
        const wxBitmap art =
            wxArtProvider::GetBitmap(wxASCII_STR(expected[i].art), wxASCII_STR(wxART_MESSAGE_BOX));
        EXPECT_TRUE(samePixels(seen[i].icon, art.GetPixbuf()));
        EXPECT_GE(gdk_pixbuf_get_width(seen[i].icon), 32);
    }
    for (Seen& s : seen)
        if (s.icon != nullptr) g_object_unref(s.icon);
}
