/*
 * Prepares lists for text inputs and words the notice about items too long to show. One step parts
 * a list by byte length and another joins items into a single text. Comparing two lists yields the
 * newly added items, and short records of such items become the lines of the notice.
 */
#include "core/list_input_text.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string_view>

#include "core/codec.h"
#include "core/string_utils.h"

namespace {

// "Liste à ignorer :" as "Liste à ignorer".
std::string labelName(TextId id) {
    std::string label = getText(id);
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    return label;
}

}  // namespace

ListInputItems splitLongItems(const std::vector<std::string>& items, std::size_t maxItemBytes) {
    ListInputItems split;
    // The bound is inclusive: at 2000, an item of 2000 bytes is shown and one of 2001 is kept
    // aside.
    for (const std::string& item : items)
        (item.size() > maxItemBytes ? split.keptAside : split.shown).push_back(item);
    return split;
}

std::string listInputText(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) {
            // Tested before the item is added, so a line can pass the bound by one item: at 1,990
            // bytes, a 500-byte item still joins after its blank, making 2,491.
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

std::vector<std::string> newlyKeptAside(const std::vector<std::string>& before,
                                        const std::vector<std::string>& after) {
    // The keys are views into the strings of before, which must stay unchanged while the map
    // lives.
    std::map<std::string_view, std::size_t> known;
    for (const std::string& item : before) ++known[item];
    std::vector<std::string> added;
    for (const std::string& item : after) {
        // Each match uses up one earlier copy: with one "a" before and two after, the second is
        // reported.
        const auto it = known.find(item);
        if (it != known.end() && it->second > 0)
            --it->second;
        else
            added.push_back(item);
    }
    return added;
}

KeptAsideItem keptAsideItem(TextId group, TextId listLabel, const std::string& item) {
    std::string start = item.substr(0, kKeptAsideStartChars);
    std::replace(start.begin(), start.end(), '\0', static_cast<char>(kUnmappableByte));
    return {group, listLabel, std::move(start), item.size()};
}

std::string keptAsideMessage(const std::vector<KeptAsideItem>& items) {
    if (items.empty()) return std::string();
    std::string message;
    for (const KeptAsideItem& item : items) {
        message +=
            fillFormat(getText(kTextLongItemLine), {labelName(item.listLabel), getText(item.group),
                                                    groupedDigits(item.characters), item.start});
        message += '\n';
    }
    message += getText(items.size() == 1 ? kTextLongItemKeptOne : kTextLongItemKeptMany);
    return message;
}
