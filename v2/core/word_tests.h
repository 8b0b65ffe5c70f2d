// Small tests on words shared by the analysis, the marking and the commands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"

bool isSimilar(const std::string& a, const std::string& b, const Settings& settings);
// How many leading bytes a word different from a word of this length must
// share with it to be similar to it; more than wordLength when none can be.
std::int64_t sharedPrefixBound(std::size_t wordLength, const Settings& settings);
int findInList(const std::string& word, const std::vector<std::string>& list,
               const Settings& settings);
int findPartInWord(const std::string& word, const std::vector<std::string>& parts);
int wordStart(const std::string& text, int pos);
int wordEnd(const std::string& text, int pos);
// The word under a character position of a text field's value, lower-cased:
// from wordStart to wordEnd; "" on a blank and outside the text.
std::string wordAtPosition(const std::string& text, long position);
// Word count of the statistics, over the main text as bytes (see codec.h).
int countWords(const std::string& text);
std::string prefixUpperBound(const std::string& prefix);
