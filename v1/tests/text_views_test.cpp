// Clicks in the main text and in the top-word columns, with real mouse input on the
// window after an analysis: the highlight, its restore by the fonts, the words that
// highlight nothing, and the control's own handling of the click.
#include "gui/text_views.h"

#include "core/mark_style.h"
#include "tests/frame_test_support.h"

namespace {

// Three characters a word, so filler(40) is 120 long. "xx" is below the minimum length of a word
// that can be highlighted.
std::string filler(int words) {
    std::string s;
    for (int i = 0; i < words; ++i) s += "xx ";
    return s;
}

// A close pair (Maison, maison: short marks), six jardin 127 characters apart
// (medium marks), two more similar words far from the pair (MAISON, maisons: unmarked)
// and a last word with nothing after it.
std::string clickText() {
    // The first sentence takes 53 characters, with Maison at 3 and maison at 20. The jardins
    // follow at 173, 300 and so on up to 808, MAISON at 935, maisons at 1062 and dernier at 1100.
    // The text is plain ASCII, so its bytes count like the control's positions.
    std::string s = "La Maison bleue, la maison rouge, les abc,defg nous. ";
    for (int i = 0; i < 6; ++i) s += filler(40) + "jardin ";
    s += filler(40) + "MAISON " + filler(40) + "maisons " + filler(10) + "dernier";
    return s;
}

const wxColour kRed = toWxColour(colours::kHighlight);
const wxColour kYellow = toWxColour(colours::kShort);
const wxColour kBlue = toWxColour(colours::kMedium);

// Each test starts from an analysed text with the marks painted and no word clicked yet.
class ClickTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
        main()->ChangeValue(wxUtf8(clickText()));
        settle();
        processWithButton(m_frame);
    }
    TextCtrlCustom* main() { return m_frame->m_mainText; }

    // Start positions of every occurrence of a piece of text (case-sensitive).
    std::vector<long> all(const char* utf8) {
        std::vector<long> found;
        // The next search starts one past the last hit; positionOf() gives a negative value when
        // nothing is left, which ends the loop.
        for (long at = positionOf(main(), utf8); at >= 0;
             at = positionOf(main(), utf8, static_cast<size_t>(at) + 1))
            found.push_back(at);
        return found;
    }
    // A click inside the word that begins at the position.
    void clickWord(long start) { clickCharacter(main(), start + 2); }
    // Positions of the main text whose background is the highlight.
    std::vector<long> redPositions() {
        // Reads the control's style at each position, so a stray highlight anywhere in the text
        // shows up, not just one on an expected word.
        std::vector<long> red;
        const long length = static_cast<long>(main()->GetValue().length());
        for (long pos = 0; pos < length; ++pos)
            if (styleAt(main(), pos).GetBackgroundColour() == kRed) red.push_back(pos);
        return red;
    }
    // Every letter of the token from start to end has the background.
    void expectBackground(long start, long end, const wxColour& colour) {
        // end is one past the last letter; SCOPED_TRACE adds the failing position to the message.
        for (long pos = start; pos < end; ++pos) {
            SCOPED_TRACE(pos);
            EXPECT_EQ(styleAt(main(), pos).GetBackgroundColour(), colour);
        }
    }
};

// The similar tokens of "Maison" with the defaults, with their lengths.
struct Token {
    const char* text;
    long length;
};
// The text is what to search for, the length what must turn red. The blank in "maison " keeps the
// search from stopping in "maisons" and isn't counted: 6, not 7.
const Token kMaisonTokens[] = {{"Maison", 6}, {"maison ", 6}, {"MAISON", 6}, {"maisons", 7}};

}  // namespace

