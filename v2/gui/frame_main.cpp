/*
 * Builds the main window and ties its controls to the settings file. The constructor creates the
 * menu and the controls first, then loads the settings into them; the destructor reads them back
 * from the controls and saves them. buildControls realizes the three toolbars, measures the row
 * they form with the legend, widens two check tools into the room left, and only then puts
 * everything into sizers. The event table sends menu entries, tools, function keys, check boxes
 * and help buttons to their handlers by identifier.
 */
#include "gui/frame_main.h"

#include <gtk/gtk.h>
#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include <algorithm>

#include "core/settings_file.h"
#include "core/text_table.h"
#include "core/word_marking.h"
#include "gui/icon_message_dialog.h"
#include "gui/icons.h"
#include "gui/option_panel.h"
#include "gui/text_ctrl_custom.h"
#include "gui/toolbar_style.h"
#include "gui/window_colours.h"
#include "gui/wx_convert.h"

namespace {

const char* const kConfigFileName = "config.txt";
const int kSettingsCellWidth = 215;
const int kTopListCellWidth = 143;
const wxSize kMinimumSize(900, 500);

// The 16 x 16 tool image, centred in a transparent cell cellWidth pixels wide.
wxBitmap toolBitmap(const char* resourceName, int cellWidth = 16) {
    wxBitmap bitmap;
    bitmap.CopyFromIcon(loadIcon(resourceName, 16));
    // An image already as wide as the cell is returned as it is, as with the default width of 16.
    if (cellWidth <= bitmap.GetWidth()) return bitmap;
    wxImage cell(cellWidth, bitmap.GetHeight());
    // InitAlpha makes the new cell opaque, so its alpha channel is then zeroed, one byte a pixel,
    // to make it transparent.
    cell.InitAlpha();
    std::fill_n(cell.GetAlpha(), static_cast<size_t>(cellWidth) * bitmap.GetHeight(), 0);
    wxImage image = bitmap.ConvertToImage();
    // Gives the image an opacity of its own to be composed with the empty cell: InitAlpha takes it
    // from a mask if there is one, else makes every pixel opaque.
    if (!image.HasAlpha()) image.InitAlpha();
    // A 16-pixel image in a cell of 215 starts at (215 - 16) / 2 = 99, which leaves 100 pixels on
    // its right.
    cell.Paste(image, (cellWidth - image.GetWidth()) / 2, 0, wxIMAGE_ALPHA_BLEND_COMPOSE);
    return wxBitmap(cell);
}

// The caller adds the tools and must then call Realize for them to appear. The parent window owns
// the bar.
wxToolBar* makeToolBar(wxWindow* parent, wxWindowID id) {
    auto* toolBar =
        new wxToolBar(parent, id, wxDefaultPosition, wxDefaultSize, wxTB_TEXT | wxTB_NODIVIDER);
    toolBar->SetBackgroundStyle(wxBG_STYLE_COLOUR);
    toolBar->SetBackgroundColour(kWindowBackground);
    return toolBar;
}

// Here the toolkit sizes a tool by the wider of its image and its label, not by the
// toolbar's bitmap size: the wide cells are drawn into the images. They are as wide as
// asked when the row leaves room for it at the window's minimum width, else narrowed in
// proportion, so that no action tool goes into the toolbar's overflow menu at any width.
// Returns the width of the row.
int widenCheckTools(int rowWidth, wxToolBar* settingsBar, wxWindow* legend, wxToolBar* actionsBar,
                    wxToolBar* topListBar) {
    // content is what the tool takes up anyway, the wider of its 16-pixel image and its label;
    // extra is what is added to reach width, 0 when the label is already wider.
    struct Cell {
        wxToolBar* bar;
        int toolId;
        const char* image;
        int width;  // the cell asked for
        int content = 0;
        int extra = 0;
    };
    Cell cells[] = {{settingsBar, ID_TOGGLE_SETTINGS, "ICON_OPTIONS", kSettingsCellWidth},
                    {topListBar, ID_TOGGLE_TOPLIST, "ICON_LIST", kTopListCellWidth}};
    int wanted = 0;
    for (Cell& cell : cells) {
        const wxString label = cell.bar->FindById(cell.toolId)->GetLabel();
        cell.content = std::max(16, cell.bar->GetTextExtent(label).x);
        cell.extra = std::max(0, cell.width - cell.content);
        wanted += cell.extra;
    }
    // The row is measured with the plain images still in place, so spare is the room left before
    // any widening.
    const int row = settingsBar->GetBestSize().x + legend->GetBestSize().x +
                    actionsBar->GetBestSize().x + topListBar->GetBestSize().x;
    const int spare = std::max(0, rowWidth - row);
    for (Cell& cell : cells) {
        // Extras of 145 and 83 make wanted 228; with a spare of 114 they shrink to 72 and 41. The
        // division rounds down, so together they never exceed spare.
        if (spare < wanted) cell.extra = cell.extra * spare / wanted;
        if (cell.extra == 0) continue;
        // The image is made as wide as content plus extra, since an image no wider than the label
        // would not widen the tool.
        cell.bar->SetToolNormalBitmap(cell.toolId,
                                      toolBitmap(cell.image, cell.content + cell.extra));
        // The bar has to be rebuilt for the new image and its cached size dropped, else the sum
        // returned below could still be the old one.
        cell.bar->Realize();
        cell.bar->InvalidateBestSize();
    }
    return settingsBar->GetBestSize().x + legend->GetBestSize().x + actionsBar->GetBestSize().x +
           topListBar->GetBestSize().x;
}

// A background colour given to a GTK check box also fills its check square, where the
// theme's white tick then hardly shows: give the square back a white fill and a dark tick.
void keepCheckMarkVisible(wxCheckBox* box) {
    GtkWidget* widget = box->GetHandle();
    if (widget == nullptr) return;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        provider, "check { background-image: none; background-color: white; color: #2a5da8; }", -1,
        nullptr);
    // User priority ranks above the theme's and the application's styles, and adding the provider
    // to this widget's context leaves other check boxes alone. The context takes its own
    // reference, so the one from gtk_css_provider_new is given up afterwards.
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                   GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_USER);
    g_object_unref(provider);
}

}  // namespace

