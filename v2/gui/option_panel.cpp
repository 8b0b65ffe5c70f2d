#include "gui/option_panel.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/string_utils.h"
#include "core/text_table.h"
#include "core/word_marking.h"
#include "gui/frame_main.h"
#include "gui/icons.h"
#include "gui/window_colours.h"
#include "gui/wx_convert.h"

namespace {

// Text ids of the group titles and of their help texts.
enum : int {
    kSkipTitle = 13,
    kSkipHelp = 14,
    kSameTitle = 21,
    kSameHelp = 22,
    kCloseTitle = 27,
    kCloseHelp = 28,
    kDistantTitle = 32,
    kDistantHelp = 33,
    kWordsTitle = 38,
    kWordsHelp = 39,
    kPhrasesTitle = 49,
    kPhrasesHelp = 50,
    kHiddenTitle = 57,
    kHiddenHelp = 58,
    kHelpCaption = 64,
};

constexpr int kHelpIconSize = 14;

wxString text(int id) { return toWx(getText(id)); }

wxTextCtrl* addMultiLineInput(wxWindow* parent, wxSizer* sizer, const wxSize& size, long style) {
    auto* input = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, size, style);
    sizer->Add(input, 0, wxEXPAND);
    return input;
}

wxBoxSizer* addRow(wxSizer* column) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0);
    return row;
}

void setNumber(wxTextCtrl* field, int value) {
    field->SetValue(wxString::Format(wxS("%d"), value));
}

int readNumber(const wxTextCtrl* field) { return parseLeadingInt(toBytes(field->GetValue())); }

wxString listText(const std::vector<std::string>& items, const char* separator) {
    return toWx(joinList(items, separator));
}

std::vector<std::string> readList(const wxTextCtrl* input, const char* separator) {
    std::vector<std::string> items;
    parseList(items, toBytes(input->GetValue()), separator);
    return items;
}

// Limits what the user types or pastes to capacity characters. SetMaxLength
// cannot serve: on GTK it also refuses a longer value set by the program, which
// would then be lost instead of shown whole.
void limitTypedLength(wxTextCtrl* field, int capacity) {
    const auto room = [field, capacity]() {
        long from = 0, to = 0;
        field->GetSelection(&from, &to);
        const long kept = static_cast<long>(field->GetValue().length()) - (to - from);
        return std::max(0L, capacity - kept);
    };
    field->Bind(wxEVT_CHAR, [room](wxKeyEvent& event) {
        const wxChar key = event.GetUnicodeKey();
        const bool typesCharacter = key != WXK_NONE && key >= WXK_SPACE && key != WXK_DELETE &&
                                    !event.ControlDown() && !event.AltDown();
        if (typesCharacter && room() == 0) return;  // swallowed
        event.Skip();
    });
    field->Bind(wxEVT_TEXT_PASTE, [field, room](wxClipboardTextEvent&) {
        wxString pasted;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) pasted = data.GetText();
            wxTheClipboard->Close();
        }
        pasted = pasted.BeforeFirst('\n');
        const long fits = std::min(room(), static_cast<long>(pasted.length()));
        if (fits > 0) field->WriteText(pasted.Left(static_cast<size_t>(fits)));
    });
}

void enableAll(bool enabled, std::initializer_list<wxWindow*> windows) {
    for (wxWindow* w : windows) w->Enable(enabled);
}

}  // namespace

void addStaticText(wxWindow* parent, wxStaticText** out, wxSizer* sizer, int textId, bool centred) {
    auto* label =
        new wxStaticText(parent, wxID_ANY, text(textId), wxDefaultPosition, wxDefaultSize, 0);
    int flags = centred ? wxALIGN_CENTRE : wxALIGN_CENTER_VERTICAL;
    // A vertical box sizer rejects (asserts on) vertical alignment, which means
    // nothing there.
    if (auto* box = dynamic_cast<wxBoxSizer*>(sizer); box && box->GetOrientation() == wxVERTICAL)
        flags &= ~wxALIGN_CENTER_VERTICAL;
    sizer->Add(label, 0, flags, 0);
    if (out) *out = label;
}

