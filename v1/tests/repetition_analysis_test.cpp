/*
 * Runs processText on texts held in memory and checks what it leaves behind: the styles, the four
 * word columns, the gauge values, the selection and the visibility. analyse builds a Result around
 * the text and passes its surface, gauge and columns to the analysis. kinds then reduces the
 * styles to one letter per character, so an expected picture can be laid against the text. The
 * helpers placed and blanks put words at exact positions, because most limits tested here are
 * distances between word starts.
 */
#include "core/repetition_analysis.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/mark_style.h"
#include "core/word_info.h"

// Stays outside the unnamed namespace so that GoogleTest can find it when it prints a Colour in a
// failed expectation.
inline void PrintTo(const Colour& c, std::ostream* os) {
    *os << "(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
}

namespace {

// Holds the surface, gauge and columns of one run together, so a test can examine them after the
// analysis has returned.
struct Result {
    explicit Result(const std::string& text) : surface(text) {}
    MemorySurface surface;
    RecordingProgress gauge;
    std::array<std::string, 4> columns;

    // '.' unmarked, 'M' medium, 'S' short, per character.
    std::string kinds() const {
        // Text colour and point size play no part in telling M from S, so tests on colour read the
        // styles directly. A style that fits none of the kinds gives '?', which no expected
        // picture contains.
        std::string out;
        for (const TextStyle& s : surface.styles()) {
            if (s == defaultStyle())
                out += '.';
            else if (s.italic && s.bold && !s.underline && s.background == colours::kMedium)
                out += 'M';
            else if (s.underline && s.bold && !s.italic && s.background == colours::kShort)
                out += 'S';
            else
                out += '?';
        }
        return out;
    }
};

Result analyse(const std::string& text, const Settings& settings = Settings()) {
    Result r(text);
    processText(r.surface, settings, r.gauge, r.columns);
    return r;
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Each word at its position, blanks between.
std::string placed(const std::vector<std::pair<int, std::string>>& words, int length = 0) {
    std::string text;
    for (const auto& [pos, word] : words) {
        // Positions must ascend and leave a gap after the preceding word. If the text already
        // reaches pos, the word is appended without a blank and the two run together.
        if (static_cast<int>(text.size()) < pos)
            text += blanks(pos - static_cast<int>(text.size()));
        text += word;
    }
    if (static_cast<int>(text.size()) < length)
        text += blanks(length - static_cast<int>(text.size()));
    return text;
}

Colour keyColour(const std::string& word) {
    WordInfo info;
    info.computeColourKey(word);
    return textColourFromKey(info.colourKey);
}

TEST(Analysis, EmptyText) {
    Result r = analyse("");
    for (const std::string& c : r.columns) EXPECT_EQ(c, "");
    // With no characters there is no progress to report and no division by the length; the closing
    // reset to 0 is the one value left.
    EXPECT_EQ(r.gauge.values, std::vector<int>{0});
    EXPECT_EQ(r.surface.selectionFrom, 0);
    EXPECT_EQ(r.surface.selectionTo, 1);
    EXPECT_TRUE(r.surface.shown());
}

TEST(Analysis, OneWord) {
    for (const char* text : {"maison", "maison ", "  Maison\n"}) {
        Result r = analyse(text);
        // The line ends with a newline because the column is not full; the twelfth line of a
        // column has none.
        EXPECT_EQ(r.columns[0], "1 : maison\n") << text;
        EXPECT_EQ(r.columns[1], "");
        EXPECT_EQ(r.kinds().find_first_not_of('.'), std::string::npos) << text;
    }
}

TEST(Analysis, MaisonThenMaisonsSixtyCharactersLater) {
    const std::string text = placed({{0, "maison"}, {60, "maisons"}});
    Result r = analyse(text);
    // The starts are 60 apart, below the default limit. The 54 blanks fill positions 6 to 59.
    EXPECT_EQ(r.kinds(), "SSSSSS" + std::string(54, '.') + "SSSSSSS");
    EXPECT_EQ(r.surface.styles()[0].text, Colour(10, 111, 100));
    EXPECT_EQ(r.surface.styles()[66].text, Colour(10, 111, 100));
    // "maisons" is counted in the record of "maison" as well as in its own, hence 2 and 1.
    EXPECT_EQ(r.columns[0], "2 : maison\n1 : maisons\n");
    // 100 characters apart: no mark.
    EXPECT_EQ(analyse(placed({{0, "maison"}, {100, "maisons"}})).kinds().find('S'),
              std::string::npos);
    // The distance must be strictly below the limit: 99 marks, 100 does not.
    EXPECT_EQ(analyse(placed({{0, "maison"}, {99, "maison"}})).kinds().find('S'), 0u);
}

TEST(Analysis, MediumRepetitions) {
    std::vector<std::pair<int, std::string>> six;
    for (int k = 0; k < 6; ++k) six.push_back({k * 200, "porte"});
    // The starts run from 0 to 1000, a span below 1500, and lie 200 apart, too far for short
    // marks.
    Result r = analyse(placed(six, 2000));
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(r.kinds().substr(static_cast<std::size_t>(k * 200), 6), "MMMMM.") << k;
        EXPECT_EQ(r.surface.styles()[static_cast<std::size_t>(k * 200)].text, keyColour("porte"));
    }
    EXPECT_EQ(r.kinds().find_first_not_of(".M"), std::string::npos);

    // A seventh within 1500 characters of the second joins them.
    auto seven = six;
    // The ring now holds the starts 200 to 1650, a span of 1450. The first word has left it but
    // keeps the mark it received with the sixth.
    seven.push_back({1650, "porte"});
    Result r7 = analyse(placed(seven, 2000));
    EXPECT_EQ(r7.kinds().substr(0, 6), "MMMMM.");
    EXPECT_EQ(r7.kinds().substr(1650, 6), "MMMMM.");

    // Six spread over exactly 1500 characters: none.
    std::vector<std::pair<int, std::string>> spread;
    // The starts run from 0 to 1500, and a span equal to the limit is already too wide.
    for (int k = 0; k < 6; ++k) spread.push_back({k * 300, "porte"});
    EXPECT_EQ(analyse(placed(spread)).kinds().find('M'), std::string::npos);
    // Five are not enough.
    six.pop_back();
    EXPECT_EQ(analyse(placed(six)).kinds().find('M'), std::string::npos);
}

TEST(Analysis, ShortMarksWinOverMediumOnes) {
    // Six within 1500 characters, the last two close together.
    std::vector<std::pair<int, std::string>> words;
    for (int k = 0; k < 5; ++k) words.push_back({k * 200, "porte"});
    // 850 - 0 is below 1500, so all six get a medium mark, and 850 - 800 = 50 adds short marks on
    // the last two, which replace the medium ones.
    words.push_back({850, "porte"});
    Result r = analyse(placed(words));
    EXPECT_EQ(r.kinds().substr(0, 5), "MMMMM");
    EXPECT_EQ(r.kinds().substr(800, 5), "SSSSS");
    EXPECT_EQ(r.kinds().substr(850, 5), "SSSSS");
}

TEST(Analysis, SkipList) {
    const Settings defaults;
    Result r = analyse("nous Nous NOUS \xC9tait \xC9tait \xE9tait \xE9tait", defaults);
    // Lower-casing leaves \xC9 as it is, so the capitalised form misses the skip list entry that
    // removes \xE9tait. The 15 leading dots cover the three forms of "nous" and their blanks.
    EXPECT_EQ(r.kinds(), std::string(15, '.') + "SSSSS.SSSSS" + std::string(12, '.'));
    EXPECT_EQ(r.columns[0], "2 : \xC9tait\n");

    const std::string text = "maison maison maisons maisons";
    const struct {
        const char* list;
        const char* kinds;
    } cases[] = {
        {"maisons", "SSSSSS.SSSSSS................"},
        {"maisons maison", "............................."},
        {"  maison  ", "..............SSSSSSS.SSSSSSS"},
        {"maisons\nmaison", "SSSSSS.SSSSSS.SSSSSSS.SSSSSSS"},
        {"maisons,maison", "SSSSSS.SSSSSS.SSSSSSS.SSSSSSS"},
        {"MAISONS", "SSSSSS.SSSSSS................"},
        {"", "SSSSSS.SSSSSS.SSSSSSS.SSSSSSS"},
    };
    // The rows show that blanks alone separate entries: with a newline or a comma the list is one
    // long entry that matches neither word. The list is lower-cased too, so MAISONS works.
    for (const auto& c : cases) {
        Settings s;
        s.m_skipWords = c.list;
        EXPECT_EQ(analyse(text, s).kinds(), std::string(c.kinds).substr(0, text.size())) << c.list;
    }
    // No length limit on the list.
    Settings longList;
    longList.m_skipWords = std::string(3000, 'x') + " maison";
    EXPECT_EQ(analyse("maison maison", longList).kinds(), ".............");
}

TEST(Analysis, LastWordWithoutASeparator) {
    EXPECT_EQ(analyse("maison maison").kinds(), "SSSSSS.SSSSSS");
    EXPECT_EQ(analyse("maison maison.").kinds(), "SSSSSS.SSSSSS.");
    // A final blank changes how the last word is closed, but must not change the counts.
    EXPECT_EQ(analyse("maison maison").columns, analyse("maison maison ").columns);
}

TEST(Analysis, RingSizeOneAndBelow) {
    // Sizes below 1 act as 1. The single slot then holds the current occurrence, so both the
    // previous and the oldest distance are 0.
    for (int nb : {1, 0, -1, -9}) {
        Settings s;
        s.m_distantNb = nb;
        // Every counted occurrence is its own previous one: short marks.
        EXPECT_EQ(analyse("maison porte les", s).kinds(), "SSSSSS.SSSSS....") << nb;
        // 0 < 0 fails for the short marks, which lets the medium ones show; setting the other
        // distance to 0 removes those as well.
        s.m_closeDistance = 0;
        EXPECT_EQ(analyse("maison porte les", s).kinds(), "MMMMMM.MMMMM....") << nb;
        s.m_distantDistance = 0;
        EXPECT_EQ(analyse("maison porte les", s).kinds(), "................") << nb;
    }
}

TEST(Analysis, SettingsAsTyped) {
    Settings every;
    every.m_skipNbLettersMin = -3;
    every.m_skipWords.clear();
    every.m_sameActive = 0;
    // Every letter run counts, one letter included.
    EXPECT_EQ(analyse("a a l'l", every).kinds(), "S.S.S.S");
    Settings noDistance;
    noDistance.m_closeDistance = -5;
    noDistance.m_distantDistance = -5;
    // No distance is below -5, so negative limits switch the marks off.
    EXPECT_EQ(analyse("maison maison", noDistance).kinds(), ".............");
}

TEST(Analysis, PercentAtHundredCountsNothing) {
    Settings s;
    // The common letters would have to outnumber the letters of the longer word, so a word does
    // not even match its own record. The records are still created and are listed with count 0.
    s.m_samePercent = 100;
    std::string text;
    for (char a = 'a'; a <= 'e'; ++a)
        for (char b = 'a'; b <= 'l'; ++b) text += std::string("mot") + a + b + " mot" + a + b + " ";
    Result r = analyse(text, s);
    EXPECT_EQ(r.kinds().find_first_not_of('.'), std::string::npos);
    // 60 words at count 0: the 48 last in byte order, from the last one down.
    EXPECT_EQ(r.columns[0].substr(0, 24), "0 : motel\n0 : motek\n0 : ");
    // Four columns of 12 leave out the 12 lowest words, "motaa" to "motal", so the list ends at
    // "motba". It closes the fourth column and therefore has no newline.
    EXPECT_EQ(r.columns[3].substr(r.columns[3].size() - 9), "0 : motba");
    EXPECT_EQ(r.columns[3].find("motaa"), std::string::npos);
}

TEST(Analysis, ColumnsOfAHundredAndFiftyWords) {
    std::string text;
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'f'; ++a)
        for (char b = 'a'; b <= 'y'; ++b) words.push_back(std::string("mo") + a + b);
    ASSERT_EQ(words.size(), 150u);
    // The words are generated in byte order, so walking the vector backwards gives the expected
    // lines; the columns show 48 of the 150.
    for (const std::string& w : words) text += w + "\n";
    Result r = analyse(text);
    // From the last in byte order backwards, 12 to a column, count 1.
    std::size_t next = words.size();
    for (const std::string& column : r.columns) {
        std::string expected;
        for (int line = 0; line < 12; ++line) {
            expected += "1 : " + words[--next];
            if (line < 11) expected += '\n';
        }
        EXPECT_EQ(column, expected);
    }
}