// A tool click and an accelerator arrive as menu events, so one EVT_MENU entry serves the tool,
// the key and a menu entry with the same identifier: ID_PROCESS comes from the toolbar and from
// F5.
wxBEGIN_EVENT_TABLE(FrameMain, wxFrame)
    EVT_MENU(ID_QUIT, FrameMain::OnQuit)
    EVT_MENU(ID_ABOUT, FrameMain::OnAbout)
    EVT_MENU(ID_HELP, FrameMain::OnHelp)
    EVT_MENU(ID_TOGGLE_SETTINGS, FrameMain::OnToggleSettings)
    EVT_MENU(ID_PROCESS, FrameMain::OnProcess)
    EVT_MENU(ID_CLEAR, FrameMain::OnClear)
    EVT_MENU(ID_STATS, FrameMain::OnStats)
    EVT_MENU(ID_TOGGLE_TOPLIST, FrameMain::OnToggleTopList)
    EVT_CHECKBOX(ID_SKIP_CHECK, FrameMain::OnSkipCheck)
    EVT_CHECKBOX(ID_SIMILAR_CHECK, FrameMain::OnSimilarCheck)
    EVT_CHECKBOX(ID_LEGEND_CLOSE_CHECK, FrameMain::OnCloseCheck)
    EVT_CHECKBOX(ID_LEGEND_DISTANT_CHECK, FrameMain::OnDistantCheck)
    EVT_CHECKBOX(ID_LEGEND_WORDS_CHECK, FrameMain::OnWordsCheck)
    EVT_CHECKBOX(ID_LEGEND_PHRASES_CHECK, FrameMain::OnPhrasesCheck)
    EVT_BUTTON(ID_SKIP_HELP, FrameMain::OnSkipHelp)
    EVT_BUTTON(ID_SIMILAR_HELP, FrameMain::OnSimilarHelp)
    EVT_BUTTON(ID_CLOSE_HELP, FrameMain::OnCloseHelp)
    EVT_BUTTON(ID_DISTANT_HELP, FrameMain::OnDistantHelp)
    EVT_BUTTON(ID_WORDS_HELP, FrameMain::OnWordsHelp)
    EVT_BUTTON(ID_PHRASES_HELP, FrameMain::OnPhrasesHelp)
    EVT_BUTTON(ID_HIDDEN_HELP, FrameMain::OnHiddenHelp)
wxEND_EVENT_TABLE()

