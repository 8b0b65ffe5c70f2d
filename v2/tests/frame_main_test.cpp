// The main window as built: shape, menus, tools, legend, fields, and "config.txt" at
// start and at exit.
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/toolbar.h>

#include "core/settings_file.h"
#include "core/text_table.h"
#include "gui/text_ctrl_custom.h"
#include "gui/window_colours.h"
#include "tests/frame_test_support.h"
#include "tests/settings_test_support.h"

namespace {

// What saveSettings writes for a record, as bytes.
std::string savedBytes(const Settings& settings) {
    // Goes through the program's own writer into a scratch file in the test's current directory,
    // so comparisons with "config.txt" hold byte for byte without the format being spelled out
    // here. The name must differ from "config.txt", or a call would overwrite the file under test.
    saveSettings("expected.txt", settings);
    std::ifstream in("expected.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(FrameTest, WindowHasItsTitleSizeAndMinimumAndOpensCentred) {
    FrameMain* frame = openFrame();
    EXPECT_EQ(frame->GetTitle(), "Tallyquill 2");
    EXPECT_EQ(frame->GetSize(), wxSize(980, 730));
    EXPECT_EQ(frame->GetMinSize(), wxSize(900, 500));

    // GetFromWindow gives the index of the display that holds the window, and the client area
    // leaves out desktop panels, so both centres are taken in screen coordinates.
    const wxRect display = wxDisplay(wxDisplay::GetFromWindow(frame)).GetClientArea();
    const wxRect rect = frame->GetRect();
    // The 2 pixels absorb the rounding of the halves. openFrame asks for (150, 50), which would
    // put the centre of a 980 x 730 window at (640, 415), so on a display centred elsewhere the
    // requested position alone does not pass.
    EXPECT_NEAR(rect.x + rect.width / 2, display.x + display.width / 2, 2);
    EXPECT_NEAR(rect.y + rect.height / 2, display.y + display.height / 2, 2);

    // Asks for less than the minimum in both directions. The frame must stop at its minimum size
    // instead of following the request.
    frame->SetSize(wxSize(300, 200));
    settle();
    EXPECT_GE(frame->GetSize().x, 900);
    EXPECT_GE(frame->GetSize().y, 500);
    EXPECT_EQ(frame->GetIcons().GetIconCount(), 1u);
    EXPECT_TRUE(frame->GetIcons().GetIconByIndex(0).IsOk());
}

TEST_F(FrameTest, MenusHoldTheirCommandsInOrder) {
    // The menu bar exists once the constructor has run, so the window need not be shown.
    FrameMain* frame = openFrame(false);
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // Stops the test on a wrong count, since the lines below index both menus.
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&Fichier");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Aide");

    struct Entry {
        size_t menu;
        size_t index;
        int id;
        const char* label;
    };
    const Entry entries[] = {
        {0, 0, ID_QUIT, "&Quitter"},
        {1, 0, ID_HELP, "&Aide"},
        {1, 1, ID_ABOUT, "&A propos de..."},
    };
    // The loop looks only at the positions in the table, so an extra entry at the end of a menu
    // would show up only in these counts.
    EXPECT_EQ(bar->GetMenu(0)->GetMenuItemCount(), 1u);
    EXPECT_EQ(bar->GetMenu(1)->GetMenuItemCount(), 2u);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.label);
        wxMenuItem* item = bar->GetMenu(e.menu)->FindItemByPosition(e.index);
        EXPECT_EQ(item->GetId(), e.id);
        // GetItemLabel keeps the "&" of the mnemonic, so the table holds the labels with it.
        EXPECT_EQ(item->GetItemLabel(), wxString::FromUTF8(e.label));
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
    }
}