TEST(Analysis, ColumnsByCountThenLastWordFirst) {
    Result r = analyse("abcd efgh efgh zzzz zzzz yyyy");
    // The count decides first, then the reverse byte order: "zzzz" before "efgh" at 2, "yyyy"
    // before "abcd" at 1.
    EXPECT_EQ(r.columns[0], "2 : zzzz\n2 : efgh\n1 : yyyy\n1 : abcd\n");
}

TEST(Analysis, ApostrophesAndHyphensSplitWords) {
    Settings three;
    three.m_skipNbLettersMin = 3;
    three.m_sameNbLetters = 3;
    // The single l stays under the minimum of 3 letters, so the marks cover only the three letters
    // after each apostrophe.
    EXPECT_EQ(analyse("l'\xE9t\xE9 l'\xE9t\xE9", three).kinds(), "..SSS...SSS");
    EXPECT_EQ(analyse("l'\xE9t\xE9 l'\xE9t\xE9").kinds(), "...........");
    // "vous" is in the default skip list.
    EXPECT_EQ(analyse("rendez-vous rendez-vous").kinds(), "SSSSSS......SSSSSS.....");
}

TEST(Analysis, LongWordsAndLoopingColours) {
    const std::string word(300, 'b');
    Settings wide;
    // The two words start 301 characters apart, beyond the default short distance.
    wide.m_closeDistance = 1000;
    EXPECT_EQ(analyse(word + " " + word, wide).kinds(),
              std::string(300, 'S') + "." + std::string(300, 'S'));
    Result q = analyse("qaat qaat");
    EXPECT_EQ(q.kinds(), "SSSS.SSSS");
    // The generator finds no colour for the key of "qaat", so the fixed one is used.
    EXPECT_EQ(q.surface.styles()[0].text, colours::kLoopingKeyText);
}