FrameMain::FrameMain(const wxString& title, const wxPoint& position, const wxSize& size) {
    Create(nullptr, wxID_ANY, title, position, size, wxDEFAULT_FRAME_STYLE,
           wxASCII_STR(wxFrameNameStr));
    SetIcon(loadIcon("ICON_A_APP", 16));
    SetMinSize(kMinimumSize);

    buildMenuBar();
    buildControls();

    Settings settings;
    // When nothing can be loaded, the defaults are saved at once, so that the next start has a
    // file to read.
    if (!loadSettings(settings, kConfigFileName)) {
        defaultSettings(settings);
        saveSettings(kConfigFileName, settings);
    }
    tellKeptAside(settingsToControls(settings));

    wxAcceleratorEntry keys[3];
    keys[0].Set(wxACCEL_NORMAL, WXK_F5, ID_PROCESS);
    keys[1].Set(wxACCEL_NORMAL, WXK_F6, ID_CLEAR);
    keys[2].Set(wxACCEL_NORMAL, WXK_F7, ID_STATS);
    SetAcceleratorTable(wxAcceleratorTable(3, keys));

    Layout();
    Centre(wxBOTH);
}

FrameMain::~FrameMain() {
    // The child controls still exist in the destructor's body; the base classes destroy them
    // afterwards.
    const Settings settings = controlsToSettings();
    saveSettings(kConfigFileName, settings);
}

void FrameMain::buildMenuBar() {
    auto* fileMenu = new wxMenu(0);
    fileMenu->Append(ID_QUIT, toWx(getText(kTextQuit)), wxString(), wxITEM_NORMAL);
    auto* helpMenu = new wxMenu(0);
    helpMenu->Append(ID_HELP, toWx(getText(kTextHelpMenu)), wxString(), wxITEM_NORMAL);
    helpMenu->Append(ID_ABOUT, toWx(getText(kTextAbout)), wxString(), wxITEM_NORMAL);

    auto* menuBar = new wxMenuBar();
    menuBar->Append(fileMenu, toWx(getText(kTextFileMenu)));
    menuBar->Append(helpMenu, toWx(getText(kTextHelpMenu)));
    // The menus belong to the bar and the bar now belongs to the frame, which deletes them.
    SetMenuBar(menuBar);
}

