/*
 * Converts the skip list between its stored form, one line of words, and what the input can
 * display. On the way out setLongWordsAside removes the overlong words, then skipListShown breaks
 * long lines; on the way back skipListRead undoes the breaks and appends the words set aside. The
 * caller holds keptAside between the two and passes the same vector to both.
 */
#include "core/skip_list_input.h"

#include <algorithm>

#include "core/text_statistics.h"
#include "core/word_tests.h"

const char* const kSkipListLabel = "Liste \xE0 oublier";
const char* const kSkipGroupTitle = "Mots \xE0 passer";

std::string setLongWordsAside(const std::string& list, std::vector<std::string>& keptAside) {
    std::string shown;
    bool first = true;
    // begin may equal the size, so a list that ends with a blank yields a last empty run and keeps
    // that blank: "a b " comes out unchanged.
    for (std::size_t begin = 0; begin <= list.size();) {
        const std::size_t end = std::min(list.find(' ', begin), list.size());
        if (end - begin > kSkipListWordBytes) {
            keptAside.push_back(list.substr(begin, end - begin));
        } else {
            // Testing shown.empty() instead would lose a leading blank: in " a" the first run is
            // empty, yet a separator is due before the second.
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
            // A blank is swapped for a break, so the length stays the same. With no word over 2000
            // bytes, a line reaches 4000 at most: a blank at offset 1999 is kept, and the word
            // after it may add 2000.
            shown[i] = '\n';
            lineStart = i + 1;
        }
    }
    return shown;
}

std::string skipListRead(const std::string& typed, bool editedByUser,
                         std::vector<std::string>& keptAside) {
    // The edit flag matters: a list made only of overlong words shows as an empty input that the
    // user never touched, and its words must survive.
    if (editedByUser && typed.find_first_not_of(" \t\r\n") == std::string::npos) keptAside.clear();
    std::string list = typed;
    for (char& c : list)
        if (c == '\n' || c == '\r') c = ' ';
    // Words set aside return at the end, not in their old place: "a LONG b" is shown as "a b" and
    // read back as "a b LONG".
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
        // Control characters and NUL would break or cut the line.
        std::string start = word.substr(0, kKeptAsideStartChars);
        for (char& c : start)
            if (static_cast<unsigned char>(c) < 0x20) c = static_cast<char>(kUnmappableByte);
        message += std::string("La liste \xAB\xA0") + kSkipListLabel +
                   "\xA0\xBB du groupe \xAB\xA0" + kSkipGroupTitle +
                   "\xA0\xBB contient un \xE9l\xE9ment de " +
                   groupedDigits(static_cast<long long>(word.size())) +
                   " caract\xE8res, trop long pour \xEAtre affich\xE9\xA0: \xAB\xA0" + start +
                   "\x85\xA0\xBB.\n";
    }
    message +=
        keptAside.size() == 1
            ? "Il n'appara\xEEt pas dans la liste, mais il s'applique toujours et reste "
              "enregistr\xE9 dans Tallyquill.txt. Pour le retirer, videz le champ de la liste "
              "(tapez-y une espace s'il est d\xE9j\xE0 vide)\xA0: il dispara\xEEtra au prochain "
              "traitement ou \xE0 la fermeture du logiciel."
            : "Ils n'apparaissent pas dans la liste, mais ils s'appliquent toujours et restent "
              "enregistr\xE9s dans Tallyquill.txt. Pour les retirer, videz le champ de la liste "
              "(tapez-y une espace s'il est d\xE9j\xE0 vide)\xA0: ils dispara\xEEtront au prochain "
              "traitement ou \xE0 la fermeture du logiciel.";
    return message;
}
