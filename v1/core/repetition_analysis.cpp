#include "core/repetition_analysis.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/mark_style.h"
#include "core/word_info.h"
#include "core/word_tests.h"

namespace {

using WordMap = std::map<std::string, WordInfo, std::less<>>;

constexpr int kColumnLines = 12;
// The painting gauge moves at the first mark and then every this many marks.
constexpr int kMarksPerGaugeStep = 30;

// The entries of the lower-cased skip list: only blanks delimit them.
class SkipList {
  public:
    explicit SkipList(const std::string& list) : m_list(toLowerCopy(list)) {
        std::size_t begin = 0;
        while (begin <= m_list.size()) {
            std::size_t end = m_list.find(' ', begin);
            if (end == std::string::npos) end = m_list.size();
            if (end > begin) m_entries.emplace(m_list.data() + begin, end - begin);
            begin = end + 1;
        }
    }
    bool contains(std::string_view word) const { return m_entries.count(word) != 0; }

  private:
    std::string m_list;
    std::unordered_set<std::string_view> m_entries;
};

// How many leading bytes a record must share with a word of this length to be
// similar to it; more than the length when no record can be, the word's own
// included.
std::int64_t sharedPrefixBound(std::size_t length, const Settings& settings) {
    const std::int64_t n = static_cast<std::int64_t>(length);
    if (settings.m_sameActive == 0) return n;
    // common >= m_sameNbLetters, and common > m_samePercent * longer / 100 with
    // longer >= n.
    std::int64_t bound = settings.m_sameNbLetters;
    if (settings.m_samePercent >= 0)
        bound = std::max(bound, std::int64_t{settings.m_samePercent} * n / 100 + 1);
    return std::max<std::int64_t>(bound, 0);
}

bool startsWith(const std::string& key, std::string_view prefix) {
    return key.size() >= prefix.size() && key.compare(0, prefix.size(), prefix) == 0;
}

class WordPass {
  public:
    WordPass(const Settings& settings, const std::string& text)
        : distantOwner(text.size(), nullptr),
          closeOwner(text.size(), nullptr),
          m_settings(settings),
          m_text(text),
          m_ringSize(std::max(settings.m_distantNb, 1)),
          m_skipList(settings.m_skipWords) {}

    void run(ProgressSink& gauge) {
        const std::int64_t t = static_cast<std::int64_t>(m_text.size());
        std::int64_t countdown = 0;
        std::int64_t begin = -1;
        for (std::int64_t i = 0; i < t; ++i) {
            if (--countdown <= 0) {
                gauge.setValue(static_cast<int>(i / 3 * 100 / t));
                countdown = t / 100;
            }
            const bool letter = isLetter(m_text[static_cast<std::size_t>(i)]);
            if (letter && begin < 0) begin = i;
            if (letter && i != t - 1) continue;
            if (begin < 0) continue;
            const std::int64_t end = letter ? t : i;
            onWord(std::string_view(m_text).substr(static_cast<std::size_t>(begin),
                                                   static_cast<std::size_t>(end - begin)),
                   static_cast<int>(begin));
            begin = -1;
        }
    }

    WordMap wordMap;
    // Per position, the record that first marked the word starting there.
    std::vector<const WordInfo*> distantOwner;
    std::vector<const WordInfo*> closeOwner;

  private:
    void onWord(std::string_view word, int start) {
        if (static_cast<std::int64_t>(word.size()) < m_settings.m_skipNbLettersMin) return;
        if (m_skipList.contains(word)) return;
        if (wordMap.find(word) == wordMap.end()) {
            WordInfo info;
            info.firstPos = start;
            info.length = static_cast<int>(word.size());
            info.computeColourKey(std::string(word));
            wordMap.emplace(std::string(word), std::move(info));
        }

        // Every record of the word's two-byte prefix range in key order, narrowed
        // to the keys that share enough bytes to be similar.
        const std::int64_t bound = sharedPrefixBound(word.size(), m_settings);
        if (bound > static_cast<std::int64_t>(word.size())) return;
        const std::size_t shared =
            std::max<std::size_t>(std::min<std::size_t>(2, word.size()), bound);
        const std::string_view prefix = word.substr(0, shared);
        for (auto it = wordMap.lower_bound(prefix);
             it != wordMap.end() && startsWith(it->first, prefix); ++it)
            count(it->first, it->second, word, start);
    }

