// The mirror of the main text's backgrounds: when the surface reads it instead
// of the control, and, on the main window, that whenever it holds the control's
// text after clicks, keys and edits, it holds the control's backgrounds.
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/colour_store.h"
#include "core/word_marking.h"
#include "gui/text_ctrl_custom.h"
#include "gui/wx_text_surface.h"
#include "tests/colour_test_support.h"
#include "tests/frame_test_support.h"

namespace {

constexpr Colour kOnControl = kCloseBase, kInMirror = kDistantBase, kOther = kWordBase;

std::string describe(Colour c) { return ::testing::PrintToString(c); }

// Mirrors may become valid again when the scope ends.

class MirrorSurfaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("mirror"), wxPoint(20, 20), wxSize(500, 400));
        m_text = new wxTextCtrl(m_frame, wxID_ANY, wxString(), wxDefaultPosition, wxSize(480, 360),
                                wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
        m_frame->Show();
        settle();
    }
    void TearDown() override {
        m_frame->Destroy();
        settle();
    }
    // Every character of the control in one colour.
    void paintControl(Colour c) {
        WxTextSurface surface(m_text);
        surface.setBackground(0, m_text->GetLastPosition(), c);
    }

    wxFrame* m_frame = nullptr;
    wxTextCtrl* m_text = nullptr;
};

}  // namespace

// The control and the mirror are given different colours on purpose, so that
// each read shows where it came from.
TEST_F(MirrorSurfaceTest, ReadsTheMirrorOnlyWhileItIsValidForTheControlsText) {
    const std::string text = "un mot deux";
    struct Case {
        const char* name;
        std::string mirrorText;
        bool cleared;    // after the fill
        bool textFirst;  // the pass reads text() before any background()
        bool fromMirror;
    } cases[] = {
        {"filled, text read first", text, false, true, true},
        {"filled, background read first", text, false, false, true},
        {"filled for another text", "un mot dexu", false, true, false},
        {"filled for another text, background first", "un mot dexu", false, false, false},
        {"cleared", text, true, true, false},
    };
    m_text->ChangeValue(toWx(text));
    paintControl(kOnControl);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColourStore mirror;
        mirror.fill(c.mirrorText, kInMirror);
        if (c.cleared) mirror.clear();
        WxTextSurface surface(m_text, WxTextSurface::Visibility::StayShown, &mirror);
        if (c.textFirst) {
            EXPECT_EQ(surface.text(), text);
        }
        const Colour expected = c.fromMirror ? kInMirror : kOnControl;
        for (long pos = 0; pos < static_cast<long>(text.size()); ++pos)
            ASSERT_EQ(describe(surface.background(pos)), describe(expected)) << "at " << pos;
        // A mirror of another text is dropped, not kept for later.
        EXPECT_EQ(mirror.filled(), c.fromMirror);
        // Held writes come first either way; flush() passes them to a mirror in use.
        surface.setBackground(3, 6, kOther);
        EXPECT_EQ(surface.background(4), kOther);
        surface.flush();
        EXPECT_EQ(controlBackground(m_text, 4), kOther);
        EXPECT_EQ(describe(mirror.background(4)), describe(c.fromMirror ? kOther : kNoColour));
        paintControl(kOnControl);
    }
}