TEST(Analysis, ColourComesFromTheRecordThatFirstMarkedThePosition) {
    // "maisonnette" is counted in the records of "maison" (created first) and
    // of itself: both positions take the colour of the key of "mais".
    Result r = analyse("maison maisonnette");
    EXPECT_EQ(r.surface.styles()[0].text, keyColour("maison"));
    EXPECT_EQ(r.surface.styles()[7].text, keyColour("maison"));
    // Lower-cased before the key is taken.
    Result upper = analyse("MOTS MOTS");
    EXPECT_EQ(upper.surface.styles()[0].text, keyColour("mots"));
}

TEST(Analysis, GaugeThroughAPass) {
    // 40 medium marks, then 50 short ones: one countdown of 30 over both loops.
    std::string text;
    std::vector<int> medium, brief;
    for (int k = 0; k < 40; ++k) {
        medium.push_back(static_cast<int>(text.size()));
        // Each "porte" takes 120 characters: too far apart for short marks, while six of them span
        // 600 and get medium ones.
        text += "porte" + blanks(115);
    }
    for (char a = 'a'; a < 'a' + 25; ++a) {
        const std::string w = std::string("xx") + a + "z";
        for (int twice = 0; twice < 2; ++twice) {
            brief.push_back(static_cast<int>(text.size()));
            // Each pair starts 20 characters apart and gets short marks. The 25 words share only
            // "xx" with each other, so they do not mix.
            text += w + blanks(16);
        }
    }
    Result r = analyse(text);
    ASSERT_EQ(r.kinds()[0], 'M');
    ASSERT_EQ(r.kinds()[static_cast<std::size_t>(brief[0])], 'S');
    const long long t = static_cast<long long>(text.size());
    std::vector<int> expected;
    // The text has 4800 + 1000 = 5800 characters, so the scan reports every 58 characters, 100
    // times in all.
    for (long long i = 0; i < t; i += t / 100)
        expected.push_back(static_cast<int>(i / 3 * 100 / t));
    // The painting reports at marks 0, 30 and 60. The first two are medium, giving 66 and 87.
    for (int k : {0, 30})
        expected.push_back(static_cast<int>((2 * t / 3 + medium[k] / 3) * 100 / t));
    // Mark 60 is short mark 20, since 40 medium ones come before it. Its start is 5200, so the
    // value is (1933 + 1733) * 100 / 5800 = 63, lower than the one before.
    expected.push_back(static_cast<int>((t / 3 + brief[20] / 3) * 100 / t));
    expected.push_back(0);
    EXPECT_EQ(r.gauge.values, expected);
    EXPECT_EQ(r.gauge.values.front(), 0);
    // The painting rises from about 66, the short marks from about 33.
    EXPECT_GE(r.gauge.values[r.gauge.values.size() - 4], 66);
    EXPECT_GE(r.gauge.values[r.gauge.values.size() - 2], 33);
}

