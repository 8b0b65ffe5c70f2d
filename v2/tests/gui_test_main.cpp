// Runs the GUI tests inside a live wxApp on the current display. A failed
// assertion of the toolkit or a GTK warning fails the running test instead of
// showing a dialog.
#include <glib.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE() << "wx assertion failed: " << cond.utf8_str() << " " << msg.utf8_str() << " in "
                  << func.utf8_str() << " at " << file.utf8_str() << ":" << line;
}

void failOnGtkWarning(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
        ADD_FAILURE() << "GLib " << (domain ? domain : "") << ": " << message;
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

    wxApp::SetInstance(new TestApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxSetAssertHandler(failOnAssert);
    for (const char* domain : {"Gtk", "Gdk", "GLib", "GLib-GObject", "Pango"})
        g_log_set_handler(domain,
                          static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                          failOnGtkWarning, nullptr);

    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
