/*
 * Checks the settings file in both directions: what saving writes and what loading makes of
 * well-formed, odd and broken content. Each file test works in its own TempDir, writes bytes
 * there, calls the settings functions on the path and compares the result. The expected default
 * bytes are the base: replaceLine and replaceInString derive variants from them, and sameSettings
 * compares the loaded fields with defaults changed by hand. The text is handled as single-byte
 * characters, so accented letters in keys and values are escapes such as \xE9. Saving writes
 * values as they stand, while loading clamps them, and several tests rest on that difference.
 */
#include "core/settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

// The file the defaults give, byte for byte.
const std::string kDefaultFile =
    "\r\n"
    "# PARAMETRES DE TALLYQUILL\r\n"
    "# Ne modifiez que les valeurs des param\xE8tres\r\n"
    "\r\n"
    "# Mots \xE0 prendre en compte :\r\n"
    "Nombre de lettres minimum = 4\r\n"
    "Mots \xE0 passer = les pas nos nous vous des ils elle \xE9tait \xE9taient avait avaient\r\n"
    "\r\n"
    "# R\xE9p\xE9titions moyennes :\r\n"
    "Nombre (r\xE9p\xE9titions moyennes) = 6\r\n"
    "Distance (r\xE9p\xE9titions moyennes) en lettres = 1500\r\n"
    "\r\n"
    "# R\xE9p\xE9titions courtes :\r\n"
    "Distance (r\xE9p\xE9titions courtes) en lettres = 100\r\n"
    "\r\n"
    "# Mots similaires :\r\n"
    "Fonctionnalit\xE9 active = 1\r\n"
    "Nombre de lettres du d\xE9"
    "but du mot = 4\r\n"
    "Pourcentage du d\xE9"
    "but du mot = 50";

// Compares the fields one by one. A field added to Settings must be added here too, or a
// difference in it passes unnoticed in the tests that rely on this function.
bool sameSettings(const Settings& a, const Settings& b) {
    return a.m_skipNbLettersMin == b.m_skipNbLettersMin && a.m_distantNb == b.m_distantNb &&
           a.m_distantDistance == b.m_distantDistance && a.m_closeDistance == b.m_closeDistance &&
           a.m_skipWords == b.m_skipWords && a.m_sameActive == b.m_sameActive &&
           a.m_sameNbLetters == b.m_sameNbLetters && a.m_samePercent == b.m_samePercent;
}

// Replaces all occurrences, unlike replaceLine. `from` must not be empty, since an empty string is
// found at every position and the loop would not end.
std::string replaceInString(std::string text, const std::string& from, const std::string& by) {
    // The search goes on behind the inserted text, so a `by` that contains `from` is not replaced
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + by.size()))
        text.replace(at, from.size(), by);
    return text;
}

// The default file with the first occurrence of `from` replaced.
std::string replaceLine(const std::string& from, const std::string& by) {
    std::string file = kDefaultFile;
    const std::size_t at = file.find(from);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. If `from` is
    // absent, the replace below throws std::out_of_range, so a case cannot go on with an unchanged
    // file.
    EXPECT_NE(at, std::string::npos) << from;
    return file.replace(at, from.size(), by);
}

TEST(Settings, DefaultsAndRanges) {
    const Settings s;
    EXPECT_EQ(s.m_skipNbLettersMin, 4);
    EXPECT_EQ(s.m_distantNb, 6);
    EXPECT_EQ(s.m_distantDistance, 1500);
    EXPECT_EQ(s.m_closeDistance, 100);
    EXPECT_EQ(s.m_skipWords,
              "les pas nos nous vous des ils elle \xE9tait \xE9taient avait avaient");
    EXPECT_EQ(s.m_sameActive, 1);
    EXPECT_EQ(s.m_sameNbLetters, 4);
    EXPECT_EQ(s.m_samePercent, 50);

    Settings low;
    // The table holds pointers to members, so this loop reaches the int fields without naming
    // them, and a field added to the table is pushed to its limits too.
    for (const IntField& f : kIntFields) low.*f.member = INT_MIN;
    // A list of blanks only shows that clamping leaves the text alone.
    low.m_skipWords = "  ";
    low.clampSettings();
    Settings high;
    for (const IntField& f : kIntFields) high.*f.member = INT_MAX;
    high.clampSettings();
    // The bounds stand in the order of kIntFields, one for each of its entries. The loop below
    // runs to the table's size, so a new entry there needs its two bounds here.
    const int lows[] = {3, 3, 200, 5, 0, 2, 0};
    const int highs[] = {10, 10, 4000, 400, 1, 10, 100};
    for (std::size_t i = 0; i < kIntFields.size(); ++i) {
        EXPECT_EQ(low.*kIntFields[i].member, lows[i]) << kIntFields[i].key;
        EXPECT_EQ(high.*kIntFields[i].member, highs[i]) << kIntFields[i].key;
    }
    EXPECT_EQ(low.m_skipWords, "  ");
    // In range: untouched.
    Settings inRange;
    inRange.clampSettings();
    EXPECT_TRUE(sameSettings(inRange, Settings()));
}

