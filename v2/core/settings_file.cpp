#include "core/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    for (const SettingsField& f : kSettingsFields) {
        out += f.key;
        out += kSeparator;
        if (f.number)
            out += std::to_string(s.*f.number);
        else
            out += joinList(s.*f.list, f.phrases ? kPhraseSeparator : " ");
        out += '\n';
        if (f.groupEnd) out += '\n';
    }
    // The whole content is written as one DOS line: its CR LF lands behind the last LF.
    out += "\r\n";
    return out;
}

bool writeAll(std::FILE* file, const std::string& content) {
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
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

// The file that a save must change: fileName itself, or the file at the end of its chain of
// symbolic links (which need not exist yet). Empty when the chain does not end.
std::string followLinks(const std::string& fileName) {
    namespace fs = std::filesystem;
    fs::path path = fileName;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path.string();
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) return std::string();
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::string();
}

enum class Existing { None, Writable, Protected };

// Whether the file exists and may be written. Only a regular file that this process may open
// for writing counts as writable: a read-only file keeps its content.
Existing existingFile(const std::string& fileName) {
    struct stat info {};
    if (::lstat(fileName.c_str(), &info) != 0)
        return errno == ENOENT ? Existing::None : Existing::Protected;
    if (!S_ISREG(info.st_mode)) return Existing::Protected;
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Existing::Protected;
    ::close(fd);
    return Existing::Writable;
}

enum class Replaced { Yes, NoTempFile, WriteFailed, RenameFailed };

// Writes the content to a temporary file beside fileName and renames it over fileName, which
// changes only when the whole content is on disk. The temporary file is gone afterwards.
Replaced replaceByRename(const std::string& fileName, const std::string& content) {
    namespace fs = std::filesystem;
    std::string tempName;
    std::FILE* file = createTempBeside(fileName, tempName);
    if (file == nullptr) return Replaced::NoTempFile;
    bool written = writeAll(file, content);
    if (std::fclose(file) != 0) written = false;
    std::error_code ec;
    if (written) {
        // Keep the permissions of the file being replaced.
        const fs::file_status old = fs::status(fileName, ec);
        if (!ec && fs::is_regular_file(old)) fs::permissions(tempName, old.permissions(), ec);
        ec.clear();
        fs::rename(tempName, fileName, ec);
        if (!ec) return Replaced::Yes;
    }
    fs::remove(tempName, ec);
    return written ? Replaced::RenameFailed : Replaced::WriteFailed;
}

// Overwrites the file itself, for a directory where no file can be created or renamed. Room
// for the whole content is reserved first, so that a full disk fails before a byte changes;
// a write failing later leaves the file partly rewritten.
bool overwriteInPlace(const std::string& fileName, const std::string& content) {
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    const auto size = static_cast<off_t>(content.size());
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok && info.st_size < size) {
        const int reserved = ::posix_fallocate(fd, 0, size);
        ok = reserved == 0 || reserved == EOPNOTSUPP || reserved == EINVAL;
    }
    for (std::size_t done = 0; ok && done < content.size();) {
        const ssize_t n =
            ::pwrite(fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    ok = ok && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Replaces the content of the file that fileName names, following symbolic links. A file that
// exists but may not be written, or is not a regular file, keeps its content.
bool replaceFileContent(const std::string& fileName, const std::string& content) {
    const std::string target = followLinks(fileName);
    if (target.empty()) return false;
    const Existing existing = existingFile(target);
    if (existing == Existing::Protected) return false;
    switch (replaceByRename(target, content)) {
        case Replaced::Yes:
            return true;
        case Replaced::WriteFailed:  // a full disk: writing the file itself would fail as well
            return false;
        case Replaced::NoTempFile:
        case Replaced::RenameFailed:
            break;
    }
    if (existing != Existing::Writable) return false;
    return overwriteInPlace(target, content);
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
    for (const SettingsField& f : kSettingsFields) {
        const bool found = f.number    ? readIntKey(s.*f.number, lines, f.key)
                           : f.phrases ? readPhrasesKey(lines, s.*f.list, f.key)
                                       : readListKey(lines, s.*f.list, f.key);
        ok = found && ok;
    }

    clampSettings(s);
    return ok;
}
