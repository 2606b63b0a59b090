/*
 * Fills a span with an exact byte range from a regular file or from memory, after checking the
 * range against the source's size. A file's size is taken once, at opening, and bounds every later
 * read. Reads are positional, so they share no file position and may come in any order.
 */
#include "platform/system/Sys_ByteSource.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Subtracts rather than adds, so a huge offset or length cannot wrap round: with size 100 and
// offset 90, length 10 fits and 11 does not.
bool Fits(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

} // namespace

Sys_FileByteSource::Sys_FileByteSource(const char* path) {
    if (path == nullptr) return;
    mFile = ::open(path, O_RDONLY | O_CLOEXEC);
    if (mFile < 0) return;
    struct stat status {};
    if (::fstat(mFile, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(mFile);
        mFile = -1;
        return;
    }
    mSize = static_cast<std::uint64_t>(status.st_size);
}

Sys_FileByteSource::~Sys_FileByteSource() {
    if (mFile >= 0) ::close(mFile);
}

bool Sys_FileByteSource::Read(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (mFile < 0 || !Fits(offset, out.size(), mSize)) return false;
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::pread(mFile, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        // A signal may interrupt the read before any byte arrives; the same range is asked for
        // again.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false; // an error, or the file shrank under us
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool Sys_MemoryByteSource::Read(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (!Fits(offset, out.size(), mBytes.size())) return false;
    std::copy_n(mBytes.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return true;
}
