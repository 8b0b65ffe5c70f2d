#include "core/settings_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/settings_test_support.h"
#include "tests/trace_capture.h"

namespace fs = std::filesystem;

namespace {

// The file that the defaults give, byte for byte (Windows-1252: 0xE9 is "é", 0xE0 is "à").
const std::string kDefaultFile =
    "// Tallyquill 2 configuration file\n"
    "m_skipActive = 1\n"
    "m_skipNbLettersMin = 4\n"
    "m_skipNbLettersMax = 99\n"
    "m_skipWords = je tu il elle nous vous ils elles le la les de du\n"
    "\n"
    "m_sameActive = 1\n"
    "m_sameNbLetters = 4\n"
    "m_samePercent = 50\n"
    "\n"
    "m_closeActive = 1\n"
    "m_closeDistance = 100\n"
    "\n"
    "m_distantActive = 1\n"
    "m_distantNb = 6\n"
    "m_distantDistance = 1500\n"
    "\n"
    "m_wordsActive = 0\n"
    "m_wordsLetterMin = 99\n"
    "m_wordsLetterMax = 99\n"
    "m_wordsList = avait "
    "\xE9"
    "tait\n"
    "m_wordsPartsList = ement ation\n"
    "\n"
    "m_phrasesActive = 0\n"
    "m_phrasesList = exemple de phrase "
    "\xE0"
    " chercher\\nautre exemple\n"
    "\r\n";

// A record whose every field differs from the defaults, out of range where it can be.
Settings sentinel() {
    Settings s;
    // Out-of-range values show whether a load got as far as clamping: 500 in m_samePercent would
    // come back as 100. A record still equal to sentinel() was therefore not touched at all.
    s.m_skipActive = 7;
    s.m_skipNbLettersMin = -3;
    s.m_skipNbLettersMax = 5000000;
    s.m_skipWords = {"old"};
    s.m_sameActive = -1;
    s.m_sameNbLetters = 12;
    s.m_samePercent = 500;
    s.m_closeActive = 0;
    s.m_closeDistance = 0;
    s.m_distantActive = 0;
    s.m_distantNb = 0;
    s.m_distantDistance = 77;
    s.m_wordsActive = 1;
    s.m_wordsLetterMin = 3;
    s.m_wordsLetterMax = 8;
    s.m_wordsList = {"w"};
    s.m_wordsPartsList = {"p"};
    s.m_phrasesActive = 1;
    s.m_phrasesList = {"ph"};
    return s;
}

// The same with empty lists, as loadSettings expects them.
Settings sentinelWithoutLists() {
    Settings s = sentinel();
    // Reading a list key appends to the list it is given, so words already present would stay in
    // front of those from the file and spoil a comparison with the defaults.
    s.m_skipWords.clear();
    s.m_wordsList.clear();
    s.m_wordsPartsList.clear();
    s.m_phrasesList.clear();
    return s;
}

// The default file with one of its lines replaced (an empty replacement removes the line).
std::string withLine(const std::string& oldLine, const std::string& newLine) {
    std::string file = kDefaultFile;
    // Including the line break makes the match run to the end of the line, so "m_closeDistance =
    // 100" could not match the beginning of a line ending in 1000.
    const std::size_t at = file.find(oldLine + "\n");
    EXPECT_NE(at, std::string::npos) << oldLine;
    // EXPECT_NE records the failure but does not stop, and replace would throw std::out_of_range
    // if given npos.
    if (at == std::string::npos) return file;
    // The extra 1 takes in the old line break, so an empty newLine leaves no blank line behind.
    // newLine may itself contain a line break, which puts two lines in place of one.
    file.replace(at, oldLine.size() + 1, newLine.empty() ? "" : newLine + "\n");
    return file;
}

class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tq2-settings-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    std::string path(const std::string& name = "config.txt") const { return dir_ + "/" + name; }

    void writeBytes(const std::string& file, const std::string& bytes) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }

    static std::string readBytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Names in the test directory, to catch temporary files left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // start is taken by value: the caller's record stays as it was and the loaded copy is
    // returned, even when the result differs from expected. Each call overwrites the same
    // config.txt.
    Settings loadBytes(const std::string& bytes, bool expected, Settings start = Settings()) {
        writeBytes(path(), bytes);
        EXPECT_EQ(loadSettings(start, path()), expected);
        return start;
    }

    std::string dir_;
};

