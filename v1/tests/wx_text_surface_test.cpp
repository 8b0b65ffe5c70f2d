// The style surface over a real wxTextCtrl: styles read back with GetStyle.
#include "gui/wx_text_surface.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/click_highlight.h"
#include "core/repetition_analysis.h"
#include "core/settings.h"
#include "core/word_info.h"
#include "gui/wx_convert.h"
#include "tests/frame_test_support.h"

// Lets gtest print colours in failure messages. It stands outside the unnamed namespace so that
// argument-dependent lookup finds it beside Colour; int{} makes the channels print as numbers.
inline void PrintTo(const Colour& c, std::ostream* os) {
    *os << "(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
}

namespace {

class NullProgress : public ProgressSink {
  public:
    void setValue(int) override {}
};

// Words apart by `gap` blanks.
std::string spaced(std::initializer_list<const char*> words, int gap) {
    std::string text;
    for (const char* w : words) {
        // No gap before the first word. Two neighbouring words start their length plus the gap
        // apart: "porte" with a gap of 195 repeats every 200 characters.
        if (!text.empty()) text += std::string(static_cast<std::size_t>(gap), ' ');
        text += w;
    }
    return text;
}

// A mark's style: bold, 10 points, coloured.
TextStyle boldColoured() {
    TextStyle bold = defaultStyle();
    bold.bold = true;
    bold.pointSize = 10;
    bold.text = Colour(10, 111, 100);
    return bold;
}

// Text goes into a real control and styles go through a WxTextSurface. Results are read back
// either through a surface, which also knows writes still held, or from the control itself, which
// knows only what has been written to it. Where a test asks the control, it proves that the paint
// has arrived.
class WxTextSurfaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("surface"), wxPoint(20, 20), wxSize(500, 400));
        m_text = new wxTextCtrl(m_frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxSize(480, 360), wxTE_MULTILINE | wxTE_RICH2);
        m_frame->Show();
        waitFor([this] { return m_frame->IsShownOnScreen(); }, 5000, "the window to show");
        settle();
    }
    void TearDown() override {
        // The frame owns the control and destroys it too. wxWidgets deletes a top-level window
        // later, from the event loop, so settling lets it go before the next test opens its own.
        m_frame->Destroy();
        settle();
    }

    // What the control itself reports at pos.
    wxTextAttr controlStyle(long pos) const {
        wxTextAttr attr;
        EXPECT_TRUE(m_text->GetStyle(pos, attr)) << pos;
        return attr;
    }
    Colour controlBackground(long pos) const {
        return fromWxColour(controlStyle(pos).GetBackgroundColour());
    }

    void process(const std::string& text, const Settings& settings = Settings()) {
        // Sets the text first, since the surface works on what the control holds. The surface
        // lives for this one call: writes it still holds reach the control at the latest when it
        // goes.
        m_text->ChangeValue(toWx(text));
        WxTextSurface surface(m_text);
        processText(surface, settings, m_gauge, m_columns);
    }

    wxFrame* m_frame = nullptr;
    wxTextCtrl* m_text = nullptr;
    NullProgress m_gauge;
    std::array<std::string, 4> m_columns;
};

