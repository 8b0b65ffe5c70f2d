// Saving over protected files, symbolic links and in directories where no file can be created.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/settings_file.h"
#include "tests/ordinary_user.h"

namespace fs = std::filesystem;

namespace {

// Holds 0 where the default file has 1, so a file that was left alone cannot be mistaken for one
// that received the defaults.
const std::string kOld = "m_skipActive = 0\n";

class SettingsFileSafetyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the six X characters, so this has to be a
        // modifiable array and not a pointer to a literal.
        char pattern[] = "/tmp/tq2-settings-safety-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        defaultSettings(defaults_);
    }
    void TearDown() override {
        std::error_code ec;
        // Tests leave subdirectories at mode 0555, and an ordinary user cannot delete entries from
        // those until the write bit is back. symlink_status looks at the link itself, so a link to
        // a directory is passed over instead of having its target's mode changed.
        for (const auto& e : fs::recursive_directory_iterator(dir_, ec))
            if (fs::is_directory(e.symlink_status(ec)))
                fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        // The iterator yields what is inside dir_ but not dir_ itself, which a test may also have
        // made read-only.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    std::string path(const std::string& name = "config.txt") const { return dir_ + "/" + name; }

    static void writeBytes(const std::string& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good()) << file;
    }
    static std::string readBytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Directory order is unspecified, so the names are sorted before comparison. Comparing the
    // complete list is what reveals a temporary file left behind by a save.
    std::vector<std::string> entries(const std::string& dir) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Gets the expected bytes from a real save to a separate file. Call it while the directory is
    // still writable; the probe is removed again so that it does not show up in entries().
    std::string savedDefaults() {
        const std::string probe = path("probe.txt");
        EXPECT_TRUE(saveSettings(probe, defaults_));
        const std::string bytes = readBytes(probe);
        fs::remove(probe);
        return bytes;
    }

    // Saves the defaults to fileName as an ordinary user, after handing the test directory to
    // that user; skips the test where permissions cannot be made to hold.
    void saveAsOrdinaryUser(const std::string& fileName, bool expected) {
        ordinary_user::handOver(dir_);
        // The comparison happens inside the callback, so Passed means that saveSettings returned
        // the expected value, including when that value is false.
        const ordinary_user::Result result =
            ordinary_user::run([&] { return saveSettings(fileName, defaults_) == expected; });
        // GTEST_SKIP returns from this helper only. The calling test carries on, so it must check
        // IsSkipped() before looking at the files.
        if (result == ordinary_user::Result::Unavailable)
            GTEST_SKIP() << "cannot run as an ordinary user, so permissions do not hold";
        EXPECT_EQ(result, ordinary_user::Result::Passed) << "saveSettings should give " << expected;
    }

    std::string dir_;
    Settings defaults_;
};

// Write permission on the directory alone would be enough to rename a new file over this one. The
// save must still refuse, because the file's own mode forbids writing.
TEST_F(SettingsFileSafetyTest, ReadOnlyFileInAWritableDirectoryKeepsItsContent) {
    writeBytes(path(), kOld);
    ASSERT_EQ(chmod(path().c_str(), 0444), 0);
    saveAsOrdinaryUser(path(), false);
    if (IsSkipped()) return;
    EXPECT_EQ(readBytes(path()), kOld);
    EXPECT_EQ(fs::status(path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"config.txt"});
}

