/*
 * Cuts the text into words in one pass and counts each unskipped word into the entries of the
 * similar words met so far, recording marks on the way. Scanner drives the pass: it asks
 * PhraseMatcher for the phrases at each byte, SimilarIndex whether a word resembles one of the
 * user's lists, and reports through MarkRecorder. What is decided about a distinct word is kept,
 * so later occurrences go straight to the counting. The helpers hold references to the text,
 * settings and marks, which must outlive them.
 */
#include "core/repetition_scan.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "core/gauge_pacing.h"
#include "core/string_utils.h"
#include "core/word_tests.h"

namespace {

// The cast keeps bytes from 0x80 up from turning negative where char is signed.
bool isWordByte(char c) { return isWordChar(static_cast<unsigned char>(c)); }

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// A sorted copy of a word list that answers "is any entry similar to this
// word" by looking only at the entries that share enough leading bytes.
class SimilarIndex {
  public:
    SimilarIndex(const std::vector<std::string>& list, const Settings& settings)
        : m_words(list), m_settings(settings) {
        std::sort(m_words.begin(), m_words.end());
    }

    // Entries sharing a prefix are contiguous in sorted order, so the walk starts at lower_bound
    // and stops at the first entry without it. For "chats" and a bound of 4, a list of "chat",
    // "chats", "chien" has its first two entries tested at most.
    bool containsSimilar(const std::string& word) const {
        const std::int64_t bound = sharedPrefixBound(word.size(), m_settings);
        if (bound > static_cast<std::int64_t>(word.size())) {
            // No different word can be similar here, but the word itself may be listed; the bound
            // says nothing of that case, so it is tested apart.
            return std::binary_search(m_words.begin(), m_words.end(), word) &&
                   isSimilar(word, word, m_settings);
        }
        const std::string prefix = word.substr(0, static_cast<std::size_t>(bound));
        for (auto it = std::lower_bound(m_words.begin(), m_words.end(), prefix);
             it != m_words.end() && startsWith(*it, prefix); ++it) {
            if (isSimilar(word, *it, m_settings)) return true;
        }
        return false;
    }

  private:
    std::vector<std::string> m_words;
    const Settings& m_settings;
};

// Records marks into ScanMarks.
class MarkRecorder {
  public:
    explicit MarkRecorder(ScanMarks& marks) : m_marks(marks) {}

    // Adds 1 where the match begins and takes 1 off just past its end: start 4, length 3 changes
    // slots 4 and 7. An end at the text's length is valid, as phraseDelta has one slot more than
    // flags.
    void phrase(int start, int length) {
        m_marks.phraseInts += 2;
        const std::size_t end =
            std::min(static_cast<std::size_t>(start) + length, m_marks.flags.size());
        ++m_marks.phraseDelta[static_cast<std::size_t>(start)];
        --m_marks.phraseDelta[end];
    }
    void search(int start) {
        ++m_marks.searchInts;
        m_marks.flags[static_cast<std::size_t>(start)] |= ScanMarks::kSearch;
    }
    // The whole ring counts towards distantInts, empty slots included, though only the filled ones
    // get a flag.
    void distant(const std::vector<int>& ring) {
        m_marks.distantInts += static_cast<std::int64_t>(ring.size());
        for (int p : ring)
            if (p >= 0) m_marks.flags[static_cast<std::size_t>(p)] |= ScanMarks::kDistant;
    }
    void close(int previous, int start) {
        m_marks.closeInts += 2;
        m_marks.flags[static_cast<std::size_t>(previous)] |= ScanMarks::kClose;
        m_marks.flags[static_cast<std::size_t>(start)] |= ScanMarks::kClose;
    }

  private:
    ScanMarks& m_marks;
};

// The phrases grouped by first byte, in list order, and the next word
// character at or after each text position.
class PhraseMatcher {
  public:
    PhraseMatcher(std::vector<std::string> phrases, const std::string& text)
        : m_phrases(std::move(phrases)), m_text(text), m_n(static_cast<int>(text.size())) {
        for (std::size_t p = 0; p < m_phrases.size(); ++p) {
            // An empty phrase has no first byte to be filed under, so it can never match.
            if (!m_phrases[p].empty())
                m_byFirstByte[static_cast<unsigned char>(m_phrases[p][0])].push_back(p);
        }
        if (!m_phrases.empty()) {
            // The extra last slot holds m_n, meaning that no word character is left. For "ab, c"
            // the table is 0, 1, 4, 4, 4, 5.
            m_nextWordChar.assign(text.size() + 1, m_n);
            for (int j = m_n - 1; j >= 0; --j)
                m_nextWordChar[j] = isWordByte(text[j]) ? j : m_nextWordChar[j + 1];
        }
    }

