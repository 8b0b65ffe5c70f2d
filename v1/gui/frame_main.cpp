/*
 * Builds the main window and carries the options between the settings file and the controls. The
 * constructor creates the controls, loads the file and fills them; from then on the controls hold
 * the current options, and controlsToSettings reads them afresh for each processing and for the
 * save in the destructor. Skip words too long to show live in m_skipWordsKeptAside, which
 * settingsToControls fills and controlsToSettings joins back to the list. The main text and the
 * top-word columns share one highlighted word, stored in the frame.
 */
#include "gui/frame_main.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "core/mark_style.h"
#include "core/skip_list_input.h"
#include "gui/icons.h"
#include "gui/long_word_wrap.h"
#include "gui/message_box.h"
#include "gui/text_views.h"
#include "gui/wx_convert.h"

// Has no directory part, so the load at the start and the save at the end reach the same file as
// long as the working directory stays the same.
const char* const kSettingsFileName = "Tallyquill.txt";

namespace {

// GTK's entries and check boxes need more room than the window's nominal sizes at the
// default font: the settings panel uses a smaller one, and every control gets at least
// what GTK asks for to show its content whole.
const int kSettingsPointSize = 8;

// Room left between a group box's edge and content without a border of its own: the box's
// line and a pixel.
const int kGroupLineRoom = 2;

// The control at its nominal size, or larger where GTK needs more to draw it (a smaller
// allocation cuts its content and, for some, raises criticals) or where its content
// needs more.
void setMinimum(wxWindow* control, const wxSize& nominal, const wxSize& content = wxSize(0, 0)) {
    // Stays at zero for a control without a native widget, which then gets the larger of the
    // nominal and content sizes.
    GtkRequisition toolkit = {0, 0};
    if (GtkWidget* widget = control->GetHandle())
        gtk_widget_get_preferred_size(widget, &toolkit, nullptr);
    // Width and height are decided separately. With a nominal 24 x 17 and a GTK minimum of 30 x
    // 26, the result is 30 x 26. A nominal of -1 loses to the content's default of 0, which leaves
    // that dimension to GTK.
    control->SetMinSize(wxSize(std::max({nominal.x, content.x, toolkit.width}),
                               std::max({nominal.y, content.y, toolkit.height})));
}

wxStaticText* addLabel(wxWindow* parent, const wxString& text) {
    return new wxStaticText(parent, wxID_ANY, text);
}

// A single-line number input of at least the given size, wide enough for GTK to show
// maxLength digits. The theme's side padding of an entry (8 pixels) would leave too
// little width for the settings row beside four 100-pixel columns: it gets 4.
wxTextCtrl* addNumberInput(wxWindow* parent, const wxSize& size, int maxLength) {
    auto* input = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, size);
    // Limits typing to maxLength characters but not to digits; parseInt deals with whatever else
    // is typed.
    input->SetMaxLength(maxLength);
    GtkWidget* entry = input->GetHandle();
    GtkCssProvider* provider = gtk_css_provider_new();
    // The rule goes to this entry's own style context, so other entries keep the theme's padding.
    // The length -1 means that the text ends at its NUL.
    gtk_css_provider_load_from_data(provider, "entry { padding-left: 4px; padding-right: 4px; }",
                                    -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(entry),
                                   GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The style context holds its own reference to the provider; this one, from the creation,
    // would leak.
    g_object_unref(provider);
    gtk_entry_set_width_chars(GTK_ENTRY(entry), maxLength);
    // Last, because GTK's minimum depends on the padding and the width in characters set above.
    setMinimum(input, size);
    return input;
}

wxStaticBoxSizer* addGroup(wxWindow* parent, const wxString& title, int orientation,
                           const wxSize& minimum) {
    auto* group = new wxStaticBoxSizer(orientation, parent, title);
    // A floor, not a fixed size: the group still grows when its content needs more.
    group->SetMinSize(minimum);
    return group;
}

// Puts a label and its input side by side at their minimum sizes. The sizer only arranges them;
// both remain children of the panel they were created on.
wxBoxSizer* row(wxWindow* label, wxWindow* input) {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(label, 0, 0, 0);
    sizer->Add(input, 0, 0, 0);
    return sizer;
}

}  // namespace

