// The analysis and the click highlighting on an in-memory text field, with any text and any
// record, unclamped as the window reads it from its inputs (negative, zero, huge values). The
// analysis must paint what the literal walk paints; a click, then the same click again, leaves
// the styles as one click does.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/click_highlight.h"
#include "core/repetition_analysis.h"
#include "core/settings.h"
#include "tests/reference_analysis.h"

namespace {

struct NoProgress : ProgressSink {
    void setValue(int) override {}
};

// Numbers as the inputs may hold them: mostly near the ranges, sometimes anything.
int number(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return in.ConsumeIntegralInRange(-3, 12);
        case 1:
            return in.ConsumeIntegralInRange(-5000, 5000);
        default:
            return in.ConsumeIntegral<int>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    Settings settings;
    for (const IntField& f : kIntFields) settings.*f.member = number(in);
    settings.m_skipWords = in.ConsumeRandomLengthString(40);
    const long clickAt = in.ConsumeIntegralInRange<long>(-2, 70000);
    const std::size_t column = in.ConsumeIntegralInRange<std::size_t>(0, 3);
    const long columnClickAt = in.ConsumeIntegralInRange<long>(-2, 400);
    const std::string text = in.ConsumeRemainingBytesAsString();
    NoProgress gauge;

    MemorySurface fast(text), literal(text);
    std::array<std::string, 4> fastColumns, literalColumns;
    processText(fast, settings, gauge, fastColumns);
    // The literal walk gives every word a ring of m_distantNb slots at once (the analysis
    // grows its rings as they fill): compared only where that fits in memory.
    if (settings.m_distantNb <= 4096) {
        referenceProcessText(literal, settings, gauge, literalColumns);
        if (fast.styles() != literal.styles() || fastColumns != literalColumns) std::abort();
    }
    if (fast.text() != text || fast.styles().size() != text.size()) std::abort();

    std::string highlighted;
    const long pos = text.empty() ? clickAt : clickAt % static_cast<long>(text.size() + 1);
    highlightWord(highlighted, fast, pos, settings, gauge);
    const auto once = fast.styles();
    const std::string word = highlighted;
    highlightWord(highlighted, fast, pos, settings, gauge);
    if (highlighted != word || fast.styles() != once) std::abort();

    highlightListWord(highlighted, fastColumns[column], fast, columnClickAt, settings, gauge);
    if (fast.text() != text || fast.styles().size() != text.size()) std::abort();
    return 0;
}
