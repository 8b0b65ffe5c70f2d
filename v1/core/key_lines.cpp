#include "core/key_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// One line at a time: its start is held up to the longest key still missing, then the lines of
// the keys it begins are given to their readers and any other line is passed over.
class Scan {
  public:
    explicit Scan(std::vector<KeyLine>& keys) : m_keys(keys) {
        for (KeyLine& k : m_keys) m_prefixes.push_back(k.key + " = ");
        startLine();
    }

    // Every key found, and no reader that wants more of the current line.
    bool done() const { return m_missing == 0 && m_readers.empty(); }

    void piece(const char* bytes, std::size_t size) {
        if (m_skipped || size == 0) return;
        if (m_deciding) {
            const std::size_t take = std::min(size, m_longest - m_start.size());
            m_start.append(bytes, take);
            bytes += take;
            size -= take;
            if (m_start.size() < m_longest) return;
            decide(false);
        }
        give(bytes, size);
    }

    void endLine(bool lineFeed) {
        if (!m_skipped) {
            if (m_deciding) {
                if (lineFeed && !m_start.empty() && m_start.back() == '\r') m_start.pop_back();
                decide(true);
            } else if (m_heldReturn && !lineFeed) {
                m_heldReturn = false;
                giveToReaders("\r", 1);
            }
        }
        startLine();
    }

  private:
    void startLine() {
        m_start.clear();
        m_readers.clear();
        m_deciding = true;
        m_skipped = false;
        m_heldReturn = false;
        m_longest = 0;
        for (std::size_t i = 0; i < m_keys.size(); ++i)
            if (!m_keys[i].found) m_longest = std::max(m_longest, m_prefixes[i].size());
        m_missing = 0;
        for (const KeyLine& k : m_keys) m_missing += k.found ? 0 : 1;
    }

    // The keys whose lines the held start begins get their values; at the line's end the
    // start is the whole line.
    void decide(bool lineEnded) {
        m_deciding = false;
        // A CR at the end may come right before the line feed.
        const bool returnLast = !lineEnded && !m_start.empty() && m_start.back() == '\r';
        const std::size_t end = m_start.size() - (returnLast ? 1 : 0);
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            const std::string& prefix = m_prefixes[i];
            if (m_keys[i].found || m_start.size() < prefix.size() ||
                m_start.compare(0, prefix.size(), prefix) != 0)
                continue;
            m_keys[i].found = true;
            --m_missing;
            const std::size_t from = std::min(prefix.size(), end);
            if (m_keys[i].read(m_start.data() + from, end - from)) m_readers.push_back(i);
        }
        m_heldReturn = returnLast && !m_readers.empty();
        m_start.clear();
        m_skipped = m_readers.empty();
    }

    void give(const char* bytes, std::size_t size) {
        if (m_skipped || size == 0) return;
        if (m_heldReturn) {
            m_heldReturn = false;
            giveToReaders("\r", 1);
            if (m_skipped) return;
        }
        if (bytes[size - 1] == '\r') {
            m_heldReturn = true;
            --size;
        }
        giveToReaders(bytes, size);
    }

    void giveToReaders(const char* bytes, std::size_t size) {
        std::vector<std::size_t> still;
        for (std::size_t i : m_readers)
            if (m_keys[i].read(bytes, size)) still.push_back(i);
        m_readers.swap(still);
        if (m_readers.empty()) m_skipped = true;
    }

    std::vector<KeyLine>& m_keys;
    std::vector<std::string> m_prefixes;
    std::size_t m_missing = 0;
    std::size_t m_longest = 0;
    std::string m_start;                 // the line's start while deciding
    std::vector<std::size_t> m_readers;  // the keys that want more of this line
    bool m_deciding = true;
    bool m_skipped = false;
    bool m_heldReturn = false;  // a CR held back: the line feed may follow in the next piece
};

}  // namespace

bool findKeyLines(const ByteSource& source, std::vector<KeyLine>& keys) {
    Scan scan(keys);
    std::vector<char> buffer(64 * 1024);
    while (!scan.done()) {
        const long count = source(buffer.data(), buffer.size());
        if (count < 0) return false;
        if (count == 0) {
            scan.endLine(false);
            break;
        }
        const char* at = buffer.data();
        const char* const end = at + count;
        while (at < end && !scan.done()) {
            const auto* lineFeed = static_cast<const char*>(std::memchr(at, '\n', end - at));
            if (lineFeed == nullptr) {
                scan.piece(at, end - at);
                break;
            }
            scan.piece(at, lineFeed - at);
            scan.endLine(true);
            at = lineFeed + 1;
        }
    }
    return true;
}

bool readRegularFile(const std::string& fileName,
                     const std::function<bool(const ByteSource&)>& read) {
    // Not blocking on a pipe or a device; what it is is checked once it is open.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        ok = read([fd](char* buffer, std::size_t capacity) -> long {
            for (;;) {
                const ssize_t n = ::read(fd, buffer, capacity);
                if (n >= 0 || errno != EINTR) return static_cast<long>(n);
            }
        });
    }
    ::close(fd);
    return ok;
}
