// The main window's commands end to end: processing with a real click (marks, columns,
// statistics), quitting, the about and help dialogs at their real positions, and the
// donation page.
#include <gio/gio.h>
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/hyperlink.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <array>
#include <vector>

#include "core/repetition_analysis.h"
#include "gui/frame_about.h"
#include "gui/frame_help.h"
#include "gui/text_views.h"
#include "gui/web_links.h"
#include "tests/frame_test_support.h"

namespace {

// What the main window shows after processing.
struct Processed {
    // One entry for each character of the main text, in order.
    std::vector<TextStyle> styles;
    std::array<wxString, 4> columns;
    ShownMessage shown;
};

// Asks the control for its style one position at a time and converts it to TextStyle, the form
// MemorySurface keeps, so that the two can be compared directly.
std::vector<TextStyle> stylesOf(wxTextCtrl* control) {
    std::vector<TextStyle> styles;
    const long length = static_cast<long>(control->GetValue().length());
    for (long pos = 0; pos < length; ++pos)
        styles.push_back(fromWxTextAttr(styleAt(control, pos), TextStyle()));
    return styles;
}

// The click comes first: styles and columns are read once the processing it starts has returned.
Processed process(FrameMain* frame) {
    Processed result;
    result.shown = processWithButton(frame);
    result.styles = stylesOf(frame->m_mainText);
    for (size_t k = 0; k < 4; ++k) result.columns[k] = frame->m_topListColumns[k]->GetValue();
    return result;
}

// Looks at direct children only and keeps their order, on which the help test relies when it
// indexes the labels.
std::vector<wxStaticText*> labelsOf(wxWindow* dialog) {
    std::vector<wxStaticText*> labels;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child)) labels.push_back(label);
    return labels;
}

class CommandsTest : public FrameTest {
  protected:
    // The order counts: the frame must be open before it can be made the application's top window.
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
        wxTheApp->SetTopWindow(m_frame);
    }
    void TearDown() override {
        // wxApp keeps a plain pointer to its top window, so it is cleared before the base class
        // cleans up. This also holds after the quit test, where the frame is already gone.
        wxTheApp->SetTopWindow(nullptr);
        FrameTest::TearDown();
    }
    TextCtrlCustom* main() { return m_frame->m_mainText; }
};

// The counts belong to the text the window opens with; changing that text means changing these
// numbers, which two tests compare.
const wxString kSampleMessage =
    wxS("Traitement du texte terminé. \n\nInformations statistiques: \n"
        " 226 mots\n 1151 lettres (sans les espaces)\n 1377 lettres (espaces compris) \n");

}  // namespace

