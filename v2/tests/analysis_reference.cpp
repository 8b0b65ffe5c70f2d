/*
 * Works out what one analysis must give: the colour of each character, the Top list text, the
 * values set on the gauge and the step counter at the end. One pass over the lower-cased bytes
 * gathers words in W, keeps a count and recent positions for each word in a map, and pushes marks
 * on four lists. The lists are then painted one after the other, so a later list wins where marks
 * overlap, and the Top list is built from the counts. Each stage with a pacer moves the same
 * global g_progressTicks, so adding, dropping or reordering steps changes the expected gauge
 * values.
 */
#include "tests/analysis_reference.h"

#include <functional>
#include <map>

#include "core/string_utils.h"
#include "core/word_marking.h"
#include "core/word_tests.h"
#include "tests/recording_surface.h"

namespace {

// lastPositions is a ring of m_distantNb start offsets, with -1 in slots not yet filled; count
// picks the next slot.
struct Entry {
    int length = 0;
    int count = 0;
    std::vector<int> lastPositions;
};

// The gauge as the rules pace it: the shared counter is compared with the
// loop's step, then incremented (wrapping from INT_MAX to INT_MIN).
class Pacer {
  public:
    explicit Pacer(RecordingProgress& gauge) : m_gauge(gauge) {}

    void step(int every, double fraction) {
        const int tick = g_progressTicks;
        // The addition goes through unsigned because overflowing a signed int is undefined
        // behaviour.
        g_progressTicks = static_cast<int>(static_cast<unsigned>(tick) + 1u);
        if (tick % every != 0) return;
        // Rounding to float and then truncating is part of the expected value: 0.7 becomes
        // 0.69999999 as a float, so the gauge gets 69, not 70.
        const float f = static_cast<float>(fraction);
        m_gauge.setValue(static_cast<int>(static_cast<double>(f) * 100.0));
    }

  private:
    RecordingProgress& m_gauge;
};

bool wordByte(char c) { return isWordChar(static_cast<unsigned char>(c)); }

// True when the phrase matches the text from position i; end is one past the
// last matched byte.
bool phraseMatches(const std::string& phrase, const std::string& L, int i, int& end) {
    const int n = static_cast<int>(L.size());
    // The first byte is not compared here: the caller has already matched phrase[0] with L[i].
    int j = i + 1;
    std::size_t q = 1;
    while (q < phrase.size()) {
        // Non-word bytes count on neither side, so the phrase "a, b" matches "a--b" and also "ab".
        if (!wordByte(phrase[q])) {
            ++q;
            continue;
        }
        // The skip below stops at n - 1, which keeps L[j] in range; a non-word byte left there
        // fails the comparison, as phrase[q] is a word byte.
        if (j >= n) return false;
        while (!wordByte(L[j]) && j < n - 1) ++j;
        if (L[j] != phrase[q]) return false;
        ++j;
        ++q;
    }
    end = j;
    return true;
}

}  // namespace

