/*
 * Checks how a word's occurrences change background colour when they are marked, unmarked, hidden
 * or restored, with recording surfaces and gauges in place of real controls. A token's mark is
 * read back from its current colour, so the colour carries the state: base turns to highlighted,
 * and highlighted returns to base or grey depending on the hidden list. markWord is tested alone
 * first, then highlightWord, which unmarks the old word before marking the new one, then the
 * passes and list edits behind hiding and skipping. Ranges are half-open character offsets into
 * the text, and the gauge tests also set a tick counter that outlives each test.
 */
#include "core/word_marking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codec.h"
#include "core/settings.h"
#include "tests/colour_test_support.h"
#include "tests/recording_surface.h"
#include "tests/settings_test_support.h"

namespace {

// The colours of [start, end), expected to be one colour.
Colour rangeColour(const TextSurface& surface, long start, long end) {
    // The first character is read before the loop, so an empty range still returns the colour at
    // start; callers pass at least one character.
    const Colour first = surface.background(start);
    for (long i = start + 1; i < end; ++i) {
        if (surface.background(i) != first) {
            ADD_FAILURE() << "range [" << start << "," << end << ") is not one colour at " << i;
            // The failure is non-fatal, so stopping here gives one message per range and lets the
            // caller's own comparison still run.
            break;
        }
    }
    return first;
}

// A surface that also records every setBackground call.
class LoggingSurface : public RecordingSurface {
  public:
    using RecordingSurface::RecordingSurface;
    struct Call {
        long start, end;
        Colour colour;
    };
    void setBackground(long start, long end, Colour colour) override {
        calls.push_back({start, end, colour});
        RecordingSurface::setBackground(start, end, colour);
    }
    std::vector<Call> calls;
};

// Pins the table that the later tests rely on. None is a real entry: its base is white, it
// highlights to the plain colour, and it has no grey, which shows as kNoColour.
TEST(MarkColours, KindsTellTheirBaseHighlightedAndHiddenColours) {
    struct Case {
        MarkKind kind;
        Colour base, high, grey;
    };
    const Case cases[] = {
        {MarkKind::None, kWhite, kPlainHigh, kNoColour},
        {MarkKind::Close, kCloseBase, kCloseHigh, kCloseGrey},
        {MarkKind::Distant, kDistantBase, kDistantHigh, kDistantGrey},
        {MarkKind::Word, kWordBase, kWordHigh, kWordGrey},
        {MarkKind::Phrase, kPhraseBase, kPhraseHigh, kPhraseGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(baseColour(c.kind), c.base);
        EXPECT_EQ(highlightedColour(c.kind), c.high);
        EXPECT_EQ(hiddenColour(c.kind), c.grey);
    }
}

// Base and grey of one kind lead to the same highlight. A colour that is already highlighted is
// not recognised as a kind: kCloseHigh becomes kPlainHigh, so marking twice without unmarking in
// between would lose the kind.
TEST(MarkWord, MarkingChoosesTheHighlightOfTheCurrentKind) {
    struct Case {
        Colour current, expected;
    };
    const Case cases[] = {
        {kCloseBase, kCloseHigh},     {kCloseGrey, kCloseHigh},   {kDistantBase, kDistantHigh},
        {kDistantGrey, kDistantHigh}, {kWordBase, kWordHigh},     {kWordGrey, kWordHigh},
        {kPhraseBase, kPhraseHigh},   {kPhraseGrey, kPhraseHigh}, {kWhite, kPlainHigh},
        {kNoColour, kPlainHigh},      {kCloseHigh, kPlainHigh},
    };
    const Settings s = defaultSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.current));
        RecordingSurface text("xx maison yy");
        // White goes over all 12 characters first, so that the blanks at 2 and 9 can be shown to
        // keep their colour when only [3,9) is marked.
        text.setBackground(0, 12, kWhite);
        text.setBackground(3, 9, c.current);
        RecordingProgress gauge;
        // The false selects marking and true unmarking. The last two arguments place the pass on
        // the gauge: where it starts and how much of it the pass fills, here the second half.
        markWord("maison", s, text, "xx maison yy", false, gauge, 0.5f, 0.5f);
        EXPECT_EQ(rangeColour(text, 3, 9), c.expected);
        EXPECT_EQ(rangeColour(text, 0, 3), kWhite);
        EXPECT_EQ(rangeColour(text, 9, 12), kWhite);
    }
}

