// The skip list in its multi-line input: how it is shown and how it is read back.
#pragma once

#include <cstddef>
#include <string>

// Past this many bytes on one line the list is shown with a line break at its next blank: the
// toolkit lays a wrapped paragraph out in a time that grows faster than its length.
constexpr std::size_t kSkipListLineBytes = 2000;

// The list as the input shows it: a NUL byte, which the text control cannot hold, becomes
// kUnmappableByte, and a long line is broken at blanks as above.
std::string skipListShown(const std::string& list);

// The list as typed, on one line: every line break (typed, or put there by skipListShown)
// becomes a blank, so that the list stays whole in "Tallyquill.txt" and each word is an entry.
std::string skipListRead(const std::string& typed);
