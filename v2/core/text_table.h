// The interface texts, looked up by text id; the French text is returned.
#pragma once

#include <string>
#include <utility>

using TextId = int;
using TextPair = std::pair<std::string, std::string>;  // English, French (Windows-1252)

// The product site: scheme and host, no trailing slash.
extern const char* const kProductSite;

TextPair makeTextPair(std::string english, std::string french);
// A copy of the French text of the id, or "" when the table has no such entry.
std::string getText(TextId id);