TEST_F(CommandsTest, ProcessButtonMarksTheSampleFillsTheColumnsAndReports) {
    const Processed first = process(m_frame);

    EXPECT_EQ(first.shown.count, 1);
    EXPECT_EQ(first.shown.message, kSampleMessage);
    EXPECT_EQ(first.shown.caption, wxS("Informations sur le texte"));
    // Masked, so that further style bits do not fail the test.
    EXPECT_EQ(first.shown.style & (wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP),
              wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP);
    EXPECT_EQ(first.shown.style & wxCANCEL, 0);
    EXPECT_EQ(first.shown.parent, m_frame);

    // The window shows what the analysis makes of its text, styles and columns.
    MemorySurface expected(toBytes(main()->GetValue()));
    // The same analysis runs a second time on a plain memory surface, with the window's own text
    // and inputs. The window must then show exactly that result, whatever the settings are.
    RecordingProgress gauge;
    std::array<std::string, 4> columns;
    processText(expected, m_frame->controlsToSettings(), gauge, columns);
    EXPECT_EQ(first.styles, expected.styles());
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(first.columns[k], toWx(columns[k])) << k;
    // The gauge is back at zero once processing is over.
    EXPECT_EQ(m_frame->m_gauge->GetValue(), 0);

    // "texte" comes back close together in the first line: short marks, bold underlined.
    const long texte = positionOf(main(), "texte");
    const wxTextAttr mark = styleAt(main(), texte);
    EXPECT_EQ(mark.GetBackgroundColour(), toWxColour(colours::kShort));
    EXPECT_TRUE(mark.GetFont().GetUnderlined());
    EXPECT_EQ(mark.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(mark.GetFont().GetPointSize(), 10);
    // "texte" has five letters, so this is the character just after the word: the mark must end at
    // the word's edge and leave it white.
    EXPECT_EQ(styleAt(main(), texte + 5).GetBackgroundColour(), *wxWHITE);
    // The columns list "count : word" lines, twelve to a full column.
    const wxArrayString lines = wxSplit(first.columns[0], wxS('\n'), wxS('\0'));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_TRUE(lines[0].Matches(wxS("* : *"))) << lines[0].utf8_str().data();

    // Again, unchanged.
    const Processed second = process(m_frame);
    // A second pass starts from a text that already carries marks and filled columns; equal
    // results show that nothing piles up from one pass to the next.
    EXPECT_EQ(second.shown.message, first.shown.message);
    EXPECT_EQ(second.styles, first.styles);
    EXPECT_EQ(second.columns, first.columns);
}

namespace {

// Answers the first native message box that is shown with OK, noting its text.
class AnswerMessageBox : public wxTimer {
  public:
    // Runs from the event loop of the open message box, as the code that opened it is blocked
    // until an answer comes. A tick that finds no box does nothing, and the next one looks again.
    void Notify() override {
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w != nullptr; w = w->next) {
            if (!GTK_IS_MESSAGE_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data)))
                continue;
            // g_object_get hands out a copy of the string, which has to be freed here.
            gchar* text = nullptr;
            g_object_get(w->data, "text", &text, nullptr);
            message = wxString::FromUTF8(text);
            g_free(text);
            GtkWindow* parent = gtk_window_get_transient_for(GTK_WINDOW(w->data));
            transientFor = parent != nullptr ? GTK_WIDGET(parent) : nullptr;
            Stop();
            // Comes after everything has been read from the dialog, since the response ends it.
            // The loop is then left at once, because the list holds no references to its windows.
            gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_OK);
            break;
        }
        // Frees the list alone; the windows in it belong to GTK.
        g_list_free(windows);
    }
    wxString message;
    GtkWidget* transientFor = nullptr;
};

}  // namespace

TEST_F(CommandsTest, StatisticsBoxIsShownForRealOverTheMainWindow) {
    AnswerMessageBox answer;
    // Must start before the click: ProcessWindowEvent does not return while the box is open, so
    // nothing after it could answer.
    answer.Start(20);
    wxCommandEvent click(wxEVT_BUTTON, ID_PROCESS);
    m_frame->m_processButton->ProcessWindowEvent(click);
    // Needed if no box appeared, as the timer stops itself only after answering one.
    answer.Stop();
    EXPECT_EQ(answer.message, kSampleMessage);
    EXPECT_EQ(answer.transientFor, m_frame->GetHandle());
    EXPECT_TRUE(m_frame->IsShown());
}

// The columns first get foreign text, so that empty columns afterwards show they were overwritten
// rather than left alone.
TEST_F(CommandsTest, ProcessingReplacesTheColumnsWholeAndReportsAnEmptyText) {
    for (TextCtrlTopList* column : m_frame->m_topListColumns)
        column->ChangeValue(wxS("typed\nby the user"));
    main()->ChangeValue(wxString());
    const Processed empty = process(m_frame);
    for (const wxString& column : empty.columns) EXPECT_TRUE(column.empty());
    // An empty text is reported as 1 word with 0 letters; the test pins this down.
    EXPECT_EQ(empty.shown.message,
              wxS("Traitement du texte terminé. \n\nInformations statistiques: \n"
                  " 1 mots\n 0 lettres (sans les espaces)\n 0 lettres (espaces compris) \n"));
}

TEST_F(CommandsTest, QuitSavesTheInputsUnclamped) {
    // The inputs are saved as typed: 99 stays 99, while "abc", which is no number, becomes 0.
    m_frame->m_skipNbLettersMinText->ChangeValue(wxS("99"));
    m_frame->m_samePercentText->ChangeValue(wxS("abc"));
    m_frame->m_skipWordsText->ChangeValue(wxS("un deux"));
    m_frame->m_sameCheck->SetValue(false);
    // A top-level wx window is deleted later from the event loop, not inside the call that closes
    // it. The weak reference turns null at that moment, which is what the pumping below waits for.
    wxWeakRef<FrameMain> frame(m_frame);
    sendMenu(m_frame, ID_QUIT);
    ASSERT_TRUE(pumpUntil([&frame] { return !frame; }));
    // The frame no longer exists, so the fixture must not keep its pointer.
    m_frame = nullptr;

    // Starts from the defaults and changes the four edited values, so the comparison also covers
    // the inputs left untouched.
    Settings expected;
    expected.m_skipNbLettersMin = 99;
    expected.m_samePercent = 0;
    expected.m_skipWords = "un deux";
    expected.m_sameActive = 0;
    // Written by the same saveSettings, so the test compares values and does not fix the file's
    // format.
    expected.saveSettings("expected.txt");
    EXPECT_EQ(readFile(kSettingsFileName), readFile("expected.txt"));
}

