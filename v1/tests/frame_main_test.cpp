// The main window as it opens: title, geometry, menus, controls and their order, the
// sample text, the layout, and the settings file at start and at exit.
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <vector>

#include "core/mark_style.h"
#include "gui/icons.h"
#include "gui/text_views.h"
#include "tests/frame_test_support.h"

namespace {

// The settings file that the defaults give, as the settings module writes it.
std::string defaultsFile() {
    // The name is relative, so the scratch file lands in the fixture's temporary directory beside
    // the real settings file and leaves that one alone. Call it only from a test that uses
    // FrameTest.
    Settings().saveSettings("defaults.txt");
    return FrameTest::readFile("defaults.txt");
}

// A settings file with every key, in UTF-8 here and Windows-1252 on disk.
std::string settingsFile(const std::string& sameActive, const std::string& samePercent) {
    // The text ends right after the percentage, without a line break, as the saved file does in
    // the test of typed values.
    const std::string utf8 =
        "\r\n# PARAMETRES DE TALLYQUILL\r\n"
        "Nombre de lettres minimum = 5\r\n"
        "Mots à passer = le la\r\n"
        "Nombre (répétitions moyennes) = 7\r\n"
        "Distance (répétitions moyennes) en lettres = 2000\r\n"
        "Distance (répétitions courtes) en lettres = 80\r\n"
        "Fonctionnalité active = " +
        sameActive +
        "\r\n"
        "Nombre de lettres du début du mot = 3\r\n"
        "Pourcentage du début du mot = " +
        samePercent;
    // The round trip through wxString turns the UTF-8 literal into single-byte characters: "é" is
    // two bytes in this source and one in the result.
    return toBytes(wxUtf8(utf8));
}

// The fields follow the order of the keys in the settings file, with the number of medium
// repetitions before their distance; the panel shows these two the other way round. The
// initialisers are positional and nearly all strings, so two swapped values would still compile.
struct ShownSettings {
    wxString minimum, skipWords, distantNb, distantDistance, closeDistance;
    bool sameActive;
    wxString sameNbLetters, samePercent;
};

// Non-fatal checks, so that one wrong control does not hide the state of the others.
void expectShown(FrameMain* f, const ShownSettings& s) {
    EXPECT_EQ(f->m_skipNbLettersMinText->GetValue(), s.minimum);
    EXPECT_EQ(f->m_skipWordsText->GetValue(), s.skipWords);
    EXPECT_EQ(f->m_distantNbText->GetValue(), s.distantNb);
    EXPECT_EQ(f->m_distantDistanceText->GetValue(), s.distantDistance);
    EXPECT_EQ(f->m_closeDistanceText->GetValue(), s.closeDistance);
    EXPECT_EQ(f->m_sameCheck->GetValue(), s.sameActive);
    EXPECT_EQ(f->m_sameNbLettersText->GetValue(), s.sameNbLetters);
    EXPECT_EQ(f->m_samePercentText->GetValue(), s.samePercent);
}

// Written out by hand instead of being read from Settings: defaultsFile() follows a change of the
// defaults, whereas these values make the test fail on it.
const ShownSettings kDefaultsShown = {
    wxS("4"),   wxS("les pas nos nous vous des ils elle était étaient avait avaient"),
    wxS("6"),   wxS("1500"),
    wxS("100"), true,
    wxS("4"),   wxS("50")};

// The four controls that follow the similar-words check box.
std::vector<wxWindow*> similarControls(FrameMain* f) {
    return {f->m_sameNbLettersLabel, f->m_samePercentLabel, f->m_sameNbLettersText,
            f->m_samePercentText};
}

GdkCursorType cursorType(wxWindow* window) {
    GdkCursor* cursor = window->GetCursor().GetCursor();
    // A window without a cursor of its own gives a null pointer, which GDK must not be asked
    // about. The fallback differs from GDK_RIGHT_PTR, so such a window fails the comparison
    // instead of crashing the test.
    return cursor != nullptr ? gdk_cursor_get_cursor_type(cursor) : GDK_CURSOR_IS_PIXMAP;
}

}  // namespace

