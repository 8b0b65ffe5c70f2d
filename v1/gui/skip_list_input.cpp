/*
 * Swaps single bytes in both directions, so the list keeps its length; a NUL replaced for display
 * does not come back on reading.
 */
#include "gui/skip_list_input.h"

#include <algorithm>

#include "gui/wx_convert.h"

std::string skipListShown(const std::string& list) {
    std::string shown = list;
    std::replace(shown.begin(), shown.end(), '\0', static_cast<char>(kUnmappableByte));
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '\n') {
            lineStart = i + 1;
        } else if (shown[i] == ' ' && i - lineStart >= kSkipListLineBytes) {
            // A blank at offset 1999 of its line stays, one at 2000 becomes the break; words are
            // never cut.
            shown[i] = '\n';
            lineStart = i + 1;
        }
    }
    return shown;
}

std::string skipListRead(const std::string& typed) {
    std::string list = typed;
    for (char& c : list)
        if (c == '\n' || c == '\r') c = ' ';
    return list;
}
