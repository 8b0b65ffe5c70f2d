// The style surface over a real wxTextCtrl: colours read back with GetStyle.
#include "gui/wx_text_surface.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>

#include <random>
#include <string>
#include <vector>

#include "core/repetition_analysis.h"
#include "core/settings.h"
#include "core/word_marking.h"
#include "gui/wx_convert.h"
#include "tests/colour_test_support.h"
#include "tests/gui_test_support.h"

namespace {

constexpr Colour kClose = kCloseBase, kDistant = kDistantBase;

// Each test gets its own shown frame with a multi-line control in it. A surface holds its writes
// until flush(), so the tests compare two views: what surface.background() answers and what the
// control itself reports.
class WxTextSurfaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "surface", wxPoint(20, 20), wxSize(500, 400));
        m_text = new wxTextCtrl(m_frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxSize(480, 360), wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
        m_frame->Show();
        settle();
    }
    void TearDown() override {
        // Destroy() only schedules the deletion of a top-level window, so settle() lets it happen
        // before the next test. The frame owns its children, including those a test adds, and
        // nothing else deletes them.
        m_frame->Destroy();
        settle();
    }

    // The background the control itself reports, kNoColour when it has none.
    Colour controlBackground(long pos) const { return ::controlBackground(m_text, pos); }

    wxFrame* m_frame = nullptr;
    wxTextCtrl* m_text = nullptr;
};

TEST_F(WxTextSurfaceTest, ReadsNoColourWhereNoneIsSetAndOutsideTheText) {
    m_text->ChangeValue("un mot");
    WxTextSurface surface(m_text);
    EXPECT_EQ(surface.text(), "un mot");
    for (long pos : {-1L, 0L, 3L, 5L, 6L, 7L, 100L})
        EXPECT_EQ(surface.background(pos), kNoColour) << pos;
    // Writes past either end are cut to the text.
    surface.setBackground(-5, 2, kClose);
    // The end is exclusive and the text has 6 characters, so this write covers 4 and 5 only, and
    // the one before it covers 0 and 1. Position 6 must read as uncoloured even while the write is
    // still held.
    surface.setBackground(4, 50, kDistant);
    EXPECT_EQ(surface.background(6), kNoColour);
    surface.flush();
    EXPECT_EQ(controlBackground(0), kClose);
    EXPECT_EQ(controlBackground(2), kNoColour);
    EXPECT_EQ(controlBackground(5), kDistant);
    EXPECT_EQ(surface.background(6), kNoColour);
}

TEST_F(WxTextSurfaceTest, TextIsOneBytePerCharacter) {
    m_text->ChangeValue(wxString::FromUTF8("été 漢字 😀 fin"));
    WxTextSurface surface(m_text);
    const std::string bytes = surface.text();
    EXPECT_EQ(static_cast<long>(bytes.size()), m_text->GetLastPosition());
    // "fin" is styled where the control has it, whatever came before.
    const long fin = static_cast<long>(bytes.find("fin"));
    // Each character gives one byte, so "fin" is found at 9, which is also its position in the
    // control. In UTF-8 it would start at 18 and the colour would land past the text.
    surface.setBackground(fin, fin + 3, kClose);
    surface.flush();
    EXPECT_EQ(m_text->GetRange(fin, fin + 3), "fin");
    EXPECT_EQ(controlBackground(fin), kClose);
    EXPECT_EQ(controlBackground(fin - 1), kNoColour);
}

TEST_F(WxTextSurfaceTest, HeldWritesAreSeenBeforeTheyReachTheControl) {
    m_text->ChangeValue("abcdefghij");
    WxTextSurface surface(m_text);
    surface.setBackground(0, 10, kWhite);
    surface.flush();
    surface.setBackground(2, 8, kClose);
    // This lies inside the previous write, which is still held: the later one must win on 4 and 5
    // and leave 2, 3, 6 and 7 alone.
    surface.setBackground(4, 6, kDistant);
    const Colour expected[] = {kWhite,   kWhite, kClose, kClose, kDistant,
                               kDistant, kClose, kClose, kWhite, kWhite};
    for (long i = 0; i < 10; ++i) {
        EXPECT_EQ(surface.background(i), expected[i]) << i;
        EXPECT_EQ(controlBackground(i), kWhite) << i;
    }
    surface.flush();
    for (long i = 0; i < 10; ++i) EXPECT_EQ(controlBackground(i), expected[i]) << i;
}