// A pass that leaves characters out also leaves their colours on the control.
TEST_F(MirrorSurfaceTest, AFullRepaintRefillsTheMirrorAndAPartialOrTranslucentOneEmptiesIt) {
    const std::string text = "Le chat dort.\nFin";
    const long n = static_cast<long>(text.size());
    struct Write {
        long start, end;
        Colour colour;
    };
    const struct {
        const char* name;
        std::vector<Write> writes;
        bool filled;
    } cases[] = {
        {"one run over all", {{0, n, kOther}}, true},
        {"runs that cover all", {{0, n, kWhite}, {3, 7, kOther}, {n - 3, n + 5, kOnControl}}, true},
        {"a gap at the start", {{1, n, kOther}}, false},
        {"a gap at the end", {{0, n - 1, kOther}}, false},
        {"a gap inside", {{0, 4, kOther}, {5, n, kOther}}, false},
        {"a colour that is not opaque", {{0, n, kOther}, {2, 4, Colour(1, 2, 3, 128)}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_text->ChangeValue(toWx(text));
        paintControl(kOnControl);
        ColourStore mirror;
        {
            WxTextSurface surface(m_text, WxTextSurface::Visibility::HideDuringPass, &mirror);
            surface.refillMirrorOnFlush();
            for (const Write& w : c.writes) surface.setBackground(w.start, w.end, w.colour);
            surface.flush();
        }
        for (long pos = 0; pos < n; ++pos) {
            Colour expected = kOnControl;
            for (const Write& w : c.writes)
                if (pos >= w.start && pos < w.end) expected = w.colour;
            if (expected.a != 255) continue;
            ASSERT_EQ(describe(controlBackground(m_text, pos)), describe(expected)) << "at " << pos;
        }
        ASSERT_EQ(mirror.filled(), c.filled);
        if (!c.filled) continue;
        EXPECT_TRUE(mirror.holds(text));
        for (long pos = 0; pos < n; ++pos)
            ASSERT_EQ(describe(mirror.background(pos)), describe(controlBackground(m_text, pos)))
                << "at " << pos;
    }
}

// Two paragraphs painted, then joined into one past the bound by an edit that keeps the
// styles: a full repaint leaves the characters past the bound with no background, in the
// control and in the mirror alike.
TEST_F(MirrorSurfaceTest, AFullRepaintTakesOldColoursOffPastAParagraphsBound) {
    // Long words, so that the joined paragraph ends its colours at its character bound.
    std::string half;
    while (static_cast<long>(half.size()) < kColouredParagraphChars - 10)
        half += std::string(149, 'm') + " ";
    m_text->ChangeValue(toWx(half + "\n" + half));
    paintControl(kOnControl);
    // A style of another kind, which the repaint leaves alone.
    m_text->SetStyle(0, m_text->GetLastPosition(), wxTextAttr(*wxBLUE));
    const long join = static_cast<long>(half.size());
    m_text->Remove(join, join + 1);
    const std::string text = half + half;
    ASSERT_EQ(toBytes(m_text->GetValue()), text);
    ASSERT_EQ(controlBackground(m_text, join + 100), kOnControl);

    ColourStore mirror;
    {
        WxTextSurface surface(m_text, WxTextSurface::Visibility::HideDuringPass, &mirror);
        surface.refillMirrorOnFlush();
        surface.setBackground(0, static_cast<long>(text.size()), kWhite);
        surface.setBackground(kColouredParagraphChars - 5, kColouredParagraphChars + 5, kOther);
        surface.flush();
        EXPECT_TRUE(surface.leftUncoloured());
    }
    ASSERT_TRUE(mirror.holds(text));
    std::string differences;
    // Each read on one long line costs the distance from its start: every character near the
    // bound, a sample elsewhere.
    for (long pos = 0; pos < static_cast<long>(text.size()); ++pos) {
        if (std::abs(pos - kColouredParagraphChars) > 10 && pos % 101 != 0) continue;
        const Colour expected = pos >= kColouredParagraphChars       ? kNoColour
                                : pos >= kColouredParagraphChars - 5 ? kOther
                                                                     : kWhite;
        const Colour shown = controlBackground(m_text, pos);
        if (shown != expected || mirror.background(pos) != shown)
            differences += " " + std::to_string(pos) + ":" + describe(shown) + "/" +
                           describe(mirror.background(pos));
        if (differences.size() > 200) break;
    }
    EXPECT_EQ(differences, "");
    wxTextAttr attr;
    ASSERT_TRUE(m_text->GetStyle(kColouredParagraphChars + 100, attr));
    EXPECT_EQ(attr.GetTextColour(), *wxBLUE);
}

namespace {

// The main window driven with real input: after every action, a mirror that
// holds the control's text holds its backgrounds too, so that the passes read
// what they would read from the control.
class MirrorFrameTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }

    FrameMain* f() { return m_frame; }

    void setText(const wxString& value) {
        f()->m_mainText->ChangeValue(value);
        settle();
    }
    void process(bool key) {
        wxCommandEvent none;
        if (key)
            pressKey(f()->m_mainText, WXK_F5);
        else
            f()->OnProcess(none);
    }
    void clear(bool key) {
        wxCommandEvent none;
        if (key)
            pressKey(f()->m_mainText, WXK_F6);
        else
            f()->OnClear(none);
    }
    void click(long pos, int modifiers, bool realInput) {
        if (realInput)
            clickCharacter(f()->m_mainText, pos, modifiers);
        else
            f()->onTextClick(pos, modifiers & wxMOD_CONTROL, modifiers & wxMOD_ALT);
    }
    void listClick(long pos) { f()->onListClick(pos); }
    // The user selects as many characters as letters from pos and types the letters
    // over them. The first typed character takes the styles of the one before it,
    // the others those of the first.
    void typeOver(long pos, const std::string& letters) {
        wxUIActionSimulator sim;
        sim.MouseMove(f()->m_mainText->GetScreenRect().GetPosition() + wxPoint(4, 4));
        f()->m_mainText->SetFocus();
        settle();
        f()->m_mainText->SetSelection(pos, pos + static_cast<long>(letters.size()));
        for (char letter : letters) sim.Char(letter);
        settle();
    }

    // True when the mirror holds the control's text.
    bool expectMirrorMatches(const std::string& step) {
        SCOPED_TRACE(step);
        wxTextCtrl* control = f()->m_mainText;
        const ColourStore& mirror = *f()->m_mainText->styleMirror();
        if (!mirror.holds(toBytes(control->GetValue()))) return false;
        std::string differences;
        for (long pos = 0; pos < control->GetLastPosition(); ++pos) {
            const Colour a = mirror.background(pos), b = controlBackground(control, pos);
            if (a != b)
                differences += " " + std::to_string(pos) + ":" + describe(a) + "/" + describe(b);
        }
        EXPECT_EQ(differences, "");
        return true;
    }

    long find(const char* word, int occurrence = 0) {
        long at = -1;
        for (int k = 0; k <= occurrence; ++k) at = positionOf(f()->m_mainText, word, at + 1);
        return at;
    }
};

const char* const kSample =
    "La maison bleue, la maison rouge. Le jardin avait un jardin.\n"
    "Ma maison, ton jardin : la maison avait un chat 中.";

}  // namespace