wxString sampleText() {
    // Adjacent literals are joined without a break, so each piece ends with its own blank or line
    // feed; a piece added without one would run two words together.
    return wxS(
        "Ceci est un exemple de texte destiné à montrer les fonctionnalités du logiciel. "
        "Effacez-le, puis collez à sa place le texte à analyser : sélectionnez-le avec CTRL+A, "
        "copiez-le avec CTRL+C et collez-le ici avec CTRL+V. Cliquez ensuite sur le bouton "
        "'traiter le texte'. \n"
        "Les répétitions courtes, c'est-à-dire deux mots identiques très proches l'un de l'autre, "
        "sont surlignées en jaune et soulignées. \n"
        "Les répétitions moyennes, c'est-à-dire un mot employé de nombreuses fois sur quelques "
        "dizaines de lignes, sont surlignées en bleu et écrites en italique. \n"
        "\n"
        "Les mots les plus utilisés dans l'ensemble du texte, \"le top 50\", s'affichent en haut à "
        "droite de la fenêtre. \n"
        "\n"
        "Un clic sur un mot du texte ou du top 50 surligne en rouge toutes ses occurrences dans le "
        "texte. Cette fonction est déconseillée sur les gros textes de plus de 100 000 caractères, "
        "car chaque clic demande alors un moment de calcul. \n"
        "\n"
        "Les paramètres situés en haut à gauche peuvent être modifiés pour influencer les "
        "répétitions trouvées : la longueur minimum des mots, les mots à passer, les distances et "
        "le nombre de répétitions. \n"
        "\n"
        "Les paramètres de traitement situés en haut à gauche sont conservés d'une utilisation à "
        "l'autre : ils sont enregistrés automatiquement dans un fichier \"Tallyquill.txt\" placé à "
        "côté du logiciel. \n"
        "L'aide du logiciel, dans le menu Aide, en dit davantage sur le rôle de chacun de vos "
        "réglages. ");
}

// Routes the menu items, the process button and the similar-words check box to their handlers.
// Clicks in the texts are not routed here.
wxBEGIN_EVENT_TABLE(FrameMain, wxFrame)
    EVT_MENU(ID_QUIT, FrameMain::OnQuit)
    EVT_MENU(ID_ABOUT, FrameMain::OnAbout)
    EVT_MENU(ID_HELP, FrameMain::OnHelp)
    EVT_MENU(ID_DONATE, FrameMain::OnDonate)
    EVT_BUTTON(ID_PROCESS, FrameMain::OnProcess)
    EVT_CHECKBOX(ID_SAME_CHECK, FrameMain::OnSimilarCheck)
wxEND_EVENT_TABLE()

FrameMain::FrameMain(const wxString& title, const wxPoint& position, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, position, size, wxDEFAULT_FRAME_STYLE) {
    buildMenuBar();
    SetIcon(loadIcon("RESSOURCE_ICONE"));
    // Provisional: replaced below once the controls exist and can be measured.
    SetMinSize(wxSize(765, 300));
    // Has to come before the sizer is measured and before settingsToControls, which writes into
    // the controls made here.
    buildControls();
    // The settings area is taller than its nominal 200 pixels here: the window keeps the
    // height that shows every control, the main text at GTK's minimum included.
    const wxSize content = ClientToWindowSize(GetSizer()->GetMinSize());
    // The height never goes under 300: content that needs 250 pixels gives 300, content that needs
    // 420 gives 420.
    SetMinSize(wxSize(765, std::max(300, content.y)));

    Settings settings;
    // False also when a single key is missing, for instance in a file that lacks one option. The
    // defaults then replace everything, including the values that were read, and the file is
    // written again with all its keys.
    if (!settings.loadSettings(kSettingsFileName)) {
        // A partial load has already changed some fields, so the object is reset as a whole.
        settings = Settings();
        settings.saveSettings(kSettingsFileName);
    }
    settingsToControls(settings);
    // Must follow settingsToControls, which decides which words are kept aside.
    const std::string keptAside = keptAsideMessage(m_skipWordsKeptAside);
    if (!keptAside.empty()) {
        // Once the window is shown.
        CallAfter([this, keptAside] {
            // The message is captured by value, as the constructor's local string is gone by the
            // time this runs.
            showMessageBox(this, toWx(keptAside), wxS("Élément de liste trop long"),
                           wxOK | wxICON_WARNING);
        });
    }

    // SetValue on a check box sends no event, so the handler is called by hand to match the
    // enabled state of the two inputs to the loaded option. It ignores its argument, hence the
    // empty event.
    wxCommandEvent none(wxEVT_NULL, 0);
    OnSimilarCheck(none);
}

// This body runs before the base class destroys the child windows, so the controls can still be
// read. The values are saved as typed, without clamping; the next loadSettings brings them into
// range.
FrameMain::~FrameMain() { controlsToSettings().saveSettings(kSettingsFileName); }