// Unmarking looks at two things: the current colour gives the kind, and the hidden list decides
// between grey and base. A token whose colour is not a highlight turns white, even if it carried a
// base or grey mark, so that mark is gone for good.
TEST(MarkWord, UnmarkingRestoresTheBaseOrGreyOfTheKind) {
    struct Case {
        Colour current;
        std::vector<std::string> hidden;
        Colour expected;
    };
    // "maisons" is similar to the token "maison" with the default options.
    const Case cases[] = {
        {kCloseHigh, {}, kCloseBase},
        {kCloseHigh, {"maisons"}, kCloseGrey},
        {kDistantHigh, {"chat"}, kDistantBase},
        {kDistantHigh, {"chat", "maisons"}, kDistantGrey},
        {kWordHigh, {}, kWordBase},
        {kWordHigh, {"maison"}, kWordGrey},
        {kPhraseHigh, {}, kPhraseBase},
        {kPhraseHigh, {"maison"}, kPhraseGrey},
        {kPlainHigh, {"maison"}, kWhite},
        {kCloseBase, {}, kWhite},
        {kDistantGrey, {"maison"}, kWhite},
        {kNoColour, {}, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.current));
        Settings s = defaultSettings();
        // A similar entry anywhere in the list is enough: with "chat" first and "maisons" second,
        // "maison" still turns grey.
        s.m_hiddenList = c.hidden;
        RecordingSurface text("xx maison yy");
        text.setBackground(3, 9, c.current);
        RecordingProgress gauge;
        markWord("maison", s, text, "xx maison yy", true, gauge, 0.0f, 0.5f);
        EXPECT_EQ(rangeColour(text, 3, 9), c.expected);
        // The blank before the token was never painted, so kNoColour here shows that unmarking
        // does not spill whitening over its neighbours.
        EXPECT_EQ(text.background(2), kNoColour);
    }
}

// Nothing is painted beforehand, so kPlainHigh shows which tokens were matched and kNoColour which
// were passed over. Similar forms such as "chanter" and "chantera" are coloured along with the
// exact word.
TEST(MarkWord, RestylesEverySimilarTokenWhateverItsMark) {
    Settings s = defaultSettings();
    s.m_skipWords = {"chante"};  // no skip list applies here
    const std::string t = "chante, chanter; chat chantera";
    RecordingSurface text(t);
    RecordingProgress gauge;
    markWord("chante", s, text, t, false, gauge, 0.5f, 0.5f);
    EXPECT_EQ(rangeColour(text, 0, 6), kPlainHigh);
    EXPECT_EQ(rangeColour(text, 8, 15), kPlainHigh);
    EXPECT_EQ(rangeColour(text, 17, 21), kNoColour);  // "chat": 3 common letters of 4 needed
    EXPECT_EQ(rangeColour(text, 22, 30), kPlainHigh);
    EXPECT_EQ(text.background(6), kNoColour);
}