TEST_F(ClickTest, ClickOnAWordHighlightsItsSimilarTokensKeepingTheirFonts) {
    const long close = positionOf(main(), "maison ");
    const long far = positionOf(main(), "MAISON");
    const wxTextAttr closeBefore = styleAt(main(), close);
    const wxTextAttr farBefore = styleAt(main(), far);
    // The two tokens must differ before the click, one marked and one plain, or keeping their
    // fonts would prove little.
    ASSERT_TRUE(closeBefore.GetFont().GetUnderlined());
    ASSERT_EQ(closeBefore.GetBackgroundColour(), kYellow);
    ASSERT_EQ(farBefore.GetBackgroundColour(), *wxWHITE);

    clickWord(positionOf(main(), "Maison"));
    EXPECT_EQ(m_frame->m_highlightedWord, "Maison");
    for (const Token& token : kMaisonTokens) {
        SCOPED_TRACE(token.text);
        const long start = positionOf(main(), token.text);
        expectBackground(start, start + token.length, kRed);
        // Only the letters: the byte after the token keeps its background.
        EXPECT_NE(styleAt(main(), start + token.length).GetBackgroundColour(), kRed);
    }
    const wxTextAttr closeAfter = styleAt(main(), close);
    EXPECT_TRUE(closeAfter.GetFont().GetUnderlined());
    EXPECT_EQ(closeAfter.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(closeAfter.GetFont().GetPointSize(), 10);
    EXPECT_EQ(closeAfter.GetTextColour(), closeBefore.GetTextColour());
    const wxTextAttr farAfter = styleAt(main(), far);
    EXPECT_EQ(farAfter.GetFont().GetPointSize(), 8);
    EXPECT_EQ(farAfter.GetTextColour(), farBefore.GetTextColour());
    // 6 + 6 + 6 + 7 letters of the four tokens: nothing else in the text is red.
    EXPECT_EQ(redPositions().size(), 25u);
}

TEST_F(ClickTest, NextClickRestoresTheBackgroundsByTheFonts) {
    clickWord(positionOf(main(), "Maison"));
    const std::vector<long> jardins = all("jardin");
    ASSERT_EQ(jardins.size(), 6u);
    const wxTextAttr jardinBefore = styleAt(main(), jardins[0]);
    ASSERT_EQ(jardinBefore.GetFont().GetStyle(), wxFONTSTYLE_ITALIC);

    // The fourth of six, so occurrences on both sides of the click must turn red. The Maison
    // tokens go back by their fonts: underlined to yellow, small and plain to white.
    clickWord(jardins[3]);
    EXPECT_EQ(m_frame->m_highlightedWord, "jardin");
    const long close = positionOf(main(), "maison ");
    expectBackground(positionOf(main(), "Maison"), positionOf(main(), "Maison") + 6, kYellow);
    expectBackground(close, close + 6, kYellow);
    expectBackground(positionOf(main(), "MAISON"), positionOf(main(), "MAISON") + 6, *wxWHITE);
    expectBackground(positionOf(main(), "maisons"), positionOf(main(), "maisons") + 7, *wxWHITE);
    for (long jardin : jardins) expectBackground(jardin, jardin + 6, kRed);
    EXPECT_EQ(styleAt(main(), close).GetFont().GetPointSize(), 10);

    // Moving on to a third word undoes jardin: italic without underline goes back to blue.
    clickWord(positionOf(main(), "bleue"));
    for (long jardin : jardins) {
        expectBackground(jardin, jardin + 6, kBlue);
        const wxTextAttr after = styleAt(main(), jardin);
        EXPECT_EQ(after.GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
        EXPECT_EQ(after.GetFont().GetPointSize(), 10);
        EXPECT_EQ(after.GetTextColour(), jardinBefore.GetTextColour());
    }
    expectBackground(positionOf(main(), "bleue"), positionOf(main(), "bleue") + 5, kRed);
}

TEST_F(ClickTest, ClicksThatHighlightNothingStillUndoThePreviousHighlight) {
    struct Case {
        const char* name;
        long position;
        const char* remembered;
    };
    // These positions go to clickCharacter(), as clickWord() would land two characters further on.
    // On the comma the whole run "abc,defg" is remembered, although nothing turns red.
    const Case cases[] = {
        {"a blank", positionOf(main(), " bleue"), ""},
        {"a word shorter than the minimum", positionOf(main(), "les ") + 1, ""},
        {"a comma between two words", positionOf(main(), ",defg"), "abc,defg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh highlight for each case, since the case before has undone its own.
        clickWord(positionOf(main(), "Maison"));
        ASSERT_FALSE(redPositions().empty());
        clickCharacter(main(), c.position);
        EXPECT_TRUE(redPositions().empty());
        EXPECT_EQ(m_frame->m_highlightedWord, c.remembered);
        expectBackground(positionOf(main(), "Maison"), positionOf(main(), "Maison") + 6, kYellow);
    }
}

TEST_F(ClickTest, SkippedWordsAndTheLastWordAreHighlightedLikeAnyOther) {
    clickWord(positionOf(main(), "nous"));
    EXPECT_EQ(m_frame->m_highlightedWord, "nous");
    expectBackground(positionOf(main(), "nous"), positionOf(main(), "nous") + 4, kRed);

    // Below the end of the text the toolkit gives the text's length: the last word.
    const long last = positionOf(main(), "dernier");
    const wxSize client = main()->GetClientSize();
    clickAt(main()->ClientToScreen(wxPoint(client.x - 20, client.y - 10)));
    EXPECT_EQ(m_frame->m_highlightedWord, "dernier");
    EXPECT_EQ(redPositions(), std::vector<long>({last, last + 1, last + 2, last + 3, last + 4,
                                                 last + 5, last + 6}));
}

TEST_F(ClickTest, EmptyTextHighlightsNothing) {
    // Leaves a word remembered, so that the click on the empty text has something to clear.
    clickWord(positionOf(main(), "Maison"));
    main()->ChangeValue(wxString());
    settle();
    clickAt(centreOnScreen(main()));
    EXPECT_TRUE(m_frame->m_highlightedWord.empty());
    EXPECT_TRUE(main()->GetValue().empty());
}

TEST_F(ClickTest, ColumnClickHighlightsTheWordInTheMainTextOnly) {
    TextCtrlTopList* column = m_frame->m_topListColumns[0];
    const wxString columnText = column->GetValue();
    const long jardinLine = positionOf(column, "jardin");
    ASSERT_GE(jardinLine, 0) << columnText.utf8_str().data();

    clickCharacter(column, jardinLine + 2);
    EXPECT_EQ(m_frame->m_highlightedWord, "jardin");
    for (long jardin : all("jardin")) expectBackground(jardin, jardin + 6, kRed);
    // The column lends its word to the main text: its own text and the word's background there
    // don't take the highlight.
    EXPECT_EQ(column->GetValue(), columnText);
    EXPECT_NE(styleAt(column, jardinLine).GetBackgroundColour(), kRed);

    // The count's digits are no word: the highlight is undone, nothing new is marked.
    const long lineStart = column->XYToPosition(0, 1);
    clickCharacter(column, lineStart);
    EXPECT_TRUE(redPositions().empty());
    EXPECT_TRUE(m_frame->m_highlightedWord.empty());
    for (long jardin : all("jardin")) expectBackground(jardin, jardin + 6, kBlue);
}

TEST_F(ClickTest, ClickStillMovesTheCaretAndADragSelects) {
    const long bleue = positionOf(main(), "bleue");
    clickCharacter(main(), bleue + 2);
    EXPECT_EQ(m_frame->m_highlightedWord, "bleue");
    const long caret = main()->GetInsertionPoint();
    // The caret goes to the nearer side of the clicked letter, so either neighbour is right.
    EXPECT_TRUE(caret == bleue + 2 || caret == bleue + 3) << caret;
    EXPECT_EQ(wxWindow::FindFocus(), main());

    const long rouge = positionOf(main(), "rouge");
    wxUIActionSimulator sim;
    // The button goes down, moves and comes up in separate steps with the events handled in
    // between; otherwise the drag could collapse into a click. The word under the release point
    // isn't highlighted: m_highlightedWord stays at "bleue".
    sim.MouseMove(characterScreenPoint(main(), bleue));
    settle();
    sim.MouseDown();
    settle();
    sim.MouseMove(characterScreenPoint(main(), rouge + 3));
    settle();
    sim.MouseUp();
    settle();
    long from = -1;
    long to = -1;
    main()->GetSelection(&from, &to);
    // One character of play at either end, since the points are pixels inside letters.
    EXPECT_LE(from, bleue + 1);
    EXPECT_GE(to, rouge + 2);
    EXPECT_EQ(m_frame->m_highlightedWord, "bleue");
}

TEST_F(ClickTest, PositionsStayAlignedAfterCharactersOutsideTheCodePage) {
    // Each character, emoji included, has to count as one position. Counted in UTF-8 bytes, the
    // first three characters and their blank would be 10 long instead of 4, and the marks would
    // land too far right.
    main()->ChangeValue(wxUtf8("日本語 😀 la maison, «la» maison\nœuvre 😀 maisons"));
    processWithButton(m_frame);
    clickWord(positionOf(main(), "maison,"));
    EXPECT_EQ(m_frame->m_highlightedWord, "maison");
    std::vector<long> expected;
    // The trailing comma, line break or s makes each search hit one particular token. The comma
    // and the break aren't part of the word, so 6 letters are expected there and 7 for "maisons".
    for (const char* token : {"maison,", "maison\n", "maisons"}) {
        const long start = positionOf(main(), token);
        ASSERT_GE(start, 0) << token;
        const long length = std::string(token) == "maisons" ? 7 : 6;
        for (long pos = start; pos < start + length; ++pos) expected.push_back(pos);
    }
    EXPECT_EQ(redPositions(), expected);
}