TEST_F(CommandsTest, AboutBoxOpensAtItsOffsetWithItsTextAndLink) {
    m_frame->Move(200, 120);
    // The window manager moves a window in its own time, so events are pumped until the real
    // position matches.
    pumpUntil([this] { return realPosition(m_frame) == wxPoint(200, 120); });
    const wxString textBefore = main()->GetValue();
    // The dialog is expected 150 right of the frame and 100 below it: 200 + 150 = 350 and 120 +
    // 100 = 220.
    DialogWatch<FrameAbout> watch(wxPoint(350, 220), [](FrameAbout* about) {
        EXPECT_EQ(about->GetTitle(), wxS("A propos de..."));
        EXPECT_EQ(about->GetSize(), wxSize(350, 170));
        EXPECT_EQ(about->GetParent(), nullptr);
        const std::vector<wxStaticText*> labels = labelsOf(about);
        // Inside the lambda a failed ASSERT leaves the lambda alone; the test itself goes on after
        // sendMenu. It guards the index used next.
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->GetLabel(),
                  wxS("Tallyquill \nVersion 1.01\n\nPar Camille Verdier   \n\n\n"
                      "Pour plus d'informations :"));
        EXPECT_EQ(labels[0]->GetFont().GetPointSize(), 10);
        EXPECT_TRUE(labels[0]->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
        wxHyperlinkCtrl* link = nullptr;
        for (wxWindow* child : about->GetChildren())
            if (auto* l = dynamic_cast<wxHyperlinkCtrl*>(child)) link = l;
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetURL(), wxS("https://www.tallyquill.org/tallyquill"));
        EXPECT_EQ(link->GetLabel(), wxS("www.tallyquill.org/tallyquill"));
        EXPECT_EQ(link->GetFont().GetPointSize(), 10);
        // The native link button holds the same.
        GtkWidget* button = link->GetHandle();
        // The GTK link calls below are valid on a link button only, so the type is checked first.
        ASSERT_TRUE(GTK_IS_LINK_BUTTON(button));
        EXPECT_STREQ(gtk_link_button_get_uri(GTK_LINK_BUTTON(button)),
                     "https://www.tallyquill.org/tallyquill");
        EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(button)), "www.tallyquill.org/tallyquill");
        // Nothing is cut.
        for (wxWindow* child : about->GetChildren())
            EXPECT_TRUE(wxRect(about->GetClientSize()).Contains(child->GetRect()));
    });
    watch.Start(20);
    sendMenu(m_frame, ID_ABOUT);
    // The checks in the lambda run only if the dialog was found; without this line a dialog that
    // never opened would pass them.
    EXPECT_TRUE(watch.seen);
    EXPECT_EQ(watch.position, wxPoint(350, 220));
    settle();
    // With the dialog closed, the main window must accept input again and keep its place, size and
    // text.
    EXPECT_TRUE(m_frame->IsEnabled());
    EXPECT_EQ(realPosition(m_frame), wxPoint(200, 120));
    EXPECT_EQ(m_frame->GetSize(), wxSize(765, 600));
    EXPECT_EQ(main()->GetValue(), textBefore);
}