// The kind is read one character after the start of the coloured part, not at the start itself.
// For 60 letters that part is [10,60) and the reading position 11. For the final "a" of "x a" the
// position is 3, past the end, so its own kWordBase goes unseen and the plain highlight is used.
TEST(MarkWord, TokenShapesAtTheEdges) {
    const Settings s = defaultSettings();
    const std::string longWord(60, 'a');
    struct Case {
        const char* name;
        std::string text;
        std::string word;
        // Painted before marking: [paintFrom, paintTo) with paint.
        long paintFrom, paintTo;
        Colour paint;
        long markedFrom, markedTo;
        Colour expected;
    };
    const Case cases[] = {
        // Only the last 50 characters of a longer token; its kind is read at the 2nd of them.
        {"long token", longWord + " x", longWord, 11, 12, kDistantBase, 10, 60, kDistantHigh},
        // A one-letter token takes its kind from the character after it.
        {"one letter", "a, b", "a", 1, 2, kPhraseBase, 0, 1, kPhraseHigh},
        {"one letter at the end", "x a", "a", 2, 3, kWordBase, 2, 3, kPlainHigh},
        {"token ending the text", "x maison", "maison", 2, 8, kCloseBase, 2, 8, kCloseHigh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface text(c.text);
        // For the long token and for "a, b" only the single character at the reading position is
        // painted, so reading the kind anywhere else would give kPlainHigh and fail the case.
        text.setBackground(c.paintFrom, c.paintTo, c.paint);
        RecordingProgress gauge;
        markWord(c.word, s, text, c.text, false, gauge, 0.5f, 0.5f);
        EXPECT_EQ(rangeColour(text, c.markedFrom, c.markedTo), c.expected);
        // A token starting at 0 has no character before it to compare.
        if (c.markedFrom > 0) {
            EXPECT_NE(text.background(c.markedFrom - 1), c.expected);
        }
    }
}

// The counter is set to zero first because the points where the gauge is updated depend on it, and
// earlier tests may have advanced it.
TEST(MarkWord, GaugeFollowsItsShareAndEndsAtZero) {
    const Settings s = defaultSettings();
    const std::string t(30000, 'z');
    RecordingSurface text(t);
    g_progressTicks = 0;
    RecordingProgress gauge;
    markWord("zz", s, text, t, false, gauge, 0.5f, 0.5f);
    // The pass starts at 50 and has 50 to fill: a third of the way gives 50 + 16.7, cut to 66, and
    // two thirds gives 50 + 33.3, cut to 83. The closing 0 is the reset.
    EXPECT_EQ(gauge.values, (std::vector<int>{50, 66, 83, 0}));
    // One tick per character, although the whole text is a single token.
    EXPECT_EQ(g_progressTicks, 30000);

    // An empty text only resets the gauge.
    RecordingSurface empty("");
    RecordingProgress emptyGauge;
    markWord("zz", s, empty, "", false, emptyGauge, 0.0f, 0.5f);
    EXPECT_EQ(emptyGauge.values, std::vector<int>{0});
    EXPECT_EQ(empty.setBackgroundCalls, 0);
}

// "Maison" at [0,6) has a mark and "maison" at [12,18) has none, so one click must yield two
// different highlights. The capital letter does not prevent the match.
TEST(HighlightWord, MarksTheNewWordAndUnmarksTheOldOne) {
    const Settings s = defaultSettings();
    const std::string t = "Maison chat maison";
    RecordingSurface text(t);
    text.setBackground(0, 18, kWhite);
    text.setBackground(0, 6, kDistantBase);
    RecordingSurface list("");
    std::string highlighted;
    RecordingProgress gauge;

    highlightWord(highlighted, text, list, true, "maison", s, gauge);
    EXPECT_EQ(highlighted, "maison");
    EXPECT_EQ(rangeColour(text, 0, 6), kDistantHigh);
    EXPECT_EQ(rangeColour(text, 12, 18), kPlainHigh);
    // First click: only the marking pass, the gauge no lower than half until reset.
    ASSERT_FALSE(gauge.values.empty());
    EXPECT_EQ(gauge.values.back(), 0);
    // The last value is left out because it is the reset to 0. Values under 50 would belong to the
    // unmarking pass, which is skipped while no word is highlighted.
    for (std::size_t i = 0; i + 1 < gauge.values.size(); ++i) EXPECT_GE(gauge.values[i], 50);

    // The same word again stays highlighted.
    highlightWord(highlighted, text, list, true, "maison", s, gauge);
    // This holds because the second click unmarks before it marks: kDistantHigh goes back to
    // kDistantBase, then up again. Marking alone would have left kPlainHigh.
    EXPECT_EQ(rangeColour(text, 0, 6), kDistantHigh);
    EXPECT_EQ(rangeColour(text, 12, 18), kPlainHigh);

    highlightWord(highlighted, text, list, true, "chat", s, gauge);
    EXPECT_EQ(highlighted, "chat");
    EXPECT_EQ(rangeColour(text, 0, 6), kDistantBase);
    EXPECT_EQ(rangeColour(text, 12, 18), kWhite);
    EXPECT_EQ(rangeColour(text, 7, 11), kPlainHigh);
    // One hide and one show for each of the three clicks, even when a click runs both passes.
    EXPECT_EQ(text.hideCalls, 3);
    EXPECT_EQ(text.showCalls, 3);
    EXPECT_TRUE(text.isShown());
}

// The grey or base choice is made when the word is unmarked, from the settings passed at that
// moment, and not remembered from when it was marked.
TEST(HighlightWord, GreyWordTurnsRedThenGreyOrBaseByTheHiddenList) {
    Settings s = defaultSettings();
    s.m_hiddenList = {"maison"};
    for (bool unhideMeanwhile : {false, true}) {
        SCOPED_TRACE(unhideMeanwhile);
        RecordingSurface text("maison chat");
        text.setBackground(0, 6, kCloseGrey);
        RecordingSurface list("");
        std::string highlighted;
        RecordingProgress gauge;
        highlightWord(highlighted, text, list, true, "maison", s, gauge);
        EXPECT_EQ(rangeColour(text, 0, 6), kCloseHigh);
        // A copy, so that clearing the list in one round leaves s unchanged.
        Settings later = s;
        if (unhideMeanwhile) later.m_hiddenList.clear();
        highlightWord(highlighted, text, list, true, "chat", later, gauge);
        EXPECT_EQ(rangeColour(text, 0, 6), unhideMeanwhile ? kCloseBase : kCloseGrey);
    }
}

// Only the word of a matching line gets the match colour; the count, the blanks and the line feed
// get the list background. In the last line the word "mai2son" is compared as "maison", yet it is
// coloured over all seven characters [45,52), digit included.
TEST(HighlightWord, ColoursTheMatchingLinesOfTheTopList) {
    const Settings s = defaultSettings();
    const std::string listText =
        "  3 : maison\n"    // 0..12, line feed at 12
        "       maisons\n"  // 13..27, line feed at 27
        "  2 : chat\n"      // 28..38
        "  1 : mai2son\n";  // digits are left out of the comparison
    const long listLength = static_cast<long>(listText.size());
    for (bool fromMainText : {true, false}) {
        SCOPED_TRACE(fromMainText);
        RecordingSurface text("maison");
        RecordingSurface list(listText);
        // A non-zero position, so that a scroll lost during recolouring would show.
        list.setScrollPos(7);
        std::string highlighted;
        RecordingProgress gauge;
        highlightWord(highlighted, text, list, fromMainText, "maison", s, gauge);
        EXPECT_EQ(rangeColour(list, 0, 6), kTopListBackground);
        EXPECT_EQ(rangeColour(list, 6, 12), kTopListMatch);
        EXPECT_EQ(rangeColour(list, 12, 20), kTopListBackground);
        EXPECT_EQ(rangeColour(list, 20, 27), kTopListMatch);
        EXPECT_EQ(rangeColour(list, 27, 45), kTopListBackground);
        EXPECT_EQ(rangeColour(list, 45, 52), kTopListMatch);
        EXPECT_EQ(rangeColour(list, 52, listLength), kTopListBackground);
        EXPECT_EQ(list.scrollPos(), 7);
        EXPECT_TRUE(list.isShown());
        if (fromMainText) {
            // A click in the main text puts the caret at the end of the first matching line, 12,
            // and not at the later matches ending at 27 and 52.
            EXPECT_EQ(list.selectionFrom, 12);
            EXPECT_EQ(list.selectionTo, 12);
            EXPECT_EQ(list.hideCalls, 0);
        } else {
            // A click in the list itself leaves its caret where it was; the list is hidden and
            // shown again around the recolouring instead.
            EXPECT_EQ(list.selectionFrom, -1);
            EXPECT_EQ(list.hideCalls, 1);
            EXPECT_EQ(list.showCalls, 1);
        }
    }
}

// Each block builds its own surfaces and highlighted word, so no case depends on the one before
// it.
TEST(HighlightWord, TopListEdges) {
    const Settings s = defaultSettings();
    {
        // A hidden list is left alone.
        RecordingSurface text("maison");
        RecordingSurface list("  1 : maison\n");
        list.show(false);
        std::string highlighted;
        RecordingProgress gauge;
        highlightWord(highlighted, text, list, true, "maison", s, gauge);
        EXPECT_EQ(list.setBackgroundCalls, 0);
        EXPECT_EQ(list.selectionFrom, -1);
    }
    {
        // No matching line: caret untouched; a word of 60 letters is coloured on its last 50.
        const std::string longWord(60, 'w');
        const std::string listText = "  1 : " + longWord + "\n";
        RecordingSurface text(longWord);
        RecordingSurface list(listText);
        std::string highlighted;
        RecordingProgress gauge;
        highlightWord(highlighted, text, list, true, "autre", s, gauge);
        EXPECT_EQ(list.selectionFrom, -1);
        highlightWord(highlighted, text, list, true, longWord, s, gauge);
        EXPECT_EQ(rangeColour(list, 0, 16), kTopListBackground);
        // The word fills [6,66), so its last 50 characters start at 16; the ten letters before
        // them keep the list background.
        EXPECT_EQ(rangeColour(list, 16, 66), kTopListMatch);
        EXPECT_EQ(list.selectionFrom, 66);
    }
    {
        // A list that begins with a line feed, with similarity off so that the empty token
        // matches an empty word: nothing is written before the text.
        Settings exact = s;
        exact.m_sameActive = 0;
        RecordingSurface text("x");
        RecordingSurface list("\nab\n");
        std::string highlighted;
        RecordingProgress gauge;
        highlightWord(highlighted, text, list, true, "", exact, gauge);
        EXPECT_EQ(rangeColour(list, 0, 4), kTopListBackground);
        // The matching line is the empty first one, so its end, and with it the caret, is at 0.
        EXPECT_EQ(list.selectionFrom, 0);
    }
}

// The pass turns base into grey for tokens similar to a hidden word and grey into base for the
// others. Highlighted and white tokens keep their colour. Unlike markWord, it recolours all 60
// letters of the long token.
TEST(ApplyHiddenRepetitions, GreysHiddenWordsAndRestoresTheOthers) {
    Settings s = defaultSettings();
    s.m_hiddenList = {"maison"};
    const std::string longWord(60, 'm');
    // Tokens: maison(0,6) maisons(7,14) chat(15,19) porte(20,25) table(26,31) long(32,92)
    const std::string t = "maison maisons chat porte table " + longWord;
    struct Token {
        long start, end;
        Colour before, after;
    };
    const Token tokens[] = {
        {0, 6, kDistantBase, kDistantGrey},  // hidden
        {7, 14, kPhraseBase, kPhraseGrey},   // similar to a hidden word
        {15, 19, kWordGrey, kWordBase},      // no longer hidden
        {20, 25, kCloseHigh, kCloseHigh},    // highlighted colours are ignored
        {26, 31, kWhite, kWhite},            // white stays white
        {32, 92, kCloseGrey, kCloseBase},    // the whole of a long token
    };
    RecordingSurface text(t);
    text.setBackground(0, static_cast<long>(t.size()), kWhite);
    for (const Token& token : tokens) text.setBackground(token.start, token.end, token.before);
    RecordingProgress gauge;
    applyHiddenRepetitions(t, gauge, text, s);
    for (const Token& token : tokens) {
        SCOPED_TRACE(token.start);
        EXPECT_EQ(rangeColour(text, token.start, token.end), token.after);
    }

    // With no two words similar, every grey word takes back its base colour.
    s.m_samePercent = 100;
    RecordingSurface again(t);
    again.setBackground(0, 6, kDistantGrey);
    applyHiddenRepetitions(t, gauge, again, s);
    // "maison" is still in the hidden list here; at 100 percent even identical words do not count
    // as similar, so the entry matches nothing.
    EXPECT_EQ(rangeColour(again, 0, 6), kDistantBase);
}

// This pass covers the last tenth of the gauge: at i = 2000 it has gained 10 * 2000 / 4001, just
// under 5, hence 94. It ends at 99 with no reset to 0.
TEST(ApplyHiddenRepetitions, GaugeStartsJustBelowNinety) {
    const Settings s = defaultSettings();
    const std::string t(4001, 'a');
    RecordingSurface text(t);
    g_progressTicks = 4000;
    RecordingProgress gauge;
    applyHiddenRepetitions(t, gauge, text, s);
    // i = 0, 2000 and 4000 of 4001 positions.
    EXPECT_EQ(gauge.values, (std::vector<int>{89, 94, 99}));
}

// Removal goes by similarity and list order, not by equality: toggling "maison" with {"maisons",
// "maison"} drops "maisons" and keeps the exact entry. If nothing is similar the word is appended,
// without a separate check for duplicates.
TEST(ToggleHiddenWord, AddsOrRemovesTheFirstSimilarEntry) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::string word;
        int samePercent;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"added", {"chat"}, "maison", 50, {"chat", "maison"}},
        {"similar entry removed", {"maison"}, "maisons", 50, {}},
        {"only the first similar", {"maisons", "maison"}, "maison", 50, {"maison"}},
        {"nothing similar: duplicate added", {"maison"}, "maison", 100, {"maison", "maison"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s = defaultSettings();
        s.m_samePercent = c.samePercent;
        s.m_hiddenList = c.before;
        RecordingSurface text("maison");
        RecordingProgress gauge;
        toggleHiddenWord(gauge, text, c.word, s);
        EXPECT_EQ(s.m_hiddenList, c.after);
        EXPECT_EQ(gauge.values.back(), 0);
    }
}