void addNumberField(wxSizer* sizer, wxWindow* parent, int capacity, wxTextCtrl** out) {
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxSize(8 * capacity + 8, 17), 0);
    *out = field;
    // GTK entries have wide inner margins: widen the field where its digits
    // would otherwise be cut off.
    const int digitsWidth = field->GetSizeFromText(wxString('0', capacity)).GetWidth();
    if (digitsWidth > field->GetSize().GetWidth()) {
        field->SetInitialSize(wxSize(digitsWidth, 17));
    }
    limitTypedLength(field, capacity);
    sizer->Add(field, 0, 0, 0);
}

void addColouredCheckBox(wxWindow* parent, wxCheckBox** out, wxSizer* sizer, int textId,
                         const wxColour* colour) {
    auto* box = new wxCheckBox(parent, textId, text(textId), wxDefaultPosition, wxDefaultSize, 0);
    box->SetValue(true);
    sizer->Add(box, 1, wxEXPAND, 0);
    if (colour) box->SetBackgroundColour(*colour);
    if (out) *out = box;
}

wxBoxSizer* addGroupHeader(wxPanel** groupBox, int titleTextId, wxSizer* sizer, wxWindow* parent,
                           const wxColour* titleColour, int helpTextId, wxCheckBox** titleCheck) {
    auto* box = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    *groupBox = box;
    box->SetBackgroundColour(kOptionGroupBackground);
    sizer->Add(box, 0, wxEXPAND, 0);

    auto* boxSizer = new wxBoxSizer(wxVERTICAL);
    boxSizer->SetMinSize(210, 15);
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);

    wxWindow* title = nullptr;
    if (titleCheck) {
        titleRow->AddStretchSpacer(1);
        auto* check = new wxCheckBox(box, titleTextId, text(titleTextId), wxDefaultPosition,
                                     wxDefaultSize, wxALIGN_CENTRE);
        *titleCheck = check;
        titleRow->Add(check, 0, wxEXPAND, 0);
        titleRow->AddStretchSpacer(1);
        title = check;
    } else {
        auto* label = new wxStaticText(box, wxID_ANY, text(titleTextId), wxDefaultPosition,
                                       wxDefaultSize, wxALIGN_CENTRE);
        titleRow->Add(label, 1, wxEXPAND, 0);
        title = label;
    }
    if (titleColour) title->SetBackgroundColour(*titleColour);
    wxFont bold;
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    // GTK measures the new font only once the window is shown; until then the
    // title would be laid out for the normal font and get less than it needs
    // (a check box then makes GTK complain, a label overlaps the help button).
    const int normalWidth = title->GetTextExtent(title->GetLabel()).GetWidth();
    const int widthBefore = title->GetBestSize().GetWidth();
    title->SetOwnFont(bold);
    int boldWidth = 0;
    title->GetTextExtent(title->GetLabel(), &boldWidth, nullptr, nullptr, nullptr, &bold);
    title->SetMinSize(wxSize(widthBefore + boldWidth - normalWidth, -1));

    auto* help =
        new wxBitmapButton(box, helpTextId, loadBitmap("ICON_HELP", kHelpIconSize),
                           wxDefaultPosition, wxSize(kHelpIconSize, kHelpIconSize), wxBORDER_NONE);
    const wxBitmap hover = loadBitmap("ICON_HELP2", kHelpIconSize);
    help->SetBitmapHover(hover);
    help->SetBitmapSelected(hover);
    titleRow->Add(help, 0, 0, 0);

    boxSizer->Add(titleRow, 0, wxEXPAND);
    boxSizer->Add(
        new wxStaticLine(box, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
        wxEXPAND);
    boxSizer->Add(2, 2);

    auto* contentRow = new wxBoxSizer(wxHORIZONTAL);
    auto* content = new wxBoxSizer(wxVERTICAL);
    contentRow->Add(3, 3);
    // Stretched, so that the inputs added with wxEXPAND are as wide as the box.
    contentRow->Add(content, 1, wxEXPAND);
    contentRow->Add(3, 3);
    boxSizer->Add(contentRow, 0, wxEXPAND);

    boxSizer->Add(2, 2);
    box->SetSizer(boxSizer);
    return content;
}

