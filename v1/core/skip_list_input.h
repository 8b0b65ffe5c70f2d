// The skip list in its multi-line input: how it is shown and how it is read back.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Past this many bytes on one line the list is shown with a line break at its next blank: the
// toolkit lays a wrapped paragraph out in a time that grows faster than its length.
constexpr std::size_t kSkipListLineBytes = 2000;

// Words longer than this are not shown. A word wider than the input is broken at every line, and
// the toolkit shapes the rest of the word again for each line: a time that grows with the square
// of its length (3,000 bytes: 1 s; 20,000: 29 s).
constexpr std::size_t kSkipListWordBytes = 2000;

// The input's label, without its colon, and the title of its group (Windows-1252).
extern const char* const kSkipListLabel;
extern const char* const kSkipGroupTitle;

// The list without its words (runs between blanks) longer than kSkipListWordBytes, which are
// appended to keptAside as they are, in their order.
std::string setLongWordsAside(const std::string& list, std::vector<std::string>& keptAside);

// The list as the input shows it: a NUL byte, which the text control cannot hold, becomes
// kUnmappableByte, and a long line is broken at blanks as above.
std::string skipListShown(const std::string& list);

// The list as typed, on one line: every line break (typed, or put there by skipListShown)
// becomes a blank, so that the list stays whole in "Tallyquill.txt" and each word is an entry.
// The words kept aside follow, each after a blank. An input that the user has emptied (nothing
// but blanks and line breaks left) drops them for good.
std::string skipListRead(const std::string& typed, bool editedByUser,
                         std::vector<std::string>& keptAside);

// How much of a kept word's start the message quotes.
constexpr std::size_t kKeptAsideStartChars = 30;

// The message that tells the user which words the input does not show, one line each with its
// start and its length in groups of three digits, and how to remove them (Windows-1252); empty
// when none.
std::string keptAsideMessage(const std::vector<std::string>& keptAside);