// Follows one text through hiding, unmarking and unhiding, with three occurrences that start as a
// distant mark, a close mark and a highlighted word.
TEST(ToggleHiddenWord, GreysAndRestoresTheMarks) {
    Settings s = defaultSettings();
    const std::string t = "Maison, maison et maison";
    RecordingSurface text(t);
    text.setBackground(0, 24, kWhite);
    text.setBackground(0, 6, kDistantBase);
    text.setBackground(8, 14, kCloseBase);
    text.setBackground(18, 24, kDistantHigh);
    text.setScrollPos(12);
    RecordingProgress gauge;

    toggleHiddenWord(gauge, text, "maison", s);
    EXPECT_EQ(s.m_hiddenList, std::vector<std::string>{"maison"});
    EXPECT_EQ(rangeColour(text, 0, 6), kDistantGrey);
    EXPECT_EQ(rangeColour(text, 8, 14), kCloseGrey);
    EXPECT_EQ(rangeColour(text, 18, 24), kDistantHigh);  // stays red until unmarked
    EXPECT_EQ(text.scrollPos(), 12);
    EXPECT_TRUE(text.isShown());

    // Unmarking greys the red word, and turns white the similar words that were not red.
    std::string highlighted = "maison";
    RecordingSurface list("");
    // With highlighted preset to "maison", clicking "et" triggers the unmarking of "maison" in the
    // whole text.
    highlightWord(highlighted, text, list, true, "et", s, gauge);
    EXPECT_EQ(rangeColour(text, 0, 6), kWhite);
    EXPECT_EQ(rangeColour(text, 8, 14), kWhite);
    EXPECT_EQ(rangeColour(text, 18, 24), kDistantGrey);

    toggleHiddenWord(gauge, text, "maison", s);
    EXPECT_TRUE(s.m_hiddenList.empty());
    // Unhiding cannot bring this mark back: unmarking had already turned it white, and white
    // carries no kind. The last occurrence was still kDistantGrey, so it regains its base.
    EXPECT_EQ(rangeColour(text, 0, 6), kWhite);
    EXPECT_EQ(rangeColour(text, 18, 24), kDistantBase);
}

// Similarity decides here too, but a similar entry means the list stays as it is, where
// toggleHiddenWord would remove that entry.
TEST(AddSkipWord, AppendsUnlessASimilarEntryIsThere) {
    struct Case {
        std::string word;
        int samePercent;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"elles", 50, {"elle"}},  // similar to "elle"
        {"chat", 50, {"elle", "chat"}},
        {"elle", 100, {"elle", "elle"}},  // nothing is similar any more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Settings s = defaultSettings();
        s.m_samePercent = c.samePercent;
        s.m_skipWords = {"elle"};
        addSkipWord(c.word, s);
        EXPECT_EQ(s.m_skipWords, c.after);
    }
}

}  // namespace