// Nothing is deleted here: the menu bar takes over the menus appended to it, and the frame takes
// over the menu bar.
void FrameMain::buildMenuBar() {
    auto* fileMenu = new wxMenu();
    fileMenu->Append(ID_QUIT, wxS("&Quitter"), wxString(), wxITEM_NORMAL);
    auto* helpMenu = new wxMenu();
    helpMenu->Append(ID_HELP, wxS("Aide"), wxString(), wxITEM_NORMAL);
    helpMenu->Append(ID_DONATE, wxS("Faire un &Don"), wxString(), wxITEM_NORMAL);
    helpMenu->Append(ID_ABOUT, wxS("&A propos de..."), wxString(), wxITEM_NORMAL);

    auto* menuBar = new wxMenuBar();
    menuBar->Append(fileMenu, wxS("&Fichier"));
    menuBar->Append(helpMenu, wxS("&Aide"));
    SetMenuBar(menuBar);
}

// Creates every control, then nests the sizers that place them: groups in pairs, pairs in a left
// column, that column beside the top-word box, and this row above the text and the gauge.
// setMinimum is called once a control has its content or style, since it measures what GTK asks
// for at that moment.
void FrameMain::buildControls() {
    auto* settingsPanel =
        new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(320, 200), wxTAB_TRAVERSAL | wxNO_BORDER);
    // Set before any child is created, because children take the panel's font at creation and
    // their minimum sizes are measured with it.
    settingsPanel->SetFont(
        wxFont(kSettingsPointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));

    wxStaticText* minimumLabel = addLabel(settingsPanel, wxS("En dessous de (en lettres) :"));
    // Two characters are enough for the range's upper end, 10, but also let 99 through: the length
    // limit does not enforce the range.
    m_skipNbLettersMinText = addNumberInput(settingsPanel, wxSize(24, 17), 2);
    wxStaticText* skipWordsLabel = addLabel(settingsPanel, toWx(kSkipListLabel) + wxS(" : "));
    const wxSize skipWordsSize(152, 34);
    // The nominal size serves twice, for the creation and as the floor given to setMinimum.
    m_skipWordsText = new wxTextCtrl(settingsPanel, wxID_ANY, wxString(), wxDefaultPosition,
                                     skipWordsSize, wxTE_MULTILINE);
    keepLongWordsWrapping(m_skipWordsText);
    setMinimum(m_skipWordsText, skipWordsSize);
    wxStaticBoxSizer* skipGroup =
        addGroup(settingsPanel, toWx(kSkipGroupTitle), wxVERTICAL, wxSize(160, 90));
    skipGroup->Add(row(minimumLabel, m_skipNbLettersMinText), 0, 0, 0);
    skipGroup->Add(skipWordsLabel, 0, 0, 0);
    skipGroup->Add(m_skipWordsText, 0, 0, 0);

    wxStaticText* distantDistanceLabel = addLabel(settingsPanel, wxS("Distance (en lettres) : "));
    m_distantDistanceText = addNumberInput(settingsPanel, wxSize(48, 17), 5);
    wxStaticText* distantNbLabel = addLabel(settingsPanel, wxS("Nombre de répétitions : "));
    m_distantNbText = addNumberInput(settingsPanel, wxSize(24, 17), 2);
    wxStaticBoxSizer* distantGroup =
        addGroup(settingsPanel, wxS("Répétitions moyennes"), wxVERTICAL, wxSize(160, 56));
    distantGroup->Add(row(distantDistanceLabel, m_distantDistanceText), 0, 0, 0);
    distantGroup->Add(row(distantNbLabel, m_distantNbText), 0, 0, 0);

    wxStaticText* closeDistanceLabel = addLabel(settingsPanel, wxS("Distance (en lettres) : "));
    m_closeDistanceText = addNumberInput(settingsPanel, wxSize(48, 17), 4);
    wxStaticBoxSizer* closeGroup =
        addGroup(settingsPanel, wxS("Répétitions courtes"), wxHORIZONTAL, wxSize(160, 56));
    closeGroup->Add(closeDistanceLabel, 0, 0, 0);
    closeGroup->Add(m_closeDistanceText, 0, 0, 0);

    // Only the width is nominal; the height is left to the toolkit.
    const wxSize checkSize(152, -1);
    m_sameCheck = new wxCheckBox(settingsPanel, ID_SAME_CHECK, wxS("Fonctionnalité active"),
                                 wxDefaultPosition, checkSize);
    setMinimum(m_sameCheck, checkSize);
    // Only an initial state: settingsToControls sets the box from the loaded option before the
    // constructor ends.
    m_sameCheck->SetValue(true);
    // This label and the percentage label are members, unlike the other labels, because
    // OnSimilarCheck greys them with their inputs.
    m_sameNbLettersLabel = addLabel(settingsPanel, wxS("Nombre de lettres : "));
    m_sameNbLettersText = addNumberInput(settingsPanel, wxSize(48, 17), 4);
    m_samePercentLabel = addLabel(settingsPanel, wxS("Pourcentage du mot : "));
    m_samePercentText = addNumberInput(settingsPanel, wxSize(48, 17), 4);
    wxStaticBoxSizer* sameGroup =
        addGroup(settingsPanel, wxS("Mots au début identique"), wxVERTICAL, wxSize(160, 90));
    sameGroup->Add(m_sameCheck, 0, 0, 0);
    sameGroup->Add(2, 2, 0, 0, 0);
    sameGroup->Add(row(m_sameNbLettersLabel, m_sameNbLettersText), 0, 0, 0);
    sameGroup->Add(row(m_samePercentLabel, m_samePercentText), 0, 0, 0);

    m_processButton = new wxButton(settingsPanel, ID_PROCESS, wxS("Traiter le texte"));

    // No nominal width: the box gets what the left column leaves, through its proportion of 1 in
    // settingsRow.
    wxStaticBoxSizer* topGroup = addGroup(settingsPanel, wxS("Mots les plus utilisés"),
                                          wxHORIZONTAL, wxSize(wxDefaultCoord, 180));
    // The box's lines run along its edges, where GTK lets the content start: the borderless
    // columns would cover them.
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    topGroup->Add(columns, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kGroupLineRoom);
    // A reference to the array's slot, so that the assignment below stores the new control in
    // m_topListColumns, where OnProcess finds it.
    for (TextCtrlTopList*& column : m_topListColumns) {
        column = new TextCtrlTopList(settingsPanel, wxID_ANY, wxString(), wxDefaultPosition,
                                     wxSize(100, -1),
                                     wxNO_BORDER | wxTE_RICH | wxTE_MULTILINE | wxTE_NO_VSCROLL);
        // The columns and the main text all point to the same frame member, so a word highlighted
        // from one of them is known to the others.
        column->m_highlightedWord = &m_highlightedWord;
        column->m_owner = this;
        column->SetCursor(wxCursor(wxCURSOR_RIGHT_ARROW));
        keepLongWordsWrapping(column);
        columns->Add(column, 0, wxEXPAND, 0);
    }

    // The range of 100 matches the values 0 to 100 that a ProgressSink receives.
    m_gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(100, 16),
                          wxGA_HORIZONTAL | wxGA_SMOOTH);

    m_textPanel = new wxPanel(this, wxID_ANY);
    m_mainText = new TextCtrlCustom(m_textPanel, ID_MAIN_TEXT, wxString(), wxDefaultPosition,
                                    wxDefaultSize, wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
    m_mainText->m_highlightedWord = &m_highlightedWord;
    m_mainText->m_owner = this;
    // A multi-line GTK control has no length limit (and asserts when given one).
    m_mainText->SetDefaultStyle(toWxTextAttr(defaultStyle()));
    m_mainText->SetCursor(wxCursor(wxCURSOR_RIGHT_ARROW));
    keepLongWordsWrapping(m_mainText);
    m_mainText->AppendText(sampleText());
    // With a nominal size of zero GTK's own minimum counts alone. It enters the frame sizer's
    // minimum, from which the constructor derives the window's smallest height.
    setMinimum(m_mainText, wxSize(0, 0));

    auto* upperPair = new wxBoxSizer(wxHORIZONTAL);
    upperPair->Add(skipGroup, 0, 0, 0);
    // A fixed 4-pixel gap; the spacers below work the same way.
    upperPair->Add(4, 4, 0, 0, 0);
    upperPair->Add(sameGroup, 0, 0, 0);
    auto* lowerPair = new wxBoxSizer(wxHORIZONTAL);
    lowerPair->Add(distantGroup, 0, 0, 0);
    lowerPair->Add(4, 4, 0, 0, 0);
    lowerPair->Add(closeGroup, 0, 0, 0);

    auto* leftColumn = new wxBoxSizer(wxVERTICAL);
    leftColumn->Add(upperPair, 0, wxEXPAND, 0);
    leftColumn->Add(4, 4, 0, 0, 0);
    leftColumn->Add(lowerPair, 0, wxEXPAND, 0);
    leftColumn->Add(4, 4, 0, 0, 0);
    leftColumn->Add(m_processButton, 0, wxEXPAND, 0);

    auto* settingsRow = new wxBoxSizer(wxHORIZONTAL);
    settingsRow->Add(4, 4, 0, 0, 0);
    settingsRow->Add(leftColumn, 0, wxEXPAND, 0);
    settingsRow->Add(4, 4, 0, 0, 0);
    // The only item of the row with a proportion, so it takes all the extra width while the left
    // column keeps its own.
    settingsRow->Add(topGroup, 1, wxEXPAND, 0);
    settingsRow->Add(2, 2, 0, 0, 0);

    auto* settingsSizer = new wxBoxSizer(wxVERTICAL);
    // Expanded, so that the top-word box takes the width that the left column leaves.
    settingsSizer->Add(settingsRow, 0, wxEXPAND, 0);
    settingsSizer->Add(4, 4, 0, 0, 0);
    // The panel owns the sizer from here on, along with those nested in it.
    settingsPanel->SetSizer(settingsSizer);
    // At least 320 wide; its height is that of its content, taller than 200 here.
    settingsPanel->SetMinSize(wxSize(320, wxDefaultCoord));

    auto* textSizer = new wxBoxSizer(wxVERTICAL);
    textSizer->Add(m_mainText, 1, wxEXPAND, 0);
    m_textPanel->SetSizer(textSizer);

    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(settingsPanel, 0, wxEXPAND, 0);
    // Proportion 1 against 0 for its neighbours: when the window grows taller, the main text alone
    // gains the height.
    frameSizer->Add(m_textPanel, 1, wxEXPAND, 0);
    frameSizer->Add(m_gauge, 0, wxEXPAND, 0);
    // The constructor reads this sizer back through GetSizer to compute the smallest window.
    SetSizer(frameSizer);
    Layout();
}

