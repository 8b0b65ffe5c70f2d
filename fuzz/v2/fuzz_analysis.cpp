// The analysis and the click passes on an in-memory text field, with any text and any record
// (out-of-range values included: processing clamps them, as the window does before it calls
// the analysis). The analysis must paint what the reference of the tests paints, a second click on
// the highlighted word changes nothing, and a word already skipped is not added again. (Hiding a
// word and showing it again need not restore every colour: a one-letter word is judged by the
// colour of the character after it.)
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/repetition_analysis.h"
#include "core/settings.h"
#include "core/string_utils.h"
#include "core/word_marking.h"
#include "core/word_tests.h"
#include "tests/analysis_reference.h"

namespace {

struct NoProgress : ProgressSink {
    void setValue(int) override {}
};

std::vector<std::string> list(FuzzedDataProvider& in) {
    std::vector<std::string> items(in.ConsumeIntegralInRange<std::size_t>(0, 4));
    for (std::string& item : items) item = in.ConsumeRandomLengthString(12);
    return items;
}

Settings record(FuzzedDataProvider& in) {
    Settings s;
    for (int Settings::*field :
         {&Settings::m_skipActive, &Settings::m_skipNbLettersMin, &Settings::m_skipNbLettersMax,
          &Settings::m_sameActive, &Settings::m_sameNbLetters, &Settings::m_samePercent,
          &Settings::m_closeActive, &Settings::m_closeDistance, &Settings::m_distantActive,
          &Settings::m_distantNb, &Settings::m_distantDistance, &Settings::m_wordsActive,
          &Settings::m_wordsLetterMin, &Settings::m_wordsLetterMax, &Settings::m_phrasesActive})
        s.*field = in.ConsumeIntegral<int>();
    s.m_skipWords = list(in);
    s.m_wordsList = list(in);
    s.m_wordsPartsList = list(in);
    s.m_phrasesList = list(in);
    s.m_hiddenList = list(in);
    // The window reads lists through parseList and clamps before processing.
    for (auto* l : {&s.m_skipWords, &s.m_wordsList, &s.m_wordsPartsList, &s.m_hiddenList})
        parseList(*l, joinList(*l, " "), " ");
    parseList(s.m_phrasesList, joinList(s.m_phrasesList, "\n"), "\n");
    clampSettings(s);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const Settings settings = record(in);
    const int ticks = in.ConsumeIntegral<int>();
    const std::size_t clickAt = in.ConsumeIntegral<std::uint16_t>();
    const std::string text = in.ConsumeRemainingBytesAsString();
    NoProgress gauge;

    MemorySurface fast(text);
    std::string fastOutput, highlighted = "x";
    g_progressTicks = ticks;
    processText(settings, gauge, highlighted, fast, fastOutput);
    const ReferenceOutcome expected = referenceAnalysis(text, settings, ticks);
    if (expected.output != fastOutput || expected.colours != fast.colours()) std::abort();
    if (fast.text() != text || fast.colours().size() != text.size()) std::abort();

    const std::string word =
        wordAtPosition(text, text.empty() ? 0 : static_cast<long>(clickAt % text.size()));
    if (word.empty()) return 0;

    MemorySurface topList(fastOutput);
    highlightWord(highlighted, fast, topList, true, word, settings, gauge);
    const std::vector<Colour> once = fast.colours();
    highlightWord(highlighted, fast, topList, true, word, settings, gauge);
    if (fast.colours() != once) std::abort();

    Settings toggled = settings;
    toggleHiddenWord(gauge, fast, word, toggled);
    toggleHiddenWord(gauge, fast, word, toggled);
    if (fast.text() != text || fast.colours().size() != text.size()) std::abort();

    addSkipWord(word, toggled);
    const std::vector<std::string> skipped = toggled.m_skipWords;
    addSkipWord(word, toggled);
    // A word that is not similar to itself (a percentage of 100) is added again.
    if (isSimilar(word, word, toggled) && toggled.m_skipWords != skipped) std::abort();
    return 0;
}
