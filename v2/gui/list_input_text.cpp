/*
 * Joins the items in one pass, measuring each line from its last inserted break, then replaces NUL
 * bytes over the whole result; an empty list gives an empty text.
 */
#include "gui/list_input_text.h"

#include <algorithm>

#include "core/codec.h"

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