    void count(const std::string& key, WordInfo& e, std::string_view word, int start) {
        if (!isSimilar(word, key, m_settings)) return;
        const int m = m_ringSize;
        std::vector<int>& ring = e.lastPositions;
        const int slot = e.count % m;
        ++e.count;
        if (static_cast<std::size_t>(slot) == ring.size())
            ring.push_back(start);
        else
            ring[static_cast<std::size_t>(slot)] = start;

        const std::size_t oldest = slot + 1 == m ? 0 : static_cast<std::size_t>(slot) + 1;
        if (oldest < ring.size() && start - ring[oldest] < m_settings.m_distantDistance) {
            for (int p : ring) mark(distantOwner, p, e);
        }
        const std::size_t previous =
            slot == 0 ? static_cast<std::size_t>(m) - 1 : static_cast<std::size_t>(slot) - 1;
        if (previous < ring.size() && start - ring[previous] < m_settings.m_closeDistance) {
            mark(closeOwner, ring[previous], e);
            mark(closeOwner, start, e);
        }
    }

    static void mark(std::vector<const WordInfo*>& owners, int pos, const WordInfo& e) {
        const WordInfo*& owner = owners[static_cast<std::size_t>(pos)];
        if (owner == nullptr) owner = &e;
    }

    const Settings& m_settings;
    const std::string& m_text;
    const int m_ringSize;
    const SkipList m_skipList;
};

struct Run {
    long start;
    long end;
    TextStyle style;
};

// The final runs of the text: the default style, the medium marks over it and
// the short marks over both. Marks start at word starts, so they never overlap.
std::vector<Run> finalRuns(const WordPass& pass, const std::string& text) {
    std::vector<Run> runs;
    const long t = static_cast<long>(text.size());
    const TextStyle plain = defaultStyle();
    long covered = 0;
    for (long p = 0; p < t; ++p) {
        const WordInfo* close = pass.closeOwner[static_cast<std::size_t>(p)];
        const WordInfo* distant = pass.distantOwner[static_cast<std::size_t>(p)];
        if (close == nullptr && distant == nullptr) continue;
        if (p > covered) runs.push_back({covered, p, plain});
        const long end = wordEnd(text, p);
        runs.push_back(
            {p, end, close != nullptr ? repetitionStyle(2, *close) : repetitionStyle(1, *distant)});
        covered = end;
        p = end - 1;
    }
    if (t > covered) runs.push_back({covered, t, plain});
    return runs;
}

// The gauge values of the painting: one countdown over the medium marks, then
// the short marks, in ascending position.
std::vector<int> paintingGauge(const WordPass& pass, std::int64_t t) {
    std::vector<int> values;
    int countdown = 0;
    auto loop = [&](const std::vector<const WordInfo*>& owners, std::int64_t base) {
        for (std::int64_t p = 0; p < t; ++p) {
            if (owners[static_cast<std::size_t>(p)] == nullptr) continue;
            if (--countdown <= 0) {
                values.push_back(static_cast<int>((base + p / 3) * 100 / t));
                countdown = kMarksPerGaugeStep;
            }
        }
    };
    loop(pass.distantOwner, 2 * t / 3);
    loop(pass.closeOwner, t / 3);
    return values;
}

// The gauge values of the painting, then the runs from the last to the first,
// held for one flush: on GTK a pass is fastest in one piece.
void paint(const std::vector<Run>& runs, const std::vector<int>& gaugeValues, TextSurface& mainText,
           ProgressSink& gauge) {
    for (int value : gaugeValues) gauge.setValue(value);
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        mainText.setStyle(run->start, run->end, run->style);
}

void fillColumns(const WordMap& wordMap, std::array<std::string, 4>& columns) {
    std::vector<const WordMap::value_type*> entries;
    entries.reserve(wordMap.size());
    for (const auto& entry : wordMap) entries.push_back(&entry);
    // Highest count first; among equal counts the last word in byte order first.
    const std::size_t listed =
        std::min(entries.size(), static_cast<std::size_t>(columns.size() * kColumnLines));
    std::partial_sort(entries.begin(), entries.begin() + static_cast<long>(listed), entries.end(),
                      [](const WordMap::value_type* a, const WordMap::value_type* b) {
                          if (a->second.count != b->second.count)
                              return a->second.count > b->second.count;
                          return a->first > b->first;
                      });
    std::size_t next = 0;
    for (std::string& column : columns) {
        column.clear();
        for (int line = 0; line < kColumnLines && next < listed; ++line, ++next) {
            column += std::to_string(entries[next]->second.count);
            column += " : ";
            column += entries[next]->first;
            if (line < kColumnLines - 1) column += '\n';
        }
    }
}

}  // namespace

void processText(TextSurface& mainText, const Settings& settings, ProgressSink& gauge,
                 std::array<std::string, 4>& columns) {
    std::string text = mainText.text();
    toLowerString(text);
    const std::int64_t t = static_cast<std::int64_t>(text.size());

    WordPass pass(settings, text);
    pass.run(gauge);

    {
        RestylePass restyle(mainText);
        paint(finalRuns(pass, text), paintingGauge(pass, t), mainText, gauge);
    }

    fillColumns(pass.wordMap, columns);
    gauge.setValue(0);
    mainText.setSelection(0, 1);
}
