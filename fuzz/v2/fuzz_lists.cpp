// The option panel's list parsing on any text: items hold no separator and start and end with a
// word character, and a list joined and parsed again gives the same non-empty items.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/string_utils.h"

namespace {

void check(const std::string& text, const std::string& separator) {
    std::vector<std::string> items;
    parseList(items, text, separator);
    std::vector<std::string> nonEmpty;
    for (const std::string& item : items) {
        if (item.empty()) continue;
        if (item.find('\n') != std::string::npos) std::abort();
        if (separator == " " && item.find(' ') != std::string::npos) std::abort();
        if (!isWordChar(static_cast<unsigned char>(item.front())) ||
            !isWordChar(static_cast<unsigned char>(item.back())))
            std::abort();
        for (char c : item)
            if (c >= 'A' && c <= 'Z') std::abort();
        nonEmpty.push_back(item);
    }
    std::vector<std::string> again;
    parseList(again, joinList(items, separator), separator);
    std::vector<std::string> againNonEmpty;
    for (const std::string& item : again)
        if (!item.empty()) againNonEmpty.push_back(item);
    if (againNonEmpty != nonEmpty) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text, " ");   // words to skip, searched words and parts, hidden words
    check(text, "\n");  // phrases
    return 0;
}