TEST_F(SettingsFileTest, SavingTheDefaultsWritesTheExactFile) {
    ASSERT_TRUE(saveSettings(path(), defaultSettings()));
    EXPECT_EQ(readBytes(path()), kDefaultFile);
    EXPECT_EQ(entries(), std::vector<std::string>{"config.txt"});
}

TEST_F(SettingsFileTest, DefaultFileLoadsBackWhateverItsLineEndings) {
    std::string lfOnly = kDefaultFile;
    lfOnly.replace(lfOnly.size() - 2, 2, "\n");
    std::string crlf, crOnly;
    for (char c : lfOnly) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        crOnly += c == '\n' ? '\r' : c;
    }
    std::string noFinalBreak = lfOnly.substr(0, lfOnly.size() - 2);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"as written", kDefaultFile},     {"LF only", lfOnly}, {"CR LF", crlf}, {"CR only", crOnly},
        {"no final break", noFinalBreak},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loadBytes(c.bytes, true), defaultSettings());
    }
}

TEST_F(SettingsFileTest, KeysReadInAnyOrderAmongCommentsAndUnknownLines) {
    std::vector<std::string> lines = splitFileLines(kDefaultFile);
    std::reverse(lines.begin(), lines.end());
    std::string file = "# a comment\nunknown = 3\nno separator here\n";
    for (const std::string& line : lines) file += line + "\n";
    EXPECT_EQ(loadBytes(file, true), defaultSettings());
}

TEST_F(SettingsFileTest, RecordRoundTripsWithBytesCaseAndInnerBlanksKept) {
    Settings s = defaultSettings();
    s.m_skipWords = {"\x81", "caf\xE9", "\xFF\xFE\x9D", "Maj"};
    s.m_wordsList = {};
    s.m_wordsPartsList = {"\x8D\x8F\x90"};
    s.m_phrasesList = {"Une Phrase,  avec \x81 blancs", "\xAB fin \xBB"};
    s.m_closeDistance = 123456;
    s.m_distantNb = 99;
    ASSERT_TRUE(saveSettings(path(), s));
    const std::string file = readBytes(path());
    EXPECT_NE(file.find("m_skipWords = \x81 caf\xE9 \xFF\xFE\x9D Maj\n"), std::string::npos);
    EXPECT_NE(file.find("\nm_wordsList = \n"), std::string::npos);
    EXPECT_NE(file.find("m_phrasesList = Une Phrase,  avec \x81 blancs\\n\xAB fin \xBB\n\r\n"),
              std::string::npos);

    Settings loaded;
    ASSERT_TRUE(loadSettings(loaded, path()));
    EXPECT_EQ(loaded, s);
}

TEST_F(SettingsFileTest, HiddenListIsNeverWritten) {
    Settings s = defaultSettings();
    s.m_hiddenList = {"cache"};
    ASSERT_TRUE(saveSettings(path(), s));
    EXPECT_EQ(readBytes(path()), kDefaultFile);
}