// Overlapping writes in random order: though flush() applies them from the end
// of the text, the control ends as if each write had been applied when it was made.
TEST_F(WxTextSurfaceTest, FlushGivesTheStylesOfTheCallOrder) {
    const std::string text = "Le chat dort sur le mur, et le chien dort aussi.\nFin";
    const long n = static_cast<long>(text.size());
    const Colour palette[] = {kWhite, kClose, kDistant, kPlainHigh, kCloseHigh};
    std::mt19937 rng(5);
    {
        for (int round = 0; round < 8; ++round) {
            SCOPED_TRACE(round);
            m_text->ChangeValue(text);
            // MemorySurface is the reference: it receives the same writes in the same order and is
            // compared position by position.
            MemorySurface expected(text);
            WxTextSurface surface(m_text);
            for (int w = 0; w < 25; ++w) {
                // The ranges may be empty, start before the text or run past its end, so cutting
                // and overlapping are tested together.
                const long start = std::uniform_int_distribution<long>(-3, n)(rng);
                const long end = start + std::uniform_int_distribution<long>(0, 20)(rng);
                const Colour c = palette[std::uniform_int_distribution<int>(0, 4)(rng)];
                surface.setBackground(start, end, c);
                expected.setBackground(start, end, c);
                // Every few writes, some reach the control before the next ones are held.
                if (w % 9 == 8) surface.flush();
            }
            // Flushes inside the loop happen after writes 8 and 17, so this one applies the last
            // seven writes over styles already in the control.
            surface.flush();
            for (long i = 0; i < n; ++i) {
                ASSERT_EQ(controlBackground(i), expected.background(i)) << "at " << i;
                ASSERT_EQ(surface.background(i), expected.background(i)) << "at " << i;
            }
        }
    }
}