TEST(SettingsFile, DefaultsAreWrittenByteForByte) {
    TempDir dir;
    const std::string path = dir.file("Tallyquill.txt");
    ASSERT_TRUE(Settings().saveSettings(path));
    EXPECT_EQ(TempDir::read(path), kDefaultFile);

    Settings loaded;
    // Differs from the default 50, so the comparison below can only succeed if loading really sets
    // the field.
    loaded.m_samePercent = 7;
    EXPECT_TRUE(loaded.loadSettings(path));
    EXPECT_TRUE(sameSettings(loaded, Settings()));
}

TEST(SettingsFile, ReplacesTheOldContent) {
    TempDir dir;
    const std::string path = dir.file("Tallyquill.txt");
    // Longer than the default file, so writing over it without cutting it off would leave a tail
    // of x behind.
    TempDir::write(path, std::string(5000, 'x'));
    ASSERT_TRUE(Settings().saveSettings(path));
    EXPECT_EQ(TempDir::read(path), kDefaultFile);
    // No temporary file is left beside it.
    std::vector<std::string> names;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        names.push_back(e.path().filename().string());
    // The directory started empty, so the listing must hold the settings file and nothing else.
    EXPECT_EQ(names, std::vector<std::string>{"Tallyquill.txt"});
}

TEST(SettingsFile, NegativeValuesAndALineBreakInTheListAreWrittenAsTheyAre) {
    TempDir dir;
    const std::string path = dir.file("Tallyquill.txt");
    // These values lie outside the ranges that loading enforces: saving must neither clamp them
    // nor alter the line break in the list.
    Settings typed;
    typed.m_skipNbLettersMin = -9;
    typed.m_distantNb = 99;
    typed.m_samePercent = -1;
    typed.m_skipWords = "mot\nautre";
    ASSERT_TRUE(typed.saveSettings(path));
    const std::string file = TempDir::read(path);
    EXPECT_NE(file.find("\r\nNombre de lettres minimum = -9\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nMots \xE0 passer = mot\nautre\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nNombre (r\xE9p\xE9titions moyennes) = 99\r\n"), std::string::npos);
    const std::string last =
        "\r\nPourcentage du d\xE9"
        "but du mot = -1";
    // The last line has no line ending, so it is compared with the end of the file instead of
    // being searched for between two line breaks.
    EXPECT_EQ(file.substr(file.size() - last.size()), last);

    // Read back clamped; only the list's first line comes back.
    Settings loaded;
    EXPECT_TRUE(loaded.loadSettings(path));
    // -9 rises to the minimum 3, 99 drops to the maximum 10 and -1 rises to 0. The rest of the
    // list, "autre", has become a line of its own that matches no key.
    EXPECT_EQ(loaded.m_skipNbLettersMin, 3);
    EXPECT_EQ(loaded.m_distantNb, 10);
    EXPECT_EQ(loaded.m_samePercent, 0);
    EXPECT_EQ(loaded.m_skipWords, "mot");
}