TEST_F(SettingsFileTest, NumbersWrittenUnclampedAndClampedOnRead) {
    Settings s = defaultSettings();
    s.m_closeDistance = -5;
    s.m_samePercent = 150;
    s.m_distantNb = INT_MIN;
    s.m_skipActive = INT_MAX;
    ASSERT_TRUE(saveSettings(path(), s));
    const std::string file = readBytes(path());
    for (const char* line : {"\nm_closeDistance = -5\n", "\nm_samePercent = 150\n",
                             "\nm_distantNb = -2147483648\n", "\nm_skipActive = 2147483647\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line;

    Settings loaded;
    ASSERT_TRUE(loadSettings(loaded, path()));
    EXPECT_EQ(loaded.m_closeDistance, 1);
    EXPECT_EQ(loaded.m_samePercent, 100);
    EXPECT_EQ(loaded.m_distantNb, 2);
    EXPECT_EQ(loaded.m_skipActive, 1);
}

TEST_F(SettingsFileTest, SaveReplacesAnOldFileEntirelyAndKeepsItsMode) {
    writeBytes(path(), std::string(100000, 'x') + "\nm_skipActive = 0\n");
    ASSERT_EQ(chmod(path().c_str(), 0640), 0);
    ASSERT_TRUE(saveSettings(path(), defaultSettings()));
    EXPECT_EQ(readBytes(path()), kDefaultFile);
    EXPECT_EQ(fs::status(path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), std::vector<std::string>{"config.txt"});
}

TEST_F(SettingsFileTest, FailedSaveOnADirectoryLeavesItWhole) {
    fs::create_directory(path());
    writeBytes(path() + "/inside", "keep");
    EXPECT_FALSE(saveSettings(path(), defaultSettings()));
    EXPECT_TRUE(fs::is_directory(path()));
    EXPECT_EQ(readBytes(path() + "/inside"), "keep");
    EXPECT_EQ(entries(), std::vector<std::string>{"config.txt"});
}

TEST_F(SettingsFileTest, FailedSaveInAMissingDirectoryCreatesNothing) {
    EXPECT_FALSE(saveSettings(path("missing/config.txt"), defaultSettings()));
    EXPECT_TRUE(entries().empty());
}

TEST_F(SettingsFileTest, WriteFailingHalfwayLeavesTheOldFile) {
    const std::string old = "m_skipActive = 0\n";
    writeBytes(path(), old);
    // Files may not grow past 100 bytes: the write of the new content fails part way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = saveSettings(path(), defaultSettings());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(readBytes(path()), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"config.txt"});
}

TEST_F(SettingsFileTest, UnloadableFileLeavesTheRecordUntouched) {
    fs::create_directory(path("folder"));
    writeBytes(path("empty"), "");
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);  // reading it would block
    // None of these yields any content, so the load stops before clamping and the sentinel's odd
    // values survive. A file holding a single line break is treated differently, as the next test
    // shows.
    for (const char* name : {"absent", "empty", "folder", "pipe"}) {
        SCOPED_TRACE(name);
        Settings s = sentinel();
        EXPECT_FALSE(loadSettings(s, path(name)));
        EXPECT_EQ(s, sentinel());
    }
}

TEST_F(SettingsFileTest, FileWithoutKeysGivesFalseButClamps) {
    // One line is enough to count as loaded, even an empty one. The result is false since no key
    // is found, yet clamping still runs: m_distantNb goes from 0 to 2, while 42 is within range
    // and stays.
    for (const char* bytes : {"// Tallyquill 2 configuration file\r\n", "\n"}) {
        SCOPED_TRACE(bytes);
        Settings s;
        s.m_samePercent = 42;
        s.m_distantNb = 0;
        s = loadBytes(bytes, false, s);
        EXPECT_EQ(s.m_samePercent, 42);
        EXPECT_EQ(s.m_distantNb, 2);
        EXPECT_EQ(s.m_closeDistance, 1);
        EXPECT_TRUE(s.m_skipWords.empty());
        EXPECT_TRUE(s.m_phrasesList.empty());
    }
}

TEST_F(SettingsFileTest, MissingKeyGivesFalseWhileOtherKeysAreReadAndClamped) {
    const char* const line = "m_samePercent = 50";
    const char* const variants[] = {
        "", "M_samePercent = 50", "m_samePercent  = 50", " m_samePercent = 50", "m_samePercent=50",
    };
    for (const char* variant : variants) {
        SCOPED_TRACE(variant);
        const Settings s = loadBytes(withLine(line, variant), false, sentinelWithoutLists());
        Settings expected = defaultSettings();
        expected.m_samePercent = 100;  // the sentinel's 500, clamped
        EXPECT_EQ(s, expected);
    }
}

TEST_F(SettingsFileTest, MissingListKeysLeaveTheListsAsTheyWere) {
    std::string file = withLine("m_wordsPartsList = ement ation", "");
    const std::size_t at = file.find("m_phrasesList");
    file.erase(at, file.find('\n', at) + 1 - at);
    Settings start;
    start.m_wordsPartsList = {"kept"};
    const Settings s = loadBytes(file, false, start);
    EXPECT_EQ(s.m_wordsPartsList, std::vector<std::string>{"kept"});
    EXPECT_TRUE(s.m_phrasesList.empty());
    EXPECT_EQ(s.m_wordsList, defaultSettings().m_wordsList);
}

TEST_F(SettingsFileTest, IntegerValuesReadLikeAtoiThenClamped) {
    // The value starts after the first " = ", so "100 = 200" gives 100, as reading stops at the
    // first character that is no digit. Text without digits counts as 0 before clamping, which
    // makes m_distantNb 2. Numbers too large for an int must end at the nearer bound, not wrap
    // round: twenty nines give 999999.
    const struct {
        const char* line;
        int Settings::*field;
        int expected;
    } cases[] = {
        {"m_samePercent = 150", &Settings::m_samePercent, 100},
        {"m_distantNb = abc", &Settings::m_distantNb, 2},
        {"m_closeDistance = 100 = 200", &Settings::m_closeDistance, 100},
        {"m_closeDistance = -5", &Settings::m_closeDistance, 1},
        {"m_closeDistance =  \t+42abc", &Settings::m_closeDistance, 42},
        {"m_closeDistance = 99999999999999999999", &Settings::m_closeDistance, 999999},
        {"m_sameNbLetters = -99999999999999999999", &Settings::m_sameNbLetters, 0},
        {"m_sameNbLetters = ", &Settings::m_sameNbLetters, 0},
        {"m_skipActive = 2", &Settings::m_skipActive, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string key = std::string(c.line).substr(0, std::string(c.line).find(' '));
        const std::string file = kDefaultFile;
        // Looks up the default line of the same key so that withLine can swap it for the test
        // line. The separator in the search keeps a key from matching a longer one that starts
        // alike.
        const std::size_t at = file.find(key + " = ");
        ASSERT_NE(at, std::string::npos);
        const std::string oldLine = file.substr(at, file.find('\n', at) - at);
        // True is expected for every case: a malformed number is still a key that was found, and
        // only an absent key makes the load fail.
        const Settings s = loadBytes(withLine(oldLine, c.line), true, sentinelWithoutLists());
        EXPECT_EQ(s.*c.field, c.expected);
    }
}

TEST_F(SettingsFileTest, ListAndPhraseValues) {
    using List = std::vector<std::string>;
    // Words are split at spaces only, so a tab, quotes or commas stay part of a word, and empty
    // pieces vanish. Phrases are split at the two characters backslash and n; a piece that is
    // empty or one single blank is dropped, but two blanks are kept. A backslash cannot be
    // escaped: a, two backslashes, n, b gives "a\" and "b".
    const struct {
        const char* oldLine;
        const char* newLine;
        List Settings::*field;
        List expected;
    } cases[] = {
        {"m_skipWords = je tu il elle nous vous ils elles le la les de du",
         "m_skipWords = ",
         &Settings::m_skipWords,
         {}},
        {"m_wordsList = avait \xE9tait",
         "m_wordsList =   Avait  \xC9TAIT ",
         &Settings::m_wordsList,
         {"Avait", "\xC9TAIT"}},
        {"m_wordsList = avait \xE9tait",
         "m_wordsList = \"a,b\" ;c\t",
         &Settings::m_wordsList,
         {"\"a,b\"", ";c\t"}},
        {"m_phrasesList = exemple de phrase \xE0 chercher\\nautre exemple",
         "m_phrasesList = Une Phrase,  Deux\\n\\n \\n  \\nfin\\n",
         &Settings::m_phrasesList,
         {"Une Phrase,  Deux", "  ", "fin"}},
        {"m_phrasesList = exemple de phrase \xE0 chercher\\nautre exemple",
         "m_phrasesList = a\\\\nb",
         &Settings::m_phrasesList,
         {"a\\", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newLine);
        Settings s = loadBytes(withLine(c.oldLine, c.newLine), true);
        EXPECT_EQ(s.*c.field, c.expected);
    }
}

TEST_F(SettingsFileTest, PhraseHoldingBackslashNComesBackAsTwoPhrases) {
    Settings s = defaultSettings();
    s.m_phrasesList = {"avant\\napr\xE8s"};
    ASSERT_TRUE(saveSettings(path(), s));
    EXPECT_NE(readBytes(path()).find("m_phrasesList = avant\\napr\xE8s\n"), std::string::npos);
    Settings loaded;
    ASSERT_TRUE(loadSettings(loaded, path()));
    EXPECT_EQ(loaded.m_phrasesList, (std::vector<std::string>{"avant", "apr\xE8s"}));
}

TEST_F(SettingsFileTest, FirstLineOfADuplicatedKeyCounts) {
    const std::string line = "m_closeActive = 1";
    // The replacement contains a line break and so yields two lines for one key. Trying both
    // orders, 0 then 1 and 1 then 0, rules out that the last line or a fixed value wins.
    const Settings before = loadBytes(withLine(line, "m_closeActive = 0\n" + line), true);
    EXPECT_EQ(before.m_closeActive, 0);
    const Settings after = loadBytes(withLine(line, line + "\nm_closeActive = 0"), true);
    EXPECT_EQ(after.m_closeActive, 1);
}

TEST_F(SettingsFileTest, LoadAndSaveSendTheirTraces) {
    TraceCapture capture;
    saveSettings(path(), defaultSettings());
    Settings s;
    loadSettings(s, path());
    const std::vector<std::string> expected = {"- Save configuration to file...",
                                               "- Load configuration file..."};
    EXPECT_EQ(capture.messages, expected);
}

TEST(SettingsFileLines, SplitAtLfCrLfOrCr) {
    using Lines = std::vector<std::string>;
    // A break ends a line and does not start another, so "a\n" is one line and empty content is
    // none. CR LF counts as one break but LF CR as two: "a\n\rb" gives an empty line in between,
    // and in "a\r\r\nb" the first CR stands alone.
    const struct {
        const char* content;
        Lines expected;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"\n", {""}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r\n", {"a", ""}},
        {"\n\nx y\n", {"", "", "x y"}},
    };
    for (const auto& c : cases) {
        // PrintToString shows CR and LF as escapes, which would otherwise be invisible in a
        // failure message.
        SCOPED_TRACE(::testing::PrintToString(std::string(c.content)));
        EXPECT_EQ(splitFileLines(c.content), c.expected);
    }
}

TEST(SettingsFileLines, NulAndHighBytesStayInsideTheirLine) {
    // The explicit length of 7 is needed because construction from a plain literal would stop at
    // the NUL after the first letter.
    const std::string content("a\0b\xFF\x81\nc", 7);
    EXPECT_EQ(splitFileLines(content),
              (std::vector<std::string>{std::string("a\0b\xFF\x81", 5), "c"}));
}

TEST(SettingsFileKeys, FindKeyMatchesTheWholeTextBeforeTheFirstSeparator) {
    // The first two entries contain the key only as a beginning or an ending and must be passed
    // over. The third is split at its first separator, giving "= a = b", and the fourth loses
    // because an earlier line already matched.
    const std::vector<std::string> lines = {"m_key2 = no", "xm_key = no", "m_key = = a = b",
                                            "m_key = second"};
    std::string value = "unset";
    EXPECT_TRUE(findKeyValue(value, lines, "m_key"));
    EXPECT_EQ(value, "= a = b");
    value = "unset";
    // A failed lookup must leave value alone; callers rely on this to keep a field's previous
    // content when its key is absent.
    EXPECT_FALSE(findKeyValue(value, lines, "m_ke"));
    EXPECT_FALSE(findKeyValue(value, lines, ""));
    EXPECT_EQ(value, "unset");

    int field = 5;
    EXPECT_FALSE(readIntKey(field, lines, "absent"));
    EXPECT_EQ(field, 5);
    std::vector<std::string> list = {"kept"};
    EXPECT_FALSE(readListKey(lines, list, "absent"));
    EXPECT_FALSE(readPhrasesKey(lines, list, "absent"));
    EXPECT_EQ(list, std::vector<std::string>{"kept"});
    EXPECT_TRUE(readListKey(lines, list, "m_key2"));
    // The word found is added after "kept", which confirms that reading a list key appends and
    // does not replace.
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "no"}));
}

}  // namespace
