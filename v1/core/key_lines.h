// Finding "key = value" lines in a settings file in one pass: only the start of a line is held
// until it is known to begin a key's line, a value goes to its reader in pieces, and the reading
// stops once every key has its line and no reader wants more of it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Gives up to `capacity` bytes into `buffer`: the count, 0 at the end, -1 on a read error.
using ByteSource = std::function<long(char* buffer, std::size_t capacity)>;

// Takes the next piece of a value; whether it wants the rest.
using ValueReader = std::function<bool(const char* bytes, std::size_t size)>;

struct KeyLine {
    std::string key;
    // Given the rest of the first line that begins with the key followed by " = ".
    ValueReader read;
    bool found = false;
};

// Lines end at LF; a CR right before the LF is not part of the line, and the last line counts
// without a line ending. False on a read error.
bool findKeyLines(const ByteSource& source, std::vector<KeyLine>& keys);

// Gives the bytes of a regular file to `read`, and its result; false for anything else (a
// directory, or a pipe or device that would block the reader) and when it cannot be opened.
bool readRegularFile(const std::string& fileName,
                     const std::function<bool(const ByteSource&)>& read);
