// The one-pass key lookup: the same values as a scan of the whole text for each key, on random
// files read in pieces of every size and on the fuzz seeds; a reading that stops once every
// key is found, and memory that does not grow with the lines passed over.
#include "core/key_lines.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/settings.h"
#include "temp_dir.h"

namespace {

// The lookup written from the rules on its own: the whole text, searched again for each key.
std::optional<std::string> referenceLookup(const std::string& text, const std::string& key) {
    const std::string prefix = key + " = ";
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = text.find('\n', begin);
        const bool last = end == std::string::npos;
        if (last) end = text.size();
        std::size_t lineEnd = end;
        if (!last && lineEnd > begin && text[lineEnd - 1] == '\r') --lineEnd;
        if (lineEnd - begin >= prefix.size() && text.compare(begin, prefix.size(), prefix) == 0)
            return text.substr(begin + prefix.size(), lineEnd - begin - prefix.size());
        if (last) break;
        begin = end + 1;
    }
    return std::nullopt;
}

// The text in pieces of at most `piece` bytes.
ByteSource textSource(const std::string& text, std::size_t piece, std::size_t* given = nullptr) {
    auto at = std::make_shared<std::size_t>(0);
    return [&text, piece, given, at](char* buffer, std::size_t capacity) -> long {
        const std::size_t n = std::min({piece, capacity, text.size() - *at});
        std::memcpy(buffer, text.data() + *at, n);
        *at += n;
        if (given != nullptr) *given += n;
        return static_cast<long>(n);
    };
}

std::vector<std::string> settingsKeys() {
    std::vector<std::string> keys;
    for (const IntField& f : kIntFields) keys.push_back(f.key);
    keys.push_back(kSkipWordsKey);
    return keys;
}

// Each key's whole value, or none.
std::vector<std::optional<std::string>> lookUp(const ByteSource& source,
                                               const std::vector<std::string>& keys,
                                               bool* ok = nullptr) {
    std::vector<std::string> values(keys.size());
    std::vector<KeyLine> lines;
    for (std::size_t i = 0; i < keys.size(); ++i)
        lines.push_back({keys[i], [&values, i](const char* bytes, std::size_t size) {
                             values[i].append(bytes, size);
                             return true;
                         }});
    const bool read = findKeyLines(source, lines);
    if (ok != nullptr) *ok = read;
    std::vector<std::optional<std::string>> found(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (lines[i].found) found[i] = values[i];
    return found;
}

void expectSameAsReference(const std::string& text, const std::vector<std::string>& keys,
                           std::size_t piece, const std::string& name) {
    bool ok = false;
    const auto values = lookUp(textSource(text, piece), keys, &ok);
    ASSERT_TRUE(ok) << name;
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(values[i], referenceLookup(text, keys[i]))
            << name << ", piece " << piece << ", key " << keys[i];
}

// A text made of pieces, each repeated some number of times, given without being held; counts
// the bytes given.
struct Run {
    std::string piece;
    std::size_t times;
};

class RunSource {
  public:
    explicit RunSource(std::vector<Run> runs) : m_runs(std::move(runs)) {}
    long give(char* buffer, std::size_t capacity) {
        std::size_t n = 0;
        while (n < capacity && m_run < m_runs.size()) {
            const Run& run = m_runs[m_run];
            const std::size_t take = std::min(capacity - n, run.piece.size() - m_at);
            std::memcpy(buffer + n, run.piece.data() + m_at, take);
            n += take;
            m_at += take;
            if (m_at == run.piece.size()) {
                m_at = 0;
                if (++m_times == run.times) {
                    m_times = 0;
                    ++m_run;
                }
            }
        }
        given += n;
        return static_cast<long>(n);
    }
    ByteSource source() {
        return [this](char* buffer, std::size_t capacity) { return give(buffer, capacity); };
    }
    std::size_t given = 0;

  private:
    std::vector<Run> m_runs;
    std::size_t m_run = 0, m_times = 0, m_at = 0;
};

// Heap bytes in use now.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(KeyLines, SameValuesAsAScanPerKeyOnRandomFiles) {
    // Keys that share beginnings, and pieces of their lines, so that lines match part way.
    const std::vector<std::string> keys = {"cl\xE9", "cl\xE9s", "a", "Nombre de lettres minimum",
                                           "Mots \xE0 passer"};
    const std::vector<std::string> pieces = {"cl\xE9",
                                             "cl\xE9s",
                                             " = ",
                                             " =",
                                             "= ",
                                             "a",
                                             "Nombre de lettres",
                                             " minimum",
                                             "Mots \xE0",
                                             " passer",
                                             "\r",
                                             "\n",
                                             "\r\n",
                                             " ",
                                             "x",
                                             "12",
                                             std::string(1, '\0'),
                                             "\xFF",
                                             std::string(300, 'z')};
    std::mt19937 rng(20260101);
    std::uniform_int_distribution<std::size_t> count(0, 40), pick(0, pieces.size() - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (std::size_t n = count(rng); n > 0; --n) text += pieces[pick(rng)];
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}})
            expectSameAsReference(text, keys, piece, "round " + std::to_string(round));
        if (HasFailure()) return;
    }
}