// Fills the controls from settings and splits the skip list into the words shown and those kept
// aside. controlsToSettings is its counterpart: a field added to one needs its line in the other,
// or the save at exit writes its default.
void FrameMain::settingsToControls(const Settings& settings) {
    m_skipNbLettersMinText->SetValue(wxString::Format(wxS("%d"), settings.m_skipNbLettersMin));
    m_distantNbText->SetValue(wxString::Format(wxS("%d"), settings.m_distantNb));
    m_distantDistanceText->SetValue(wxString::Format(wxS("%d"), settings.m_distantDistance));
    m_closeDistanceText->SetValue(wxString::Format(wxS("%d"), settings.m_closeDistance));
    m_sameCheck->SetValue(settings.m_sameActive == 1);
    m_sameNbLettersText->SetValue(wxString::Format(wxS("%d"), settings.m_sameNbLetters));
    m_samePercentText->SetValue(wxString::Format(wxS("%d"), settings.m_samePercent));
    // setLongWordsAside only appends, so words from an earlier call would otherwise be there twice
    // and be saved twice.
    m_skipWordsKeptAside.clear();
    const std::string shown = setLongWordsAside(settings.m_skipWords, m_skipWordsKeptAside);
    // SetValue also resets the control's modified flag. controlsToSettings passes that flag on to
    // skipListRead, where it tells an input emptied by the user from one that had nothing to show.
    m_skipWordsText->SetValue(toWx(skipListShown(shown)));
}