void FrameMain::buildControls() {
    // The two check tools get wide cells once the row is measured (widenCheckTools).
    wxToolBar* settingsBar = makeToolBar(this, ID_TOOLBAR_SETTINGS);
    settingsBar->SetToolBitmapSize(wxSize(kSettingsCellWidth, 16));
    m_settingsTool = settingsBar->AddTool(ID_TOGGLE_SETTINGS, toWx(getText(kTextSettingsTool)),
                                          toolBitmap("ICON_OPTIONS"), wxNullBitmap, wxITEM_CHECK);
    // The pressed state stands for a shown panel: OnToggleSettings copies it to the panel's
    // visibility.
    m_settingsTool->Toggle(true);
    settingsBar->AddSeparator();
    settingsBar->Realize();

    wxToolBar* actionsBar = makeToolBar(this, ID_TOOLBAR_ACTIONS);
    actionsBar->AddSeparator();
    actionsBar->AddTool(ID_PROCESS, toWx(getText(kTextProcessTool)), toolBitmap("ICON_PROCESS"),
                        wxNullBitmap, wxITEM_NORMAL);
    actionsBar->AddTool(ID_CLEAR, toWx(getText(kTextClearTool)), toolBitmap("ICON_CLEAR"),
                        wxNullBitmap, wxITEM_NORMAL);
    actionsBar->AddTool(ID_STATS, toWx(getText(kTextStatsTool)), toolBitmap("ICON_INFO"),
                        wxNullBitmap, wxITEM_NORMAL);
    actionsBar->Realize();

    wxToolBar* topListBar = makeToolBar(this, ID_TOOLBAR_TOPLIST);
    topListBar->SetToolBitmapSize(wxSize(kTopListCellWidth, 16));
    m_topListTool = topListBar->AddTool(ID_TOGGLE_TOPLIST, toWx(getText(kTextTopListTool)),
                                        toolBitmap("ICON_LIST"), wxNullBitmap, wxITEM_CHECK);
    m_topListTool->Toggle(true);
    topListBar->Realize();

    auto* legend =
        new wxPanel(this, ID_LEGEND_PANEL, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    legend->SetBackgroundStyle(wxBG_STYLE_COLOUR);
    legend->SetBackgroundColour(settingsBar->GetBackgroundColour());
    auto* legendSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* leftColumn = new wxBoxSizer(wxVERTICAL);
    auto* rightColumn = new wxBoxSizer(wxVERTICAL);
    legendSizer->Add(leftColumn, 0, wxEXPAND, 0);
    legendSizer->Add(rightColumn, 0, wxEXPAND, 0);
    legend->SetSizer(legendSizer);
    const wxColour closeColour = markColour(MarkKind::Close);
    const wxColour distantColour = markColour(MarkKind::Distant);
    const wxColour wordsColour = markColour(MarkKind::Word);
    const wxColour phrasesColour = markColour(MarkKind::Phrase);
    addColouredCheckBox(legend, &m_closeCheck, leftColumn, kTextCloseTitle, &closeColour);
    addColouredCheckBox(legend, &m_distantCheck, leftColumn, kTextDistantTitle, &distantColour);
    addColouredCheckBox(legend, &m_wordsCheck, rightColumn, kTextWordsTitle, &wordsColour);
    addColouredCheckBox(legend, &m_phrasesCheck, rightColumn, kTextPhrasesTitle, &phrasesColour);
    for (wxCheckBox* box : {m_closeCheck, m_distantCheck, m_wordsCheck, m_phrasesCheck})
        keepCheckMarkVisible(box);

    m_optionsPanel = buildOptionsPanel();

    // A multi-line GTK control has no length limit: nothing to lift.
    m_mainText = new TextCtrlCustom(wxDefaultSize, wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2, true,
                                    this, this, ID_MAIN_TEXT, wxString(), wxS("text"));
    m_mainText->SetCursor(wxCursor(wxCURSOR_RIGHT_ARROW));
    m_mainText->AppendText(toWx(getText(kTextSample)));

    m_topListText =
        new TextCtrlCustom(wxSize(150, -1), wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2 | wxBORDER_NONE,
                           false, this, this, wxID_ANY, wxString(), wxS("text"));
    m_topListText->ChangeValue(wxString());
    m_topListText->SetCursor(wxCursor(wxCURSOR_RIGHT_ARROW));
    // highlightWord repaints the list's text with kTopListBackground, so the two colours have to
    // agree or the lines would stand out from the field after a click.
    m_topListText->SetBackgroundColour(kWindowBackground);

    m_gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(100, 16),
                          wxGA_HORIZONTAL | wxBORDER_NONE);

    // The bars are styled before widenCheckTools measures them, so that any effect on their size
    // is counted.
    for (wxToolBar* bar : {settingsBar, actionsBar, topListBar})
        styleToolBar(bar, kWindowBackground);
    // A theme or a font larger than this program's measures may need more than the minimum
    // width for the row: the window may then not be made narrower than the row.
    const int frameEdges = GetSize().x - GetClientSize().x;
    const int minimumRow = kMinimumSize.x - frameEdges;
    const int row = widenCheckTools(minimumRow, settingsBar, legend, actionsBar, topListBar);
    if (row > minimumRow) SetMinSize(wxSize(row + frameEdges, kMinimumSize.y));

    auto* topRow = new wxBoxSizer(wxHORIZONTAL);
    topRow->Add(settingsBar, 0, wxEXPAND, 0);
    topRow->Add(legend, 0, wxEXPAND, 0);
    // The one part of the row that stretches: it takes the spare width and so keeps the list's
    // tool at the right edge.
    topRow->Add(actionsBar, 1, wxEXPAND, 0);
    topRow->Add(topListBar, 0, wxEXPAND, 0);

    m_middleSizer = new wxBoxSizer(wxHORIZONTAL);
    m_middleSizer->Add(m_optionsPanel, 0, wxEXPAND, 0);
    // Only the main text grows in width, so it takes over the room of a side part hidden by its
    // tool.
    m_middleSizer->Add(m_mainText, 1, wxEXPAND, 0);
    m_middleSizer->Add(m_topListText, 0, wxEXPAND, 0);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(topRow, 0, wxEXPAND, 0);
    column->Add(3, 3, 0, 0, 0);
    column->Add(m_middleSizer, 1, wxEXPAND, 0);
    column->Add(m_gauge, 0, wxEXPAND, 0);
    SetSizer(column);

    SetBackgroundColour(kWindowBackground);
    Layout();
}
