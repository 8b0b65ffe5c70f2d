/*
 * Scans the surface's text once, byte by byte, cuts it into lower-cased words and keeps one record
 * per distinct word, with a count and a ring of recent start positions. An occurrence that is
 * neither too short nor skipped updates the records it is similar to, so a count covers a family
 * of like words and not one spelling. Marks gathered on the way point into those records and are
 * painted after the scan, distant ones first, so that a close mark wins where both start at one
 * position. Last, up to 48 words go into the four columns by falling count.
 */
#include "tests/reference_analysis.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

struct RefInfo {
    int firstPos = 0;
    int length = 0;
    int count = 0;
    // The latest start positions, -1 in a slot not yet used; the next one goes to slot count %
    // size.
    std::vector<int> ring;
    std::int32_t key = 0;
};

bool letter(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    static const char accented[] =
        "\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC"
        "\xC0\xC2\xC4\xC9\xC8\xCA\xCB\xCE\xCF\xD4\xD6\xD9\xDB\xDC\xE7";
    // strchr also finds the terminating NUL, so without the first test a NUL byte would pass for a
    // letter.
    return c != '\0' && std::strchr(accented, c) != nullptr;
}

// Changes A to Z only: an accented capital keeps its byte, so words that differ in its case stay
// distinct.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// Measures the common start against the longer word. With m_samePercent 60 and lengths 5 and 8 the
// limit is 480 / 100 = 4, so 5 common bytes pass and 4 do not. Equal words get no shortcut while
// m_sameActive is set: with m_sameNbLetters 4, "mot" is not similar even to itself.
bool similar(const std::string& a0, const std::string& b0, const Settings& s) {
    const std::string a = lower(a0), b = lower(b0);
    if (s.m_sameActive == 0) return a == b;
    const std::size_t shortLen = a.size() < b.size() ? a.size() : b.size();
    const std::size_t longLen = a.size() < b.size() ? b.size() : a.size();
    std::size_t i = 0;
    while (i < shortLen && a[i] == b[i]) ++i;
    const long long common = static_cast<long long>(i);
    return common >= s.m_sameNbLetters &&
           common > static_cast<long long>(s.m_samePercent) * static_cast<long long>(longLen) / 100;
}

// Steps over the byte at pos without testing it, then over the letters that follow, and never
// returns more than the text's size. In "mot, le", pos 0 gives 3.
long endOfRun(const std::string& text, long pos) {
    const long n = static_cast<long>(text.size());
    if (pos + 1 >= n) return pos + 1 > n ? n : pos + 1;
    long j = pos + 1;
    while (j < n && letter(text[static_cast<std::size_t>(j)])) ++j;
    return j;
}

// Only the first four bytes count, and a shorter word is padded with blanks on its left: "mot"
// becomes " mot" and gives 5038783. The signed casts make accented bytes negative whatever the
// platform's plain char is.
std::int32_t colourKey(const std::string& word) {
    char field[8];
    std::snprintf(field, sizeof field, "%4.4s", word.c_str());
    const std::int32_t c0 = static_cast<signed char>(field[0]);
    const std::int32_t c1 = static_cast<signed char>(field[1]);
    const std::int32_t c2 = static_cast<signed char>(field[2]);
    const std::int32_t c3 = static_cast<signed char>(field[3]);
    return (((c3 - 97) * 64 + (c2 - 97)) * 64 + (c1 - 97)) * 64 + (c0 - 97);
}

// Steps a generator, in unsigned arithmetic that wraps, until the colour is far enough from grey.
// The three differences add up to twice the gap between the largest and smallest component, so 160
// asks for a gap of 80: 10, 50, 90 just passes. A component of 150 becomes -106 as a signed char,
// then 106.
Colour textColour(std::int32_t key) {
    std::uint32_t x = static_cast<std::uint32_t>(key);
    for (int pass = 0; pass < 64; ++pass) {
        x = (x + 500000) * 13454323 % 10000000;
        const signed char r = static_cast<signed char>(x / 40000 % 200);
        const signed char g = static_cast<signed char>(x / 200 % 200);
        const signed char b = static_cast<signed char>(x % 200);
        const unsigned char R = static_cast<unsigned char>(std::abs(r));
        const unsigned char G = static_cast<unsigned char>(std::abs(g));
        const unsigned char B = static_cast<unsigned char>(std::abs(b));
        const int sr = static_cast<signed char>(R), sg = static_cast<signed char>(G),
                  sb = static_cast<signed char>(B);
        if (std::abs(sr - sg) + std::abs(sr - sb) + std::abs(sg - sb) >= 160) return {R, G, B};
    }
    // Reached when 64 passes found no such colour; the bound keeps a cycling key from looping
    // forever.
    return colours::kLoopingKeyText;
}

TextStyle markStyle(int kind, const RefInfo& e) {
    TextStyle s;
    s.text = textColour(e.key);
    s.pointSize = 10;
    s.bold = true;
    s.italic = kind == 1;
    s.underline = kind != 1;
    s.background = kind == 1 ? Colour(180, 200, 255) : Colour(255, 255, 180);
    return s;
}

