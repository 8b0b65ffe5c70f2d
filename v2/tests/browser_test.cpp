// Help pages asked for where no browser can be started: nothing of the
// program's own shows.
#include "gui/browser.h"

#include <gtk/gtk.h>
#include <wx/hyperlink.h>
#include <wx/log.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "gui/frame_about.h"
#include "tests/frame_test_support.h"

namespace {

// What would reach the user: every warning and error logged.
class RecordingLog : public wxLog {
  public:
    std::vector<std::string> messages;

  protected:
    // wxLog numbers its levels from the gravest up, so this keeps fatal errors, errors and
    // warnings and drops information and debug messages. Overriding DoLogRecord takes the message
    // before a time or a prefix is added to it, and nothing is displayed or printed.
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Warning) messages.push_back(msg.utf8_string());
    }
};

// Copies the value, because the pointer from getenv may dangle once setenv changes the variable.
// nullopt stands for an unset variable, which an empty one is not.
std::optional<std::string> getEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restoreEnv(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// Asks GTK rather than wxWidgets, so that a dialog opened straight through GTK counts as well.
int shownTopLevels() {
    int count = 0;
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it; it = it->next)
        if (gtk_widget_get_mapped(GTK_WIDGET(it->data))) ++count;
    // The list belongs to the caller but the windows in it do not, so only the links are freed.
    g_list_free(windows);
    return count;
}

class NoBrowserTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_path = getEnv("PATH");
        m_browser = getEnv("BROWSER");
        // No browser named, and no xdg-open to be found.
        setenv("PATH", "/nonexistent", 1);
        unsetenv("BROWSER");
        m_log = new RecordingLog;
        // SetActiveTarget hands back the former target without deleting it: TearDown must put that
        // one back before it deletes m_log, or wxLog would keep a dangling target.
        m_oldLog = wxLog::SetActiveTarget(m_log);
    }
    void TearDown() override {
        wxLog::SetActiveTarget(m_oldLog);
        delete m_log;
        restoreEnv("PATH", m_path);
        restoreEnv("BROWSER", m_browser);
        FrameTest::TearDown();
    }
    // What was logged, once the command and every event it brought are handled.
    std::vector<std::string> logged() {
        settle();
        wxLog::FlushActive();
        return m_log->messages;
    }

  private:
    std::optional<std::string> m_path;
    std::optional<std::string> m_browser;
    RecordingLog* m_log = nullptr;
    wxLog* m_oldLog = nullptr;
};

}  // namespace

TEST_F(NoBrowserTest, HelpCommandShowsNothing) {
    openFrame();
    // The main window is itself counted, so the test compares two counts instead of expecting
    // zero.
    const int before = shownTopLevels();
    wxCommandEvent help(wxEVT_MENU, ID_HELP);
    m_frame->ProcessWindowEvent(help);
    EXPECT_EQ(logged(), std::vector<std::string>());
    EXPECT_EQ(shownTopLevels(), before);
}

TEST_F(NoBrowserTest, AboutBoxLinkShowsNothing) {
    FrameAbout about;
    // Shown without a modal loop, so that the test goes on and can click the link.
    about.Show();
    settle();
    wxHyperlinkCtrl* link = nullptr;
    for (wxWindow* child : about.GetChildren())
        if (auto* hyperlink = dynamic_cast<wxHyperlinkCtrl*>(child)) link = hyperlink;
    ASSERT_NE(link, nullptr);
    const int before = shownTopLevels();
    wxUIActionSimulator sim;
    const wxRect rect = link->GetScreenRect();
    sim.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    settle();
    sim.MouseClick();
    EXPECT_EQ(logged(), std::vector<std::string>());
    EXPECT_EQ(shownTopLevels(), before);
}