// atoi written out on its own, saturated at the int range.
int referenceNumber(const std::string& value) {
    std::size_t i = value.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos) return 0;
    const bool negative = value[i] == '-';
    if (value[i] == '-' || value[i] == '+') ++i;
    std::string digits;
    while (i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])))
        digits += value[i++];
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > 10) return negative ? INT_MIN : INT_MAX;
    const long long magnitude = digits.empty() ? 0 : std::stoll(digits);
    return static_cast<int>(std::clamp(negative ? -magnitude : magnitude,
                                       static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

TEST(KeyLines, SettingsLoadAsAScanPerKeyOnRandomFiles) {
    // Lines of a key or part of one, a separator, value pieces and a line ending.
    const std::vector<std::string> keys = settingsKeys();
    const std::vector<std::string> separators = {" = ", " = ", " = ", " = ", " = ", " =", "="};
    const std::vector<std::string> values = {
        " ",    "\t", "\r", "-", "+", "0", "7", "42", "99999999999", "abc", std::string(1, '\0'),
        "\xE9", "mot"};
    const std::vector<std::string> endings = {"\r\n", "\r\n", "\r\n", "\n", "\r\r\n", ""};
    std::mt19937 rng(31122026);
    const auto any = [&rng](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    std::uniform_int_distribution<int> lines(8, 40), percent(0, 99), length(0, 4);
    int allFound = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int line = lines(rng); line > 0; --line) {
            const std::string key = any(keys);
            const int kind = percent(rng);
            text += kind < 80 ? key : kind < 90 ? key.substr(0, key.size() / 2) : "# note";
            text += any(separators);
            for (int n = length(rng); n > 0; --n) text += any(values);
            text += any(endings);
        }
        Settings expected;
        expected.m_distantNb = -5;
        bool all = true;
        for (const IntField& f : kIntFields) {
            const auto value = referenceLookup(text, f.key);
            if (value)
                expected.*f.member = referenceNumber(*value);
            else
                all = false;
        }
        const auto list = referenceLookup(text, kSkipWordsKey);
        if (list) expected.m_skipWords = *list;
        all = all && list;
        allFound += all ? 1 : 0;
        expected.clampSettings();
        for (const std::size_t piece : {std::size_t{1}, std::size_t{5}, std::size_t{4096}}) {
            Settings loaded;
            loaded.m_distantNb = -5;
            EXPECT_EQ(loaded.loadSettings(textSource(text, piece)), all) << round;
            for (const IntField& f : kIntFields)
                EXPECT_EQ(loaded.*f.member, expected.*f.member) << round << " " << f.key;
            EXPECT_EQ(loaded.m_skipWords, expected.m_skipWords) << round;
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(allFound, 300);
}

TEST(KeyLines, SameValuesAsAScanPerKeyOnTheFuzzSeeds) {
    std::size_t seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TQ1_SETTINGS_SEEDS)) {
        const std::string text = TempDir::read(entry.path().string());
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 16})
            expectSameAsReference(text, settingsKeys(), piece, entry.path().filename().string());
        ++seen;
    }
    EXPECT_GT(seen, 0u);
}