// Finds the word as a whole entry between blanks. In "lesson les", "les" fails at 0, where an "s"
// follows, and passes at 7.
bool skipped(const std::string& list, const std::string& word) {
    for (std::size_t at = list.find(word); at != std::string::npos; at = list.find(word, at + 1)) {
        const bool before = at == 0 || list[at - 1] == ' ';
        const std::size_t after = at + word.size();
        if (before && (after == list.size() || list[after] == ' ')) return true;
    }
    return false;
}

}  // namespace

void referenceProcessText(MemorySurface& mainText, const Settings& settings, ProgressSink& gauge,
                          std::array<std::string, 4>& columns) {
    const std::string text = mainText.text();
    const long long t = static_cast<long long>(text.size());
    const std::string skipList = lower(settings.m_skipWords);
    // At least 1, since nb is both the ring's size and a divisor.
    const int nb = settings.m_distantNb < 1 ? 1 : settings.m_distantNb;

    TextStyle plain;
    plain.text = Colour(100, 100, 100);
    plain.background = Colour(255, 255, 255);
    plain.pointSize = 8;
    mainText.setStyle(0, static_cast<long>(t), plain);

    std::map<std::string, RefInfo> wordMap;
    // Map nodes do not move on insertion, so pointers to records stay valid while wordMap grows.
    // insert keeps an existing entry, so the first record to mark a position styles it.
    std::map<int, RefInfo*> distantMarks, closeMarks;
    std::string word;
    long long countdown = 0;
    for (long long i = 0; i < t; ++i) {
        --countdown;
        if (countdown <= 0) {
            gauge.setValue(static_cast<int>((i / 3) * 100 / t));
            countdown = t / 100;
        }
        const char c = text[static_cast<std::size_t>(i)];
        if (letter(c)) {
            word += c;
            // A letter at the very end falls through, as no separator will close its word; that is
            // why start then counts back from t and not from i.
            if (i != t - 1) continue;
        }
        if (word.empty()) continue;
        word = lower(word);
        const int len = static_cast<int>(word.size());
        const int start = static_cast<int>(letter(c) ? t - len : i - len);
        if (len < settings.m_skipNbLettersMin || skipped(skipList, word)) {
            word.clear();
            continue;
        }
        // Made before the comparison, so that the range below includes the word's own record.
        if (wordMap.find(word) == wordMap.end()) {
            RefInfo info;
            info.firstPos = start;
            info.length = len;
            info.ring.assign(static_cast<std::size_t>(nb), -1);
            info.key = colourKey(word);
            wordMap[word] = info;
        }
        const std::string prefix = word.substr(0, 2);
        // Strings compare as unsigned bytes and \xFF is no letter here, so the range ends after
        // the last word with this prefix. A one-letter word takes in each word that begins with
        // it.
        const auto last = wordMap.upper_bound(prefix + '\xFF');
        for (auto it = wordMap.lower_bound(prefix); it != last; ++it) {
            if (!similar(word, it->first, settings)) continue;
            RefInfo& e = it->second;
            const int slot = e.count % nb;
            e.count++;
            e.ring[static_cast<std::size_t>(slot)] = start;
            // Once this slot is filled the whole ring is, so no -1 gets among the marks. With nb 3
            // and a count of 4 before this occurrence, slot is 1, oldest is in slot 2 and previous
            // in slot 0.
            const int oldest = e.ring[static_cast<std::size_t>((slot + 1) % nb)];
            if (oldest != -1 && start - oldest < settings.m_distantDistance) {
                for (int k = 0; k < nb; ++k)
                    distantMarks.insert({e.ring[static_cast<std::size_t>(k)], &e});
            }
            const int previous = e.ring[static_cast<std::size_t>((slot + nb - 1) % nb)];
            if (previous != -1 && start - previous < settings.m_closeDistance) {
                closeMarks.insert({previous, &e});
                closeMarks.insert({start, &e});
            }
        }
        word.clear();
    }

    mainText.show(false);
    int paintCountdown = 0;
    for (const auto& [pos, e] : distantMarks) {
        if (--paintCountdown <= 0) {
            gauge.setValue(static_cast<int>(((2 * t) / 3 + pos / 3) * 100 / t));
            paintCountdown = 30;
        }
        mainText.setStyle(pos, endOfRun(text, pos), markStyle(1, *e));
    }
    for (const auto& [pos, e] : closeMarks) {
        if (--paintCountdown <= 0) {
            gauge.setValue(static_cast<int>((t / 3 + pos / 3) * 100 / t));
            paintCountdown = 30;
        }
        mainText.setStyle(pos, endOfRun(text, pos), markStyle(2, *e));
    }
    mainText.show(true);

    // Equal counts keep the map's alphabetical order, so the backward walk lists them in reverse.
    std::multimap<int, const std::pair<const std::string, RefInfo>*> wordsByCount;
    for (const auto& entry : wordMap) wordsByCount.insert({entry.second.count, &entry});
    auto walk = wordsByCount.rbegin();
    for (int k = 0; k < 4; ++k) {
        columns[static_cast<std::size_t>(k)].clear();
        for (int j = 0; j < 12; ++j) {
            if (walk == wordsByCount.rend()) break;
            std::string line = std::to_string(walk->first) + " : " + walk->second->first;
            // A full column ends without a line break; one cut short by the end of the words keeps
            // its last.
            if (j < 11) line += "\n";
            columns[static_cast<std::size_t>(k)] += line;
            ++walk;
        }
    }
    gauge.setValue(0);
    mainText.setSelection(0, 1);
}
