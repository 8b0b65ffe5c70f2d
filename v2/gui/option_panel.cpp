/*
 * Builds the scrolled column of option groups, shows each group's help, and moves a Settings
 * record into the controls and back. Both directions walk one table, kFieldControls, which pairs a
 * field of the record with the frame member that points to its control, so those members have to
 * be set before either runs. List items too long to show travel beside the controls in
 * m_keptAside, which settingsToControls writes and controlsToSettings reads or clears. The
 * switches only grey out their group's fields: what the fields hold is still read back.
 */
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

#include "core/list_input_text.h"
#include "core/string_utils.h"
#include "core/text_table.h"
#include "core/word_marking.h"
#include "gui/frame_main.h"
#include "gui/icon_message_dialog.h"
#include "gui/icons.h"
#include "gui/long_word_wrap.h"
#include "gui/number_field_input.h"
#include "gui/window_colours.h"
#include "gui/wx_convert.h"

namespace {

// One size in pixels for both help images and their button, which has no border to allow for.
constexpr int kHelpIconSize = 14;
// Kept free at each end of a group's title text, before the box's edge and the help button:
// a title as wide as the row would touch them. A coloured title's band spans the margins.
constexpr int kTitleMargin = 6;

wxString text(int id) { return toWx(getText(id)); }

// The proportion of 0 keeps the height asked for, while wxEXPAND stretches the input to the width
// of its column. The wrapping guard is put on while the input is still empty, ahead of any text
// from settingsToControls.
wxTextCtrl* addMultiLineInput(wxWindow* parent, wxSizer* sizer, const wxSize& size, long style) {
    auto* input = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, size, style);
    keepLongWordsWrapping(input);
    sizer->Add(input, 0, wxEXPAND);
    return input;
}

// The column owns the row from here on; the returned pointer is only for filling it.
wxBoxSizer* addRow(wxSizer* column) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0);
    return row;
}

// The length limits act on user input, not on SetValue, so a number with more digits than the
// field's capacity still shows whole: 12345 in a field for 4 digits.
void setNumber(wxTextCtrl* field, int value) {
    field->SetValue(wxString::Format(wxS("%d"), value));
}

// No range is checked here: what parseLeadingInt makes of the text goes into the record as it is.
int readNumber(const wxTextCtrl* field) { return parseLeadingInt(toBytes(field->GetValue())); }

// Nothing but blanks and line breaks.
bool isBlank(const std::string& text) {
    // An empty string has no such character either, so an input without text counts as blank.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The input's items, then those kept aside, read as if they ended its text. An input that the
// user has emptied drops its items kept aside for good.
std::vector<std::string> readList(const wxTextCtrl* input, const char* separator,
                                  std::vector<std::string>& keptAside) {
    std::string text = toBytes(input->GetValue());
    // IsModified tells an input that the user emptied from one that was shown empty because its
    // items were all too long. If a list's single item is kept aside, the input is blank but
    // unmodified, and the item survives; once the user types something and deletes it, the item is
    // dropped. This relies on settingsToControls clearing the edit mark.
    if (input->IsModified() && isBlank(text)) keptAside.clear();
    // Kept items go to the end, whatever their place in the list was: with "a b" in the input and
    // "xyz" kept aside, a blank-separated list is parsed from "a b xyz".
    for (const std::string& item : keptAside) {
        text += separator;
        text += item;
    }
    std::vector<std::string> items;
    parseList(items, text, separator);
    return items;
}

// Limits what the user types or pastes to capacity characters. SetMaxLength
// cannot serve: on GTK it also refuses a longer value set by the program, which
// would then be lost instead of shown whole.
void limitTypedLength(wxTextCtrl* field, int capacity) {
    // Selected characters count as free, since typing or pasting replaces them: with a capacity of
    // 4, the text "1234" and two characters selected, kept is 2 and the room is 2. A longer value
    // set by the program would make the difference negative, hence the floor of 0.
    const auto room = [field, capacity]() {
        long from = 0, to = 0;
        field->GetSelection(&from, &to);
        const long kept = static_cast<long>(field->GetValue().length()) - (to - from);
        return std::max(0L, capacity - kept);
    };
    // The lambda is copied into both handlers, which go on running long after this function has
    // returned.
    field->Bind(wxEVT_CHAR, [room](wxKeyEvent& event) {
        const wxChar key = event.GetUnicodeKey();
        // Arrows and function keys have no character (WXK_NONE), and Backspace, Tab and Enter have
        // codes below the space. These, Delete and the Ctrl and Alt shortcuts must get through
        // even when the field is full, or the user could no longer edit or leave it.
        const bool typesCharacter = key != WXK_NONE && key >= WXK_SPACE && key != WXK_DELETE &&
                                    !event.ControlDown() && !event.AltDown();
        if (typesCharacter && room() == 0) return;  // swallowed
        event.Skip();
    });
    // The event is not skipped, so the control's own paste does not run on top of this one. When
    // the clipboard cannot be opened or holds no text, pasted stays empty and nothing is written.
    field->Bind(wxEVT_TEXT_PASTE, [field, room](wxClipboardTextEvent&) {
        wxString pasted;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) pasted = data.GetText();
            wxTheClipboard->Close();
        }
        pasted = pasted.BeforeFirst('\n');
        // With a capacity of 3, "7" in the field and "1234" on the clipboard, the room is 2 and
        // "12" goes in.
        const long fits = std::min(room(), static_cast<long>(pasted.length()));
        if (fits > 0) field->WriteText(pasted.Left(static_cast<size_t>(fits)));
    });
}

