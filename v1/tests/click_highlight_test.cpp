/*
 * Exercises clicks on a text that the analysis has already styled, and what a later click puts
 * back. The fixture analyses a text on a MemorySurface and keeps a copy of the styles; a click
 * then goes through highlightWord, or highlightListWord for a position in a column. The
 * highlighted word is passed by reference, so it carries over to the next click, which restores it
 * first. Most checks compare the surface with the copy, as a string of one sign per character. The
 * last test calls markWord directly, on styles it sets itself.
 */
#include "core/click_highlight.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/mark_style.h"
#include "core/repetition_analysis.h"

namespace {

// An analysed text and the clicks on it.
class ClickTest : public ::testing::Test {
  protected:
    void load(const std::string& text) {
        m_surface = MemorySurface(text);
        std::array<std::string, 4> columns;
        processText(m_surface, m_settings, m_gauge, columns);
        m_analysed = m_surface.styles();
        // Drops the analysis's values, so a test sees only those of the clicks.
        m_gauge.values.clear();
    }
    void click(long pos) { highlightWord(m_highlighted, m_surface, pos, m_settings, m_gauge); }

    // 'H' highlighted, '.' as the analysis left it (or restored to it),
    // anything else '?'.
    std::string marks() const {
        std::string out;
        for (std::size_t i = 0; i < m_analysed.size(); ++i) {
            TextStyle s = m_surface.styles()[i];
            const TextStyle& before = m_analysed[i];
            if (s == before) {
                out += '.';
                continue;
            }
            // With the old background put in, the copy equals the analysed style only if nothing
            // else changed; a click that touched the font or the text colour shows as '?', even
            // where the background is right.
            s.background = before.background;
            out +=
                s == before && m_surface.styles()[i].background == colours::kHighlight ? 'H' : '?';
        }
        return out;
    }