// Not const, because skipListRead may clear m_skipWordsKeptAside. The numbers come back unclamped:
// an emptied input gives 0, whatever the option's lower limit.
Settings FrameMain::controlsToSettings() {
    const auto number = [](const wxTextCtrl* input) {
        return parseInt(toBytes(input->GetValue()));
    };
    Settings settings;
    settings.m_skipNbLettersMin = number(m_skipNbLettersMinText);
    settings.m_distantNb = number(m_distantNbText);
    settings.m_distantDistance = number(m_distantDistanceText);
    settings.m_closeDistance = number(m_closeDistanceText);
    // The words kept aside are joined on every call, so both a processing and the final save see
    // the full list. Once the user has emptied the input they are gone for later calls too.
    settings.m_skipWords = skipListRead(toBytes(m_skipWordsText->GetValue()),
                                        m_skipWordsText->IsModified(), m_skipWordsKeptAside);
    settings.m_sameActive = m_sameCheck->GetValue() ? 1 : 0;
    settings.m_sameNbLetters = number(m_sameNbLettersText);
    settings.m_samePercent = number(m_samePercentText);
    return settings;
}

// Greys the two similar-word inputs and their labels while the option is off. Their values stay in
// place, and controlsToSettings still reads them, so they are saved and return when the box is
// ticked again.
void FrameMain::OnSimilarCheck(wxCommandEvent&) {
    const bool active = m_sameCheck->GetValue();
    m_sameNbLettersLabel->Enable(active);
    m_samePercentLabel->Enable(active);
    m_sameNbLettersText->Enable(active);
    m_samePercentText->Enable(active);
}