TEST_F(FrameTest, ToolbarsHoldTheirToolsWithTheCheckToolsPressed) {
    FrameMain* frame = openFrame(false);
    struct Tool {
        int bar;
        int id;
        const char* label;
        wxItemKind kind;
    };
    const Tool tools[] = {
        {ID_TOOLBAR_SETTINGS, ID_TOGGLE_SETTINGS, "Réglages", wxITEM_CHECK},
        {ID_TOOLBAR_ACTIONS, ID_PROCESS, "Traiter (F5)", wxITEM_NORMAL},
        {ID_TOOLBAR_ACTIONS, ID_CLEAR, "Effacer (F6)", wxITEM_NORMAL},
        {ID_TOOLBAR_ACTIONS, ID_STATS, "Stats (F7)", wxITEM_NORMAL},
        {ID_TOOLBAR_TOPLIST, ID_TOGGLE_TOPLIST, "Top-100", wxITEM_CHECK},
    };
    for (const Tool& t : tools) {
        SCOPED_TRACE(t.label);
        // The cast gives null both when no window has the id and when that window is not a
        // toolbar, so the next check covers the two cases.
        auto* bar = dynamic_cast<wxToolBar*>(frame->FindWindow(t.bar));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetParent(), frame);
        EXPECT_EQ(bar->GetBackgroundColour(), kWindowBackground);
        const wxToolBarToolBase* tool = bar->FindById(t.id);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetLabel(), wxString::FromUTF8(t.label));
        EXPECT_EQ(tool->GetKind(), t.kind);
        // The kind doubles as the expected state: the two check tools start pressed, which agrees
        // with the option panel and Top list being visible at start, and the normal tools do not.
        EXPECT_EQ(tool->IsToggled(), t.kind == wxITEM_CHECK);
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
    }
    EXPECT_EQ(frame->GetToolBar(), nullptr);  // ordinary children, not the frame's toolbar
    // Compares addresses: the frame's pointers must be the very tools that sit in the bars, since
    // other tests reach the tools through them.
    EXPECT_EQ(frame->m_settingsTool, static_cast<wxToolBar*>(frame->FindWindow(ID_TOOLBAR_SETTINGS))
                                         ->FindById(ID_TOGGLE_SETTINGS));
    EXPECT_EQ(frame->m_topListTool, static_cast<wxToolBar*>(frame->FindWindow(ID_TOOLBAR_TOPLIST))
                                        ->FindById(ID_TOGGLE_TOPLIST));
    EXPECT_EQ(frame->m_settingsTool->GetId(), ID_TOGGLE_SETTINGS);
    EXPECT_EQ(frame->m_topListTool->GetId(), ID_TOGGLE_TOPLIST);
}

TEST_F(FrameTest, CheckToolsGetWideCellsAndTheActionBarKeepsItsTools) {
    // Shown, because the sizes below mean something only after the layout has run.
    FrameMain* frame = openFrame();
    auto* settingsBar = static_cast<wxToolBar*>(frame->FindWindow(ID_TOOLBAR_SETTINGS));
    auto* actionsBar = static_cast<wxToolBar*>(frame->FindWindow(ID_TOOLBAR_ACTIONS));
    auto* topListBar = static_cast<wxToolBar*>(frame->FindWindow(ID_TOOLBAR_TOPLIST));
    // Cells wider than the images, within the widths asked for.
    const int settingsCell = frame->m_settingsTool->GetNormalBitmap().GetWidth();
    // The cell width is read from the tool's bitmap, so the bitmap itself has to carry the extra
    // width.
    const int topListCell = frame->m_topListTool->GetNormalBitmap().GetWidth();
    EXPECT_GT(settingsCell, 16);
    EXPECT_LE(settingsCell, 215);
    EXPECT_GT(topListCell, 16);
    EXPECT_LE(topListCell, 143);
    EXPECT_GT(settingsCell, topListCell);
    // A bar narrower than its cell would cut the tool off.
    EXPECT_GE(settingsBar->GetSize().x, settingsCell);
    EXPECT_GE(topListBar->GetSize().x, topListCell);
    // At the opening size no action tool is pushed into the overflow menu.
    EXPECT_GE(actionsBar->GetSize().x, actionsBar->GetBestSize().x);
    // The action bar takes what the other three leave of the row.
    const int row = settingsBar->GetSize().x + frame->FindWindow(ID_LEGEND_PANEL)->GetSize().x +
                    actionsBar->GetSize().x + topListBar->GetSize().x;
    // The four widths must add up to the client width exactly, which leaves no room for a gap or
    // an overlap that changes the sum.
    EXPECT_EQ(row, frame->GetClientSize().x);
    // GetRight is the last column inside the rectangle, not the one after it: in a client area 980
    // wide, a bar that touches the edge gives 979.
    EXPECT_EQ(topListBar->GetRect().GetRight(), frame->GetClientSize().x - 1);
}