TEST_F(FrameTest, OpensWithItsTitleGeometryAndIcon) {
    FrameMain* frame = openFrame();
    EXPECT_EQ(frame->GetTitle(), wxS("Tallyquill"));
    EXPECT_EQ(frame->GetPosition(), wxPoint(150, 50));
    EXPECT_EQ(frame->GetSize(), wxSize(765, 600));
    // At least 765 x 300: taller where the controls need it.
    EXPECT_EQ(frame->GetMinSize().x, 765);
    EXPECT_GE(frame->GetMinSize().y, 300);
    EXPECT_TRUE(frame->GetIcon().IsOk());
    // The mask lets the frame carry further style bits; what is required is that no bit of the
    // default style is missing.
    EXPECT_EQ(frame->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE, wxDEFAULT_FRAME_STYLE);
}

// A plain TEST, as the lookup needs neither a window nor a settings file. Both an unknown name and
// a null one must give an invalid icon.
TEST(Icons, TheIconIsLookedUpByName) {
    const wxIcon icon = loadIcon("RESSOURCE_ICONE");
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);
    EXPECT_FALSE(loadIcon("ICON_A_APP").IsOk());
    EXPECT_FALSE(loadIcon(nullptr).IsOk());
}

TEST_F(FrameTest, MenusHoldTheirEntriesInOrder) {
    // The menus and controls are built by the constructor, so the window need not be shown to
    // inspect them.
    FrameMain* frame = openFrame(false);
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), wxS("&Fichier"));
    EXPECT_EQ(bar->GetMenuLabel(1), wxS("&Aide"));
    struct Entry {
        int id;
        const wxChar* label;
    };
    const std::vector<std::vector<Entry>> menus = {
        {{ID_QUIT, wxS("&Quitter")}},
        {{ID_HELP, wxS("Aide")},
         {ID_DONATE, wxS("Faire un &Don")},
         {ID_ABOUT, wxS("&A propos de...")}},
    };
    for (size_t m = 0; m < menus.size(); ++m) {
        wxMenu* menu = bar->GetMenu(m);
        // Fatal, because the loop below asks for an item at each expected position and
        // dereferences the answer.
        ASSERT_EQ(menu->GetMenuItemCount(), menus[m].size());
        for (size_t i = 0; i < menus[m].size(); ++i) {
            SCOPED_TRACE(menus[m][i].label);
            const wxMenuItem* item = menu->FindItemByPosition(i);
            EXPECT_EQ(item->GetId(), menus[m][i].id);
            // GetItemLabel() keeps the "&" that marks the mnemonic, so moving it to another letter
            // fails here too.
            EXPECT_EQ(item->GetItemLabel(), menus[m][i].label);
            EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
            EXPECT_TRUE(item->GetHelp().empty());
            EXPECT_EQ(item->GetAccel(), nullptr);
        }
    }
    // Pins the number itself; the next checks only tie controls to the names of their identifiers.
    EXPECT_EQ(ID_MAIN_TEXT, 5);
    EXPECT_EQ(frame->m_mainText->GetId(), ID_MAIN_TEXT);
    EXPECT_EQ(frame->m_processButton->GetId(), ID_PROCESS);
    EXPECT_EQ(frame->m_sameCheck->GetId(), ID_SAME_CHECK);
}

