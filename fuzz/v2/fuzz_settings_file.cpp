// "config.txt" of any content: loading never fails badly, and what was loaded comes back
// unchanged from a save and a second load.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/settings_file.h"

namespace {

// A directory of its own, in memory when the system has one; removed at exit (the name is
// never destroyed, so that the exit handler can still read it).
const std::string& workDir() {
    static const std::string* const dir = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        auto* pattern = new std::string(std::string(base) + "/tq2-fuzz-XXXXXX");
        if (mkdtemp(pattern->data()) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(workDir(), ignored);
        });
        return pattern;
    }();
    return *dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = workDir() + "/input.txt";
    const std::string saved = workDir() + "/config.txt";
    std::FILE* file = std::fopen(input.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    // Loading clamps whatever it read, whether or not every key was there.
    Settings loaded;
    clampSettings(loaded);
    loadSettings(loaded, input);
    Settings clamped = loaded;
    clampSettings(clamped);
    if (clamped != loaded) std::abort();

    if (!saveSettings(saved, loaded)) std::abort();
    Settings again;
    if (!loadSettings(again, saved)) std::abort();
    if (again != loaded) std::abort();
    return 0;
}