// The control of each field of the record: a switch, a number field or a list input.
struct FieldControl {
    // Pointers to members, so that the constant table holds no address of a particular frame or
    // record. A switch sets number and check, a number field number and input, a list list and
    // input.
    int Settings::*number;
    std::vector<std::string> Settings::*list;
    wxCheckBox* FrameMain::*check;
    wxTextCtrl* FrameMain::*input;
    // Lists: the separator of the items in the input, the longest item it shows, its group's
    // title and its label.
    const char* separator;
    std::size_t maxItemBytes;
    TextId group;
    TextId label;
};

// This helper and the three below put null or 0 in the slots their kind does not use; the loops
// over the table tell the kinds apart by those nulls.
constexpr FieldControl number(int Settings::*field, wxTextCtrl* FrameMain::*input) {
    return {field, nullptr, nullptr, input, nullptr, 0, 0, 0};
}
constexpr FieldControl checkBox(int Settings::*field, wxCheckBox* FrameMain::*check) {
    return {field, nullptr, check, nullptr, nullptr, 0, 0, 0};
}
constexpr FieldControl list(std::vector<std::string> Settings::*field,
                            wxTextCtrl* FrameMain::*input, TextId group, TextId label) {
    return {nullptr, field, nullptr, input, " ", kListInputItemBytes, group, label};
}
// With a line break as separator a phrase may contain blanks, and listInputText adds no breaks of
// its own, which it does only for the blank separator.
constexpr FieldControl phraseList(std::vector<std::string> Settings::*field,
                                  wxTextCtrl* FrameMain::*input, TextId group, TextId label) {
    return {nullptr, field, nullptr, input, "\n", kPhraseInputItemBytes, group, label};
}

// A field without an entry here is neither shown nor read back: controlsToSettings starts from a
// fresh Settings, so the field would come back with its initial value. The order of the lists is
// also the order in which their items newly kept aside are reported.
const FieldControl kFieldControls[] = {
    checkBox(&Settings::m_skipActive, &FrameMain::m_skipCheck),
    number(&Settings::m_skipNbLettersMin, &FrameMain::m_skipNbLettersMinText),
    number(&Settings::m_skipNbLettersMax, &FrameMain::m_skipNbLettersMaxText),
    list(&Settings::m_skipWords, &FrameMain::m_skipWordsText, kTextSkipTitle, kTextSkipList),
    checkBox(&Settings::m_sameActive, &FrameMain::m_sameCheck),
    number(&Settings::m_sameNbLetters, &FrameMain::m_sameNbLettersText),
    number(&Settings::m_samePercent, &FrameMain::m_samePercentText),
    checkBox(&Settings::m_closeActive, &FrameMain::m_closeCheck),
    number(&Settings::m_closeDistance, &FrameMain::m_closeDistanceText),
    checkBox(&Settings::m_distantActive, &FrameMain::m_distantCheck),
    number(&Settings::m_distantNb, &FrameMain::m_distantNbText),
    number(&Settings::m_distantDistance, &FrameMain::m_distantDistanceText),
    checkBox(&Settings::m_wordsActive, &FrameMain::m_wordsCheck),
    number(&Settings::m_wordsLetterMin, &FrameMain::m_wordsLetterMinText),
    number(&Settings::m_wordsLetterMax, &FrameMain::m_wordsLetterMaxText),
    list(&Settings::m_wordsList, &FrameMain::m_wordsListText, kTextWordsTitle, kTextWordsList),
    list(&Settings::m_wordsPartsList, &FrameMain::m_wordsPartsListText, kTextWordsTitle,
         kTextWordsParts),
    checkBox(&Settings::m_phrasesActive, &FrameMain::m_phrasesCheck),
    phraseList(&Settings::m_phrasesList, &FrameMain::m_phrasesListText, kTextPhrasesTitle,
               kTextPhrasesList),
    list(&Settings::m_hiddenList, &FrameMain::m_hiddenListText, kTextHiddenTitle, kTextHiddenList),
};