TEST_F(WxTextSurfaceTest, AnalysisStylesReadBackAsPainted) {
    // "maison" then "maisons" 60 characters later: a short repetition; "porte"
    // six times 200 characters apart: a medium one; "seul" once: unmarked.
    std::string text = "maison" + std::string(54, ' ') + "maisons";
    const long maisons = 60;
    // The text is 67 characters long at this point, so the first porte stands at 217, the next at
    // 417 and the last at 1217; seul then falls at 1223.
    const long porte = static_cast<long>(text.size()) + 150;
    text += std::string(150, ' ') +
            spaced({"porte", "porte", "porte", "porte", "porte", "porte"}, 195) + " seul";
    const long seul = static_cast<long>(text.size()) - 4;
    process(text);

    // First and last letter of both words: a run that is one character short at either end would
    // fail here.
    for (long pos : {0L, 5L, maisons, maisons + 6}) {
        const wxTextAttr a = controlStyle(pos);
        EXPECT_TRUE(a.GetFont().GetUnderlined()) << pos;
        EXPECT_EQ(a.GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << pos;
        EXPECT_NE(a.GetFont().GetStyle(), wxFONTSTYLE_ITALIC) << pos;
        EXPECT_EQ(a.GetFont().GetPointSize(), 10) << pos;
        EXPECT_EQ(fromWxColour(a.GetTextColour()), Colour(10, 111, 100)) << pos;
        EXPECT_EQ(fromWxColour(a.GetBackgroundColour()), colours::kShort) << pos;
    }
    WordInfo porteInfo;
    porteInfo.computeColourKey("porte");
    for (long k = 0; k < 6; ++k) {
        const long pos = porte + k * 200;
        const wxTextAttr a = controlStyle(pos + 4);
        EXPECT_FALSE(a.GetFont().GetUnderlined()) << pos;
        EXPECT_EQ(a.GetFont().GetStyle(), wxFONTSTYLE_ITALIC) << pos;
        EXPECT_EQ(a.GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << pos;
        EXPECT_EQ(a.GetFont().GetPointSize(), 10) << pos;
        EXPECT_EQ(fromWxColour(a.GetTextColour()), textColourFromKey(porteInfo.colourKey)) << pos;
        EXPECT_EQ(fromWxColour(a.GetBackgroundColour()), colours::kMedium) << pos;
        // The blank after the word keeps the default style.
        EXPECT_EQ(controlStyle(pos + 5).GetFont().GetPointSize(), 8) << pos;
    }
    for (long pos : {6L, maisons - 1, seul, seul + 3}) {
        const wxTextAttr a = controlStyle(pos);
        EXPECT_FALSE(a.GetFont().GetUnderlined()) << pos;
        EXPECT_NE(a.GetFont().GetStyle(), wxFONTSTYLE_ITALIC) << pos;
        EXPECT_NE(a.GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << pos;
        EXPECT_EQ(a.GetFont().GetPointSize(), 8) << pos;
        EXPECT_EQ(fromWxColour(a.GetTextColour()), colours::kDefaultText) << pos;
        EXPECT_EQ(fromWxColour(a.GetBackgroundColour()), colours::kWhite) << pos;
    }
    long from = -1, to = -1;
    m_text->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 1);
    EXPECT_TRUE(m_text->IsShown());
}

TEST_F(WxTextSurfaceTest, ProcessingAgainRestylesEveryCharacter) {
    const std::string text = "maison maison" + std::string(150, ' ') + "porte seul";
    process(text);
    std::string highlighted;
    {
        WxTextSurface surface(m_text);
        // Position 165 is in "porte", which begins at 163. The red left there has to go when the
        // control is processed again; in the second text "maison" covers the same place.
        highlightWord(highlighted, surface, 165, Settings(), m_gauge);
    }
    ASSERT_EQ(controlBackground(165), colours::kHighlight);
    // The same text again, then another one over the styled control.
    for (const std::string& again : {text, "porte porte" + std::string(152, ' ') + "maison seul"}) {
        process(again);
        // The same analysis on a surface in memory gives the expected styles, so a difference
        // comes from the control or its surface.
        MemorySurface expected(again);
        std::array<std::string, 4> columns;
        processText(expected, Settings(), m_gauge, columns);
        WxTextSurface surface(m_text);
        for (long pos = 0; pos < static_cast<long>(again.size()); ++pos)
            ASSERT_EQ(surface.style(pos), expected.style(pos)) << pos;
    }
}

TEST_F(WxTextSurfaceTest, EmptyText) {
    process("");
    for (const std::string& c : m_columns) EXPECT_EQ(c, "");
    // A word remembered from before must be cleared by a click on an empty text, where position 0
    // is already the end.
    std::string highlighted = "maison";
    WxTextSurface surface(m_text);
    highlightWord(highlighted, surface, 0, Settings(), m_gauge);
    EXPECT_EQ(highlighted, "");
}

TEST_F(WxTextSurfaceTest, SurfaceReadsWhatTheControlWasPainted) {
    process("maison" + std::string(10, ' ') + "maison fin");
    WxTextSurface surface(m_text);
    const TextStyle mark = surface.style(3);
    EXPECT_TRUE(mark.underline);
    EXPECT_TRUE(mark.bold);
    EXPECT_EQ(mark.pointSize, 10);
    EXPECT_EQ(mark.text, Colour(10, 111, 100));
    EXPECT_EQ(mark.background, colours::kShort);
    EXPECT_EQ(surface.style(24), defaultStyle());
}

TEST_F(WxTextSurfaceTest, ClickHighlightKeepsFontsAndSizes) {
    // "maison" twice close together (short marks, 10 points), "Maisonnette"
    // once far away (unmarked, 8 points): all three are similar.
    const std::string text = "maison maison" + std::string(200, ' ') + "Maisonnette fin";
    const long far = 213;
    process(text);
    std::string highlighted;
    {
        WxTextSurface surface(m_text);
        highlightWord(highlighted, surface, 2, Settings(), m_gauge);
    }
    EXPECT_EQ(highlighted, "maison");
    // The second maison covers 7 to 12 and Maisonnette, with its 11 letters, 213 to 223; the blank
    // behind it at 224 must stay white.
    for (long pos : {0L, 7L, 12L, far, far + 10}) {
        EXPECT_EQ(controlBackground(pos), colours::kHighlight) << pos;
    }
    EXPECT_EQ(controlStyle(0).GetFont().GetPointSize(), 10);
    EXPECT_TRUE(controlStyle(0).GetFont().GetUnderlined());
    EXPECT_EQ(fromWxColour(controlStyle(0).GetTextColour()), Colour(10, 111, 100));
    EXPECT_EQ(controlStyle(far).GetFont().GetPointSize(), 8);
    EXPECT_EQ(controlBackground(far + 11), colours::kWhite);

    // A click on a blank restores them.
    {
        WxTextSurface surface(m_text);
        highlightWord(highlighted, surface, 6, Settings(), m_gauge);
    }
    EXPECT_TRUE(highlighted.empty());
    // Yellow comes back for the marked words and white for Maisonnette, although all three were
    // red: their fonts tell them apart.
    EXPECT_EQ(controlBackground(0), colours::kShort);
    EXPECT_EQ(controlBackground(12), colours::kShort);
    EXPECT_EQ(controlBackground(far), colours::kWhite);
    EXPECT_EQ(controlStyle(0).GetFont().GetPointSize(), 10);
    EXPECT_TRUE(controlStyle(0).GetFont().GetUnderlined());
    EXPECT_EQ(controlStyle(far).GetFont().GetPointSize(), 8);
    // The click passes never hide the control.
    EXPECT_TRUE(m_text->IsShown());
}

TEST_F(WxTextSurfaceTest, HeldWritesAreReadBackAndClippedToTheText) {
    m_text->ChangeValue(toWx("un mot de plus"));
    WxTextSurface surface(m_text);
    TextStyle red = defaultStyle();
    red.background = colours::kHighlight;
    TextStyle bold = defaultStyle();
    bold.bold = true;
    bold.pointSize = 10;
    // Held writes are cut to the text's 14 characters, and a later one wins where two overlap.
    // That leaves three runs: 0 to 3 red, 3 to 9 bold and 12 to 14 red, with the ends not
    // included.
    surface.setStyle(-5, 6, red);
    surface.setStyle(3, 9, bold);
    surface.setStyle(12, 100, red);
    EXPECT_EQ(surface.style(0), red);
    EXPECT_EQ(surface.style(3), bold);
    EXPECT_EQ(surface.style(8), bold);
    EXPECT_EQ(surface.style(13), red);
    surface.flush();
    // One write per held run.
    EXPECT_EQ(surface.styleCalls(), 3);
    EXPECT_EQ(controlBackground(0), colours::kHighlight);
    EXPECT_EQ(controlStyle(4).GetFont().GetPointSize(), 10);
    EXPECT_EQ(controlStyle(4).GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(controlBackground(13), colours::kHighlight);
    EXPECT_EQ(surface.style(4), bold);
}

TEST_F(WxTextSurfaceTest, BackgroundWritesKeepFontsAndTextColours) {
    m_text->ChangeValue(toWx("un mot de plus"));
    const TextStyle bold = boldColoured();
    {
        // Closing this block writes the styles to the control, so the next surface starts with
        // nothing held and finds them there.
        WxTextSurface surface(m_text);
        surface.setStyle(0, 14, defaultStyle());
        surface.setStyle(3, 6, bold);
    }
    WxTextSurface surface(m_text);
    // Over a held run, over the control's styles, and over both.
    surface.setStyle(10, 14, bold);
    surface.setBackground(2, 12, colours::kHighlight);
    TextStyle boldRed = bold, plainRed = defaultStyle();
    boldRed.background = plainRed.background = colours::kHighlight;
    // setBackground() changes one part of a style, so a read before the flush has to merge it with
    // the held run from 10 on and with the control's own styles from 2 to 10.
    EXPECT_EQ(surface.style(1), defaultStyle());
    EXPECT_EQ(surface.style(2), plainRed);
    EXPECT_EQ(surface.style(4), boldRed);
    EXPECT_EQ(surface.style(7), plainRed);
    EXPECT_EQ(surface.style(11), boldRed);
    EXPECT_EQ(surface.style(13), bold);
    surface.flush();
    // Red covers 2 to 12, bold 3 to 6 and 10 to 14, which cuts the text at 2, 3, 6, 10 and 12.
    // After the flush the answers must be those read before it.
    for (long pos = 0; pos < 14; ++pos) {
        const TextStyle expected = pos < 2    ? defaultStyle()
                                   : pos < 3  ? plainRed
                                   : pos < 6  ? boldRed
                                   : pos < 10 ? plainRed
                                   : pos < 12 ? boldRed
                                              : bold;
        EXPECT_EQ(surface.style(pos), expected) << pos;
    }
}

// GTK lets the tag of higher priority win, and a newer tag ranks above older ones. The bold style
// is first used after the red background, so its own background could hide the red put over it
// later. Each step has its own surface, so it is written before the next one begins.
TEST_F(WxTextSurfaceTest, BackgroundsShowOverStylesWrittenAfterThem) {
    m_text->ChangeValue(toWx("un mot de plus"));
    const TextStyle bold = boldColoured();
    {
        WxTextSurface surface(m_text);
        surface.setStyle(0, 14, defaultStyle());
    }
    {
        WxTextSurface surface(m_text);
        surface.setBackground(0, 2, colours::kHighlight);
    }
    // A style first used after the background, then that background over it.
    {
        WxTextSurface surface(m_text);
        surface.setStyle(3, 6, bold);
    }
    {
        WxTextSurface surface(m_text);
        surface.setBackground(3, 6, colours::kHighlight);
        surface.setBackground(0, 2, colours::kWhite);
    }
    WxTextSurface surface(m_text);
    TextStyle boldRed = bold;
    boldRed.background = colours::kHighlight;
    for (long pos = 0; pos < 14; ++pos)
        EXPECT_EQ(surface.style(pos), pos >= 3 && pos < 6 ? boldRed : defaultStyle()) << pos;
}

TEST_F(WxTextSurfaceTest, TextIsOneBytePerCharacter) {
    m_text->ChangeValue(
        wxString::FromUTF8("\xC3\xA9t\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97 "
                           "\xF0\x9F\x98\x80 fin fin"));
    WxTextSurface surface(m_text);
    // Characters that don't exist in the one-byte encoding become one ? each, so an offset in
    // these 16 bytes is also a position in the control. With UTF-8 the first accented letter alone
    // would shift what follows by one.
    const std::string bytes = surface.text();
    EXPECT_EQ(bytes, "\xE9t\xE9 ?? ? fin fin");
    EXPECT_EQ(static_cast<long>(bytes.size()), m_text->GetLastPosition());
    Settings settings;
    settings.m_skipNbLettersMin = 3;
    settings.m_sameNbLetters = 3;
    std::string highlighted;
    highlightWord(highlighted, surface, static_cast<long>(bytes.size()), settings, m_gauge);
    EXPECT_EQ(highlighted, "fin");
    const long fin = static_cast<long>(bytes.find("fin"));
    EXPECT_EQ(controlBackground(fin), colours::kHighlight);
    EXPECT_EQ(toBytes(m_text->GetRange(fin, fin + 3)), "fin");
}

TEST_F(WxTextSurfaceTest, HidingTheFocusedControlGivesTheFocusBack) {
    m_text->SetFocus();
    settle();
    if (!pumpUntil([this] { return wxWindow::FindFocus() == m_text; }, 2000))
        GTEST_SKIP() << "no focus without a window manager";
    // Processing hides the control for its pass, and GTK takes the focus from a hidden widget; it
    // has to return without the test asking for it.
    process("maison maison");
    settle();
    EXPECT_EQ(wxWindow::FindFocus(), m_text);
}

// Words at chosen places of a paragraph otherwise blank.
std::string paragraphWith(long size, std::initializer_list<std::pair<long, const char*>> words) {
    // The words overwrite blanks in place, so the size stays as given as long as each word fits
    // before the end.
    std::string paragraph(static_cast<std::size_t>(size), ' ');
    for (const auto& [at, word] : words)
        paragraph.replace(static_cast<std::size_t>(at), std::strlen(word), word);
    return paragraph;
}

// The surface styles the first kColouredParagraphChars characters of each paragraph and leaves the
// rest in the default style. The analysis itself has no such limit, so the columns and the word
// found must match those of a surface in memory, which styles past the bound too. The bound may
// cut a word: "portes" begins 3 characters before it, so three of its letters are styled and three
// aren't.
TEST_F(WxTextSurfaceTest, LongParagraphIsStyledOnItsFirstCharactersOnly) {
    const long bound = kColouredParagraphChars;
    // Repetitions near the paragraph's start, on both sides of the bound and past it.
    const std::string longParagraph = paragraphWith(bound + 3000, {{10, "maison"},
                                                                   {40, "maison"},
                                                                   {bound - 70, "porte"},
                                                                   {bound - 3, "portes"},
                                                                   {bound + 100, "jardin"},
                                                                   {bound + 130, "jardin"}});
    const std::string shortParagraph = "le jardin, le jardin.";
    // A break's length in characters isn't its length in bytes: the paragraph separator takes
    // three bytes and one position, while carriage return and line feed make one break but two
    // positions.
    const struct {
        const char* name;
        const char* utf8;
        long characters;
    } breaks[] = {{"line feed", "\n", 1},
                  {"carriage return", "\r", 1},
                  {"carriage return and line feed", "\r\n", 2},
                  {"paragraph separator", "\xE2\x80\xA9", 1}};
    for (const auto& b : breaks) {
        SCOPED_TRACE(b.name);
        // Short, long, short, long.
        std::string utf8;
        std::vector<long> longStarts;
        long characters = 0;
        for (int k = 0; k < 2; ++k) {
            if (k > 0) utf8 += b.utf8;
            utf8 += shortParagraph + b.utf8;
            // Counts positions in the control. The short paragraph has 21 characters, so with a
            // line feed the first long one starts at 22 and the second at bound + 3045.
            characters += (k > 0 ? b.characters : 0) + static_cast<long>(shortParagraph.size()) +
                          b.characters;
            longStarts.push_back(characters);
            utf8 += longParagraph;
            characters += static_cast<long>(longParagraph.size());
        }
        m_text->ChangeValue(wxString::FromUTF8(utf8.c_str(), utf8.size()));
        ASSERT_EQ(m_text->GetLastPosition(), characters);
        const auto past = [&](long pos) {
            for (long start : longStarts)
                if (pos >= start + bound && pos < start + static_cast<long>(longParagraph.size()))
                    return true;
            return false;
        };

        WxTextSurface surface(m_text);
        processText(surface, Settings(), m_gauge, m_columns);
        EXPECT_TRUE(surface.leftUncoloured());
        MemorySurface expected(surface.text());
        std::array<std::string, 4> columns;
        processText(expected, Settings(), m_gauge, columns);
        EXPECT_EQ(columns, m_columns);
        std::string highlighted, expectedHighlighted;
        // 5 is inside the first jardin, which covers 3 to 8.
        highlightWord(highlighted, surface, 5, Settings(), m_gauge);
        highlightWord(expectedHighlighted, expected, 5, Settings(), m_gauge);
        EXPECT_EQ(highlighted, "jardin");
        // The reference is red past the bound, so the default style found there on the control is
        // the bound's work and not a lack of anything to paint.
        EXPECT_EQ(expected.style(longStarts[0] + bound + 100).background, colours::kHighlight);

        // Before the bound, what the analysis and the click gave; past it, the default style,
        // which the control itself holds. Every style boundary and a sample of the rest.
        const auto& styles = expected.styles();
        for (long pos = 0; pos < characters; ++pos) {
            const std::size_t i = static_cast<std::size_t>(pos);
            const bool boundary = i == 0 || styles[i] != styles[i - 1] ||
                                  (i + 1 < styles.size() && styles[i] != styles[i + 1]) ||
                                  past(pos) != past(pos - 1);
            // Away from the boundaries one position in 97 is checked, which keeps down the number
            // of styles read from the control.
            if (!boundary && pos % 97 != 0) continue;
            if (!past(pos)) {
                ASSERT_EQ(surface.style(pos), expected.style(pos)) << pos;
            } else {
                ASSERT_EQ(surface.style(pos), defaultStyle()) << pos;
                ASSERT_EQ(fromWxTextAttr(controlStyle(pos), defaultStyle()), defaultStyle()) << pos;
            }
        }
        EXPECT_EQ(surface.style(longStarts[0] + 12).background, colours::kShort);
        // bound - 68 is in the porte at bound - 70, as 12 is in the maison at 10. The second long
        // paragraph is styled as well, so the count begins again with each paragraph.
        EXPECT_EQ(surface.style(longStarts[1] + bound - 68).background, colours::kShort);

        // A held write across the bound reads back as it will be shown.
        const long edge = longStarts[1] + bound;
        surface.setStyle(edge - 5, edge + 5, boldColoured());
        surface.setBackground(edge - 5, edge + 5, colours::kHighlight);
        TextStyle boldRed = boldColoured();
        boldRed.background = colours::kHighlight;
        // The first round reads the held writes, the second the control after the flush: the
        // answers must not change. Five characters on each side of the edge were written, yet the
        // style stops at edge - 1.
        for (int flushed = 0; flushed < 2; ++flushed) {
            EXPECT_EQ(surface.style(edge - 1), boldRed);
            EXPECT_EQ(surface.style(edge), defaultStyle());
            surface.flush();
        }
        EXPECT_EQ(fromWxTextAttr(controlStyle(edge), defaultStyle()), defaultStyle());
    }
}

// The tag toggles of the whole buffer: what each tag change of a line walks.
long tagToggles(wxTextCtrl* control) {
    // GetHandle() of a multi-line control is the scrolled window, and the text view is its child.
    GtkWidget* view = gtk_bin_get_child(GTK_BIN(control->GetHandle()));
    GtkTextIter it;
    gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), &it);
    long toggles = 0;
    // The search looks past its starting point, so toggles at offset 0 aren't counted; that is the
    // same for both counts compared.
    while (gtk_text_iter_forward_to_tag_toggle(&it, nullptr)) {
        for (const gboolean on : {gboolean{TRUE}, gboolean{FALSE}}) {
            GSList* tags = gtk_text_iter_get_toggled_tags(&it, on);
            toggles += g_slist_length(tags);
            g_slist_free(tags);
        }
    }
    return toggles;
}

// A paragraph of words nearly all marked, then a short one: the first is styled up to the end
// of its kColouredParagraphWords-th word (well before the character bound), by processing and
// by clicks; the second all along, as the count starts again.
TEST_F(WxTextSurfaceTest, DenseParagraphIsStyledUpToTheEndOfItsFirstWords) {
    const long bound = kColouredParagraphWords;
    const char* const words[] = {"maison", "jardin", "\xC3\xA9t\xC3\xA9", "porte"};
    // The first case sits on the bound and must not be cut; the second is cut by one word. In the
    // third, the digits between the words don't use up the count.
    const struct {
        const char* name;
        long words;
        const char* separator;
    } cases[] = {{"as many words as the bound", bound, " "},
                 {"one word more", bound + 1, " "},
                 {"three times more, with punctuation and digits", 3 * bound, ", 12 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string utf8;
        long characters = 0;
        long cut = -1;
        for (long w = 0; w < c.words; ++w) {
            if (w > 0) {
                utf8 += c.separator;
                characters += static_cast<long>(std::strlen(c.separator));
            }
            utf8 += words[w % 4];
            // The third word is 5 bytes but 3 characters long; the others have as many bytes as
            // characters.
            characters += w % 4 == 2 ? 3 : static_cast<long>(std::strlen(words[w % 4]));
            // Taken before the next separator is added, so the cut lies right behind the last
            // letter of the last styled word.
            if (w + 1 == bound) cut = characters;
        }
        const long dense = characters;
        utf8 += "\nle jardin, le jardin.";
        m_text->ChangeValue(wxString::FromUTF8(utf8.c_str(), utf8.size()));
        ASSERT_EQ(m_text->GetLastPosition(), dense + 22);
        const bool cutsAny = c.words > bound;
        const auto past = [&](long pos) { return cutsAny && pos >= cut && pos < dense; };

        WxTextSurface surface(m_text);
        processText(surface, Settings(), m_gauge, m_columns);
        EXPECT_EQ(surface.leftUncoloured(), cutsAny);
        MemorySurface expected(surface.text());
        std::array<std::string, 4> columns;
        processText(expected, Settings(), m_gauge, columns);
        EXPECT_EQ(columns, m_columns);

        const auto compare = [&] {
            for (long pos = 0; pos < m_text->GetLastPosition(); ++pos) {
                const TextStyle shown = fromWxTextAttr(controlStyle(pos), defaultStyle());
                ASSERT_EQ(shown, past(pos) ? defaultStyle() : expected.style(pos)) << pos;
                ASSERT_EQ(surface.style(pos), shown) << pos;
            }
        };
        compare();
        EXPECT_EQ(expected.style(1).background, colours::kShort);

        // Clicks on jardin, maison, then jardin again: the highlight lands within the bound
        // only, and restoring a word leaves no tag of its own behind.
        std::string highlighted, expectedHighlighted;
        // Second letter of jardin: 6 for maison, the separator, and one more. With a blank that is
        // 8, with ", 12 " it is 12.
        const long jardin = 7 + static_cast<long>(std::strlen(c.separator));
        long togglesAfterFirst = 0;
        for (long at : {jardin, 1L, jardin}) {
            highlightWord(highlighted, surface, at, Settings(), m_gauge);
            highlightWord(expectedHighlighted, expected, at, Settings(), m_gauge);
            ASSERT_EQ(highlighted, at == 1 ? "maison" : "jardin");
            ASSERT_EQ(expectedHighlighted, highlighted);
            compare();
            // Zero means that the first click has just been made. The third click ends in the same
            // state as the first, so its count must be equal; a restore that piled a tag of its
            // own on top would raise it.
            if (togglesAfterFirst == 0) {
                togglesAfterFirst = tagToggles(m_text);
            } else if (at == jardin) {
                EXPECT_EQ(tagToggles(m_text), togglesAfterFirst);
            }
        }
        // dense is the line break, so dense + 4 is the j of the short paragraph's first jardin.
        EXPECT_EQ(controlBackground(dense + 4), colours::kHighlight);
    }
}

TEST_F(WxTextSurfaceTest, ShortParagraphsAreStyledAllAlong) {
    // More characters than the bound, in paragraphs below it.
    std::string text;
    // Each paragraph is 9 + 1000 + 12 characters and its break, 1022 in all, so none reaches the
    // bound although the whole text is at least twice as long.
    while (static_cast<long>(text.size()) < 2 * kColouredParagraphChars)
        text += "la maison" + std::string(1000, ' ') + "et la maison\n";
    m_text->ChangeValue(toWx(text));
    WxTextSurface surface(m_text);
    processText(surface, Settings(), m_gauge, m_columns);
    EXPECT_FALSE(surface.leftUncoloured());
    MemorySurface expected(text);
    processText(expected, Settings(), m_gauge, m_columns);
    for (long pos = 0; pos < static_cast<long>(text.size()); ++pos)
        ASSERT_EQ(surface.style(pos), expected.style(pos)) << pos;
}

TEST_F(WxTextSurfaceTest, GaugeTakesValuesInItsRange) {
    auto* gauge = new wxGauge(m_frame, wxID_ANY, 100);
    WxGaugeProgress progress(gauge);
    progress.setValue(42);
    EXPECT_EQ(gauge->GetValue(), 42);
    // Values beyond the range stop at the nearer end: 250 at 100 and -3 at 0.
    progress.setValue(250);
    EXPECT_EQ(gauge->GetValue(), 100);
    progress.setValue(-3);
    EXPECT_EQ(gauge->GetValue(), 0);
}

}  // namespace