void showGroupHelp(int helpTextId, int titleTextId) {
    wxMessageBox(text(helpTextId), text(kHelpCaption) + text(titleTextId), wxICON_QUESTION,
                 nullptr);
}

wxScrolledWindow* FrameMain::buildOptionsPanel() {
    auto* panel = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    panel->SetScrollRate(0, 10);
    panel->SetBackgroundColour(kWindowBackground);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(3, 3);

    const wxColour closeColour = markColour(MarkKind::Close);
    const wxColour distantColour = markColour(MarkKind::Distant);
    const wxColour wordsColour = markColour(MarkKind::Word);
    const wxColour phrasesColour = markColour(MarkKind::Phrase);
    const wxColour hiddenColourTitle = hiddenTitleColour();

    wxPanel* box = nullptr;
    wxBoxSizer* content = nullptr;
    wxBoxSizer* row = nullptr;

    // 1. Words to skip.
    content = addGroupHeader(&box, kSkipTitle, column, panel, nullptr, kSkipHelp, &m_skipCheck);
    row = addRow(content);
    addStaticText(box, &m_skipNbLettersMinLabel, row, 16, false);
    addNumberField(row, box, 2, &m_skipNbLettersMinText);
    addStaticText(box, &m_skipNbLettersMaxLabel, row, 17, false);
    addNumberField(row, box, 2, &m_skipNbLettersMaxText);
    addStaticText(box, &m_skipLettersLabel, row, 18, false);
    addStaticText(box, &m_skipWordsLabel, content, 19, false);
    m_skipWordsText = addMultiLineInput(box, content, wxSize(205, 58), wxTE_MULTILINE);
    column->Add(5, 5);

    // 2. Similar words.
    content = addGroupHeader(&box, kSameTitle, column, panel, nullptr, kSameHelp, &m_sameCheck);
    row = addRow(content);
    addStaticText(box, &m_sameNbLettersLabel, row, 25, false);
    addNumberField(row, box, 2, &m_sameNbLettersText);
    row = addRow(content);
    addStaticText(box, &m_samePercentLabel, row, 26, false);
    addNumberField(row, box, 3, &m_samePercentText);
    column->Add(5, 5);

    // 3. Close repetitions.
    content = addGroupHeader(&box, kCloseTitle, column, panel, &closeColour, kCloseHelp, nullptr);
    row = addRow(content);
    addStaticText(box, &m_closeDistanceLabel, row, 30, false);
    addNumberField(row, box, 4, &m_closeDistanceText);
    addStaticText(box, &m_closeLettersLabel, row, 31, false);
    column->Add(5, 5);

    // 4. Distant repetitions.
    content =
        addGroupHeader(&box, kDistantTitle, column, panel, &distantColour, kDistantHelp, nullptr);
    row = addRow(content);
    addStaticText(box, &m_distantDistanceLabel, row, 35, false);
    addNumberField(row, box, 5, &m_distantDistanceText);
    addStaticText(box, &m_distantLettersLabel, row, 36, false);
    row = addRow(content);
    addStaticText(box, &m_distantNbLabel, row, 37, false);
    addNumberField(row, box, 2, &m_distantNbText);
    column->Add(5, 5);

    // 5. Word search.
    content = addGroupHeader(&box, kWordsTitle, column, panel, &wordsColour, kWordsHelp, nullptr);
    row = addRow(content);
    addStaticText(box, &m_wordsLetterMinLabel, row, 42, false);
    addNumberField(row, box, 2, &m_wordsLetterMinText);
    addStaticText(box, &m_wordsLetterMaxLabel, row, 43, false);
    addNumberField(row, box, 2, &m_wordsLetterMaxText);
    addStaticText(box, &m_wordsLettersLabel, row, 44, false);
    addStaticText(box, &m_wordsListLabel, content, 45, false);
    m_wordsListText = addMultiLineInput(box, content, wxSize(205, 35), wxTE_MULTILINE);
    addStaticText(box, &m_wordsPartsListLabel, content, 47, false);
    m_wordsPartsListText = addMultiLineInput(box, content, wxSize(205, 35), wxTE_MULTILINE);
    column->Add(5, 5);

    // 6. Phrase search: one phrase per line, lines not wrapped.
    content =
        addGroupHeader(&box, kPhrasesTitle, column, panel, &phrasesColour, kPhrasesHelp, nullptr);
    addStaticText(box, &m_phrasesListLabel, content, 53, false);
    m_phrasesListText =
        addMultiLineInput(box, content, wxSize(205, 75), wxTE_MULTILINE | wxHSCROLL);
    column->Add(5, 5);

    // 7. Temporarily hidden repetitions: no switch.
    content =
        addGroupHeader(&box, kHiddenTitle, column, panel, &hiddenColourTitle, kHiddenHelp, nullptr);
    row = addRow(content);
    addStaticText(box, nullptr, row, 60, false);
    m_hiddenListText = addMultiLineInput(box, content, wxSize(205, 35), wxTE_MULTILINE);
    column->Add(5, 5);

    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(5, 5);
    outer->Add(column, 1, 0);
    outer->Add(5, 5);
    panel->SetSizer(outer);
    return panel;
}

