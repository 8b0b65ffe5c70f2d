#include "core/click_highlight.h"

#include <cstdint>

#include "core/mark_style.h"
#include "core/word_tests.h"

namespace {

constexpr std::int64_t kCharactersPerGaugeStep = 10000;

// The word a click at pos picks in source: the letters around the clicked
// byte and the byte itself. Empty on a blank, on an empty run, and outside
// [0, size]; at size, the letter run before the end.
std::string clickedWord(const std::string& source, long pos) {
    const long size = static_cast<long>(source.size());
    if (pos < 0 || pos > size) return {};
    if (pos < size && source[static_cast<std::size_t>(pos)] == ' ') return {};
    const long start = wordStart(source, pos);
    const long end = wordEnd(source, pos);
    return source.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

void highlightClicked(std::string& highlightedWord, TextSurface& mainText, const std::string& text,
                      const std::string& word, const Settings& settings, ProgressSink& gauge) {
    if (!highlightedWord.empty()) {
        markWord(mainText, text, highlightedWord, true, settings, gauge);
        highlightedWord.clear();
    }
    if (word.empty() || static_cast<std::int64_t>(word.size()) < settings.m_skipNbLettersMin)
        return;
    markWord(mainText, text, word, false, settings, gauge);
    highlightedWord = word;
}

}  // namespace

void markWord(TextSurface& mainText, const std::string& text, const std::string& word, bool restore,
              const Settings& settings, ProgressSink& gauge) {
    // The surface is not hidden: on GTK, hiding a control inside its own mouse
    // press breaks the press's pointer grab. The writes reach it in one flush.
    const std::int64_t size = static_cast<std::int64_t>(text.size());
    std::int64_t countdown = 0;
    std::int64_t begin = -1;
    for (std::int64_t i = 0; i < size; ++i) {
        if (--countdown <= 0) {
            gauge.setValue(static_cast<int>(i * 100 / size));
            countdown = kCharactersPerGaugeStep;
        }
        const bool letter = isLetter(text[static_cast<std::size_t>(i)]);
        if (letter && begin < 0) begin = i;
        if (letter && i != size - 1) continue;
        if (begin < 0) continue;
        const std::int64_t end = letter ? size : i;
        const std::string_view token = std::string_view(text).substr(
            static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
        if (isSimilar(token, word, settings)) {
            // The font of the token's last letter tells its mark.
            Colour background = colours::kHighlight;
            if (restore) {
                const TextStyle style = mainText.style(static_cast<long>(end - 1));
                background = style.underline ? colours::kShort
                             : style.italic  ? colours::kMedium
                                             : colours::kWhite;
            }
            mainText.setBackground(static_cast<long>(begin), static_cast<long>(end), background);
        }
        begin = -1;
    }
    mainText.flush();
    gauge.setValue(0);
}

void highlightWord(std::string& highlightedWord, TextSurface& mainText, long pos,
                   const Settings& settings, ProgressSink& gauge) {
    const std::string text = mainText.text();
    highlightClicked(highlightedWord, mainText, text, clickedWord(text, pos), settings, gauge);
}

void highlightListWord(std::string& highlightedWord, const std::string& columnText,
                       TextSurface& mainText, long pos, const Settings& settings,
                       ProgressSink& gauge) {
    const std::string text = mainText.text();
    highlightClicked(highlightedWord, mainText, text, clickedWord(columnText, pos), settings,
                     gauge);
}