namespace {

// The tools of a toolbar that GTK shows in the bar itself, not in its overflow menu.
int toolsInTheBar(wxToolBar* bar) {
    // The handle of the wxToolBar is a container, and the GtkToolbar is its single child.
    GtkToolbar* toolbar = GTK_TOOLBAR(gtk_bin_get_child(GTK_BIN(bar->GetHandle())));
    int shown = 0;
    for (int i = 0; i < gtk_toolbar_get_n_items(toolbar); ++i) {
        GtkWidget* item = GTK_WIDGET(gtk_toolbar_get_nth_item(toolbar, i));
        // GTK clears the child-visible flag of an item it moves to the overflow menu. Mapped also
        // requires the parents to be on screen, so the count is 0 for a window that was never
        // shown. Separators are not tools and are left out.
        if (!GTK_IS_SEPARATOR_TOOL_ITEM(item) && gtk_widget_get_child_visible(item) &&
            gtk_widget_get_mapped(item))
            ++shown;
    }
    return shown;
}

}  // namespace

TEST_F(FrameTest, EveryToolStaysInItsBarFromTheMinimumSizeUp) {
    FrameMain* frame = openFrame();
    const int bars[] = {ID_TOOLBAR_SETTINGS, ID_TOOLBAR_ACTIONS, ID_TOOLBAR_TOPLIST};
    // The minimum comes twice, reached from 980 and again from 1400, so that shrinking by a large
    // step is tried as well as growing.
    for (const wxSize size : {wxSize(980, 730), wxSize(900, 500), wxSize(940, 600),
                              wxSize(1400, 900), wxSize(900, 500)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        frame->SetSize(size);
        // Once the row fills the new width, and GTK has laid the toolbars out there too.
        const auto laidOut = [frame, &bars] {
            int row = frame->FindWindow(ID_LEGEND_PANEL)->GetSize().x;
            for (const int id : bars) {
                wxWindow* bar = frame->FindWindow(id);
                // wxWidgets records a new size at once, while GTK allocates it in a later pass. As
                // long as the two differ, the items still stand where the old width put them.
                if (gtk_widget_get_allocated_width(bar->GetHandle()) != bar->GetSize().x)
                    return false;
                row += bar->GetSize().x;
            }
            return row == frame->GetClientSize().x;
        };
        settle();
        // A resize is only a request to the window system, so the size is confirmed before
        // anything is concluded from it.
        ASSERT_EQ(frame->GetSize(), size);
        // Ends the test if the layout never settles, since counting tools in a half laid out bar
        // would give a misleading number.
        ASSERT_TRUE(pumpUntil(laidOut));
        for (const int id : bars) {
            auto* bar = static_cast<wxToolBar*>(frame->FindWindow(id));
            // Process, clear and stats share the action bar; the other two bars hold one check
            // tool each.
            const int tools = id == ID_TOOLBAR_ACTIONS ? 3 : 1;
            EXPECT_EQ(toolsInTheBar(bar), tools) << "toolbar " << id;
        }
    }
}

TEST_F(FrameTest, LegendShowsTheFourMarkColours) {
    FrameMain* frame = openFrame(false);
    wxWindow* legend = frame->FindWindow(ID_LEGEND_PANEL);
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->GetBackgroundColour(), kWindowBackground);
    struct Box {
        wxCheckBox* box;
        int id;
        const char* label;
        wxColour colour;
    };
    const Box boxes[] = {
        {frame->m_closeCheck, 27, "Répétitions proches", wxColour(255, 255, 140)},
        {frame->m_distantCheck, 32, "Répétitions éloignées", wxColour(180, 255, 180)},
        {frame->m_wordsCheck, 38, "Recherche de mots", wxColour(180, 230, 255)},
        {frame->m_phrasesCheck, 49, "Recherche d'expressions", wxColour(220, 200, 255)},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.label);
        ASSERT_NE(b.box, nullptr);
        // Parent, id, label and colour are all checked through the frame's own pointer, so two
        // swapped pointers fail here even if the legend looks right.
        EXPECT_EQ(b.box->GetParent(), legend);
        EXPECT_EQ(b.box->GetId(), b.id);
        EXPECT_EQ(b.box->GetLabel(), wxString::FromUTF8(b.label));
        EXPECT_EQ(b.box->GetBackgroundColour(), b.colour);
    }
    // Left column: close over distant; right column: words over phrases.
    EXPECT_EQ(frame->m_closeCheck->GetPosition().x, frame->m_distantCheck->GetPosition().x);
    // y grows downwards, so the smaller value is the upper box.
    EXPECT_LT(frame->m_closeCheck->GetPosition().y, frame->m_distantCheck->GetPosition().y);
    EXPECT_LT(frame->m_closeCheck->GetPosition().x, frame->m_wordsCheck->GetPosition().x);
    EXPECT_LT(frame->m_wordsCheck->GetPosition().y, frame->m_phrasesCheck->GetPosition().y);
}

