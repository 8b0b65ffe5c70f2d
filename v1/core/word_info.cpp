/*
 * Packs a word's first four bytes into one 32-bit key.
 */
#include "core/word_info.h"

#include <cstdint>

void WordInfo::computeColourKey(const std::string& word) {
    // "%4.4s": the first four bytes, right-aligned with blanks.
    std::string field = word.substr(0, 4);
    field.insert(0, 4 - field.size(), ' ');
    // Unsigned, so a negative digit wraps instead of overflowing.
    std::uint32_t key = 0;
    // "ab" becomes two blanks then "ab", with digits -65, -65, 0, 1 and key 257919.
    for (int k = 3; k >= 0; --k) {
        const int digit = static_cast<signed char>(field[static_cast<std::size_t>(k)]) - 97;
        key = key * 64 + static_cast<std::uint32_t>(digit);
    }
    colourKey = static_cast<std::int32_t>(key);
}
