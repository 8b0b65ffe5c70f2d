/*
 * Recolours words in the text after a click, with the background colour itself as the record of a
 * word's state. A pass reads a token's colour, tells the kind of mark from it and writes another
 * variant of that kind, without a side table. forEachToken cuts the lower-cased text into words
 * for both markWord and applyHiddenRepetitions. highlightWord undoes the previous highlight before
 * it sets the next, and toggleHiddenWord changes the hidden list before the tokens are repainted
 * from it.
 */
#include "core/word_marking.h"

#include "core/debug_trace.h"
#include "core/string_utils.h"
#include "core/top_list.h"
#include "core/word_tests.h"

namespace {

// The colours must stay distinct between kinds and variants, since the passes find the kind by
// comparing them: a highlight with blue 138 was a close repetition, one with 139 a distant one,
// though the eye can hardly tell them apart.
struct MarkColours {
    Colour base;         // set by the analysis
    Colour highlighted;  // the clicked word: the blue channel keeps the kind
    Colour hidden;       // a temporarily hidden repetition
};

// Indexed by MarkKind. An unmarked word has no hidden variant.
constexpr MarkColours kMarkColours[] = {
    {kWhite, {255, 140, 140}, kNoColour},                 // none
    {{255, 255, 140}, {255, 140, 138}, {235, 235, 233}},  // close repetition
    {{180, 255, 180}, {255, 140, 139}, {235, 235, 234}},  // distant repetition
    {{180, 230, 255}, {255, 140, 141}, {235, 235, 235}},  // searched word
    {{220, 200, 255}, {255, 140, 142}, {235, 235, 236}},  // searched phrase
};

// The table's rows must follow the order of the MarkKind enumerators, as the value is the index.
const MarkColours& markColours(MarkKind kind) { return kMarkColours[static_cast<int>(kind)]; }

constexpr MarkKind kMarkedKinds[] = {MarkKind::Close, MarkKind::Distant, MarkKind::Word,
                                     MarkKind::Phrase};

bool isWordByte(char c) { return isWordChar(static_cast<unsigned char>(c)); }

// Calls visit(start, end) for every maximal run of word characters of text,
// pacing the gauge with fraction(i, n) every tickStep shared ticks.
template <typename Fraction, typename Visit>
void forEachToken(const std::string& text, ProgressSink& gauge, int tickStep, Fraction fraction,
                  Visit visit) {
    const long n = static_cast<long>(text.size());
    long tokenStart = -1;
    for (long i = 0; i < n; ++i) {
        if (nextProgressTick(tickStep)) gauge.setValue(gaugeValue(fraction(i, n)));
        const bool word = isWordByte(text[static_cast<std::size_t>(i)]);
        if (word && tokenStart < 0) tokenStart = i;
        if (tokenStart < 0) continue;
        if (!word) {
            visit(tokenStart, i);
            tokenStart = -1;
        } else if (i == n - 1) {
            // A word that runs to the end of the text has no character after it to close it: for
            // "ab c" the visits are (0, 2) and, from here, (3, 4).
            visit(tokenStart, n);
        }
    }
}

// A highlighted colour matches no kind here and would turn into the unmarked highlight, losing its
// kind; an earlier highlight therefore has to be undone first.
Colour markedColour(Colour current) {
    for (MarkKind kind : kMarkedKinds) {
        if (current == baseColour(kind) || current == hiddenColour(kind))
            return highlightedColour(kind);
    }
    return highlightedColour(MarkKind::None);
}

}  // namespace

Colour baseColour(MarkKind kind) { return markColours(kind).base; }
Colour highlightedColour(MarkKind kind) { return markColours(kind).highlighted; }
Colour hiddenColour(MarkKind kind) { return markColours(kind).hidden; }

void markWord(const std::string& word, const Settings& settings, TextSurface& mainText,
              const std::string& lowerText, bool undo, ProgressSink& gauge, float gaugeStart,
              float gaugeSpan) {
    debugTrace("Mark word '" + word + "' undo=" + (undo ? "1" : "0") +
               " text.len=" + std::to_string(static_cast<int>(lowerText.size())) + "...");
    std::string token;
    auto restyle = [&](long tokenStart, long end) {
        token.assign(lowerText, static_cast<std::size_t>(tokenStart),
                     static_cast<std::size_t>(end - tokenStart));
        if (!isSimilar(word, token, settings)) return;
        const long start = wordStart(lowerText, static_cast<int>(end - 1));
        const Colour current = mainText.background(start + 1);
        Colour next = kWhite;
        if (!undo) {
            next = markedColour(current);
        } else {
            // Undo reads the kind from the highlight: {255, 140, 138} goes back to {255, 255,
            // 140}, or to {235, 235, 233} when the token is in the hidden list by now. Whatever is
            // no marked kind's highlight ends white.
            for (MarkKind kind : kMarkedKinds) {
                if (current != highlightedColour(kind)) continue;
                const bool hidden = findInList(token, settings.m_hiddenList, settings) != -1;
                next = hidden ? hiddenColour(kind) : baseColour(kind);
                break;
            }
        }
        mainText.setBackground(start, end, next);
    };
    // With a start of 0.5 and a span of 0.5, halfway through the text gives 0.75, so a second pass
    // can take over where the first ended.
    const auto fraction = [&](long i, long n) {
        return static_cast<float>(gaugeStart + static_cast<double>(gaugeSpan) * i / n);
    };
    forEachToken(lowerText, gauge, 10000, fraction, restyle);
    gauge.setValue(0);
}

