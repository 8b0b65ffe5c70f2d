#include "core/text_table.h"

const char* const kProductSite = "https://tallyquill.example";
TextPair makeTextPair(std::string english, std::string french) { return {english, french}; }
std::string getText(TextId) { return {}; }
std::size_t textTableSize() { return 0; }
