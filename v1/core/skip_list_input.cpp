#include "core/skip_list_input.h"

#include <algorithm>

#include "core/text_statistics.h"
#include "core/word_tests.h"

const char* const kSkipListLabel = "Liste \xE0 oublier";

std::string setLongWordsAside(const std::string& list, std::vector<std::string>& keptAside) {
    std::string shown;
    bool first = true;
    for (std::size_t begin = 0; begin <= list.size();) {
        const std::size_t end = std::min(list.find(' ', begin), list.size());
        if (end - begin > kSkipListWordBytes) {
            keptAside.push_back(list.substr(begin, end - begin));
        } else {
            if (!first) shown += ' ';
            shown.append(list, begin, end - begin);
            first = false;
        }
        begin = end + 1;
    }
    return shown;
}

std::string skipListShown(const std::string& list) {
    std::string shown = list;
    std::replace(shown.begin(), shown.end(), '\0', static_cast<char>(kUnmappableByte));
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '\n') {
            lineStart = i + 1;
        } else if (shown[i] == ' ' && i - lineStart >= kSkipListLineBytes) {
            shown[i] = '\n';
            lineStart = i + 1;
        }
    }
    return shown;
}

std::string skipListRead(const std::string& typed, const std::vector<std::string>& keptAside) {
    std::string list = typed;
    for (char& c : list)
        if (c == '\n' || c == '\r') c = ' ';
    for (const std::string& word : keptAside) {
        if (!list.empty()) list += ' ';
        list += word;
    }
    return list;
}

std::string keptAsideMessage(const std::vector<std::string>& keptAside) {
    if (keptAside.empty()) return std::string();
    std::string message;
    for (const std::string& word : keptAside) {
        message += std::string("La liste \xAB\xA0") + kSkipListLabel +
                   "\xA0\xBB contient un \xE9l\xE9ment de " + groupedDigits(word.size()) +
                   " octets, trop long pour \xEAtre affich\xE9.\n";
    }
    message += keptAside.size() == 1
                   ? "Il n'appara\xEEt pas dans la liste mais reste dans Tallyquill.txt et sert "
                     "toujours."
                   : "Ils n'apparaissent pas dans la liste mais restent dans Tallyquill.txt et "
                     "servent toujours.";
    return message;
}