    void matchAt(int i, MarkRecorder& recorder) const {
        for (std::size_t p : m_byFirstByte[static_cast<unsigned char>(m_text[i])]) {
            const int end = matchEnd(m_phrases[p], i);
            if (end >= 0) recorder.phrase(i, end - i);
        }
    }

  private:
    // One past the last matched byte, or -1. Any run of non-word bytes, or
    // none, in the text stands for the phrase's non-word bytes.
    int matchEnd(const std::string& phrase, int i) const {
        // The lookup by first byte has already matched phrase[0]. Phrase "a b" at the start of "a,
        // b" skips its blank, jumps from 1 to 3 for the "b" and returns 4.
        int j = i + 1;
        for (std::size_t q = 1; q < phrase.size(); ++q) {
            if (!isWordByte(phrase[q])) continue;
            if (j >= m_n) return -1;
            // When no word character is left, the table gives m_n; the clamp keeps the index
            // inside the text, on a non-word byte that cannot equal phrase[q], so the match fails.
            j = std::min(m_nextWordChar[j], m_n - 1);
            if (m_text[j] != phrase[q]) return -1;
            ++j;
        }
        return j;
    }

    const std::vector<std::string> m_phrases;
    const std::string& m_text;
    const int m_n;
    std::array<std::vector<std::size_t>, 256> m_byFirstByte;
    std::vector<int> m_nextWordChar;
};

// What the pass knows of a distinct word once it has met it.
struct KnownWord {
    bool searched = false;
    bool skipped = false;
    // Set only when the word is not skipped. It stays valid as the map grows, because std::map
    // insertions do not invalidate iterators.
    WordMap::iterator entry;
};

class Scanner {
  public:
    Scanner(const Settings& settings, const std::string& text, WordMap& wordMap, ScanMarks& marks)
        : m_settings(settings),
          m_text(text),
          m_ringSize(std::clamp(settings.m_distantNb, 2, 99)),
          m_wordMap(wordMap),
          m_recorder(marks),
          m_skipIndex(settings.m_skipWords, settings),
          m_wordsIndex(settings.m_wordsList, settings) {}

    // A word is handed over at the first non-word byte after it, or at the last byte of the text
    // if it runs to the end. Phrases are tried at every byte, so a match may begin inside a word.
    void run(ProgressSink& gauge) {
        const int n = static_cast<int>(m_text.size());
        PhraseMatcher phrases(
            m_settings.m_phrasesActive ? m_settings.m_phrasesList : std::vector<std::string>{},
            m_text);
        std::string word;
        for (int i = 0; i < n; ++i) {
            // i * 0.5 is computed in double, and i / n stays below 1, so the scan takes the first
            // half of the gauge.
            if (nextProgressTick(2000)) gauge.setValue(gaugeValue(static_cast<float>(i * 0.5 / n)));
            const char c = m_text[static_cast<std::size_t>(i)];
            const bool wordChar = isWordByte(c);
            if (wordChar) word += c;
            if (m_settings.m_phrasesActive) phrases.matchAt(i, m_recorder);
            if (word.empty() || (wordChar && i != n - 1)) continue;
            const int length = static_cast<int>(word.size());
            // In "le chat" the blank at 2 gives "le" the start 2 - 2 = 0, while "chat" ends on the
            // last byte, 6, and starts at 6 + 1 - 4 = 3.
            const int start = wordChar ? i + 1 - length : i - length;
            onWord(word, start);
            word.clear();
        }
    }

  private:
    bool isSearched(const std::string& word) const {
        const int length = static_cast<int>(word.size());
        if (length >= m_settings.m_wordsLetterMin && length <= m_settings.m_wordsLetterMax)
            return true;
        return m_wordsIndex.containsSimilar(word) ||
               findPartInWord(word, m_settings.m_wordsPartsList) != -1;
    }

    // Lengths are in bytes and both limits are kept: with 4 and 99, a word of 3 is skipped and one
    // of 4 goes on to the list.
    bool isSkipped(const std::string& word) const {
        const int length = static_cast<int>(word.size());
        if (length < m_settings.m_skipNbLettersMin || length > m_settings.m_skipNbLettersMax)
            return true;
        return m_skipIndex.containsSimilar(word);
    }

    // Decides once per distinct word, since settings do not change during the pass. A new entry
    // starts with count 0 and a ring of -1; the occurrence is counted later, by onWord. The
    // returned reference survives rehashing of m_known.
    const KnownWord& lookUp(const std::string& word) {
        auto found = m_known.find(word);
        if (found != m_known.end()) return found->second;
        KnownWord known;
        known.searched = m_settings.m_wordsActive && isSearched(word);
        known.skipped = m_settings.m_skipActive && isSkipped(word);
        if (!known.skipped) {
            known.entry = m_wordMap
                              .try_emplace(word, WordInfo{static_cast<int>(word.size()), 0,
                                                          std::vector<int>(m_ringSize, -1)})
                              .first;
        }
        return m_known.emplace(word, known).first->second;
    }

