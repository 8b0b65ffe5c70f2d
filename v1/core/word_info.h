// What the analysis keeps per distinct word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WordInfo {
    // Start of the occurrence that created the record.
    int firstPos = 0;
    int length = 0;
    // Occurrences of the word and of its similar words counted so far.
    int count = 0;
    // Starts of the last counted occurrences: slot count % ring size receives
    // each new one. Slots are added as the ring fills; a slot not yet added
    // stands for an empty one.
    std::vector<int> lastPositions;
    std::int32_t colourKey = 0;

    // The key of the word (lower-cased by the caller): its first four bytes,
    // right-aligned with blanks, as signed base-64 digits offset by 'a', the
    // first byte least significant.
    void computeColourKey(const std::string& word);
};