void FrameMain::OnSkipHelp(wxCommandEvent&) { showGroupHelp(kSkipHelp, kSkipTitle); }
void FrameMain::OnSimilarHelp(wxCommandEvent&) { showGroupHelp(kSameHelp, kSameTitle); }
void FrameMain::OnCloseHelp(wxCommandEvent&) { showGroupHelp(kCloseHelp, kCloseTitle); }
void FrameMain::OnDistantHelp(wxCommandEvent&) { showGroupHelp(kDistantHelp, kDistantTitle); }
void FrameMain::OnWordsHelp(wxCommandEvent&) { showGroupHelp(kWordsHelp, kWordsTitle); }
void FrameMain::OnPhrasesHelp(wxCommandEvent&) { showGroupHelp(kPhrasesHelp, kPhrasesTitle); }
void FrameMain::OnHiddenHelp(wxCommandEvent&) { showGroupHelp(kHiddenHelp, kHiddenTitle); }

void FrameMain::OnSkipCheck(wxCommandEvent&) {
    enableAll(
        m_skipCheck->GetValue(),
        {m_skipNbLettersMinText, m_skipNbLettersMaxText, m_skipWordsText, m_skipNbLettersMinLabel,
         m_skipNbLettersMaxLabel, m_skipLettersLabel, m_skipWordsLabel});
}

void FrameMain::OnSimilarCheck(wxCommandEvent&) {
    enableAll(m_sameCheck->GetValue(),
              {m_sameNbLettersLabel, m_samePercentLabel, m_sameNbLettersText, m_samePercentText});
}

void FrameMain::OnCloseCheck(wxCommandEvent&) {
    enableAll(m_closeCheck->GetValue(),
              {m_closeDistanceText, m_closeDistanceLabel, m_closeLettersLabel});
}

void FrameMain::OnDistantCheck(wxCommandEvent&) {
    enableAll(m_distantCheck->GetValue(),
              {m_distantDistanceText, m_distantNbText, m_distantDistanceLabel,
               m_distantLettersLabel, m_distantNbLabel});
}

