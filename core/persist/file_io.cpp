/*
 * Wraps raw POSIX calls so callers get all-or-nothing results: WriteFully and ReadFully loop until
 * the whole span is moved, retrying EINTR. FileDescriptor closes its descriptor when the scope
 * ends unless Close already took it. SyncFolder fsyncs a folder after a rename.
 */
#include "core/persist/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace karvolint {

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FileDescriptor::Close()
{
    const int fd = fd_;
    // Cleared before the close, so the destructor, which closes only a non-negative descriptor,
    // never closes it twice.
    fd_ = -1;
    return ::close(fd) == 0;
}

bool WriteFully(int fd, std::span<const std::uint8_t> data)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A short write of 3 of 10 bytes leaves the last 7 for the next pass.
        data = data.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

ssize_t ReadFully(int fd, std::span<std::uint8_t> out)
{
    std::size_t total = 0;
    while (total < out.size()) {
        const ssize_t got = ::read(fd, out.data() + total, out.size() - total);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        // A read of zero is the end of the file, so a file shorter than out gives its own length.
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(total);
}

void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace karvolint
