#pragma once
// Small helpers around POSIX file descriptors for the files that must be written whole: writes and
// reads that survive interruptions and short transfers, a descriptor closed on every path, and the
// folder sync that makes a rename durable.

#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace karvolint {

// Closes the descriptor when the scope ends, whichever way it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now and tells whether the close succeeded; a failed close may mean lost data.
    bool Close();

private:
    int fd_;
};

// Writes all of data to fd, retrying short writes and interruptions.
bool WriteFully(int fd, std::span<const std::uint8_t> data);

// Reads until `out` is full or the file ends: the number of bytes read, or -1 on an error.
ssize_t ReadFully(int fd, std::span<std::uint8_t> out);

// Makes a rename in the folder durable. A failure is not reported: the renamed file is in place for
// every reader either way.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace karvolint
