// Long words for the tests of the skip list input.
#pragma once

#include <cstddef>
#include <string>

// A word of that many letters, with a NUL byte at its middle when asked.
inline std::string longWord(std::size_t bytes, bool nul = false) {
    std::string word(bytes, 'a');
    for (std::size_t i = 0; i < bytes; ++i) word[i] = static_cast<char>('a' + i % 26);
    if (nul) word[bytes / 2] = '\0';
    return word;
}