    // Counts the occurrence into every entry similar to the word among the keys
    // that share its first two bytes.
    void onWord(const std::string& word, int start) {
        const KnownWord& known = lookUp(word);
        // Marked before the skip test, so a skipped word can still show as searched.
        if (known.searched) m_recorder.search(start);
        if (known.skipped) return;

        const std::string prefix = word.substr(0, 2);
        const std::string last = prefixUpperBound(prefix);
        const std::int64_t bound = sharedPrefixBound(word.size(), m_settings);
        if (bound > static_cast<std::int64_t>(word.size())) {
            // Only the word's own entry can be similar, so no walk is needed; the comparison keeps
            // the upper limit that the range walk below applies.
            if (word <= last) count(word, *known.entry, start);
            return;
        }
        // A bound of 2 or less narrows nothing beyond the two-byte range, so the whole range is
        // tested.
        if (bound <= 2) {
            const auto end = m_wordMap.upper_bound(last);
            for (auto it = m_wordMap.lower_bound(prefix); it != end; ++it) count(word, *it, start);
            return;
        }
        // Keys beginning with the word's first `bound` bytes sit around its own entry;
        // they share its third byte, and past prefix + 0xFF lie only the keys longer
        // than three bytes whose third byte is 0xFF. Entries are counted independently
        // and the marks are flags, so the order of the walk does not matter.
        const std::string shared = word.substr(0, static_cast<std::size_t>(bound));
        // Here bound is at least 3 and at most the word's size, so word[2] exists.
        const bool thirdByteFF = static_cast<unsigned char>(word[2]) == 0xFF;
        auto visit = [&](WordMap::value_type& entry) {
            if (!thirdByteFF || entry.first.size() <= 3) count(word, entry, start);
        };
        // Goes back from the entry without visiting it; the second loop starts on it, so it is
        // counted once.
        for (auto it = known.entry; it != m_wordMap.begin();) {
            --it;
            if (!startsWith(it->first, shared)) break;
            visit(*it);
        }
        for (auto it = known.entry; it != m_wordMap.end() && startsWith(it->first, shared); ++it)
            visit(*it);
    }

    // Stores the start before looking at the neighbouring slots. With a ring of 3 and starts 10,
    // 40, 90, the third goes to slot 2 and the next slot, 0, holds the oldest: 90 - 10 = 80 is
    // compared with the distant limit. Until the ring is full that slot is -1, so a distant mark
    // takes as many occurrences as the ring has slots.
    void count(const std::string& word, WordMap::value_type& entry, int start) {
        if (!isSimilar(word, entry.first, m_settings)) return;
        WordInfo& info = entry.second;
        const int m = m_ringSize;
        std::vector<int>& ring = info.lastPositions;
        const int slot = info.count % m;
        ++info.count;
        ring[static_cast<std::size_t>(slot)] = start;
        if (m_settings.m_distantActive) {
            const int oldest = ring[static_cast<std::size_t>(slot + 1 == m ? 0 : slot + 1)];
            if (oldest != -1 && start - oldest < m_settings.m_distantDistance)
                m_recorder.distant(ring);
        }
        if (m_settings.m_closeActive) {
            // The slot before is the preceding occurrence, or -1 on the first one. The limit is
            // exclusive: with 100, starts 0 and 99 are close, 0 and 100 are not.
            const int previous = ring[static_cast<std::size_t>(slot == 0 ? m - 1 : slot - 1)];
            if (previous != -1 && start - previous < m_settings.m_closeDistance)
                m_recorder.close(previous, start);
        }
    }

    const Settings& m_settings;
    const std::string& m_text;
    // At least 2, so the modulo is defined and the slots before and after the current one are
    // never the current one itself.
    const int m_ringSize;
    WordMap& m_wordMap;
    MarkRecorder m_recorder;
    SimilarIndex m_skipIndex;
    SimilarIndex m_wordsIndex;
    std::unordered_map<std::string, KnownWord> m_known;
};

}  // namespace

// wordMap should come in empty: an entry already there would keep its count and a ring whose size
// may differ from this pass's. marks must have been built for lowerText's length.
void scanText(const std::string& lowerText, const Settings& settings, ProgressSink& gauge,
              WordMap& wordMap, ScanMarks& marks) {
    Scanner(settings, lowerText, wordMap, marks).run(gauge);
}
