// Runs the GUI tests inside a live wxApp on the current display. A failed
// assertion of the toolkit or a GTK warning fails the running test instead of
// showing a dialog.
#include <glib.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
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

bool isToolkitDomain(const char* domain) {
    if (domain == nullptr) return false;
    for (const char* prefix : {"Gtk", "Gdk", "GLib", "Pango", "GdkPixbuf"})
        if (g_str_has_prefix(domain, prefix)) return true;
    return false;
}

// Every GLib message, structured or not, passes through the log writer.
GLogWriterOutput failOnToolkitWarning(GLogLevelFlags level, const GLogField* fields, gsize count,
                                      gpointer data) {
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
        const char* domain = nullptr;
        const char* message = "";
        for (gsize i = 0; i < count; ++i) {
            if (g_strcmp0(fields[i].key, "GLIB_DOMAIN") == 0)
                domain = static_cast<const char*>(fields[i].value);
            else if (g_strcmp0(fields[i].key, "MESSAGE") == 0)
                message = static_cast<const char*>(fields[i].value);
        }
        if (isToolkitDomain(domain)) ADD_FAILURE() << domain << ": " << message;
    }
    return g_log_writer_default(level, fields, count, data);
}

// Debug traces are dropped; errors and warnings are printed, never shown in a dialog.
class StderrLog : public wxLog {
  protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Warning) std::fprintf(stderr, "wx: %s\n", msg.utf8_str().data());
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

    g_log_set_writer_func(failOnToolkitWarning, nullptr, nullptr);
    wxApp::SetInstance(new TestApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxSetAssertHandler(failOnAssert);
    delete wxLog::SetActiveTarget(new StderrLog);

    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
