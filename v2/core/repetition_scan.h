// The analysis's one pass over the text: every word is counted into the entries
// of the similar words met so far, and the phrase matches, searched words and
// repetitions it finds are recorded as marks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text_surface.h"

struct WordInfo {
    int length = 0;
    int count = 0;
    // The start positions of the last counted occurrences, by occurrence number
    // modulo the ring's size; -1 marks an empty slot.
    std::vector<int> lastPositions;
};

// Every word met that was not skipped, in byte order.
using WordMap = std::map<std::string, WordInfo>;

// The marks of a pass: for each word start, which kinds of mark it got; for
// phrases, how many matches begin minus how many end at each position. The
// colouring paints from these what painting every mark in the order found
// would leave, and paces the gauge by the number of ints each mark list of
// that order would hold.
struct ScanMarks {
    enum : std::uint8_t { kSearch = 1, kDistant = 2, kClose = 4 };

    explicit ScanMarks(std::size_t textLength)
        : flags(textLength, 0), phraseDelta(textLength + 1, 0) {}

    std::vector<std::uint8_t> flags;
    std::vector<int> phraseDelta;
    std::int64_t phraseInts = 0, searchInts = 0, distantInts = 0, closeInts = 0;
};

// lowerText is the lower-cased text; settings must have passed clampSettings.
// Moves the gauge from 0 to 49.
void scanText(const std::string& lowerText, const Settings& settings, ProgressSink& gauge,
              WordMap& wordMap, ScanMarks& marks);