// The pointers are followed untested, so each control named must have been created before.
void enableAll(bool enabled, std::initializer_list<wxWindow*> windows) {
    for (wxWindow* w : windows) w->Enable(enabled);
}

}  // namespace

// A null out serves for a label that is not needed again, as in the hidden repetitions group.
void addStaticText(wxWindow* parent, wxStaticText** out, wxSizer* sizer, int textId, bool centred) {
    auto* label =
        new wxStaticText(parent, wxID_ANY, text(textId), wxDefaultPosition, wxDefaultSize, 0);
    // wxALIGN_CENTRE combines both directions, so clearing the vertical bit below still leaves a
    // centred label centred horizontally in a column.
    int flags = centred ? wxALIGN_CENTRE : wxALIGN_CENTER_VERTICAL;
    // A vertical box sizer rejects (asserts on) vertical alignment, which means
    // nothing there.
    if (auto* box = dynamic_cast<wxBoxSizer*>(sizer); box && box->GetOrientation() == wxVERTICAL)
        flags &= ~wxALIGN_CENTER_VERTICAL;
    sizer->Add(label, 0, flags, 0);
    if (out) *out = label;
}

// The capacity, in characters, sets both the width and the input limits. The first width is 24
// pixels for 2 digits and 48 for 5.
void addNumberField(wxSizer* sizer, wxWindow* parent, int capacity, wxTextCtrl** out) {
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxSize(8 * capacity + 8, 17), 0);
    *out = field;
    // GTK entries have wide inner margins: widen the field where its digits
    // would otherwise be cut off.
    const int digitsWidth = field->GetSizeFromText(wxString('0', capacity)).GetWidth();
    if (digitsWidth > field->GetSize().GetWidth()) {
        // SetInitialSize also sets the minimum size, which the sizer goes by; a plain SetSize
        // would be undone by the next layout.
        field->SetInitialSize(wxSize(digitsWidth, 17));
    }
    limitTypedLength(field, capacity);
    limitUntypedInput(field, capacity);
    sizer->Add(field, 0, 0, 0);
}

// The text's id doubles as the window's id, by which an event table can tell the boxes apart.
// Ticking the box with SetValue sends no event, so the enabled state of the group's fields has to
// be brought in line separately. A null colour leaves the default background.
void addColouredCheckBox(wxWindow* parent, wxCheckBox** out, wxSizer* sizer, int textId,
                         const wxColour* colour) {
    auto* box = new wxCheckBox(parent, textId, text(textId), wxDefaultPosition, wxDefaultSize, 0);
    box->SetValue(true);
    sizer->Add(box, 1, wxEXPAND, 0);
    if (colour) box->SetBackgroundColour(*colour);
    if (out) *out = box;
}