TEST_F(FrameTest, ControlsComeInTheirOrderWithTheirLabels) {
    FrameMain* frame = openFrame(false);
    // The settings panel has no field in the frame, so it is reached through the button, one of
    // its direct children.
    wxWindow* panel = frame->m_processButton->GetParent();
    enum Kind { Label, Input, Box, Check, Button, Column };
    struct Expected {
        Kind kind;
        const wxChar* label;  // for labels, boxes, the check box and the button
    };
    // Children are listed in the order of their creation, which is also the default order for the
    // Tab key. A group's box comes after the controls it surrounds: entries 0 to 3 belong to the
    // box at 4.
    const std::vector<Expected> expected = {
        {Label, wxS("En dessous de (en lettres) :")},
        {Input, nullptr},
        {Label, wxS("Liste à oublier : ")},
        {Input, nullptr},
        {Box, wxS("Mots à passer")},
        {Label, wxS("Distance (en lettres) : ")},
        {Input, nullptr},
        {Label, wxS("Nombre de répétitions : ")},
        {Input, nullptr},
        {Box, wxS("Répétitions moyennes")},
        {Label, wxS("Distance (en lettres) : ")},
        {Input, nullptr},
        {Box, wxS("Répétitions courtes")},
        {Check, wxS("Fonctionnalité active")},
        {Label, wxS("Nombre de lettres : ")},
        {Input, nullptr},
        {Label, wxS("Pourcentage du mot : ")},
        {Input, nullptr},
        {Box, wxS("Mots au début identique")},
        {Button, wxS("Traiter le texte")},
        {Box, wxS("Mots les plus utilisés")},
        {Column, nullptr},
        {Column, nullptr},
        {Column, nullptr},
        {Column, nullptr},
    };
    const wxWindowList& children = panel->GetChildren();
    // Fatal, since the loop indexes the expected list once per child and would run past its end if
    // there were more children.
    ASSERT_EQ(children.size(), expected.size());
    size_t i = 0;
    for (wxWindow* child : children) {
        SCOPED_TRACE(i);
        const Expected& e = expected[i++];
        switch (e.kind) {
            case Label:
                EXPECT_NE(dynamic_cast<wxStaticText*>(child), nullptr);
                break;
            case Input:
                // A top-word column is a wxTextCtrl as well and would pass this check; the
                // comparisons with the named fields further down tell them apart.
                EXPECT_NE(dynamic_cast<wxTextCtrl*>(child), nullptr);
                break;
            case Box:
                EXPECT_NE(dynamic_cast<wxStaticBox*>(child), nullptr);
                break;
            case Check:
                EXPECT_NE(dynamic_cast<wxCheckBox*>(child), nullptr);
                break;
            case Button:
                EXPECT_NE(dynamic_cast<wxButton*>(child), nullptr);
                break;
            case Column:
                EXPECT_NE(dynamic_cast<TextCtrlTopList*>(child), nullptr);
                break;
        }
        // Inputs and columns have a null label in the table and are not compared.
        if (e.label != nullptr) {
            EXPECT_EQ(child->GetLabel(), e.label);
        }
    }
    // The named fields are the controls in that order.
    auto at = [&children](size_t index) { return children[index]; };
    // Type and label cannot catch every swap: "Distance (en lettres) : " stands at both 5 and 10.
    // Comparing the pointers shows that 6 is the distant input and 11 the close one.
    EXPECT_EQ(at(1), frame->m_skipNbLettersMinText);
    EXPECT_EQ(at(3), frame->m_skipWordsText);
    EXPECT_EQ(at(6), frame->m_distantDistanceText);
    EXPECT_EQ(at(8), frame->m_distantNbText);
    EXPECT_EQ(at(11), frame->m_closeDistanceText);
    EXPECT_EQ(at(13), frame->m_sameCheck);
    EXPECT_EQ(at(14), frame->m_sameNbLettersLabel);
    EXPECT_EQ(at(15), frame->m_sameNbLettersText);
    EXPECT_EQ(at(16), frame->m_samePercentLabel);
    EXPECT_EQ(at(17), frame->m_samePercentText);
    // The columns are the last four children, at 21 to 24, in the order of the array.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(at(21 + k), frame->m_topListColumns[k]);
    EXPECT_TRUE(frame->m_skipWordsText->IsMultiLine());

    // The frame holds the settings panel, the gauge and the text panel, in that order.
    std::vector<wxWindow*> frameChildren;
    for (wxWindow* child : frame->GetChildren())
        if (child != frame->GetMenuBar()) frameChildren.push_back(child);
    ASSERT_EQ(frameChildren.size(), 3u);
    EXPECT_EQ(frameChildren[0], panel);
    EXPECT_EQ(frameChildren[1], frame->m_gauge);
    EXPECT_EQ(frameChildren[2], frame->m_textPanel);
    EXPECT_EQ(frame->m_mainText->GetParent(), frame->m_textPanel);
    EXPECT_EQ(frame->m_gauge->GetRange(), 100);
    // The first column stands for the four here.
    for (wxTextCtrl* view : {static_cast<wxTextCtrl*>(frame->m_mainText),
                             static_cast<wxTextCtrl*>(frame->m_topListColumns[0])}) {
        EXPECT_TRUE(view->IsMultiLine());
        EXPECT_TRUE(view->IsEditable());
    }
}