ReferenceOutcome referenceAnalysis(const std::string& text, const Settings& s, int ticks) {
    ReferenceOutcome outcome;
    RecordingProgress gauge;
    Pacer pacer(gauge);
    g_progressTicks = ticks;

    std::string L = text;
    toLowerString(L);
    const int n = static_cast<int>(L.size());
    // Used as a divisor below, so it must be at least 1.
    const int m = s.m_distantNb;

    std::map<std::string, Entry> wordMap;
    std::vector<int> phraseMarks, searchMarks, distantMarks, closeMarks;
    std::string W;

    for (int i = 0; i < n; ++i) {
        // The scan covers the first half of the gauge: with n = 8000 and ticks = 0, bytes 0, 2000,
        // 4000 and 6000 set 0, 12, 25 and 37.
        pacer.step(2000, i * 0.5 / n);
        const char c = L[i];
        if (wordByte(c)) W += c;

        if (s.m_phrasesActive) {
            for (const std::string& phrase : s.m_phrasesList) {
                int end = 0;
                if (phrase.empty() || phrase[0] != c || !phraseMatches(phrase, L, i, end)) continue;
                // Phrase marks are pairs of start and length, while the other three lists hold
                // word starts alone.
                phraseMarks.push_back(i);
                phraseMarks.push_back(end - i);
            }
        }

        // A word ends at the first non-word byte after it, or at the last byte of the text if that
        // still belongs to it.
        if (W.empty() || (wordByte(c) && i != n - 1)) continue;
        const int len = static_cast<int>(W.size());
        // In "un mot" the first word ends at i = 2, giving 2 - 2 = 0; the second ends on its own
        // last byte, i = 5, giving 5 + 1 - 3 = 3.
        const int start = wordByte(c) ? i + 1 - len : i - len;

        // Tested before the skip rules, so a skipped word can still be marked as searched.
        if (s.m_wordsActive) {
            const bool searched = (len >= s.m_wordsLetterMin && len <= s.m_wordsLetterMax) ||
                                  findInList(W, s.m_wordsList, s) != -1 ||
                                  findPartInWord(W, s.m_wordsPartsList) != -1;
            if (searched) searchMarks.push_back(start);
        }
        if (s.m_skipActive && (len < s.m_skipNbLettersMin || len > s.m_skipNbLettersMax ||
                               findInList(W, s.m_skipWords, s) != -1)) {
            W.clear();
            continue;
        }
        // The count starts at 0 because the walk below meets this new key too.
        if (wordMap.find(W) == wordMap.end()) wordMap[W] = Entry{len, 0, std::vector<int>(m, -1)};

        const std::string prefix = W.substr(0, 2);
        const auto last = wordMap.upper_bound(prefixUpperBound(prefix));
        // One occurrence is credited to each similar key known so far. If "chat" and "chats" are
        // similar, the text "chat chats" leaves chat at 2 and chats at 1.
        for (auto it = wordMap.lower_bound(prefix); it != last; ++it) {
            if (!isSimilar(W, it->first, s)) continue;
            Entry& e = it->second;
            const int slot = e.count % m;
            e.count += 1;
            e.lastPositions[slot] = start;
            if (s.m_distantActive) {
                // The slot after the one just written holds the oldest position, or -1 until the
                // ring has filled. With m = 3, the third occurrence goes to slot 2 and is compared
                // with slot 0.
                const int o = e.lastPositions[(slot + 1) % m];
                if (o != -1 && start - o < s.m_distantDistance)
                    for (int k = 0; k < m; ++k) distantMarks.push_back(e.lastPositions[k]);
            }
            if (s.m_closeActive) {
                // Adding m keeps the index from going negative: from slot 0 with m = 3 it gives 2.
                const int p = e.lastPositions[(slot + m - 1) % m];
                if (p != -1 && start - p < s.m_closeDistance) {
                    closeMarks.push_back(p);
                    closeMarks.push_back(start);
                }
            }
        }
        W.clear();
    }

    // Colouring, in the order of the rules.
    MemorySurface field(text);
    field.setBackground(0, n, kWhite);
    const double phraseInts = static_cast<double>(phraseMarks.size());
    // Written as k + 1 < size because size() - 1 would wrap round on an empty list.
    for (std::size_t k = 0; k + 1 < phraseMarks.size(); k += 2) {
        pacer.step(100, static_cast<double>(k) * 0.1 / phraseInts + 0.5);
        field.setBackground(phraseMarks[k], phraseMarks[k] + phraseMarks[k + 1],
                            Colour(220, 200, 255));
    }
    const struct {
        const std::vector<int>& list;
        Colour colour;
        double base;
    } wordPasses[] = {{searchMarks, Colour(180, 230, 255), 0.6},
                      {distantMarks, Colour(180, 255, 180), 0.7},
                      {closeMarks, Colour(255, 255, 140), 0.8}};
    for (const auto& pass : wordPasses) {
        const double ints = static_cast<double>(pass.list.size());
        for (std::size_t k = 0; k < pass.list.size(); ++k) {
            pacer.step(100, static_cast<double>(k) * 0.1 / ints + pass.base);
            const int p = pass.list[k];
            field.setBackground(p, wordEnd(L, p), pass.colour);
        }
    }
    applyHiddenRepetitions(L, gauge, field, s);

    // The Top list.
    std::multimap<int, const std::string*, std::greater<int>> wordsByCount;
    // Equal counts keep their insertion order, which is the map's key order. The pointers refer to
    // keys of wordMap, which must not change from here on.
    for (const auto& [word, entry] : wordMap) wordsByCount.emplace(entry.count, &word);
    int j = 0;
    for (auto it = wordsByCount.begin(); it != wordsByCount.end(); ++it) {
        // A null pointer marks a word already listed under an earlier similar one.
        if (it->second == nullptr) continue;
        // The count right-aligned in three columns.
        std::string count = std::to_string(it->first);
        if (count.size() < 3) count.insert(0, 3 - count.size(), ' ');
        outcome.output += count + " : " + *it->second + "\n";
        // The 101st main line is still written, but without its similar words.
        if (++j > 100) break;
        for (auto later = std::next(it); later != wordsByCount.end(); ++later) {
            if (later->second == nullptr || !isSimilar(*it->second, *later->second, s)) continue;
            outcome.output += "       " + *later->second + "\n";
            later->second = nullptr;
        }
    }
    gauge.setValue(0);

    outcome.colours = field.colours();
    outcome.gauge = gauge.values;
    outcome.ticksAfter = g_progressTicks;
    return outcome;
}
