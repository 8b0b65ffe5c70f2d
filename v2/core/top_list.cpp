/*
 * Turns the counted words into the text of a ranked list and reads words back out of its lines.
 * writeTopList views one map in two orders, by key and by count, and links them by index: the
 * count order decides which word heads the next group, the key order finds its similar words
 * quickly. A word printed under another is flagged in listed and skipped later, so no word appears
 * twice. readTopListLine undoes the layout of both kinds of line for highlightWord.
 */
#include "core/top_list.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/string_utils.h"
#include "core/word_tests.h"

namespace {

constexpr int kTopListMainLines = 100;

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

void appendMainLine(std::string& output, int count, const std::string& word) {
    char number[32];
    std::snprintf(number, sizeof number, "%3d : ", count);
    output += number;
    output += word;
    output += '\n';
}

void appendSimilarLine(std::string& output, const std::string& word) {
    output += "       ";
    output += word;
    output += '\n';
}

}  // namespace

std::string readTopListLine(const std::string& listText, std::size_t begin, std::size_t end) {
    std::string word;
    for (std::size_t p = begin; p < end; ++p) {
        const unsigned char c = static_cast<unsigned char>(listText[p]);
        if (isWordChar(c) && (c < '0' || c > '9')) word += static_cast<char>(c);
    }
    return word;
}

// Words of equal count come in byte order. The similar lines of a main word are
// looked for only among the keys that share enough leading bytes with it.
void writeTopList(const WordMap& wordMap, const Settings& settings, std::string& output) {
    std::vector<const WordMap::value_type*> byKey;
    byKey.reserve(wordMap.size());
    for (const auto& entry : wordMap) byKey.push_back(&entry);
    std::vector<std::size_t> byCount(byKey.size());
    for (std::size_t i = 0; i < byCount.size(); ++i) byCount[i] = i;
    std::stable_sort(byCount.begin(), byCount.end(), [&](std::size_t a, std::size_t b) {
        return byKey[a]->second.count > byKey[b]->second.count;
    });
    // rank is the inverse of byCount: counts 2, 1, 3 in key order give byCount {2, 0, 1} and rank
    // {1, 2, 0}.
    std::vector<std::size_t> rank(byKey.size());
    for (std::size_t r = 0; r < byCount.size(); ++r) rank[byCount[r]] = r;
    std::vector<bool> listed(byKey.size(), false);

    output.clear();
    int lines = 0;
    std::vector<std::size_t> similar;
    for (std::size_t r = 0; r < byCount.size(); ++r) {
        const std::size_t main = byCount[r];
        if (listed[main]) continue;
        const std::string& word = byKey[main]->first;
        appendMainLine(output, byKey[main]->second.count, word);
        if (++lines > kTopListMainLines) break;
        // Keys are distinct, so a similar key differs from the word.
        const std::int64_t bound = sharedPrefixBound(word.size(), settings);
        if (bound > static_cast<std::int64_t>(word.size())) continue;
        const std::string shared = word.substr(0, static_cast<std::size_t>(bound));
        // Keys with the same leading bytes stand next to each other in byKey, so the scan can
        // start at the first key not below shared and stop at the first one without the prefix.
        auto first = std::lower_bound(
            byKey.begin(), byKey.end(), shared,
            [](const WordMap::value_type* e, const std::string& key) { return e->first < key; });
        similar.clear();
        for (auto it = first; it != byKey.end() && startsWith((*it)->first, shared); ++it) {
            const std::size_t k = static_cast<std::size_t>(it - byKey.begin());
            // A rank up to r is the word itself or one already passed as main or similar. Ranks
            // are stored, not keys, so that the sort below restores the count order.
            if (rank[k] > r && !listed[k] && isSimilar(word, (*it)->first, settings))
                similar.push_back(rank[k]);
        }
        std::sort(similar.begin(), similar.end());
        for (std::size_t s : similar) {
            listed[byCount[s]] = true;
            appendSimilarLine(output, byKey[byCount[s]]->first);
        }
    }
}