TEST_F(FrameTest, TextFieldsPanelAndGaugeAtStart) {
    FrameMain* frame = openFrame();
    ASSERT_NE(frame->m_mainText, nullptr);
    ASSERT_NE(frame->m_topListText, nullptr);
    EXPECT_EQ(frame->m_mainText->GetId(), ID_MAIN_TEXT);
    EXPECT_EQ(frame->m_mainText->GetValue(), uiText(kTextSample));
    // The comparison above would also pass if both texts were empty.
    EXPECT_FALSE(frame->m_mainText->GetValue().empty());
    EXPECT_TRUE(frame->m_mainText->IsMultiLine());
    EXPECT_TRUE(frame->m_topListText->GetValue().empty());
    EXPECT_EQ(frame->m_topListText->GetSize().x, 150);
    EXPECT_EQ(frame->m_topListText->GetBackgroundColour(), kWindowBackground);
    EXPECT_EQ(frame->GetBackgroundColour(), kWindowBackground);
    // Both fields offer the same isMainText query, and only the main one may answer true.
    EXPECT_TRUE(frame->m_mainText->isMainText());
    EXPECT_FALSE(frame->m_topListText->isMainText());
    EXPECT_TRUE(frame->m_highlightedWord.empty());

    EXPECT_EQ(frame->m_gauge->GetRange(), 100);
    EXPECT_EQ(frame->m_gauge->GetValue(), 0);
    EXPECT_TRUE(frame->m_optionsPanel->IsShown());
    EXPECT_TRUE(frame->m_topListText->IsShown());

    // Working area, left to right: option panel, main text, Top list; gauge below it.
    const wxRect panel = frame->m_optionsPanel->GetRect();
    const wxRect main = frame->m_mainText->GetRect();
    const wxRect list = frame->m_topListText->GetRect();
    // With the inclusive GetRight, neighbours touch when right + 1 equals the next x: a panel at x
    // 0 and 200 wide ends at 199, and the text starts at 200.
    EXPECT_EQ(panel.GetRight() + 1, main.x);
    EXPECT_EQ(main.GetRight() + 1, list.x);
    EXPECT_EQ(list.GetRight() + 1, frame->GetClientSize().x);
    EXPECT_EQ(frame->m_gauge->GetRect().y, main.GetBottom() + 1);
    // Together with the previous line this pins the gauge between the text and the bottom edge of
    // the client area.
    EXPECT_EQ(frame->m_gauge->GetRect().GetBottom() + 1, frame->GetClientSize().y);
    EXPECT_EQ(frame->m_gauge->GetSize().x, frame->GetClientSize().x);
}

