// The message boxes show the icon of their kind: the real GTK dialog, named by the toolkit's
// modal-dialog hook, read back once it is on screen and closed.
#include "gui/message_box.h"

#include <gtk/gtk.h>
#include <wx/artprov.h>

#include <cstring>
#include <string>

#include "core/settings.h"
#include "gui/skip_list_input.h"
#include "tests/frame_test_support.h"

namespace {

// Lets the next message boxes show for real; each one, once mapped, has its images read and is
// closed with OK (or closed unread when it never maps in time).
class WatchBoxes : public wxModalDialogHook {
  public:
    struct Seen {
        wxString caption;
        int images = 0;
        GdkPixbuf* icon = nullptr;  // owned
    };

    WatchBoxes() {
        Register();
        m_timer = g_timeout_add(20, poll, this);
    }
    ~WatchBoxes() override {
        g_source_remove(m_timer);
        Unregister();
        for (Seen& s : seen)
            if (s.icon != nullptr) g_object_unref(s.icon);
    }

    std::vector<Seen> seen;

  protected:
    int Enter(wxDialog* dialog) override {
        m_box = dynamic_cast<wxMessageDialog*>(dialog);
        m_shownAt = wxGetLocalTimeMillis();
        return wxID_NONE;  // shown as the program shows it
    }
    void Exit(wxDialog*) override { m_box = nullptr; }

  private:
    static void findImages(GtkWidget* widget, Seen* seen) {
        if (GTK_IS_IMAGE(widget) && gtk_widget_get_mapped(widget)) {
            ++seen->images;
            if (GdkPixbuf* pixbuf = gtk_image_get_pixbuf(GTK_IMAGE(widget)))
                seen->icon = GDK_PIXBUF(g_object_ref(pixbuf));
        }
        if (GTK_IS_CONTAINER(widget))
            gtk_container_forall(
                GTK_CONTAINER(widget),
                [](GtkWidget* child, gpointer data) {
                    findImages(child, static_cast<Seen*>(data));
                },
                seen);
    }

    static gboolean poll(gpointer data) {
        auto* self = static_cast<WatchBoxes*>(data);
        GtkWidget* dialog = self->m_box != nullptr ? self->m_box->GetHandle() : nullptr;
        if (dialog == nullptr || !GTK_IS_DIALOG(dialog)) return G_SOURCE_CONTINUE;
        if (gtk_widget_get_mapped(dialog)) {
            Seen seen;
            seen.caption = self->m_box->GetCaption();
            findImages(dialog, &seen);
            self->seen.push_back(seen);
        } else if (wxGetLocalTimeMillis() - self->m_shownAt < 3000) {
            return G_SOURCE_CONTINUE;
        }
        self->m_box = nullptr;
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        return G_SOURCE_CONTINUE;
    }

    wxMessageDialog* m_box = nullptr;
    wxMilliClock_t m_shownAt = 0;
    guint m_timer = 0;
};

bool samePixels(GdkPixbuf* a, GdkPixbuf* b) {
    const int width = gdk_pixbuf_get_width(a);
    const int height = gdk_pixbuf_get_height(a);
    if (width != gdk_pixbuf_get_width(b) || height != gdk_pixbuf_get_height(b) ||
        gdk_pixbuf_get_n_channels(a) != gdk_pixbuf_get_n_channels(b))
        return false;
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
    s.m_skipWords += " " + std::string(kSkipListWordBytes + 1, 'z');
    ASSERT_TRUE(s.saveSettings(kSettingsFileName));
    WatchBoxes boxes;
    openFrame();
    ASSERT_TRUE(pumpUntil([&boxes] { return boxes.seen.size() == 1; }));
    clickAt(centreOnScreen(m_frame->m_processButton));
    ASSERT_TRUE(pumpUntil([&boxes] { return boxes.seen.size() == 2; }));

    const struct {
        wxString caption;
        const char* art;
    } expected[] = {{wxS("Élément de liste trop long"), wxART_WARNING},
                    {wxS("Informations sur le texte"), wxART_INFORMATION}};
    for (std::size_t i = 0; i < 2; ++i) {
        const WatchBoxes::Seen& seen = boxes.seen[i];
        SCOPED_TRACE(seen.caption.utf8_string());
        EXPECT_EQ(seen.caption, expected[i].caption);
        EXPECT_EQ(seen.images, 1);
        ASSERT_NE(seen.icon, nullptr);
        const wxBitmap art =
            wxArtProvider::GetBitmap(wxASCII_STR(expected[i].art), wxASCII_STR(wxART_MESSAGE_BOX));
        EXPECT_TRUE(samePixels(seen.icon, art.GetPixbuf()));
        EXPECT_GE(gdk_pixbuf_get_width(seen.icon), 32);
    }
}
