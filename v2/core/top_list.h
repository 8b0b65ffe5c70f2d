// The Top list's text: the words by decreasing count, each followed by the
// later words similar to it, which are listed nowhere else.
#pragma once

#include <cstddef>
#include <string>

#include "core/repetition_scan.h"
#include "core/settings.h"

// Replaces output. Up to 101 main lines "%3d : word"; similar lines are the
// word behind seven blanks; the 101st main line gets none.
void writeTopList(const WordMap& wordMap, const Settings& settings, std::string& output);

// The word of the Top list line [begin, end): its word characters other than
// digits, in order, so "%3d : word" and the similar line give back the word.
std::string readTopListLine(const std::string& listText, std::size_t begin, std::size_t end);