TEST_F(CommandsTest, HelpDialogOpensAtItsOffsetWithItsThreeTextsWhole) {
    // Taken from where the frame really stands, so the test holds wherever the window manager put
    // it.
    const wxPoint at = realPosition(m_frame);
    DialogWatch<FrameHelp> watch(at + wxPoint(50, 50), [](FrameHelp* help) {
        EXPECT_EQ(help->GetTitle(), wxS("Aide"));
        EXPECT_EQ(help->GetParent(), nullptr);
        // 730 wide as asked; taller where its lines need it.
        EXPECT_EQ(help->GetSize().x, 730);
        EXPECT_GE(help->GetSize().y, 690);
        const std::vector<wxStaticText*> labels = labelsOf(help);
        ASSERT_EQ(labels.size(), 3u);
        // Both arrays run parallel to the labels, in the order of the dialog's children.
        const size_t lineCounts[] = {11, 18, 14};
        const wxChar* beginnings[] = {wxS("\n  FONCTIONNALITES DU LOGICIEL :\t"),
                                      wxS("- Mise en valeur des occurrences d'un mot au clic :"),
                                      wxS("- Mots au début identique :")};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const wxString text = labels[i]->GetLabel();
            EXPECT_TRUE(text.StartsWith(beginnings[i]));
            // The NUL as escape character turns off wxSplit's treatment of backslashes, so a line
            // break is always a cut.
            EXPECT_EQ(wxSplit(text, wxS('\n'), wxS('\0')).size(), lineCounts[i]);
            EXPECT_EQ(labels[i]->GetFont().GetPointSize(), 10);
            // Each text is shown whole inside the dialog.
            const wxRect rect = labels[i]->GetRect();
            // A label smaller than its best size would cut its text, even if it lies within the
            // dialog.
            EXPECT_GE(rect.width, labels[i]->GetBestSize().x);
            EXPECT_GE(rect.height, labels[i]->GetBestSize().y);
            EXPECT_TRUE(wxRect(help->GetClientSize()).Contains(rect));
        }
        EXPECT_NE(labels[1]->GetLabel().Find(wxS("\n\nPARAMETRES REGLABLES :\n")), wxNOT_FOUND);
        EXPECT_NE(labels[1]->GetLabel().Find(wxS("Tallyquill.txt")), wxNOT_FOUND);
        EXPECT_NE(labels[2]->GetLabel().Find(wxS("\n- Répétitions courtes :\n")), wxNOT_FOUND);
        EXPECT_NE(labels[2]->GetLabel().Find(wxS("\n- Répétitions moyennes :\n")), wxNOT_FOUND);
        EXPECT_NE(labels[1]->GetLabel().Find(wxS("\n- Mots à passer :\n")), wxNOT_FOUND);
        // The third text ends with a line that is blank or holds nothing but white space.
        EXPECT_TRUE(labels[2]->GetLabel().AfterLast(wxS('\n')).Trim().empty());
    });
    watch.Start(20);
    sendMenu(m_frame, ID_HELP);
    EXPECT_TRUE(watch.seen);
    EXPECT_EQ(watch.position, at + wxPoint(50, 50));
    settle();
    EXPECT_TRUE(m_frame->IsEnabled());
    EXPECT_EQ(realPosition(m_frame), at);
}

namespace {

// Counts the errors and warnings logged.
class CountProblems : public wxLog {
  public:
    int count = 0;

  protected:
    // Replaces the handling of a record altogether, so messages are counted and not displayed.
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override {
        // In wxLog a lower level is more severe, so this takes in warnings, errors and fatal
        // errors but not plain messages.
        if (level <= wxLOG_Warning) ++count;
    }
};

// Either a registered handler for https or xdg-open on the path counts as a browser.
bool browserIsSet() {
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme("https");
    if (handler != nullptr) g_object_unref(handler);
    gchar* xdgOpen = g_find_program_in_path("xdg-open");
    // The handler's reference was already given back; the pointer is merely compared with null
    // here and must not be used otherwise.
    const bool found = handler != nullptr || xdgOpen != nullptr;
    g_free(xdgOpen);
    return found;
}

}  // namespace

TEST_F(CommandsTest, DonateWithNoBrowserSetShowsNothing) {
    // Stands before the skip, so the address is checked on desktops with a browser too.
    EXPECT_EQ(donationPageAddress(), wxS("https://www.tallyquill.org/tallyquill/donate.php"));
    // With a browser set, the command could really open the page.
    if (browserIsSet()) GTEST_SKIP() << "a browser is set on this desktop";
    CountBoxes dialogs;
    auto* problems = new CountProblems;
    // SetActiveTarget hands back the previous target without deleting it, so both logs remain this
    // test's to manage.
    wxLog* previous = wxLog::SetActiveTarget(problems);
    sendMenu(m_frame, ID_DONATE);
    settle();
    // Pushes out pending messages while the counter is still the target, so that they are counted.
    wxLog::FlushActive();
    wxLog::SetActiveTarget(previous);
    EXPECT_EQ(problems->count, 0);
    EXPECT_EQ(dialogs.count, 0);
    // Deleted only after the previous target is active again, otherwise wxLog would hold a
    // dangling pointer.
    delete problems;
    EXPECT_TRUE(m_frame->IsEnabled());
}
