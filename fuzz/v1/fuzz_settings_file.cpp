// "Tallyquill.txt" of any content: loading never fails badly, leaves every number in its range,
// and what was loaded comes back unchanged from a save and a second load.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/settings.h"

namespace {

// A directory of its own, in memory when the system has one; removed at exit (the name is
// never destroyed, so that the exit handler can still read it).
const std::string& workDir() {
    static const std::string* const dir = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        auto* pattern = new std::string(std::string(base) + "/tq1-fuzz-XXXXXX");
        if (mkdtemp(pattern->data()) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(workDir(), ignored);
        });
        return pattern;
    }();
    return *dir;
}

bool same(const Settings& a, const Settings& b) {
    for (const IntField& f : kIntFields)
        if (a.*f.member != b.*f.member) return false;
    return a.m_skipWords == b.m_skipWords;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = workDir() + "/input.txt";
    const std::string saved = workDir() + "/Tallyquill.txt";
    std::FILE* file = std::fopen(input.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    Settings loaded;
    loaded.loadSettings(input);
    for (const IntField& f : kIntFields)
        if (loaded.*f.member < f.low || loaded.*f.member > f.high) std::abort();

    if (!loaded.saveSettings(saved)) std::abort();
    Settings again;
    again.m_skipWords = "unset";
    if (!again.loadSettings(saved) || !same(again, loaded)) std::abort();
    return 0;
}