// Gives back the sizer for the group's contents. Whatever is added to it must have *groupBox as
// its parent window, because the sizer is part of that panel's layout. A non-null titleCheck makes
// the title a check box and receives it; otherwise the title is a plain label.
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
    int titleMargins = 0;
    if (titleCheck) {
        // This spacer and its twin after the check box share the spare width equally, which
        // centres the title; the margin is what remains of them when there is no spare width.
        titleRow->Add(kTitleMargin, 0, 1);
        auto* check = new wxCheckBox(box, titleTextId, text(titleTextId), wxDefaultPosition,
                                     wxDefaultSize, wxALIGN_CENTRE);
        *titleCheck = check;
        titleRow->Add(check, 0, wxEXPAND, 0);
        titleRow->Add(kTitleMargin, 0, 1);
        title = check;
    } else {
        auto* label = new wxStaticText(box, wxID_ANY, text(titleTextId), wxDefaultPosition,
                                       wxDefaultSize, wxALIGN_CENTRE);
        titleRow->Add(label, 1, wxEXPAND, 0);
        title = label;
        // Inside the label, whose text is centred.
        titleMargins = 2 * kTitleMargin;
    }
    if (titleColour) title->SetBackgroundColour(*titleColour);
    wxFont bold;
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    // GTK measures the new font only once the window is shown; until then the
    // title would be laid out for the normal font and get less than it needs
    // (a check box then makes GTK complain, a label overlaps the help button).
    const int normalWidth = title->GetTextExtent(title->GetLabel()).GetWidth();
    // Both widths have to be taken before SetOwnFont, since their difference is what the window
    // adds around text in its normal font.
    const int widthBefore = title->GetBestSize().GetWidth();
    title->SetOwnFont(bold);
    int boldWidth = 0;
    title->GetTextExtent(title->GetLabel(), &boldWidth, nullptr, nullptr, nullptr, &bold);
    // Swaps the normal text width for the bold one and keeps the rest. For a label with a best
    // width of 120, a normal text width of 100 and a bold one of 110, this gives 120 + 110 - 100 +
    // 12 = 142. The -1 leaves the height to the window.
    title->SetMinSize(wxSize(widthBefore + boldWidth - normalWidth + titleMargins, -1));

    auto* help =
        new wxBitmapButton(box, helpTextId, loadBitmap("ICON_HELP", kHelpIconSize),
                           wxDefaultPosition, wxSize(kHelpIconSize, kHelpIconSize), wxBORDER_NONE);
    const wxBitmap hover = loadBitmap("ICON_HELP2", kHelpIconSize);
    // Hovering and pressing share one image, so the icon does not change back while the button is
    // held down.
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
    // The panel now owns the whole sizer tree, content included. Callers can go on adding to
    // content, as nothing is laid out for good at this point.
    box->SetSizer(boxSizer);
    return content;
}

void showGroupHelp(int helpTextId, int titleTextId) {
    IconMessageDialog box(nullptr, text(helpTextId), text(kTextHelpCaption) + text(titleTextId),
                          wxICON_QUESTION);
    // Returns only once the box is closed, which is why the box can be a local variable.
    box.ShowModal();
}