void FrameMain::OnWordsCheck(wxCommandEvent&) {
    enableAll(m_wordsCheck->GetValue(),
              {m_wordsListText, m_wordsPartsListText, m_wordsLetterMinText, m_wordsLetterMaxText,
               m_wordsLetterMinLabel, m_wordsLetterMaxLabel, m_wordsLettersLabel, m_wordsListLabel,
               m_wordsPartsListLabel});
}

void FrameMain::OnPhrasesCheck(wxCommandEvent&) {
    enableAll(m_phrasesCheck->GetValue(), {m_phrasesListText, m_phrasesListLabel});
}

void FrameMain::settingsToControls(const Settings& s) {
    m_skipCheck->SetValue(s.m_skipActive == 1);
    setNumber(m_skipNbLettersMinText, s.m_skipNbLettersMin);
    setNumber(m_skipNbLettersMaxText, s.m_skipNbLettersMax);
    m_skipWordsText->SetValue(listText(s.m_skipWords, " "));
    m_sameCheck->SetValue(s.m_sameActive == 1);
    setNumber(m_sameNbLettersText, s.m_sameNbLetters);
    setNumber(m_samePercentText, s.m_samePercent);
    m_closeCheck->SetValue(s.m_closeActive == 1);
    setNumber(m_closeDistanceText, s.m_closeDistance);
    m_distantCheck->SetValue(s.m_distantActive == 1);
    setNumber(m_distantNbText, s.m_distantNb);
    setNumber(m_distantDistanceText, s.m_distantDistance);
    m_wordsCheck->SetValue(s.m_wordsActive == 1);
    setNumber(m_wordsLetterMinText, s.m_wordsLetterMin);
    setNumber(m_wordsLetterMaxText, s.m_wordsLetterMax);
    m_wordsListText->SetValue(listText(s.m_wordsList, " "));
    m_wordsPartsListText->SetValue(listText(s.m_wordsPartsList, " "));
    m_phrasesCheck->SetValue(s.m_phrasesActive == 1);
    m_phrasesListText->SetValue(listText(s.m_phrasesList, "\n"));
    m_hiddenListText->SetValue(listText(s.m_hiddenList, " "));

    wxCommandEvent dummy;
    OnSkipCheck(dummy);
    OnSimilarCheck(dummy);
    OnCloseCheck(dummy);
    OnDistantCheck(dummy);
    OnWordsCheck(dummy);
    OnPhrasesCheck(dummy);
}

Settings FrameMain::controlsToSettings() {
    Settings s;
    s.m_skipActive = m_skipCheck->GetValue() ? 1 : 0;
    s.m_skipNbLettersMin = readNumber(m_skipNbLettersMinText);
    s.m_skipNbLettersMax = readNumber(m_skipNbLettersMaxText);
    s.m_skipWords = readList(m_skipWordsText, " ");
    s.m_sameActive = m_sameCheck->GetValue() ? 1 : 0;
    s.m_sameNbLetters = readNumber(m_sameNbLettersText);
    s.m_samePercent = readNumber(m_samePercentText);
    s.m_closeActive = m_closeCheck->GetValue() ? 1 : 0;
    s.m_closeDistance = readNumber(m_closeDistanceText);
    s.m_distantActive = m_distantCheck->GetValue() ? 1 : 0;
    s.m_distantNb = readNumber(m_distantNbText);
    s.m_distantDistance = readNumber(m_distantDistanceText);
    s.m_wordsActive = m_wordsCheck->GetValue() ? 1 : 0;
    s.m_wordsLetterMin = readNumber(m_wordsLetterMinText);
    s.m_wordsLetterMax = readNumber(m_wordsLetterMaxText);
    s.m_wordsList = readList(m_wordsListText, " ");
    s.m_wordsPartsList = readList(m_wordsPartsListText, " ");
    s.m_phrasesActive = m_phrasesCheck->GetValue() ? 1 : 0;
    s.m_phrasesList = readList(m_phrasesListText, "\n");
    s.m_hiddenList = readList(m_hiddenListText, " ");
    return s;
}
