#include "core/repetition_analysis.h"

#include <wx/log.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <unordered_map>

#include "core/repetition_analysis_detail.h"
#include "core/string_utils.h"
#include "core/word_marking.h"
#include "core/word_tests.h"

using analysis_detail::Method;
using analysis_detail::sharedPrefixBound;

namespace {

using WordMap = std::map<std::string, WordInfo>;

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

    bool containsSimilar(const std::string& word) const {
        const std::int64_t bound = sharedPrefixBound(word.size(), m_settings);
        if (bound > static_cast<std::int64_t>(word.size())) {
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

// Marks as lists of positions, in the order they are found.
struct MarkLists {
    std::vector<int> phraseMarks, searchMarks, distantMarks, closeMarks;

    void phrase(int start, int length) {
        phraseMarks.push_back(start);
        phraseMarks.push_back(length);
    }
    void search(int start) { searchMarks.push_back(start); }
    void distant(const std::vector<int>& ring) {
        distantMarks.insert(distantMarks.end(), ring.begin(), ring.end());
    }
    void close(int previous, int start) {
        closeMarks.push_back(previous);
        closeMarks.push_back(start);
    }
};

// Marks as one flag set per word start and a coverage count for phrases; the
// sizes of the lists they stand for are kept for the gauge.
struct MarkFlags {
    enum : std::uint8_t { kSearch = 1, kDistant = 2, kClose = 4 };

    explicit MarkFlags(std::size_t n) : flags(n, 0), phraseDelta(n + 1, 0) {}

    std::vector<std::uint8_t> flags;
    std::vector<int> phraseDelta;
    std::int64_t phraseInts = 0, searchInts = 0, distantInts = 0, closeInts = 0;

    void phrase(int start, int length) {
        phraseInts += 2;
        const std::size_t end = std::min(static_cast<std::size_t>(start) + length, flags.size());
        ++phraseDelta[static_cast<std::size_t>(start)];
        --phraseDelta[end];
    }
    void search(int start) {
        ++searchInts;
        flags[static_cast<std::size_t>(start)] |= kSearch;
    }
    void distant(const std::vector<int>& ring) {
        distantInts += static_cast<std::int64_t>(ring.size());
        for (int p : ring)
            if (p >= 0) flags[static_cast<std::size_t>(p)] |= kDistant;
    }
    void close(int previous, int start) {
        closeInts += 2;
        flags[static_cast<std::size_t>(previous)] |= kClose;
        flags[static_cast<std::size_t>(start)] |= kClose;
    }
};

// The phrases grouped by first byte, in list order, and for the fast form the
// next word character at or after each text position.
class PhraseMatcher {
  public:
    PhraseMatcher(std::vector<std::string> phrases, const std::string& text, bool fast)
        : m_phrases(std::move(phrases)), m_text(text), m_n(static_cast<int>(text.size())) {
        for (std::size_t p = 0; p < m_phrases.size(); ++p) {
            if (!m_phrases[p].empty())
                m_byFirstByte[static_cast<unsigned char>(m_phrases[p][0])].push_back(p);
        }
        if (fast && !m_phrases.empty()) {
            m_nextWordChar.assign(text.size() + 1, m_n);
            for (int j = m_n - 1; j >= 0; --j)
                m_nextWordChar[j] = isWordByte(text[j]) ? j : m_nextWordChar[j + 1];
        }
    }

    template <typename Recorder>
    void matchAt(int i, Recorder& recorder) const {
        for (std::size_t p : m_byFirstByte[static_cast<unsigned char>(m_text[i])]) {
            const int end = matchEnd(m_phrases[p], i);
            if (end >= 0) recorder.phrase(i, end - i);
        }
    }

  private:
    int skipNonWord(int j) const {
        if (!m_nextWordChar.empty()) return std::min(m_nextWordChar[j], m_n - 1);
        while (!isWordByte(m_text[j]) && j < m_n - 1) ++j;
        return j;
    }

    // One past the last matched byte, or -1.
    int matchEnd(const std::string& phrase, int i) const {
        int j = i + 1;
        for (std::size_t q = 1; q < phrase.size(); ++q) {
            if (!isWordByte(phrase[q])) continue;
            if (j >= m_n) return -1;
            j = skipNonWord(j);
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

struct KnownWord {
    bool searched = false;
    bool skipped = false;
    WordMap::iterator entry;
};

template <typename Recorder>
class Scanner {
  public:
    Scanner(const Settings& settings, const std::string& text, bool fast, WordMap& wordMap,
            Recorder& recorder)
        : m_settings(settings),
          m_text(text),
          m_fast(fast),
          m_ringSize(std::clamp(settings.m_distantNb, 2, 99)),
          m_wordMap(wordMap),
          m_recorder(recorder),
          m_skipIndex(settings.m_skipWords, settings),
          m_wordsIndex(settings.m_wordsList, settings) {}

    void run(ProgressSink& gauge) {
        const int n = static_cast<int>(m_text.size());
        PhraseMatcher phrases(
            m_settings.m_phrasesActive ? m_settings.m_phrasesList : std::vector<std::string>{},
            m_text, m_fast);
        std::string word;
        for (int i = 0; i < n; ++i) {
            if (nextProgressTick(2000)) gauge.setValue(gaugeValue(static_cast<float>(i * 0.5 / n)));
            const char c = m_text[static_cast<std::size_t>(i)];
            const bool wordChar = isWordByte(c);
            if (wordChar) word += c;
            if (m_settings.m_phrasesActive) phrases.matchAt(i, m_recorder);
            if (word.empty() || (wordChar && i != n - 1)) continue;
            const int length = static_cast<int>(word.size());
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
        const bool listed = m_fast ? m_wordsIndex.containsSimilar(word)
                                   : findInList(word, m_settings.m_wordsList, m_settings) != -1;
        return listed || findPartInWord(word, m_settings.m_wordsPartsList) != -1;
    }

    bool isSkipped(const std::string& word) const {
        const int length = static_cast<int>(word.size());
        if (length < m_settings.m_skipNbLettersMin || length > m_settings.m_skipNbLettersMax)
            return true;
        return m_fast ? m_skipIndex.containsSimilar(word)
                      : findInList(word, m_settings.m_skipWords, m_settings) != -1;
    }

    KnownWord lookUp(const std::string& word) {
        KnownWord known;
        known.searched = m_settings.m_wordsActive && isSearched(word);
        known.skipped = m_settings.m_skipActive && isSkipped(word);
        if (!known.skipped) {
            known.entry = m_wordMap
                              .try_emplace(word, WordInfo{static_cast<int>(word.size()), 0,
                                                          std::vector<int>(m_ringSize, -1)})
                              .first;
        }
        return known;
    }

    void onWord(const std::string& word, int start) {
        KnownWord known;
        if (m_fast) {
            auto found = m_known.find(word);
            if (found == m_known.end()) found = m_known.emplace(word, lookUp(word)).first;
            known = found->second;
        } else {
            known = lookUp(word);
        }
        if (known.searched) m_recorder.search(start);
        if (known.skipped) return;

        const std::string prefix = word.substr(0, 2);
        const std::string last = prefixUpperBound(prefix);
        if (!m_fast) {
            const auto end = m_wordMap.upper_bound(last);
            for (auto it = m_wordMap.lower_bound(prefix); it != end; ++it) count(word, *it, start);
            return;
        }

        const std::int64_t bound = sharedPrefixBound(word.size(), m_settings);
        if (bound > static_cast<std::int64_t>(word.size())) {
            if (word <= last) count(word, *known.entry, start);
            return;
        }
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
        const bool thirdByteFF = static_cast<unsigned char>(word[2]) == 0xFF;
        auto visit = [&](WordMap::value_type& entry) {
            if (!thirdByteFF || entry.first.size() <= 3) count(word, entry, start);
        };
        for (auto it = known.entry; it != m_wordMap.begin();) {
            --it;
            if (!startsWith(it->first, shared)) break;
            visit(*it);
        }
        for (auto it = known.entry; it != m_wordMap.end() && startsWith(it->first, shared); ++it)
            visit(*it);
    }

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
            const int previous = ring[static_cast<std::size_t>(slot == 0 ? m - 1 : slot - 1)];
            if (previous != -1 && start - previous < m_settings.m_closeDistance)
                m_recorder.close(previous, start);
        }
    }

    const Settings& m_settings;
    const std::string& m_text;
    const bool m_fast;
    const int m_ringSize;
    WordMap& m_wordMap;
    Recorder& m_recorder;
    SimilarIndex m_skipIndex;
    SimilarIndex m_wordsIndex;
    std::unordered_map<std::string, KnownWord> m_known;
};

float colouringFraction(std::int64_t k, std::int64_t ints, double base) {
    return static_cast<float>(static_cast<double>(k) * 0.1 / static_cast<double>(ints) + base);
}

// Paints the marks on the surface in the order they were found.
void paintInOrder(const MarkLists& marks, const std::string& text, TextSurface& mainText,
                  ProgressSink& gauge) {
    const long n = static_cast<long>(text.size());
    mainText.setBackground(0, n, kWhite);
    const std::vector<int>& phrases = marks.phraseMarks;
    const std::int64_t phraseInts = static_cast<std::int64_t>(phrases.size());
    for (std::size_t k = 0; k + 1 < phrases.size(); k += 2) {
        if (nextProgressTick(100))
            gauge.setValue(
                gaugeValue(colouringFraction(static_cast<std::int64_t>(k), phraseInts, 0.5)));
        mainText.setBackground(phrases[k], static_cast<long>(phrases[k]) + phrases[k + 1],
                               baseColour(MarkKind::Phrase));
    }
    const struct {
        const std::vector<int>* list;
        MarkKind kind;
        double base;
    } wordPasses[] = {{&marks.searchMarks, MarkKind::Word, 0.6},
                      {&marks.distantMarks, MarkKind::Distant, 0.7},
                      {&marks.closeMarks, MarkKind::Close, 0.8}};
    for (const auto& [list, kind, base] : wordPasses) {
        const std::int64_t ints = static_cast<std::int64_t>(list->size());
        for (std::size_t k = 0; k < list->size(); ++k) {
            if (nextProgressTick(100))
                gauge.setValue(
                    gaugeValue(colouringFraction(static_cast<std::int64_t>(k), ints, base)));
            const int p = (*list)[k];
            mainText.setBackground(p, wordEnd(text, p), baseColour(kind));
        }
    }
}

// The final colour of every character, as painting the marks in order would leave it.
void paintInMemory(const MarkFlags& marks, const std::string& text, MemorySurface& colours,
                   ProgressSink& gauge) {
    std::vector<Colour>& out = colours.colours();
    const std::size_t n = text.size();
    int covering = 0;
    for (std::size_t i = 0; i < n; ++i) {
        covering += marks.phraseDelta[i];
        out[i] = covering > 0 ? baseColour(MarkKind::Phrase) : kWhite;
    }
    for (std::size_t p = 0; p < n; ++p) {
        const std::uint8_t f = marks.flags[p];
        if (f == 0) continue;
        const Colour c = (f & MarkFlags::kClose)     ? baseColour(MarkKind::Close)
                         : (f & MarkFlags::kDistant) ? baseColour(MarkKind::Distant)
                                                     : baseColour(MarkKind::Word);
        const std::size_t end = static_cast<std::size_t>(wordEnd(text, static_cast<int>(p)));
        std::fill(out.begin() + static_cast<long>(p), out.begin() + static_cast<long>(end), c);
        p = end - 1;
    }
    // The phrase pass takes one step per (start, length) pair.
    analysis_detail::colouringGauge(marks.phraseInts, 2, 0.5, gauge);
    analysis_detail::colouringGauge(marks.searchInts, 1, 0.6, gauge);
    analysis_detail::colouringGauge(marks.distantInts, 1, 0.7, gauge);
    analysis_detail::colouringGauge(marks.closeInts, 1, 0.8, gauge);
}

// Hands the colours to the surface, one call per run of equal colour, last run first.
void applyRuns(const std::vector<Colour>& colours, TextSurface& mainText) {
    long end = static_cast<long>(colours.size());
    while (end > 0) {
        long start = end - 1;
        const Colour c = colours[static_cast<std::size_t>(start)];
        while (start > 0 && colours[static_cast<std::size_t>(start - 1)] == c) --start;
        mainText.setBackground(start, end, c);
        end = start;
    }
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

constexpr int kTopListMainLines = 100;

void topListDirect(const WordMap& wordMap, const Settings& settings, std::string& output) {
    std::multimap<int, const std::string*, std::greater<int>> wordsByCount;
    for (const auto& [word, info] : wordMap) wordsByCount.emplace(info.count, &word);
    output.clear();
    int lines = 0;
    for (auto it = wordsByCount.begin(); it != wordsByCount.end(); ++it) {
        if (it->second == nullptr) continue;
        appendMainLine(output, it->first, *it->second);
        if (++lines > kTopListMainLines) break;
        for (auto later = std::next(it); later != wordsByCount.end(); ++later) {
            if (later->second == nullptr || !isSimilar(*it->second, *later->second, settings))
                continue;
            appendSimilarLine(output, *later->second);
            later->second = nullptr;
        }
    }
}

// Same text as topListDirect; the similar lines of a main word are looked for
// only among the keys that share enough leading bytes with it.
void topListFast(const WordMap& wordMap, const Settings& settings, std::string& output) {
    std::vector<const WordMap::value_type*> byKey;
    byKey.reserve(wordMap.size());
    for (const auto& entry : wordMap) byKey.push_back(&entry);
    std::vector<std::size_t> byCount(byKey.size());
    for (std::size_t i = 0; i < byCount.size(); ++i) byCount[i] = i;
    std::stable_sort(byCount.begin(), byCount.end(), [&](std::size_t a, std::size_t b) {
        return byKey[a]->second.count > byKey[b]->second.count;
    });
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
        auto first = std::lower_bound(
            byKey.begin(), byKey.end(), shared,
            [](const WordMap::value_type* e, const std::string& key) { return e->first < key; });
        similar.clear();
        for (auto it = first; it != byKey.end() && startsWith((*it)->first, shared); ++it) {
            const std::size_t k = static_cast<std::size_t>(it - byKey.begin());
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

}  // namespace

namespace analysis_detail {

std::int64_t sharedPrefixBound(std::size_t wordLength, const Settings& settings) {
    const std::int64_t length = static_cast<std::int64_t>(wordLength);
    if (settings.m_sameActive == 0) return length + 1;
    // A different word has common < longer, so it needs common >= m_sameNbLetters, and
    // common > m_samePercent * longer / 100, which is at least the same with this length.
    std::int64_t bound = settings.m_sameNbLetters;
    if (settings.m_samePercent >= 0)
        bound = std::max(bound, settings.m_samePercent * length / 100 + 1);
    return std::max<std::int64_t>(bound, 0);
}

// The literal pass reads the tick once per step and sets the gauge when it is a
// multiple of 100; only those steps are visited here. The tick wraps from
// INT_MAX to INT_MIN, so the multiples are counted again from each wrap, and
// the number of steps may exceed 32 bits.
void colouringGauge(std::int64_t ints, std::int64_t intsPerStep, double base, ProgressSink& gauge) {
    const std::int64_t steps = ints / intsPerStep;
    std::int64_t tick = g_progressTicks;  // the tick read at `step`
    for (std::int64_t step = 0; step < steps;) {
        const std::int64_t run =
            std::min<std::int64_t>(steps - step, std::int64_t{INT_MAX} - tick + 1);
        for (std::int64_t s = (-tick % 100 + 100) % 100; s < run; s += 100)
            gauge.setValue(gaugeValue(colouringFraction((step + s) * intsPerStep, ints, base)));
        step += run;
        tick = tick + run > INT_MAX ? INT_MIN : tick + run;
    }
    g_progressTicks = static_cast<int>(tick);
}

void processText(const Settings& settings, ProgressSink& gauge, std::string& highlightedWord,
                 TextSurface& mainText, std::string& output, Method method) {
    const float startTime = static_cast<float>(std::clock()) / CLOCKS_PER_SEC;
    const bool fast = method == Method::Fast;
    std::string text = mainText.text();
    toLowerString(text);

    WordMap wordMap;
    MarkLists lists;
    MarkFlags flags(fast ? text.size() : 0);
    if (fast)
        Scanner<MarkFlags>(settings, text, true, wordMap, flags).run(gauge);
    else
        Scanner<MarkLists>(settings, text, false, wordMap, lists).run(gauge);

    highlightedWord.clear();
    g_savedScrollPos = mainText.scrollPos();
    mainText.show(false);
    if (fast) {
        MemorySurface colours(text);
        paintInMemory(flags, text, colours, gauge);
        applyHiddenRepetitions(text, gauge, colours, settings);
        applyRuns(colours.colours(), mainText);
    } else {
        paintInOrder(lists, text, mainText, gauge);
        applyHiddenRepetitions(text, gauge, mainText, settings);
    }
    mainText.flush();
    mainText.setScrollPos(g_savedScrollPos);
    mainText.show(true);

    if (fast)
        topListFast(wordMap, settings, output);
    else
        topListDirect(wordMap, settings, output);
    gauge.setValue(0);
    const float elapsed = static_cast<float>(std::clock()) / CLOCKS_PER_SEC - startTime;
    wxLogDebug("process time %f", elapsed);
}

}  // namespace analysis_detail

void processText(const Settings& settings, ProgressSink& gauge, std::string& highlightedWord,
                 TextSurface& mainText, std::string& output) {
    analysis_detail::processText(settings, gauge, highlightedWord, mainText, output, Method::Fast);
}