// Creates all the inputs of the table but only two of its switches, m_skipCheck and m_sameCheck.
// The close, distant, words and phrases groups pass null for theirs, so those four members must be
// set separately before settingsToControls or controlsToSettings runs: both follow them untested.
wxScrolledWindow* FrameMain::buildOptionsPanel() {
    auto* panel = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    // A horizontal step of 0 rules out sideways scrolling; the vertical step is 10 pixels.
    panel->SetScrollRate(0, 10);
    panel->SetBackgroundColour(kWindowBackground);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(3, 3);

    // These are locals because addGroupHeader takes a pointer, with null for no colour; it reads
    // the colour during the call and does not keep the pointer.
    const wxColour closeColour = markColour(MarkKind::Close);
    const wxColour distantColour = markColour(MarkKind::Distant);
    const wxColour wordsColour = markColour(MarkKind::Word);
    const wxColour phrasesColour = markColour(MarkKind::Phrase);
    const wxColour hiddenColourTitle = hiddenTitleColour();

    // Reused by every group: box is the parent window of its controls, content its column and row
    // its current line. A group's controls must therefore be added between its own addGroupHeader
    // call and the next one, or they land in another group's panel.
    wxPanel* box = nullptr;
    wxBoxSizer* content = nullptr;
    wxBoxSizer* row = nullptr;

    // 1. Words to skip.
    content =
        addGroupHeader(&box, kTextSkipTitle, column, panel, nullptr, kTextSkipHelp, &m_skipCheck);
    row = addRow(content);
    addStaticText(box, &m_skipNbLettersMinLabel, row, kTextSkipLessThan, false);
    addNumberField(row, box, 2, &m_skipNbLettersMinText);
    addStaticText(box, &m_skipNbLettersMaxLabel, row, kTextSkipMoreThan, false);
    addNumberField(row, box, 2, &m_skipNbLettersMaxText);
    addStaticText(box, &m_skipLettersLabel, row, kTextSkipLetters, false);
    addStaticText(box, &m_skipWordsLabel, content, kTextSkipList, false);
    m_skipWordsText = addMultiLineInput(box, content, wxSize(205, 58), wxTE_MULTILINE);
    column->Add(5, 5);

    // 2. Similar words.
    content =
        addGroupHeader(&box, kTextSameTitle, column, panel, nullptr, kTextSameHelp, &m_sameCheck);
    row = addRow(content);
    addStaticText(box, &m_sameNbLettersLabel, row, kTextSameLetters, false);
    addNumberField(row, box, 2, &m_sameNbLettersText);
    row = addRow(content);
    addStaticText(box, &m_samePercentLabel, row, kTextSamePercent, false);
    // Three digits, so that 100 can be typed.
    addNumberField(row, box, 3, &m_samePercentText);
    column->Add(5, 5);

    // 3. Close repetitions.
    content =
        addGroupHeader(&box, kTextCloseTitle, column, panel, &closeColour, kTextCloseHelp, nullptr);
    row = addRow(content);
    addStaticText(box, &m_closeDistanceLabel, row, kTextCloseDistance, false);
    addNumberField(row, box, 4, &m_closeDistanceText);
    addStaticText(box, &m_closeLettersLabel, row, kTextCloseLetters, false);
    column->Add(5, 5);

    // 4. Distant repetitions.
    content = addGroupHeader(&box, kTextDistantTitle, column, panel, &distantColour,
                             kTextDistantHelp, nullptr);
    row = addRow(content);
    addStaticText(box, &m_distantDistanceLabel, row, kTextDistantDistance, false);
    addNumberField(row, box, 5, &m_distantDistanceText);
    addStaticText(box, &m_distantLettersLabel, row, kTextDistantLetters, false);
    row = addRow(content);
    addStaticText(box, &m_distantNbLabel, row, kTextDistantCount, false);
    addNumberField(row, box, 2, &m_distantNbText);
    column->Add(5, 5);

    // 5. Word search.
    content =
        addGroupHeader(&box, kTextWordsTitle, column, panel, &wordsColour, kTextWordsHelp, nullptr);
    row = addRow(content);
    addStaticText(box, &m_wordsLetterMinLabel, row, kTextWordsBetween, false);
    addNumberField(row, box, 2, &m_wordsLetterMinText);
    addStaticText(box, &m_wordsLetterMaxLabel, row, kTextWordsAnd, false);
    addNumberField(row, box, 2, &m_wordsLetterMaxText);
    addStaticText(box, &m_wordsLettersLabel, row, kTextWordsLetters, false);
    addStaticText(box, &m_wordsListLabel, content, kTextWordsList, false);
    m_wordsListText = addMultiLineInput(box, content, wxSize(205, 35), wxTE_MULTILINE);
    addStaticText(box, &m_wordsPartsListLabel, content, kTextWordsParts, false);
    m_wordsPartsListText = addMultiLineInput(box, content, wxSize(205, 35), wxTE_MULTILINE);
    column->Add(5, 5);

    // 6. Phrase search: one phrase per line, lines not wrapped.
    content = addGroupHeader(&box, kTextPhrasesTitle, column, panel, &phrasesColour,
                             kTextPhrasesHelp, nullptr);
    addStaticText(box, &m_phrasesListLabel, content, kTextPhrasesList, false);
    m_phrasesListText =
        addMultiLineInput(box, content, wxSize(205, 75), wxTE_MULTILINE | wxHSCROLL);
    column->Add(5, 5);

    // 7. Temporarily hidden repetitions: no switch.
    content = addGroupHeader(&box, kTextHiddenTitle, column, panel, &hiddenColourTitle,
                             kTextHiddenHelp, nullptr);
    row = addRow(content);
    addStaticText(box, nullptr, row, kTextHiddenList, false);
    m_hiddenListText = addMultiLineInput(box, content, wxSize(205, 35), wxTE_MULTILINE);
    column->Add(5, 5);

    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(5, 5);
    // The column takes all the width between the two side margins, and the groups, added with
    // wxEXPAND, follow it.
    outer->Add(column, 1, 0);
    outer->Add(5, 5);
    // The scrolled window takes its scrollable height from this sizer, so a group added to the
    // column needs no size worked out by hand.
    panel->SetSizer(outer);
    return panel;
}

