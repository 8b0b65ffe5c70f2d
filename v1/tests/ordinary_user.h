// Runs a check as an ordinary user, so that file permissions hold when the tests run as root
// (root ignores them).
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace ordinary_user {

// The user (nobody) that root hands the files to and runs the checks as.
constexpr uid_t kUid = 65534;
constexpr gid_t kGid = 65534;

inline bool isRoot() { return ::geteuid() == 0; }

// When running as root, gives the path and everything below it to that user.
inline void handOver(const std::string& path) {
    if (!isRoot()) return;
    namespace fs = std::filesystem;
    (void)::lchown(path.c_str(), kUid, kGid);
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(path, ec))) return;
    for (const auto& entry : fs::recursive_directory_iterator(path, ec))
        (void)::lchown(entry.path().c_str(), kUid, kGid);
}

enum class Result { Passed, Failed, Unavailable };

// Runs check as the current user when it is an ordinary one; as root, in a child process that
// has given up root for the user above. Unavailable when root cannot give it up.
inline Result run(const std::function<bool()>& check) {
    if (!isRoot()) return check() ? Result::Passed : Result::Failed;
    const pid_t child = ::fork();
    if (child < 0) return Result::Unavailable;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kGid) != 0 || ::setuid(kUid) != 0) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return Result::Failed;
    if (WEXITSTATUS(status) == 2) return Result::Unavailable;
    return WEXITSTATUS(status) == 0 ? Result::Passed : Result::Failed;
}

}  // namespace ordinary_user