// The changes of the text that keep its length, or even its value, and so need
// more than a comparison of the text to be noticed.
TEST_F(MirrorFrameTest, EditsThatKeepTheTextStillReachThePasses) {
    setText(wxString::FromUTF8(kSample));
    process(false);
    EXPECT_TRUE(expectMirrorMatches("F5"));

    // The second letter, the one a pass reads of each word, now has the
    // background of the blank before the word.
    typeOver(find("maison"), "ma");
    EXPECT_FALSE(expectMirrorMatches("two letters typed over themselves"));
    click(find("maison", 1) + 2, wxMOD_NONE, true);
    expectMirrorMatches("click after the edit");
    click(find("maison", 2) + 2, wxMOD_ALT, false);
    expectMirrorMatches("ALT+click after the edit");

    process(false);
    setText(wxString::FromUTF8(kSample));
    // The control may keep its styles when given its own value: the mirror then stays.
    expectMirrorMatches("ChangeValue to the same text");
    click(find("jardin") + 2, wxMOD_ALT, false);
    expectMirrorMatches("ALT+click after ChangeValue to the same text");

    process(false);
    setText(wxString::FromUTF8(kSample).Left(20));
    setText(wxString::FromUTF8(kSample));
    click(find("maison") + 2, wxMOD_NONE, false);
    expectMirrorMatches("click after ChangeValue away and back");

    // Two characters outside Windows-1252 become the same byte.
    process(false);
    wxString other = wxString::FromUTF8(kSample);
    other.Replace(wxString::FromUTF8("中"), wxString::FromUTF8("文"));
    setText(other);
    EXPECT_FALSE(expectMirrorMatches("ChangeValue to a text of the same bytes"));
    click(find("jardin") + 2, wxMOD_ALT, false);
    expectMirrorMatches("ALT+click after ChangeValue to a text of the same bytes");
}

