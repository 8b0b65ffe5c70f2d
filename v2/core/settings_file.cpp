#include "core/settings_file.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "core/debug_trace.h"
#include "core/string_utils.h"

namespace {

const char* const kSeparator = " = ";
const char* const kPhraseSeparator = "\\n";

std::string composeContent(const Settings& s) {
    std::string out = "// Tallyquill 2 configuration file\n";
    auto addInt = [&out](const char* key, int value) {
        out += key;
        out += kSeparator;
        out += std::to_string(value);
        out += '\n';
    };
    auto addList = [&out](const char* key, const std::vector<std::string>& list,
                          const char* separator) {
        out += key;
        out += kSeparator;
        out += joinList(list, separator);
        out += '\n';
    };
    addInt("m_skipActive", s.m_skipActive);
    addInt("m_skipNbLettersMin", s.m_skipNbLettersMin);
    addInt("m_skipNbLettersMax", s.m_skipNbLettersMax);
    addList("m_skipWords", s.m_skipWords, " ");
    out += '\n';
    addInt("m_sameActive", s.m_sameActive);
    addInt("m_sameNbLetters", s.m_sameNbLetters);
    addInt("m_samePercent", s.m_samePercent);
    out += '\n';
    addInt("m_closeActive", s.m_closeActive);
    addInt("m_closeDistance", s.m_closeDistance);
    out += '\n';
    addInt("m_distantActive", s.m_distantActive);
    addInt("m_distantNb", s.m_distantNb);
    addInt("m_distantDistance", s.m_distantDistance);
    out += '\n';
    addInt("m_wordsActive", s.m_wordsActive);
    addInt("m_wordsLetterMin", s.m_wordsLetterMin);
    addInt("m_wordsLetterMax", s.m_wordsLetterMax);
    addList("m_wordsList", s.m_wordsList, " ");
    addList("m_wordsPartsList", s.m_wordsPartsList, " ");
    out += '\n';
    addInt("m_phrasesActive", s.m_phrasesActive);
    addList("m_phrasesList", s.m_phrasesList, kPhraseSeparator);
    // The whole content is written as one DOS line: its CR LF lands behind the last LF.
    out += "\r\n";
    return out;
}

bool writeAll(std::FILE* file, const std::string& content) {
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    const bool flushed = std::fflush(file) == 0;
    return written && flushed && !std::ferror(file);
}

// Creates a new file beside fileName under a name no other file holds.
std::FILE* createTempBeside(const std::string& fileName, std::string& tempName) {
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    for (std::uint64_t attempt = 0; attempt < 100; ++attempt) {
        const std::uint64_t tag = (seed ^ (attempt * 0x9E3779B97F4A7C15ull)) & 0xFFFFFFFFFFull;
        tempName = fileName + ".tmp-" + std::to_string(tag);
        // "x": fails instead of opening a file that already exists.
        if (std::FILE* file = std::fopen(tempName.c_str(), "wbx")) return file;
    }
    tempName.clear();
    return nullptr;
}

// Writes the content to a temporary file and renames it over fileName, which changes only
// when the whole content is on disk.
bool replaceFileContent(const std::string& fileName, const std::string& content) {
    namespace fs = std::filesystem;
    std::string tempName;
    std::FILE* file = createTempBeside(fileName, tempName);
    if (file == nullptr) return false;
    bool ok = writeAll(file, content);
    if (std::fclose(file) != 0) ok = false;
    std::error_code ec;
    if (ok) {
        // Keep the permissions of the file being replaced.
        const fs::file_status old = fs::status(fileName, ec);
        if (!ec && fs::is_regular_file(old)) fs::permissions(tempName, old.permissions(), ec);
        ec.clear();
        fs::rename(tempName, fileName, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(tempName, ec);
    return ok;
}

bool readFileBytes(const std::string& fileName, std::string& content) {
    // Only a regular file counts as existing: no directory, no pipe or device to block on.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) return false;
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (file == nullptr) return false;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, n);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

}  // namespace

std::vector<std::string> splitFileLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(content.substr(start, i - start));
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < content.size()) lines.push_back(content.substr(start));
    return lines;
}

bool findKeyValue(std::string& value, const std::vector<std::string>& lines,
                  const std::string& key) {
    for (const std::string& line : lines) {
        const std::size_t at = line.find(kSeparator);
        if (at == std::string::npos) continue;
        if (at == key.size() && line.compare(0, at, key) == 0) {
            value = line.substr(at + 3);
            return true;
        }
    }
    return false;
}

bool readIntKey(int& field, const std::vector<std::string>& lines, const std::string& key) {
    std::string value;
    if (!findKeyValue(value, lines, key)) return false;
    field = parseLeadingInt(value);
    return true;
}

bool readListKey(const std::vector<std::string>& lines, std::vector<std::string>& list,
                 const std::string& key) {
    std::string value;
    if (!findKeyValue(value, lines, key)) return false;
    replaceAll(value, "\n", " ");
    splitString(value, ' ', list);
    return true;
}

bool readPhrasesKey(const std::vector<std::string>& lines, std::vector<std::string>& list,
                    const std::string& key) {
    std::string value;
    if (!findKeyValue(value, lines, key)) return false;
    replaceAll(value, kPhraseSeparator, "\n");
    splitString(value, '\n', list);
    return true;
}

bool saveSettings(const std::string& fileName, const Settings& settings) {
    debugTrace("- Save configuration to file...");
    return replaceFileContent(fileName, composeContent(settings));
}

bool loadSettings(Settings& s, const std::string& fileName) {
    debugTrace("- Load configuration file...");
    std::string content;
    if (!readFileBytes(fileName, content)) return false;
    const std::vector<std::string> lines = splitFileLines(content);
    if (lines.empty()) return false;

    bool ok = true;
    // Every key is read, whatever became of the others.
    ok = readIntKey(s.m_skipActive, lines, "m_skipActive") && ok;
    ok = readIntKey(s.m_skipNbLettersMin, lines, "m_skipNbLettersMin") && ok;
    ok = readIntKey(s.m_skipNbLettersMax, lines, "m_skipNbLettersMax") && ok;
    ok = readListKey(lines, s.m_skipWords, "m_skipWords") && ok;
    ok = readIntKey(s.m_sameActive, lines, "m_sameActive") && ok;
    ok = readIntKey(s.m_sameNbLetters, lines, "m_sameNbLetters") && ok;
    ok = readIntKey(s.m_samePercent, lines, "m_samePercent") && ok;
    ok = readIntKey(s.m_closeActive, lines, "m_closeActive") && ok;
    ok = readIntKey(s.m_closeDistance, lines, "m_closeDistance") && ok;
    ok = readIntKey(s.m_distantActive, lines, "m_distantActive") && ok;
    ok = readIntKey(s.m_distantNb, lines, "m_distantNb") && ok;
    ok = readIntKey(s.m_distantDistance, lines, "m_distantDistance") && ok;
    ok = readIntKey(s.m_wordsActive, lines, "m_wordsActive") && ok;
    ok = readIntKey(s.m_wordsLetterMin, lines, "m_wordsLetterMin") && ok;
    ok = readIntKey(s.m_wordsLetterMax, lines, "m_wordsLetterMax") && ok;
    ok = readListKey(lines, s.m_wordsList, "m_wordsList") && ok;
    ok = readListKey(lines, s.m_wordsPartsList, "m_wordsPartsList") && ok;
    ok = readIntKey(s.m_phrasesActive, lines, "m_phrasesActive") && ok;
    ok = readPhrasesKey(lines, s.m_phrasesList, "m_phrasesList") && ok;

    clampSettings(s);
    return ok;
}