// Each help handler serves one button and so names its two texts itself; the event is not looked
// at.
void FrameMain::OnSkipHelp(wxCommandEvent&) { showGroupHelp(kTextSkipHelp, kTextSkipTitle); }
void FrameMain::OnSimilarHelp(wxCommandEvent&) { showGroupHelp(kTextSameHelp, kTextSameTitle); }
void FrameMain::OnCloseHelp(wxCommandEvent&) { showGroupHelp(kTextCloseHelp, kTextCloseTitle); }
void FrameMain::OnDistantHelp(wxCommandEvent&) {
    showGroupHelp(kTextDistantHelp, kTextDistantTitle);
}
void FrameMain::OnWordsHelp(wxCommandEvent&) { showGroupHelp(kTextWordsHelp, kTextWordsTitle); }
void FrameMain::OnPhrasesHelp(wxCommandEvent&) {
    showGroupHelp(kTextPhrasesHelp, kTextPhrasesTitle);
}
void FrameMain::OnHiddenHelp(wxCommandEvent&) { showGroupHelp(kTextHiddenHelp, kTextHiddenTitle); }

// The state comes from the switch, not from the event, so settingsToControls can call this and the
// handlers below with an empty event. The switch must stay out of the list: once disabled, it
// could not be ticked again.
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

// The hidden repetitions have no switch and so no such handler; their input is left enabled.
void FrameMain::OnPhrasesCheck(wxCommandEvent&) {
    enableAll(m_phrasesCheck->GetValue(), {m_phrasesListText, m_phrasesListLabel});
}

std::vector<KeptAsideItem> FrameMain::settingsToControls(const Settings& s) {
    std::vector<KeptAsideItem> putAside;
    for (const FieldControl& c : kFieldControls) {
        // Must come before the test of number: a switch has number set too but no input, and the
        // number branch would follow a null member pointer. Only the value 1 ticks the box; any
        // other clears it.
        if (c.check) {
            (this->*c.check)->SetValue(s.*c.number == 1);
        } else if (c.number) {
            setNumber(this->*c.input, s.*c.number);
        } else {
            // An item longer than maxItemBytes goes to keptAside, the others to shown, which alone
            // reaches the input.
            ListInputItems items = splitLongItems(s.*c.list, c.maxItemBytes);
            wxTextCtrl* input = this->*c.input;
            input->SetValue(toWx(listInputText(items.shown, c.separator)));
            // SetValue leaves an edited control marked as edited.
            input->DiscardEdits();
            // The comparison needs the items kept aside by the previous call, so it has to come
            // before the assignment below replaces them. After it, nothing would count as new.
            for (const std::string& item : newlyKeptAside(m_keptAside.*c.list, items.keptAside))
                putAside.push_back(keptAsideItem(c.group, c.label, item));
            m_keptAside.*c.list = std::move(items.keptAside);
        }
    }

    // Setting the check boxes from the program sends no event, so the handlers are called by hand
    // to enable or disable each group's fields. None of them reads the dummy event.
    wxCommandEvent dummy;
    OnSkipCheck(dummy);
    OnSimilarCheck(dummy);
    OnCloseCheck(dummy);
    OnDistantCheck(dummy);
    OnWordsCheck(dummy);
    OnPhrasesCheck(dummy);
    return putAside;
}

// Reading can change the frame: readList clears a list's items kept aside when the user has
// emptied its input, so a second call no longer finds them either. Fields of switched-off groups
// are read like the others.
Settings FrameMain::controlsToSettings() {
    Settings s;
    for (const FieldControl& c : kFieldControls) {
        if (c.check)
            s.*c.number = (this->*c.check)->GetValue() ? 1 : 0;
        else if (c.number)
            s.*c.number = readNumber(this->*c.input);
        else
            s.*c.list = readList(this->*c.input, c.separator, m_keptAside.*c.list);
    }
    return s;
}

// The message is composed at once and held by the lambda, so the caller's list may be gone by the
// time the box opens. An empty list queues nothing.
void FrameMain::tellKeptAside(const std::vector<KeptAsideItem>& items) {
    if (items.empty()) return;
    // After the event being handled: at start, once the window is shown; after a click, once
    // the press is over.
    CallAfter([this, message = keptAsideMessage(items)] {
        IconMessageDialog box(this, toWx(message), toWx(getText(kTextLongItemTitle)),
                              wxOK | wxICON_WARNING);
        box.ShowModal();
    });
}
