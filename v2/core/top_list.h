// The Top list's text: the words by decreasing count, each followed by the
// later words similar to it, which are listed nowhere else.
#pragma once

#include <string>

#include "core/repetition_scan.h"
#include "core/settings.h"

// Replaces output. Up to 101 main lines "%3d : word"; similar lines are the
// word behind seven blanks; the 101st main line gets none.
void writeTopList(const WordMap& wordMap, const Settings& settings, std::string& output);