    Settings m_settings;
    MemorySurface m_surface;
    RecordingProgress m_gauge;
    std::string m_highlighted;
    std::vector<TextStyle> m_analysed;
};

TEST_F(ClickTest, HighlightsEverySimilarTokenAndKeepsItsFont) {
    // All similar to Maison; maisonnette, far from the others, is unmarked.
    load("Maison maisons" + std::string(200, ' ') + "MAISON mais" + std::string(200, ' ') +
         "Maisonnette.");
    click(2);
    EXPECT_EQ(m_highlighted, "Maison");
    EXPECT_EQ(marks(), "HHHHHH.HHHHHHH" + std::string(200, '.') + "HHHHHH.HHHH" +
                           std::string(200, '.') + "HHHHHHHHHHH.");
    // The short mark keeps its underlined bold font and its text colour.
    const TextStyle& first = m_surface.styles()[0];
    EXPECT_TRUE(first.underline && first.bold);
    EXPECT_EQ(first.pointSize, 10);
    EXPECT_EQ(first.text, m_analysed[0].text);
    // Maisonnette starts at 14 + 200 + 11 + 200 = 425.
    EXPECT_EQ(m_surface.styles()[425].pointSize, 8);
    EXPECT_EQ(m_surface.styles()[425].background, colours::kHighlight);
    EXPECT_EQ(m_surface.hideCalls, 1);  // the analysis's only
}

TEST_F(ClickTest, TheNextClickRestoresTheBackgroundsFromTheFonts) {
    std::string text = "maison maison";
    for (int k = 0; k < 6; ++k) text += std::string(195, ' ') + "porte";
    text += std::string(2000, ' ') + "porte maison";
    load(text);
    // Twelve is the length of "porte maison". The text has 13 + 6 * 200 + 2000 + 12 = 3225
    // characters, so this is 3213; the first porte is at 13 + 195 = 208.
    const long lastPorte = static_cast<long>(text.size()) - 12;
    click(1);
    click(lastPorte + 2);
    EXPECT_EQ(m_highlighted, "porte");
    const std::string m = marks();
    // maison back to its short, medium and plain backgrounds; porte red.
    EXPECT_EQ(m.substr(0, 13), ".............");
    EXPECT_EQ(m.substr(static_cast<std::size_t>(lastPorte)), "HHHHH.......");
    EXPECT_EQ(m.substr(208, 5), "HHHHH");
    EXPECT_EQ(m_surface.styles()[208].background, colours::kHighlight);
    EXPECT_TRUE(m_surface.styles()[208].italic);
    click(6);  // a blank
    EXPECT_EQ(m_highlighted, "");
    EXPECT_EQ(m_surface.styles(), m_analysed);
}

TEST_F(ClickTest, WhatAClickPicks) {
    load("les maisons abc,defg nous maison");
    const struct {
        long pos;
        const char* word;
    } cases[] = {
        {0, ""},  // "les" is too short
        {3, ""},  // a blank
        {4, "maisons"}, {10, "maisons"}, {15, "abc,defg"},
        {21, "nous"},    // the skip list does not apply
        {31, "maison"},  // the last letter
        {32, "maison"},  // after the end: the run before it
        {33, ""},       {-1, ""},        {100000, ""},
    };
    // The words lie at 0 to 2, 4 to 10, 12 to 19, 21 to 24 and 26 to 31, in a text of 32
    // characters. Position 15 is the comma, which does not end the word. m_highlighted carries
    // over, so a click also takes back the one before it.
    for (const auto& c : cases) {
        click(c.pos);
        EXPECT_EQ(m_highlighted, c.word) << c.pos;
    }
    click(4);
    EXPECT_EQ(marks(), "....HHHHHHH" + std::string(15, '.') + "HHHHHH");
    click(-1);
    EXPECT_EQ(marks(), std::string(32, '.'));
}

TEST_F(ClickTest, LastWordIsHighlightedOverAllItsLetters) {
    load("porte maison");
    click(12);
    EXPECT_EQ(marks(), "......HHHHHH");
    click(0);
    EXPECT_EQ(marks(), "HHHHH.......");
}

TEST_F(ClickTest, EmptyText) {
    load("");
    click(0);
    EXPECT_EQ(m_highlighted, "");
    Settings anything;
    anything.m_skipNbLettersMin = -1;
    anything.m_samePercent = -100;
    anything.m_sameNbLetters = 0;
    load("maison");
    highlightWord(m_highlighted, m_surface, 0, anything, m_gauge);
    EXPECT_EQ(m_highlighted, "maison");
    // An empty clicked word would match every token: it highlights nothing.
    load("maison  porte");
    // load leaves m_highlighted as it was, so it is emptied by hand to start with nothing to
    // restore. Position 7 is the second of two blanks, with no word on it or just before it.
    m_highlighted.clear();
    highlightWord(m_highlighted, m_surface, 7, anything, m_gauge);
    EXPECT_EQ(m_highlighted, "");
    EXPECT_EQ(marks(), std::string(13, '.'));
}

TEST_F(ClickTest, ShortWordsAreHighlightedWhenTheSettingsAllow) {
    m_settings.m_skipNbLettersMin = 2;
    m_settings.m_sameNbLetters = 2;
    load("le le lequel");
    click(0);
    EXPECT_EQ(marks().substr(0, 5), "HH.HH");
}

TEST_F(ClickTest, ClickInAColumn) {
    load("maison porte maisons");
    const std::string column = "2 : maison\n1 : porte\n";
    const struct {
        long pos;
        const char* word;
    } cases[] = {{5, "maison"},    {0, ""},  {2, ""}, {16, "porte"},
                 {10, "maison\n"}, {21, ""}, {22, ""}};
    // In the column, maison is at 4 to 9 and porte at 15 to 19. Positions count in the column,
    // while the highlight goes on the main surface.
    for (const auto& c : cases) {
        highlightListWord(m_highlighted, column, m_surface, c.pos, m_settings, m_gauge);
        EXPECT_EQ(m_highlighted, c.word) << c.pos;
    }
    highlightListWord(m_highlighted, column, m_surface, 4, m_settings, m_gauge);
    EXPECT_EQ(marks(), "HHHHHH.......HHHHHHH");
}

TEST_F(ClickTest, GaugeEveryTenThousandCharacters) {
    load(std::string(25000, ' ') + "maison");
    // In 25006 characters, 10000 and 20000 are 39.99 and 79.98 percent, rounded down to 39 and 79.
    click(25001);
    // Restore of nothing, then the highlight pass.
    EXPECT_EQ(m_gauge.values, (std::vector<int>{0, 39, 79, 0}));
}

// Passing true restores: the font left on the word tells which background to put back. Underline
// gives kShort, italic alone kMedium, neither kWhite; with both, underline wins.
TEST(MarkWord, RestoresByFont) {
    MemorySurface surface("aaaa bbbb cccc dddd");
    TextStyle underlined = defaultStyle(), italic = defaultStyle(), both = defaultStyle();
    underlined.underline = true;
    italic.italic = true;
    both.underline = both.italic = true;
    for (TextStyle* s : {&underlined, &italic, &both}) s->background = colours::kHighlight;
    surface.setStyle(0, 4, underlined);
    surface.setStyle(5, 9, italic);
    surface.setStyle(10, 14, both);
    TextStyle plainRed = defaultStyle();
    plainRed.background = colours::kHighlight;
    surface.setStyle(15, 19, plainRed);
    RecordingProgress gauge;
    Settings exact;
    exact.m_sameActive = 0;
    // DDDD finds dddd, so case does not count even with m_sameActive at 0.
    for (const char* w : {"aaaa", "bbbb", "cccc", "DDDD"})
        markWord(surface, surface.text(), w, true, exact, gauge);
    EXPECT_EQ(surface.style(0).background, colours::kShort);
    EXPECT_EQ(surface.style(5).background, colours::kMedium);
    EXPECT_EQ(surface.style(10).background, colours::kShort);
    EXPECT_EQ(surface.style(15).background, colours::kWhite);
    EXPECT_TRUE(surface.style(10).italic);
}

}  // namespace