TEST(Analysis, ShortTextsMoveTheGaugeAtEveryCharacter) {
    Result r = analyse("abc de");
    // 6 / 100 is 0, so each of the six characters reports: i / 3 is 0 three times, then 1, and 1 *
    // 100 / 6 = 16. The last 0 is the reset.
    EXPECT_EQ(r.gauge.values, (std::vector<int>{0, 0, 0, 16, 16, 16, 0}));
}

TEST(Analysis, HidesTheTextWhilePainting) {
    Result r = analyse("maison maison");
    EXPECT_EQ(r.surface.hideCalls, 1);
    EXPECT_EQ(r.surface.showCalls, 1);
    EXPECT_TRUE(r.surface.shown());
    // Runs: mark, blank, mark.
    EXPECT_EQ(r.surface.setStyleCalls, 3);
}

TEST(Analysis, RestylesTheWholeText) {
    MemorySurface surface("maison maison");
    TextStyle red = defaultStyle();
    red.background = colours::kHighlight;
    // Old highlighting and old column texts are put in beforehand. With the short distance at 0
    // nothing is marked, so anything left over would show.
    surface.setStyle(0, 13, red);
    RecordingProgress gauge;
    std::array<std::string, 4> columns = {"x", "y", "z", "w"};
    Settings s;
    s.m_closeDistance = 0;
    processText(surface, s, gauge, columns);
    for (const TextStyle& st : surface.styles()) EXPECT_EQ(st, defaultStyle());
    // The words are still counted when no distance allows a mark.
    EXPECT_EQ(columns[0], "2 : maison\n");
    EXPECT_EQ(columns[1], "");
}

}  // namespace