// Writes past a paragraph's bound are dropped from the control and the mirror alike.
TEST_F(MirrorFrameTest, PassesOverAParagraphPastItsBoundKeepTheMirrorExact) {
    // Short words that no pass marks, then words marked past the bound.
    std::string longParagraph = "Le jardin ";
    while (static_cast<long>(longParagraph.size()) < kColouredParagraphChars)
        longParagraph += "de ";
    longParagraph += "la maison avait un jardin, la maison avait un chat.";
    setText(wxString::FromUTF8(std::string(kSample) + "\n" + longParagraph + "\n" + kSample));
    wxTEST_DIALOG(process(true), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_TRUE(expectMirrorMatches("F5"));
    click(find("maison") + 2, wxMOD_NONE, true);
    EXPECT_TRUE(expectMirrorMatches("click"));
    click(find("jardin") + 2, wxMOD_ALT, false);
    EXPECT_TRUE(expectMirrorMatches("ALT+click"));
    clear(true);
    EXPECT_TRUE(expectMirrorMatches("F6"));
}

TEST_F(MirrorFrameTest, AfterRandomActionsTheMirrorHoldsTheControlsBackgrounds) {
    const char* const words[] = {"maison", "Maison", "jardin", "avait", "bleue", "la",
                                 "de",     "été",    "Été",    "chat",  "chats", "mot"};
    const char* const separators[] = {" ", " ", ", ", ". ", "\n", " -- ", " 中 "};
    std::mt19937 rng(20261221);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto randomText = [&] {
        std::string utf8;
        const int count = 8 + pick(18);
        for (int k = 0; k < count; ++k) {
            utf8 += words[pick(12)];
            utf8 += separators[pick(7)];
        }
        return wxString::FromUTF8(utf8.c_str());
    };

    for (int sequence = 0; sequence < 3; ++sequence) {
        const wxString texts[] = {randomText(), randomText()};
        setText(texts[0]);
        process(true);
        EXPECT_TRUE(expectMirrorMatches("first F5"));
        for (int step = 0; step < 12; ++step) {
            const long length = f()->m_mainText->GetLastPosition();
            const long pos = length > 0 ? pick(static_cast<int>(length)) : 0;
            const bool real = pick(3) == 0;
            std::string name;
            switch (pick(9)) {
                case 0:
                    name = "F5";
                    process(real);
                    break;
                case 1:
                    name = "F6";
                    clear(real);
                    break;
                case 2:
                case 3:
                    name = "click";
                    click(pos, wxMOD_NONE, real);
                    break;
                case 4:
                case 5:
                    name = "ALT+click";
                    click(pos, wxMOD_ALT, real);
                    break;
                case 6:
                    name = "CTRL+click";
                    click(pos, wxMOD_CONTROL, false);
                    break;
                case 7: {
                    const std::string bytes = toBytes(f()->m_mainText->GetValue());
                    std::string letters;
                    for (long p = pos; p < length && p < pos + 2; ++p) {
                        const char c = bytes[static_cast<std::size_t>(p)];
                        if (c < 'a' || c > 'z') break;
                        letters += pick(3) == 0 ? 'x' : c;
                    }
                    if (!letters.empty()) {
                        name = "typed over letters";
                        typeOver(pos, letters);
                    } else {
                        name = "Top list click";
                        const long listLength = f()->m_topListText->GetLastPosition();
                        listClick(listLength > 0 ? pick(static_cast<int>(listLength)) : 0);
                    }
                    break;
                }
                default:
                    name = "ChangeValue";
                    setText(texts[pick(2)]);
                    break;
            }
            expectMirrorMatches("sequence " + std::to_string(sequence) + ", step " +
                                std::to_string(step) + ": " + name + " at " + std::to_string(pos));
            if (HasFatalFailure()) return;
        }
    }
}