TEST_F(FrameTest, FirstStartWritesTheDefaultsBeforeTheWindowShows) {
    // SetUp gives each test a new directory; a file already there would turn this into an ordinary
    // start.
    ASSERT_FALSE(fileExists("config.txt"));
    FrameMain* frame = openFrame(false);
    // The window is still hidden when the file is found below, so the constructor wrote it.
    EXPECT_FALSE(frame->IsShown());
    ASSERT_TRUE(fileExists("config.txt"));
    EXPECT_EQ(readFile("config.txt"), savedBytes(defaultSettings()));
    // Reads the record back from the controls, which shows that they were filled with the defaults
    // as well as the file.
    EXPECT_EQ(frame->controlsToSettings(), defaultSettings());
    EXPECT_TRUE(frame->m_closeCheck->GetValue());
    EXPECT_TRUE(frame->m_distantCheck->GetValue());
    EXPECT_FALSE(frame->m_wordsCheck->GetValue());
    EXPECT_FALSE(frame->m_phrasesCheck->GetValue());
    // The list fields follow their legend boxes: words and phrases start unchecked, so their lists
    // are disabled, while the checked close box leaves its distance field enabled.
    EXPECT_FALSE(frame->m_wordsListText->IsEnabled());
    EXPECT_FALSE(frame->m_phrasesListText->IsEnabled());
    EXPECT_TRUE(frame->m_closeDistanceText->IsEnabled());
}

TEST_F(FrameTest, FileLackingOneKeyIsReplacedByTheDefaults) {
    Settings custom = defaultSettings();
    // Both values must differ from the defaults, or keeping them could not be told from replacing
    // them.
    custom.m_closeDistance = 321;
    custom.m_distantNb = 9;
    std::string bytes = savedBytes(custom);
    const size_t line = bytes.find("m_samePercent = ");
    ASSERT_NE(line, std::string::npos);
    // Removes the whole line with its newline. With the key at offset 40 and the newline at 58,
    // the count is 58 + 1 - 40 = 19, so the next line begins at 40 and no blank line is left.
    bytes.erase(line, bytes.find('\n', line) + 1 - line);
    writeFile("config.txt", bytes);

    FrameMain* frame = openFrame(false);
    EXPECT_EQ(frame->m_closeDistanceText->GetValue(), "100");  // not the file's 321
    EXPECT_EQ(frame->controlsToSettings(), defaultSettings());
    // The file is complete again as soon as the window is built, without waiting for exit.
    EXPECT_EQ(readFile("config.txt"), savedBytes(defaultSettings()));
}

TEST_F(FrameTest, OutOfRangeValueIsShownClampedAndTheFileKeptUntilExit) {
    Settings custom = defaultSettings();
    custom.m_samePercent = 150;
    const std::string bytes = savedBytes(custom);
    writeFile("config.txt", bytes);

    FrameMain* frame = openFrame(false);
    EXPECT_EQ(frame->m_samePercentText->GetValue(), "100");
    // Unlike a missing key, a value out of range does not make the start rewrite the file: it
    // still says 150 while the field shows 100.
    EXPECT_EQ(readFile("config.txt"), bytes);

    // Deleting the window saves what the controls hold, so the clamped 100 replaces the 150. The
    // file has to be read after this call.
    closeFrame();
    Settings expected = defaultSettings();
    expected.m_samePercent = 100;
    EXPECT_EQ(readFile("config.txt"), savedBytes(expected));
}

TEST_F(FrameTest, ValuesTypedOutOfRangeAreSavedUnclampedAtExit) {
    FrameMain* frame = openFrame(false);
    // ChangeValue sets the text without sending a text event, so no handler for typed text runs on
    // these values.
    frame->m_closeDistanceText->ChangeValue("0");
    frame->m_samePercentText->ChangeValue("999");
    frame->m_hiddenListText->ChangeValue("passagers");
    // Starts from the defaults and changes just the two numbers, so the text put in the hidden
    // list must leave no trace in the saved bytes.
    Settings expected = defaultSettings();
    expected.m_closeDistance = 0;
    expected.m_samePercent = 999;
    closeFrame();
    EXPECT_EQ(readFile("config.txt"), savedBytes(expected));  // hidden words are never saved

    // The old pointer died with closeFrame and is replaced here. The new window loads the file
    // just written in the same directory, and clamping happens at this point: 0 becomes 1 and 999
    // becomes 100.
    frame = openFrame(false);
    EXPECT_EQ(frame->m_closeDistanceText->GetValue(), "1");
    EXPECT_EQ(frame->m_samePercentText->GetValue(), "100");
    EXPECT_TRUE(frame->m_hiddenListText->GetValue().empty());
}