TEST_F(FrameTest, ViewsPointToTheFrameAndShowTheRightArrow) {
    FrameMain* frame = openFrame();
    EXPECT_EQ(frame->m_mainText->m_owner, frame);
    // The views hold the address of the frame's own highlighted word, not a copy, so the main text
    // and the columns share one state. The address is valid only as long as the frame lives.
    EXPECT_EQ(frame->m_mainText->m_highlightedWord, &frame->m_highlightedWord);
    EXPECT_EQ(cursorType(frame->m_mainText), GDK_RIGHT_PTR);
    for (TextCtrlTopList* column : frame->m_topListColumns) {
        EXPECT_EQ(column->m_owner, frame);
        EXPECT_EQ(column->m_highlightedWord, &frame->m_highlightedWord);
        EXPECT_EQ(cursorType(column), GDK_RIGHT_PTR);
        EXPECT_TRUE(column->GetValue().empty());
    }
}

TEST_F(FrameTest, InputsTakeNoMoreThanTheirMaximumLength) {
    FrameMain* frame = openFrame();
    struct Case {
        wxTextCtrl* input;
        size_t maximum;
    };
    const Case cases[] = {
        {frame->m_skipNbLettersMinText, 2}, {frame->m_distantDistanceText, 5},
        {frame->m_distantNbText, 2},        {frame->m_closeDistanceText, 4},
        {frame->m_sameNbLettersText, 4},    {frame->m_samePercentText, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        // Nine digits exceed the largest limit, 5, so the cut shows in each case: a maximum of 2
        // leaves "12" and one of 5 leaves "12345". Real keys are used because the limit concerns
        // what a user can enter.
        typeInto(c.input, "123456789");
        EXPECT_EQ(c.input->GetValue(), wxString::FromAscii("123456789").Left(c.maximum));
    }
    // The skip list has no limit and takes line breaks.
    typeInto(frame->m_skipWordsText, "un deux trois quatre cinq six sept huit neuf");
    // The key goes to the control that typeInto() has just given the focus, with the caret at the
    // end of the text.
    wxUIActionSimulator().Char(WXK_RETURN);
    // With false the present value is kept, so "dix" is added after the line break instead of
    // replacing the list.
    typeInto(frame->m_skipWordsText, "dix", false);
    EXPECT_EQ(frame->m_skipWordsText->GetValue().utf8_string(),
              "un deux trois quatre cinq six sept huit neuf\ndix");
}

TEST_F(FrameTest, FirstStartShowsAndWritesTheDefaults) {
    // Makes sure that the directory starts empty of settings; otherwise the file found below could
    // not be credited to the opening of the window.
    ASSERT_FALSE(fileExists(kSettingsFileName));
    FrameMain* frame = openFrame(false);
    ASSERT_TRUE(fileExists(kSettingsFileName));
    EXPECT_EQ(readFile(kSettingsFileName), defaultsFile());
    expectShown(frame, kDefaultsShown);
    for (wxWindow* control : similarControls(frame)) EXPECT_TRUE(control->IsEnabled());
}

TEST_F(FrameTest, AFileLackingAKeyIsReplacedByTheDefaultsAtOnce) {
    std::string file = settingsFile("1", "60");
    // The search text stops before the first accented letter, so it matches the Windows-1252 bytes
    // as it stands. The header, the minimum and the skip list remain.
    file.erase(file.find("Nombre (r"), std::string::npos);  // the last five keys
    writeFile(kSettingsFileName, file);
    FrameMain* frame = openFrame(false);
    // The two values that the file still holds, 5 and "le la", are dropped as well: a partial file
    // is not merged with the defaults.
    expectShown(frame, kDefaultsShown);
    // Read while the window is still open, so the rewriting cannot come from the save at exit.
    EXPECT_EQ(readFile(kSettingsFileName), defaultsFile());
}

TEST_F(FrameTest, ValuesReadAreClampedButTheFileWaitsForTheExit) {
    // 150 is above the range of the percentage and is shown as 100; the other values are shown as
    // they are.
    const std::string file = settingsFile("1", "150");
    writeFile(kSettingsFileName, file);
    FrameMain* frame = openFrame(false);
    expectShown(frame, {wxS("5"), wxS("le la"), wxS("7"), wxS("2000"), wxS("80"), true, wxS("3"),
                        wxS("100")});
    // The file still has its 150 here: clamping on reading changes the controls but writes
    // nothing.
    EXPECT_EQ(readFile(kSettingsFileName), file);
    closeFrame();
    // The expected bytes come from the settings writer, so the file's layout is not repeated here.
    // m_sameActive is left alone because its default is already the active state that the file
    // gave.
    Settings saved;
    saved.m_skipNbLettersMin = 5;
    saved.m_skipWords = "le la";
    saved.m_distantNb = 7;
    saved.m_distantDistance = 2000;
    saved.m_closeDistance = 80;
    saved.m_sameNbLetters = 3;
    saved.m_samePercent = 100;
    saved.saveSettings("expected.txt");
    EXPECT_EQ(readFile(kSettingsFileName), readFile("expected.txt"));
}

TEST_F(FrameTest, UncheckedSimilarWordsStartDisabledAndTheBoxEnablesThem) {
    writeFile(kSettingsFileName, settingsFile("0", "50"));
    FrameMain* frame = openFrame();
    EXPECT_FALSE(frame->m_sameCheck->GetValue());
    for (wxWindow* control : similarControls(frame)) EXPECT_FALSE(control->IsEnabled());
    EXPECT_TRUE(frame->m_sameCheck->IsEnabled());
    EXPECT_TRUE(frame->m_skipNbLettersMinText->IsEnabled());

    wxCheckBox* box = frame->m_sameCheck;
    // Eight pixels in from the left edge, at half height, to hit the check box at its mark. It has
    // to be a real click: SetValue() would change the box without sending the event that the frame
    // reacts to.
    clickAt(box->GetScreenRect().GetPosition() + wxPoint(8, box->GetSize().y / 2));
    ASSERT_TRUE(pumpUntil([box] { return box->GetValue(); }));
    // The box can have its new value before the handling of the click is over; settling lets the
    // enabling of the four controls finish first.
    settle();
    for (wxWindow* control : similarControls(frame)) EXPECT_TRUE(control->IsEnabled());

    clickAt(box->GetScreenRect().GetPosition() + wxPoint(8, box->GetSize().y / 2));
    ASSERT_TRUE(pumpUntil([box] { return !box->GetValue(); }));
    settle();
    for (wxWindow* control : similarControls(frame)) EXPECT_FALSE(control->IsEnabled());
    // Their values stay and are saved.
    EXPECT_EQ(frame->m_sameNbLettersText->GetValue(), wxS("3"));
    // Destroying the window writes the file, so it must come before the settings are loaded again.
    closeFrame();
    Settings read;
    EXPECT_TRUE(read.loadSettings(kSettingsFileName));
    EXPECT_EQ(read.m_sameActive, 0);
    EXPECT_EQ(read.m_sameNbLetters, 3);
}

TEST_F(FrameTest, TypedValuesAreSavedAsAtoiMakesThemUnclamped) {
    FrameMain* frame = openFrame();
    // The saved number is what atoi gives: "ab" becomes 0, "12x4" stops at the x and gives 12, and
    // " 1" skips its space and gives 1. The 1000 typed as a percentage stays, although a value
    // read from the file is limited to 100.
    typeInto(frame->m_skipNbLettersMinText, "ab");
    typeInto(frame->m_distantNbText, "99");
    typeInto(frame->m_distantDistanceText, "-7");
    typeInto(frame->m_closeDistanceText, "12x4");
    typeInto(frame->m_samePercentText, "1000");
    typeInto(frame->m_sameNbLettersText, " 1");
    // Fatal check that the keys reached an input, so that a keyboard failure is not mistaken for a
    // saving error.
    ASSERT_EQ(frame->m_distantNbText->GetValue(), wxS("99"));
    closeFrame();
    const std::string file = readFile(kSettingsFileName);
    // The line break belongs to the searched text, as it marks the end of the number: without it
    // "= 12" would also be found in "= 124".
    for (const char* line :
         {"Nombre de lettres minimum = 0\r\n", "Nombre (répétitions moyennes) = 99\r\n",
          "Distance (répétitions moyennes) en lettres = -7\r\n",
          "Distance (répétitions courtes) en lettres = 12\r\n",
          "Nombre de lettres du début du mot = 1\r\n"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(file.find(toBytes(wxUtf8(line))), std::string::npos);
    }
    // The last key has no line break after it, so it is compared with the very end of the file.
    const std::string last = toBytes(wxUtf8("Pourcentage du début du mot = 1000"));
    EXPECT_EQ(file.substr(file.size() - last.size()), last);
}

TEST_F(FrameTest, SampleTextHasItsLinesInTheDefaultStyle) {
    FrameMain* frame = openFrame();
    const wxString text = frame->m_mainText->GetValue();
    EXPECT_EQ(text, sampleText());
    EXPECT_EQ(text.length(), 1388u);
    EXPECT_TRUE(text.StartsWith(
        wxS("Ceci est un exemple de texte destiné à montrer les fonctionnalités du logiciel.")));
    // The null escape character turns off the special meaning that wxSplit otherwise gives a
    // backslash, so the text is cut at every line feed.
    const wxArrayString lines = wxSplit(text, wxS('\n'), wxS('\0'));
    ASSERT_EQ(lines.size(), 12u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const bool empty = i == 3 || i == 5 || i == 7 || i == 9;
        if (empty) {
            EXPECT_TRUE(lines[i].empty());
        } else {
            // The length check keeps a line made of a single space from passing as a line of text.
            EXPECT_TRUE(lines[i].EndsWith(wxS(" ")) && lines[i].length() > 1);
        }
    }
    EXPECT_NE(text.Find(wxS("Tallyquill.txt")), wxNOT_FOUND);
    // The first character, one in the middle and the last: 1388 characters end at position 1387.
    for (long position : {0L, 500L, 1387L}) {
        SCOPED_TRACE(position);
        const wxTextAttr attr = styleAt(frame->m_mainText, position);
        EXPECT_EQ(attr.GetTextColour(), toWxColour(colours::kDefaultText));
        EXPECT_EQ(attr.GetBackgroundColour(), *wxWHITE);
        EXPECT_EQ(attr.GetFont().GetPointSize(), 8);
        EXPECT_EQ(attr.GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
        EXPECT_FALSE(attr.GetFont().GetUnderlined());
    }
}

TEST_F(FrameTest, EveryControlShowsItsContentWholeAtTheOpeningSize) {
    FrameMain* frame = openFrame();
    struct Input {
        wxTextCtrl* input;
        wxSize nominal;
        const wxChar* widest;
    };
    // The widest text is as many 8s as the input accepts, matching the limits in
    // InputsTakeNoMoreThanTheirMaximumLength: 5 for the distant distance, 2 for the minimum.
    // Raising a limit there calls for a longer string here.
    const Input inputs[] = {
        {frame->m_skipNbLettersMinText, wxSize(24, 17), wxS("88")},
        {frame->m_distantNbText, wxSize(24, 17), wxS("88")},
        {frame->m_distantDistanceText, wxSize(48, 17), wxS("88888")},
        {frame->m_closeDistanceText, wxSize(48, 17), wxS("8888")},
        {frame->m_sameNbLettersText, wxSize(48, 17), wxS("8888")},
        {frame->m_samePercentText, wxSize(48, 17), wxS("8888")},
    };
    for (const Input& c : inputs) {
        SCOPED_TRACE(c.widest);
        EXPECT_GE(c.input->GetSize().x, c.nominal.x);
        EXPECT_GE(c.input->GetSize().y, c.nominal.y);
        c.input->ChangeValue(c.widest);
        // GTK must have laid out the new value before its size is measured.
        settle();
        GtkEntry* entry = GTK_ENTRY(c.input->GetHandle());
        GdkRectangle area;
        // The text area leaves out the entry's border and padding, so the comparison tells whether
        // the digits fit in the room really left for them, not just in the control.
        gtk_entry_get_text_area(entry, &area);
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &width, &height);
        EXPECT_LE(width, area.width);
        EXPECT_LE(height, area.height);
    }
    EXPECT_GE(frame->m_sameCheck->GetSize().x, 152);
    EXPECT_GE(frame->m_skipWordsText->GetSize().x, 152);
    EXPECT_GE(frame->m_skipWordsText->GetSize().y, 34);
    // Every control of the settings panel lies inside the window.
    for (wxWindow* child : frame->m_processButton->GetParent()->GetChildren()) {
        const wxRect rect = child->GetScreenRect();
        EXPECT_TRUE(frame->GetScreenRect().Contains(rect)) << child->GetLabel().utf8_str().data();
    }
    // Four columns 100 wide that show twelve lines.
    wxString twelve;
    // No line feed follows the twelfth line, since it would add an empty thirteenth one.
    for (int line = 1; line <= 12; ++line)
        twelve << line << wxS(" : mot") << (line < 12 ? wxS("\n") : wxS(""));
    for (TextCtrlTopList* column : frame->m_topListColumns) {
        EXPECT_EQ(column->GetSize().x, 100);
        column->ChangeValue(twelve);
    }
    settle();
    for (TextCtrlTopList* column : frame->m_topListColumns) {
        // Lines count from 0, so 11 is the twelfth.
        const long lastLine = column->XYToPosition(0, 11);
        const wxPoint corner = column->PositionToCoords(lastLine);
        // The coordinates give the top of the line; adding the height of a character requires the
        // whole line to be visible, not only its upper edge.
        EXPECT_LE(corner.y + column->GetCharHeight(), column->GetClientSize().y);
    }
}

TEST_F(FrameTest, ExtraHeightGoesToTheMainTextAlone) {
    FrameMain* frame = openFrame();
    wxWindow* panel = frame->m_processButton->GetParent();
    // The sizes are taken before the resize, because the checks compare differences: from 765 x
    // 600 to 965 x 800 is 200 more each way.
    const wxSize panelBefore = panel->GetSize();
    const wxSize textBefore = frame->m_mainText->GetSize();
    const wxSize gaugeBefore = frame->m_gauge->GetSize();
    wxWindow* topBox = nullptr;
    for (wxWindow* child : panel->GetChildren())
        if (child->GetLabel() == wxS("Mots les plus utilisés")) topBox = child;
    ASSERT_NE(topBox, nullptr);
    const wxSize topBoxBefore = topBox->GetSize();
    frame->SetSize(wxSize(965, 800));
    // A resize is a request to the display server and is not done when SetSize() returns, so the
    // new size is awaited before anything is measured.
    ASSERT_TRUE(pumpUntil([frame] { return frame->GetSize() == wxSize(965, 800); }));
    settle();
    EXPECT_EQ(panel->GetSize().y, panelBefore.y);
    EXPECT_EQ(frame->m_gauge->GetSize().y, gaugeBefore.y);
    EXPECT_EQ(frame->m_mainText->GetSize().y, textBefore.y + 200);
    EXPECT_EQ(frame->m_mainText->GetSize().x, textBefore.x + 200);
    EXPECT_EQ(frame->m_gauge->GetSize().x, gaugeBefore.x + 200);
    // The columns keep their width; the top-word box takes the rest.
    for (TextCtrlTopList* column : frame->m_topListColumns) EXPECT_EQ(column->GetSize().x, 100);
    // The box takes the full 200, so the other groups of the panel gain no width.
    EXPECT_EQ(topBox->GetSize().x, topBoxBefore.x + 200);

    // At its smallest the window still shows every control.
    frame->SetSize(wxSize(300, 100));
    waitFor([frame] { return frame->GetSize() == frame->GetMinSize(); }, 5000,
            "the window to take its smallest size");
    settle();
    // GetBottom() is the last row inside the rectangle: a gauge at y 0 with a height of 10 ends at
    // 9. The last visible row is therefore the client height less 1.
    EXPECT_LE(frame->m_gauge->GetRect().GetBottom(), frame->GetClientSize().y - 1);
    EXPECT_GE(frame->m_mainText->GetSize().y, 40);
}

TEST_F(FrameTest, TopWordColumnsLeaveTheirGroupsFrameWhole) {
    FrameMain* frame = openFrame();
    wxStaticBox* box = nullptr;
    for (wxWindow* child : frame->m_processButton->GetParent()->GetChildren())
        if (auto* b = dynamic_cast<wxStaticBox*>(child))
            if (b->GetLabel() == wxS("Mots les plus utilisés")) box = b;
    ASSERT_NE(box, nullptr);
    // The box and the columns are children of the same panel, so their rectangles share one
    // coordinate system and can be compared directly.
    const wxRect frameRect = box->GetRect();
    wxRect columns = frame->m_topListColumns[0]->GetRect();
    for (TextCtrlTopList* column : frame->m_topListColumns) {
        EXPECT_EQ(column->GetSize().x, 100);
        columns.Union(column->GetRect());
    }
    // Clear of the box's left, right and bottom lines, and as tall as the box lets them be.
    EXPECT_GT(columns.GetLeft(), frameRect.GetLeft());
    EXPECT_LT(columns.GetRight(), frameRect.GetRight());
    EXPECT_LT(columns.GetBottom(), frameRect.GetBottom());
    // With the box's last row at 200, the columns have to end between 197 and 199.
    EXPECT_GE(columns.GetBottom(), frameRect.GetBottom() - 3);

    // As drawn: the line's colour on the right edge, beside the last column, is found along the
    // left edge and the bottom edge too.
    const wxRect onScreen(box->ClientToScreen(wxPoint(0, 0)), box->GetSize());
    // The order matters: the layout comes to rest, the window is painted, and the second settle()
    // waits until the display server has carried out the drawing. Captured earlier, the picture
    // could show an older state.
    settle();
    paintAll();
    settle();
    // Taken from the root window, so the picture holds what is on the screen, with any column that
    // covers the box's frame.
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), onScreen.x,
                                                    onScreen.y, onScreen.width, onScreen.height);
    ASSERT_NE(picture, nullptr);
    const auto pixel = [picture](int x, int y) {
        // Rows are addressed by the rowstride, as a row may be padded beyond its width times the
        // number of channels.
        const guchar* p = gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) +
                          x * gdk_pixbuf_get_n_channels(picture);
        return wxColour(p[0], p[1], p[2]);
    };
    const int w = onScreen.width, h = onScreen.height;
    // The right edge at half height provides the reference colour. The check below it keeps a
    // blank white edge from serving as the reference and letting the two loops pass without a
    // line.
    const wxColour line = pixel(w - 1, h / 2);
    EXPECT_NE(line, *wxWHITE);
    // Starts level with the top of the columns, below the box's title; the subtraction turns panel
    // coordinates into rows of the picture. Every seventh pixel is sampled.
    for (int y = columns.GetTop() - frameRect.GetTop(); y < h - 1; y += 7)
        EXPECT_EQ(pixel(0, y), line) << "left edge at " << y;
    for (int x = 1; x < w - 1; x += 7) EXPECT_EQ(pixel(x, h - 1), line) << "bottom edge at " << x;
    // The capture hands its reference to the caller, who has to release it. The checks after the
    // null test are non-fatal, so a mismatch still reaches this line.
    g_object_unref(picture);
}