// A paragraph takes backgrounds up to its kColouredParagraphChars-th character or the start of
// the word after its kColouredParagraphWords-th, whichever comes first, and on its separator
// too when it is no longer; each of GTK's paragraph separators starts a new one.
TEST_F(WxTextSurfaceTest, AParagraphIsColouredUpToItsBound) {
    // Long words, so that the characters run out before the words do.
    const long bound = kColouredParagraphChars;
    std::string longWords;
    while (static_cast<long>(longWords.size()) < bound) longWords += std::string(149, 'm') + " ";
    longWords.resize(static_cast<std::size_t>(bound));
    ASSERT_LT(bound / 150, kColouredParagraphWords);
    const wxString a = toWx(longWords);
    // Exactly as many words as a paragraph colours, each followed by a blank.
    const long words = kColouredParagraphWords;
    std::string shortWords;
    for (long k = 0; k < words; ++k) shortWords += k % 2 ? "mot " : "\xE9t\xE9 ";
    const wxString w = toWx(shortWords);
    const long wn = static_cast<long>(shortWords.size());
    const struct {
        const char* name;
        wxString text;
        long plainFrom, plainTo;  // the characters left without a background
    } cases[] = {
        {"exactly the bound", a, 0, 0},
        {"exactly the bound, then a line feed", a + "\nfin", 0, 0},
        {"one past the bound", a + "a", bound, bound + 1},
        {"one past the bound, then a line feed", a + "a\nfin", bound, bound + 2},
        {"one past the bound, then CR LF", a + "a\r\nfin", bound, bound + 3},
        {"line feed", a + "\n" + a, 0, 0},
        {"carriage return", a + "\r" + a, 0, 0},
        {"carriage return and line feed", a + "\r\n" + a, 0, 0},
        {"paragraph separator", a + wxUniChar(0x2029) + a, 0, 0},
        {"a blank is no separator", a + " " + a, bound, 2 * bound + 1},
        {"a short paragraph, then a long one", "un mot\n" + a + a, 7 + bound, 7 + 2 * bound},
        {"exactly the words", w, 0, 0},
        {"exactly the words, then blanks and signs", w + " , ;", 0, 0},
        {"one word more", w + "fin", wn, wn + 3},
        {"one word more after signs", w + "-- fin", wn + 3, wn + 6},
        {"one word more, then a line feed", w + "fin\n" + w, wn, wn + 4},
        {"digits are a word", w + "2025", wn, wn + 4},
        {"words of two paragraphs are not added up", w + "\n" + w, 0, 0},
        {"CR LF after one word more", w + "fin\r\nun", wn, wn + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_text->ChangeValue(c.text);
        const long n = m_text->GetLastPosition();
        auto expected = [&](long pos) {
            return pos >= c.plainFrom && pos < c.plainTo ? kNoColour : kClose;
        };
        const long probes[] = {0, c.plainFrom - 1, c.plainFrom, c.plainTo - 1, c.plainTo, n - 1};
        WxTextSurface surface(m_text);
        surface.setBackground(0, n, kClose);
        EXPECT_EQ(surface.leftUncoloured(), c.plainFrom < c.plainTo);
        // Held writes past the bound are dropped at once.
        for (long pos : probes) {
            if (pos >= 0 && pos < n) {
                EXPECT_EQ(surface.background(pos), expected(pos)) << pos;
            }
        }
        surface.flush();
        for (long pos : probes) {
            if (pos >= 0 && pos < n) {
                EXPECT_EQ(controlBackground(pos), expected(pos)) << pos;
            }
        }
    }
}

TEST_F(WxTextSurfaceTest, AnalysisAndClicksOnTheControl) {
    Settings settings;
    defaultSettings(settings);
    clampSettings(settings);
    // Porte is at 0 to 4, porte at 6 to 10 and the first maison at 18 to 23. The line break at 25
    // and 200 blanks put the second maison at 226, which is 208 characters after the first.
    const std::string text = "Porte porte et la maison.\n" + std::string(200, ' ') + "maison";
    m_text->ChangeValue(toWx(text));
    m_text->SetScrollPos(wxVERTICAL, 0);
    wxGauge* gauge = new wxGauge(m_frame, wxID_ANY, 100);
    WxGaugeProgress progress(gauge);
    std::string highlighted = "old";
    std::string output;
    {
        WxTextSurface surface(m_text);
        // No flush is called here and the surface is gone after this block, so the colours must
        // have reached the control by then.
        processText(settings, progress, highlighted, surface, output);
    }
    EXPECT_TRUE(m_text->IsShown());
    EXPECT_EQ(highlighted, "");
    // Both words are listed with 2 occurrences, in lower case. The two maison are counted although
    // they are too far apart to be coloured, as the white spans below show.
    EXPECT_EQ(output, "  2 : maison\n  2 : porte\n");
    EXPECT_EQ(gauge->GetValue(), 0);
    struct Span {
        long from, to;
        Colour colour;
    };
    const Span marked[] = {
        {0, 5, kClose}, {5, 6, kWhite}, {6, 11, kClose}, {11, 226, kWhite}, {226, 232, kWhite}};
    for (const Span& s : marked)
        for (long i = s.from; i < s.to; ++i) ASSERT_EQ(controlBackground(i), s.colour) << i;

    // Clicking "porte" twice: the second click unmarks, then marks again through held writes.
    wxTextCtrl* list = new wxTextCtrl(m_frame, wxID_ANY, toWx(output), wxDefaultPosition,
                                      wxDefaultSize, wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
    for (int click = 0; click < 2; ++click) {
        // Each click gets new surfaces, as two separate commands would; what carries over is the
        // highlighted word and the colours in the controls.
        WxTextSurface main(m_text), top(list);
        highlightWord(highlighted, main, top, true, "porte", settings, progress);
    }
    EXPECT_EQ(controlBackground(0), kCloseHigh);
    EXPECT_EQ(controlBackground(10), kCloseHigh);
    EXPECT_EQ(controlBackground(12), kWhite);
    EXPECT_TRUE(m_text->IsShown());
    // The list line "  2 : porte" (from 13) is coloured on its word.
    wxTextAttr attr;
    // The first line takes 13 characters with its line break and "  2 : " another 6, so porte
    // starts at 19. Position 8 is inside maison on the first line, which must keep the ordinary
    // background.
    ASSERT_TRUE(list->GetStyle(19, attr));
    EXPECT_EQ(attr.GetBackgroundColour(), wxColour(255, 140, 140));
    ASSERT_TRUE(list->GetStyle(8, attr));
    EXPECT_EQ(attr.GetBackgroundColour(), wxColour(246, 253, 255));
    long from = 0, to = 0;
    list->GetSelection(&from, &to);
    // An empty selection at 24, just after the last letter of porte, means the caret was placed
    // there and nothing is selected.
    EXPECT_EQ(from, 24);
    EXPECT_EQ(to, 24);
}

}  // namespace