TEST(SettingsFile, AFailedWriteLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("Tallyquill.txt");
    // Differs from the defaults being saved, so the final comparison can tell the old file from a
    // new one. It is written before the limit is set, as it is longer than 100 bytes itself.
    const std::string old = replaceLine("minimum = 4", "minimum = 7");
    TempDir::write(path, old);
    // Files may not grow past 100 bytes: the write of the new content fails part way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, which the restoring call below needs.
    small.rlim_cur = 100;
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that saveSettings can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is only stored here and checked after the limit and the handler are restored, so
    // that a failure report is not written under the limit.
    const bool written = Settings().saveSettings(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(TempDir::read(path), old);
    // Nor in a directory that does not exist.
    EXPECT_FALSE(Settings().saveSettings(dir.file("missing/Tallyquill.txt")));
}

TEST(SettingsFile, AMissingFileLoadsNothing) {
    TempDir dir;
    Settings s;
    // Above the maximum of 10, so a clamp on this path would show.
    s.m_distantNb = 42;
    EXPECT_FALSE(s.loadSettings(dir.file("Tallyquill.txt")));
    // Not even clamped.
    EXPECT_EQ(s.m_distantNb, 42);
    // A failed lookup must leave the caller's string as it was.
    std::string out = "kept";
    EXPECT_FALSE(readStringKey(dir.file("Tallyquill.txt"), kSkipWordsKey, out));
    EXPECT_EQ(out, "kept");
}

// One file and what loading it must give. `found` is the expected return value of loadSettings; it
// is false as soon as one key is missing, although the keys that are there still load. `expect`
// therefore applies in both cases.
struct ReadCase {
    const char* name;
    std::function<std::string()> file;
    bool found;
    std::function<void(Settings&)> expect;  // applied to the defaults
};

TEST(SettingsFile, ReadingCases) {
    const std::vector<ReadCase> cases = {
        {"defaults", [] { return kDefaultFile; }, true, [](Settings&) {}},
        {"value lines in reverse order with comments",
         [] {
             std::vector<std::string> lines;
             std::size_t begin = 0;
             while (true) {
                 // The last line has no ending: `end` is then npos, the length passed to substr
                 // runs past the text and is cut to what remains. The line is stored before the
                 // loop stops, so it is not lost.
                 const std::size_t end = kDefaultFile.find("\r\n", begin);
                 lines.push_back(kDefaultFile.substr(begin, end - begin));
                 if (end == std::string::npos) break;
                 begin = end + 2;
             }
             std::string file;
             for (auto it = lines.rbegin(); it != lines.rend(); ++it)
                 file += *it + "\r\n# commentaire\r\n";
             // 8 instead of the default 4 shows that a value was really read from the reordered
             // file.
             return replaceInString(file, "minimum = 4", "minimum = 8");
         },
         true, [](Settings& s) { s.m_skipNbLettersMin = 8; }},
        {"the first of two lines with one key wins",
         [] {
             // Both values are in range, so 6 can only come from the first line, and 9 would mean
             // that the last one wins.
             return replaceLine("Nombre de lettres minimum = 4",
                                "Nombre de lettres minimum = 6\r\nNombre de lettres minimum = 9");
         },
         true, [](Settings& s) { s.m_skipNbLettersMin = 6; }},
        {"a key without its blanks is missing",
         [] { return replaceLine("minimum = 4", "minimum=8"); }, false, [](Settings&) {}},
        {"a key in lower case is missing",
         [] { return replaceLine("Nombre de lettres minimum", "nombre de lettres minimum"); },
         false, [](Settings&) {}},
        {"25 loads as 10", [] { return replaceLine("minimum = 4", "minimum = 25"); }, true,
         [](Settings& s) { s.m_skipNbLettersMin = 10; }},
        {"abc loads as 3", [] { return replaceLine("minimum = 4", "minimum = abc"); }, true,
         [](Settings& s) { s.m_skipNbLettersMin = 3; }},
        {"leading digits count", [] { return replaceLine("minimum = 4", "minimum =  7 lettres"); },
         true, [](Settings& s) { s.m_skipNbLettersMin = 7; }},
        {"7 for the check box loads as 1", [] { return replaceLine("active = 1", "active = 7"); },
         true, [](Settings&) {}},
        {"-3 for the check box loads as 0", [] { return replaceLine("active = 1", "active = -3"); },
         true, [](Settings& s) { s.m_sameActive = 0; }},
        {"150 percent loads as 100", [] { return replaceLine("mot = 50", "mot = 150"); }, true,
         [](Settings& s) { s.m_samePercent = 100; }},
        {"a value too large for an int saturates",
         [] { return replaceLine("lettres = 1500", "lettres = 99999999999"); }, true,
         [](Settings& s) { s.m_distantDistance = 4000; }},
        {"a value too small for an int saturates",
         [] { return replaceLine("lettres = 100", "lettres = -99999999999"); }, true,
         [](Settings& s) { s.m_closeDistance = 5; }},
        {"an empty list is found",
         [] {
             // The blank after the equals sign belongs to the separator. With nothing behind it
             // the key is present with an empty value, which replaces the default list.
             return replaceLine(
                 "passer = les pas nos nous vous des ils elle \xE9tait \xE9taient avait avaient",
                 "passer = ");
         },
         true, [](Settings& s) { s.m_skipWords.clear(); }},
        {"the list line without its trailing blank is missing",
         [] {
             // Without that blank the separator is incomplete, so the key counts as missing and
             // the default list stays.
             return replaceLine(
                 "passer = les pas nos nous vous des ils elle \xE9tait \xE9taient avait avaient",
                 "passer =");
         },
         false, [](Settings&) {}},
        {"blanks at the end of the list are kept",
         [] {
             // Of the two blanks after the equals sign the first belongs to the separator and the
             // second to the value, giving " un deux  ".
             return replaceLine(
                 "passer = les pas nos nous vous des ils elle \xE9tait \xE9taient avait avaient",
                 "passer =  un deux  ");
         },
         true, [](Settings& s) { s.m_skipWords = " un deux  "; }},
        {"LF endings", [] { return replaceInString(kDefaultFile, "\r\n", "\n"); }, true,
         [](Settings&) {}},
        {"a CR not before a line feed belongs to the value",
         [] { return replaceLine("mot = 4\r\n", "mot = 4\r\r\n") + "\r"; }, true, [](Settings&) {}},
        {"the file in UTF-8",
         [] {
             std::string utf8;
             for (char c : kDefaultFile) {
                 // Where char is signed, \xE9 is negative and would pass the test for values below
                 // 0x80. The cast also keeps the shift below free of sign bits.
                 const unsigned char b = static_cast<unsigned char>(c);
                 if (b < 0x80) {
                     utf8 += c;
                 } else {
                     // Turns a Latin-1 byte into two UTF-8 bytes: 0xE9 gives 0xC0 | 3 = 0xC3, then
                     // 0x80 | 0x29 = 0xA9.
                     utf8 += static_cast<char>(0xC0 | (b >> 6));
                     utf8 += static_cast<char>(0x80 | (b & 0x3F));
                 }
             }
             // Only the key of this line has no accented letter, so it alone still matches. Its 9
             // loads while the other keys are missing and keep their defaults, hence `found` is
             // false.
             return replaceInString(utf8, "minimum = 4", "minimum = 9");
         },
         false, [](Settings& s) { s.m_skipNbLettersMin = 9; }},
        {"an empty file", [] { return std::string(); }, false, [](Settings&) {}},
    };
    TempDir dir;
    const std::string path = dir.file("Tallyquill.txt");
    for (const ReadCase& c : cases) {
        TempDir::write(path, c.file());
        // A fresh object for each case, so that fields whose keys are missing show the defaults
        // and not the values of the case before.
        Settings loaded;
        EXPECT_EQ(loaded.loadSettings(path), c.found) << c.name;
        Settings expected;
        c.expect(expected);
        EXPECT_TRUE(sameSettings(loaded, expected)) << c.name;
    }
}

TEST(SettingsFile, MissingKeysKeepTheirFieldsAndTheOthersAreClamped) {
    TempDir dir;
    const std::string path = dir.file("Tallyquill.txt");
    TempDir::write(path,
                   "Pourcentage du d\xE9"
                   "but du mot = 300\nautre ligne");
    Settings s;
    // No line sets this field, yet it must come back as 10: clamping covers the fields without a
    // key too, even when loading returns false.
    s.m_distantNb = 77;
    EXPECT_FALSE(s.loadSettings(path));
    EXPECT_EQ(s.m_samePercent, 100);
    EXPECT_EQ(s.m_distantNb, 10);
}

TEST(SettingsFile, KeyLookups) {
    TempDir dir;
    const std::string path = dir.file("Tallyquill.txt");
    // The same key stands twice, one value is empty, and the last line is a bare "cl", which is
    // also the beginning of the first key.
    TempDir::write(path, "cl\xE9 = valeur \r\ncl\xE9 = 12\r\nnombre = -42abc\r\ncourt = \r\ncl");
    std::string value;
    EXPECT_TRUE(readStringKey(path, "cl\xE9", value));
    EXPECT_EQ(value, "valeur ");
    EXPECT_TRUE(readStringKey(path, "court", value));
    // `value` still held "valeur " before this lookup, so an empty value must overwrite it.
    EXPECT_EQ(value, "");
    int number = 5;
    EXPECT_TRUE(readIntKey(path, "nombre", number));
    EXPECT_EQ(number, -42);
    EXPECT_TRUE(readIntKey(path, "cl\xE9", number));
    // The first line with the key decides, even for a number: "valeur " has no digits and gives 0,
    // and the 12 below it is not used.
    EXPECT_EQ(number, 0);
    number = 5;
    // A line without the separator is no match, and neither is a longer key that begins with the
    // one asked for.
    EXPECT_FALSE(readIntKey(path, "cl", number));
    EXPECT_EQ(number, 5);
    EXPECT_FALSE(readIntKey(path, "absent", number));
}

// Blanks and tabs before the number and one sign are accepted, and reading stops at the first
// other character. Text without digits gives 0. 2147483648 is one above INT_MAX and saturates
// instead of wrapping round.
TEST(SettingsFile, ParseIntSaturates) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"12", 12},
                 {"  \t-7x", -7},
                 {"+3", 3},
                 {"", 0},
                 {"-", 0},
                 {"abc", 0},
                 {"2147483647", INT_MAX},
                 {"2147483648", INT_MAX},
                 {"99999999999999999999999", INT_MAX},
                 {"-2147483648", INT_MIN},
                 {"-99999999999999999999999", INT_MIN},
                 {"007", 7}};
    for (const auto& c : cases) EXPECT_EQ(parseInt(c.text), c.value) << c.text;
}

}  // namespace