TEST(KeyLines, StopsReadingOnceEveryKeyIsFound) {
    TempDir dir;
    const std::string path = dir.file("Tallyquill.txt");
    ASSERT_TRUE(Settings().saveSettings(path));
    const std::string keysPart = TempDir::read(path);
    // The keys, then a gigabyte of zeros: the last value, a number, ends at its first zero.
    RunSource file({{keysPart, 1}, {std::string(4096, '\0'), std::size_t{1} << 18}});
    Settings loaded;
    loaded.m_distantNb = 9;
    loaded.m_skipWords.clear();
    EXPECT_TRUE(loaded.loadSettings(file.source()));
    EXPECT_EQ(loaded.m_distantNb, Settings().m_distantNb);
    EXPECT_EQ(loaded.m_skipWords, Settings().m_skipWords);
    // The first read holds the keys: none follows.
    EXPECT_LE(file.given, std::size_t{1} << 16);

    // The same file for real: it loads as without its zeros.
    const auto size = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, size + (std::size_t{64} << 20));
    Settings fromFile;
    fromFile.m_samePercent = 9;
    EXPECT_TRUE(fromFile.loadSettings(path));
    EXPECT_EQ(fromFile.m_samePercent, Settings().m_samePercent);
    EXPECT_EQ(fromFile.m_skipWords, Settings().m_skipWords);
}

TEST(KeyLines, MemoryDoesNotGrowWithTheLinesPassedOver) {
    // A line that begins like the key, then one that begins like no key, 32 MB each, then the
    // key's line: everything is read, and only the value is kept.
    const std::string key = "Nombre de lettres minimum";
    const std::size_t megabytes = 32;
    RunSource file({{key.substr(0, 20), 1},
                    {std::string(1 << 20, 'x'), megabytes},
                    {"\nautre", 1},
                    {std::string(1 << 20, 'x'), megabytes},
                    {"\n" + key + " = 7\r\n", 1}});
    std::string value;
    std::vector<KeyLine> keys = {{key,
                                  [&value](const char* bytes, std::size_t size) {
                                      value.append(bytes, size);
                                      return true;
                                  }},
                                 {"absent", [](const char*, std::size_t) { return true; }}};
    const std::size_t before = heapInUse();
    std::size_t peak = before;
    const ByteSource watched = [&](char* buffer, std::size_t capacity) {
        peak = std::max(peak, heapInUse());
        return file.give(buffer, capacity);
    };
    ASSERT_TRUE(findKeyLines(watched, keys));
    EXPECT_TRUE(keys[0].found);
    EXPECT_EQ(value, "7");
    EXPECT_FALSE(keys[1].found);
    EXPECT_GT(file.given, 2 * megabytes << 20);
    EXPECT_LT(peak - before, std::size_t{1} << 20);
}

TEST(KeyLines, ReadErrorsAndWhatIsNotARegularFile) {
    int calls = 0;
    const ByteSource failing = [&calls](char* buffer, std::size_t) -> long {
        if (calls++ > 0) return -1;
        std::memcpy(buffer, "x = 1\n", 6);
        return 6;
    };
    bool ok = true;
    lookUp(failing, {"y"}, &ok);
    EXPECT_FALSE(ok);
    // Found before the error: the reading has stopped.
    calls = 0;
    EXPECT_EQ(lookUp(failing, {"x"}, &ok)[0], std::string("1"));
    EXPECT_TRUE(ok);

    TempDir dir;
    const auto read = [](const ByteSource&) { return true; };
    EXPECT_FALSE(readRegularFile(dir.file("missing"), read));
    EXPECT_FALSE(readRegularFile(dir.file(""), read));
}

}  // namespace