TEST_F(SettingsFileSafetyTest, WritableFileInAReadOnlyDirectoryIsWrittenInPlace) {
    const std::string expectedNew = savedDefaults();
    // Longer than the new content, so that writing in place must also shorten the file.
    writeBytes(path(), kOld + std::string(5000, '#') + "\n");
    ASSERT_EQ(chmod(path().c_str(), 0640), 0);
    // The inode number is noted before the save: writing in place keeps it, while renaming a new
    // file over the old one would change it.
    struct stat before {};
    ASSERT_EQ(stat(path().c_str(), &before), 0);
    ordinary_user::handOver(dir_);
    // With the directory at 0555 no temporary file can be created beside config.txt, which leaves
    // writing into the existing file as the only way to succeed. savedDefaults() and writeBytes()
    // had to come before this.
    ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
    saveAsOrdinaryUser(path(), true);
    if (IsSkipped()) return;
    EXPECT_EQ(readBytes(path()), expectedNew);
    struct stat st {};
    ASSERT_EQ(stat(path().c_str(), &st), 0);
    EXPECT_EQ(st.st_ino, before.st_ino) << "the file itself is rewritten, not replaced";
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"config.txt"});
}

TEST_F(SettingsFileSafetyTest, ReadOnlyDirectoryWithoutWritableFileChangesNothing) {
    fs::create_directory(path("with-read-only-file"));
    writeBytes(path("with-read-only-file/config.txt"), kOld);
    ASSERT_EQ(chmod(path("with-read-only-file/config.txt").c_str(), 0444), 0);
    fs::create_directory(path("without-file"));
    ordinary_user::handOver(dir_);
    ASSERT_EQ(chmod(path("with-read-only-file").c_str(), 0555), 0);
    ASSERT_EQ(chmod(path("without-file").c_str(), 0555), 0);
    saveAsOrdinaryUser(path("with-read-only-file/config.txt"), false);
    if (IsSkipped()) return;
    saveAsOrdinaryUser(path("without-file/config.txt"), false);
    EXPECT_EQ(readBytes(path("with-read-only-file/config.txt")), kOld);
    EXPECT_EQ(entries(path("with-read-only-file")), std::vector<std::string>{"config.txt"});
    EXPECT_TRUE(entries(path("without-file")).empty());
}

TEST_F(SettingsFileSafetyTest, SaveThroughASymbolicLinkWritesItsTargetAndKeepsTheLink) {
    const std::string expectedNew = savedDefaults();
    fs::create_directory(path("elsewhere"));
    // Relative link texts resolve from the directory holding the link, not from the working
    // directory. In the chain case config.txt leads to link2, which leads to elsewhere/c.txt, and
    // both links must be followed. In the dangling case the save has to create the target.
    const struct {
        const char* name;
        std::string link;    // what config.txt points to
        std::string target;  // the file that must receive the settings
        bool targetExists;
    } cases[] = {
        {"relative", "elsewhere/a.txt", path("elsewhere/a.txt"), true},
        {"absolute", path("elsewhere/b.txt"), path("elsewhere/b.txt"), true},
        {"dangling", "elsewhere/new.txt", path("elsewhere/new.txt"), false},
        {"chain", "link2", path("elsewhere/c.txt"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove deletes the link and not its target, and does nothing if the name is absent. Both
        // names must be free because create_symlink fails on an existing one.
        fs::remove(path());
        fs::remove(path("link2"));
        if (c.targetExists) writeBytes(c.target, kOld);
        if (std::string(c.name) == "chain") fs::create_symlink("elsewhere/c.txt", path("link2"));
        fs::create_symlink(c.link, path());
        ASSERT_TRUE(saveSettings(path(), defaults_));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path())));
        EXPECT_EQ(fs::read_symlink(path()), c.link);
        EXPECT_EQ(readBytes(c.target), expectedNew);
    }
    std::vector<std::string> expected = {"a.txt", "b.txt", "c.txt", "new.txt"};
    EXPECT_EQ(entries(path("elsewhere")), expected);
}

TEST_F(SettingsFileSafetyTest, LinkThatNeverEndsIsLeftAlone) {
    // The link names itself, so resolving it never reaches a file. The save must give up with
    // false and must not replace the link with a regular file.
    fs::create_symlink("config.txt", path());
    EXPECT_FALSE(saveSettings(path(), defaults_));
    EXPECT_EQ(fs::read_symlink(path()), "config.txt");
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"config.txt"});
}

}  // namespace
