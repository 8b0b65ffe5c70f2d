#include "core/list_input_text.h"

#include <algorithm>

#include "core/codec.h"
#include "core/string_utils.h"

namespace {

// "Liste à ignorer :" as "Liste à ignorer".
std::string labelName(TextId id) {
    std::string label = getText(id);
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    return label;
}

// The format with its two "%s" filled in order; a value is never searched again.
std::string fillTwo(std::string format, const std::string& first, const std::string& second) {
    std::size_t at = format.find("%s");
    if (at == std::string::npos) return format;
    format.replace(at, 2, first);
    at = format.find("%s", at + first.size());
    if (at != std::string::npos) format.replace(at, 2, second);
    return format;
}

}  // namespace

ListInputItems splitLongItems(const std::vector<std::string>& items, std::size_t maxItemBytes) {
    ListInputItems split;
    for (const std::string& item : items)
        (item.size() > maxItemBytes ? split.keptAside : split.shown).push_back(item);
    return split;
}

std::string listInputText(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) {
            if (separator == " " && out.size() - lineStart >= kListInputLineBytes) {
                out += '\n';
                lineStart = out.size();
            } else {
                out += separator;
            }
        }
        out += items[i];
    }
    std::replace(out.begin(), out.end(), '\0', static_cast<char>(kUnmappableByte));
    return out;
}

std::string keptAsideMessage(const std::vector<KeptAsideItem>& items) {
    if (items.empty()) return std::string();
    std::string message;
    for (const KeptAsideItem& item : items) {
        message += fillTwo(getText(kTextLongItemLine), labelName(item.listLabel),
                           groupedDigits(item.bytes));
        message += '\n';
    }
    message += getText(items.size() == 1 ? kTextLongItemKeptOne : kTextLongItemKeptMany);
    return message;
}
