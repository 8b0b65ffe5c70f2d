/*
 * Resolves a file name through its symbolic links, checks what stands at the end, then puts new
 * content there by one of two routes. The first route writes and syncs a temporary file and
 * renames it over the target. Overwriting in place comes second, only when the temporary file
 * could not be created or renamed and the target passed the check as writable. The check has to
 * come first, since a rename does not depend on the old file's own write permission.
 */
#include "core/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The file at the end of fileName's chain of symbolic links (it need not exist); empty when
// the chain does not end.
std::string followLinks(const std::string& fileName) {
    fs::path path = fileName;
    // Links that form a cycle would be followed forever, so a chain of 40 or more gives the empty
    // result.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path.string();
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) return std::string();
        // A relative target counts from the link's directory: /a/b/link pointing to ../c becomes
        // /a/b/../c.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::string();
}

enum class Existing { None, Writable, Protected };

Existing existingFile(const std::string& fileName) {
    struct stat info {};
    if (::lstat(fileName.c_str(), &info) != 0)
        return errno == ENOENT ? Existing::None : Existing::Protected;
    if (!S_ISREG(info.st_mode)) return Existing::Protected;
    // Without O_TRUNC, opening for writing tests the permission and leaves the content as it is.
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Existing::Protected;
    ::close(fd);
    return Existing::Writable;
}

bool writeAll(int fd, const std::string& content) {
    for (std::size_t done = 0; done < content.size();) {
        // A write may take fewer bytes than asked; the next one goes on at offset done.
        const ssize_t n =
            ::pwrite(fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

enum class Replaced { Yes, NoTempFile, WriteFailed, RenameFailed };

Replaced replaceByRename(const std::string& fileName, const std::string& content) {
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string tempName;
    int fd = -1;
    for (std::uint64_t attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempName = fileName + ".tmp-" + std::to_string((seed + attempt * 7919) & 0xFFFFFFFFFFull);
        // O_EXCL: never opens a file (or follows a link) that is already there.
        fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (fd < 0) return Replaced::NoTempFile;
    // Synced before the rename, so that the name does not pass to data that has yet to reach the
    // disk.
    bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    if (::close(fd) != 0) written = false;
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

bool overwriteInPlace(const std::string& fileName, const std::string& content) {
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    const auto size = static_cast<off_t>(content.size());
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // Room for the whole content first, so that a full disk fails before a byte changes.
    if (ok && info.st_size < size) {
        const int reserved = ::posix_fallocate(fd, 0, size);
        // These two errors leave the space unreserved but do not stop the write; others, such as a
        // full disk, do.
        ok = reserved == 0 || reserved == EOPNOTSUPP || reserved == EINVAL;
    }
    // Cutting comes after writing: 4 bytes over an old 10 fill offsets 0 to 3, then ftruncate
    // drops the other 6.
    ok = ok && writeAll(fd, content) && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
    // close stands first so that it runs even when ok is already false.
    return ::close(fd) == 0 && ok;
}

}  // namespace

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