void applyHiddenRepetitions(const std::string& lowerText, ProgressSink& gauge,
                            TextSurface& mainText, const Settings& settings) {
    debugTrace("Process hidden with list '" + joinList(settings.m_hiddenList, " ") + "' ...");
    std::string token;
    auto regrey = [&](long start, long end) {
        const Colour current = mainText.background(start + 1);
        if (current == kWhite) return;
        token.assign(lowerText, static_cast<std::size_t>(start),
                     static_cast<std::size_t>(end - start));
        const bool hidden = findInList(token, settings.m_hiddenList, settings) != -1;
        for (MarkKind kind : kMarkedKinds) {
            // Only the colour that disagrees with the list is changed, so repeating the pass has
            // no effect. A highlighted token matches neither variant and keeps its colour; the
            // list is looked up again when its highlight is undone.
            const Colour from = hidden ? baseColour(kind) : hiddenColour(kind);
            if (current != from) continue;
            mainText.setBackground(start, end, hidden ? hiddenColour(kind) : baseColour(kind));
            break;
        }
    };
    // Covers the last tenth of the gauge, from 0.9 to 1.0. The gauge is not reset here;
    // toggleHiddenWord does that itself.
    const auto fraction = [](long i, long n) { return static_cast<float>(i * 0.1 / n + 0.9); };
    forEachToken(lowerText, gauge, 2000, fraction, regrey);
}

// word is a copy, so clearing highlightedWord cannot empty it even when the caller hands in the
// same string.
void highlightWord(std::string& highlightedWord, TextSurface& mainText, TextSurface& topList,
                   bool fromMainText, std::string word, const Settings& settings,
                   ProgressSink& gauge) {
    std::string lowerText = mainText.text();
    toLowerString(lowerText);

    {
        RestylePass pass(mainText);
        if (!highlightedWord.empty()) {
            markWord(highlightedWord, settings, mainText, lowerText, true, gauge, 0.0f, 0.5f);
            highlightedWord.clear();
        }
        markWord(word, settings, mainText, lowerText, false, gauge, 0.5f, 0.5f);
        highlightedWord = word;
    }

    if (!topList.isShown()) return;
    // Hidden only for a click in the list itself.
    RestylePass pass(topList, !fromMainText);
    const std::string listText = topList.text();
    topList.setBackground(0, static_cast<long>(listText.size()), kTopListBackground);
    bool selected = false;
    // A last line without its line feed is not read.
    for (std::size_t begin = 0, p; (p = listText.find('\n', begin)) != std::string::npos;
         begin = p + 1) {
        if (!isSimilar(readTopListLine(listText, begin, p), word, settings)) continue;
        const long end = static_cast<long>(p);
        // The colour starts at the word, so the count before it keeps the list's background.
        topList.setBackground(wordStart(listText, static_cast<int>(p) - 1), end, kTopListMatch);
        if (fromMainText && !selected) {
            // An empty selection: the caret goes to the end of the first matching line, and later
            // matches leave it there.
            topList.setSelection(end, end);
            selected = true;
        }
    }
}

void toggleHiddenWord(ProgressSink& gauge, TextSurface& mainText, std::string word,
                      Settings& settings) {
    std::string lowerText = mainText.text();
    toLowerString(lowerText);

    const int found = findInList(word, settings.m_hiddenList, settings);
    if (found == -1)
        settings.m_hiddenList.push_back(word);
    else
        settings.m_hiddenList.erase(settings.m_hiddenList.begin() + found);

    {
        RestylePass pass(mainText);
        applyHiddenRepetitions(lowerText, gauge, mainText, settings);
    }
    gauge.setValue(0);
}

void addSkipWord(std::string word, Settings& settings) {
    if (findInList(word, settings.m_skipWords, settings) == -1)
        settings.m_skipWords.push_back(std::move(word));
}
