/*
 * Implements file access for properties.dat. Prepare creates the data folder and leaves a regular
 * file of exactly kPropertiesFileBytes alone. Any other existing entry is moved aside into the
 * .bad generations, and FreshPropertiesImage is written in its place through Replace. Read and
 * WriteInPlace open the file anew on each call and loop over pread or pwrite until the whole span
 * is done, retrying on EINTR. Replace writes a per-process temporary, flushes it, renames it over
 * the file and syncs the folder. Every failure comes back as a StoreResult whose message is built
 * from errno or an error_code.
 */
#include "core/persist/store_file.h"

#include "core/persist/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace karvolint {

namespace {

constexpr const char* kDataFileName = "properties.dat";
constexpr const char* kLogFileName = "properties.log";
constexpr const char* kBadSuffix = ".bad";
// A file the program creates holds the players' passwords: it is private to the user.
constexpr mode_t kPrivateFile = 0600;

// Leaves recreated false and keptDamaged empty, so WithNews can still add what the opening check
// did.
StoreResult Failure(StoreError error, std::string message)
{
    return {error, false, std::move(message), {}};
}

// Reads errno, so it must run before any later system call; Replace builds its message before
// unlink for this reason.
std::string Describe(const std::filesystem::path& path, const std::string& what)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

std::string Describe(const std::filesystem::path& path, const std::string& what, const std::error_code& ec)
{
    return what + " " + path.string() + ": " + ec.message();
}

}  // namespace

// A kept path already in the result wins over the prepared one; recreated is set if either says
// so.
StoreResult WithNews(const StoreResult& prepared, StoreResult result)
{
    result.recreated = result.recreated || prepared.recreated;
    if (result.keptDamaged.empty())
        result.keptDamaged = prepared.keptDamaged;
    return result;
}

PropertiesFile::PropertiesFile(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

std::filesystem::path PropertiesFile::DataPath() const
{
    return folder_ / kDataFileName;
}
std::filesystem::path PropertiesFile::LogPath() const
{
    return folder_ / kLogFileName;
}
// Generation 0 gives properties.dat.bad, generation 2 gives properties.dat.bad.2.
std::filesystem::path PropertiesFile::BadPath(int generation) const
{
    std::string name = std::string(kDataFileName) + kBadSuffix;
    if (generation > 0)
        name += "." + std::to_string(generation);
    return folder_ / name;
}

StoreResult PropertiesFile::Prepare() const
{
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Turns a path that exists but is not a directory into not_a_directory. An error from
    // is_directory itself is kept as it is.
    if (!ec && !std::filesystem::is_directory(folder_, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec)
        return Failure(StoreError::CannotCreate, Describe(folder_, "cannot create the data folder", ec));
    const std::filesystem::path path = DataPath();
    const auto status = std::filesystem::status(path, ec);
    // Only a regular file of exactly kPropertiesFileBytes passes; a missing, short or long file
    // goes on to be replaced.
    if (std::filesystem::is_regular_file(status)) {
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && size == kPropertiesFileBytes)
            return {};
    }
    std::filesystem::path kept;
    if (std::filesystem::exists(status)) {
        // Every earlier damaged file moves one generation on, the oldest falling off the end, so
        // that a second damage never overwrites the first one's copy. A gap in the generations is
        // simply skipped.
        for (int generation = kKeptDamagedFiles - 1; generation > 0; --generation) {
            // With kKeptDamagedFiles 5 the loop runs from 4 down to 1: .bad.3 moves over .bad.4
            // first, then .bad.2, .bad.1, and finally .bad becomes .bad.1. Working from the top
            // means no rename lands on a file not yet moved. Errors here are ignored.
            std::error_code ignored;
            if (std::filesystem::exists(BadPath(generation - 1), ignored))
                std::filesystem::rename(BadPath(generation - 1), BadPath(generation), ignored);
        }
        // If this move fails, nothing is written, so the damaged file stays where it was.
        std::filesystem::rename(path, BadPath(), ec);
        if (ec)
            return Failure(StoreError::CannotCreate, Describe(path, "cannot move the damaged file", ec));
        kept = BadPath();
    }
    // Even the fresh file goes through the temporary and rename; a failure is reported as
    // CannotCreate with Replace's message.
    StoreResult result = Replace(FreshPropertiesImage());
    if (!result.Ok())
        return Failure(StoreError::CannotCreate, result.message);
    result.recreated = true;
    result.keptDamaged = kept;
    return result;
}

StoreResult PropertiesFile::Read(std::size_t offset, std::span<std::uint8_t> out) const
{
    // Written as a subtraction so offset plus size cannot overflow: offset 173170 with 10 bytes
    // fails, since 10 > 6.
    if (offset > kPropertiesFileBytes || out.size() > kPropertiesFileBytes - offset) {
        return Failure(StoreError::ReadFailed, "read outside properties.dat");
    }
    const std::filesystem::path path = DataPath();
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return Failure(StoreError::ReadFailed, Describe(path, "cannot open"));
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got =
            ::pread(fd.Get(), out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failure(StoreError::ReadFailed, Describe(path, "cannot read"));
        // A zero return means the file ended before the span was filled.
        if (got == 0)
            return Failure(StoreError::ReadFailed, path.string() + " became shorter while it was read");
        done += static_cast<std::size_t>(got);
    }
    return {};
}

StoreResult PropertiesFile::ReadAll(PropertiesImage& image) const
{
    // Sized first because Read fills exactly out.size() bytes.
    image.assign(kPropertiesFileBytes, 0);
    return Read(0, image);
}

StoreResult PropertiesFile::WriteInPlace(std::size_t offset, std::span<const std::uint8_t> data) const
{
    if (offset > kPropertiesFileBytes || data.size() > kPropertiesFileBytes - offset) {
        return Failure(StoreError::WriteFailed, "write outside properties.dat");
    }
    const std::filesystem::path path = DataPath();
    // No O_CREAT or O_TRUNC: a missing file makes the open fail, and the other bytes stay as they
    // are.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return Failure(StoreError::WriteFailed, Describe(path, "cannot open"));
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t put =
            ::pwrite(fd.Get(), data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        // A zero return is treated as a failure so the loop cannot spin.
        if (put <= 0)
            return Failure(StoreError::WriteFailed, Describe(path, "cannot write"));
        done += static_cast<std::size_t>(put);
    }
    if (!fd.Close())
        return Failure(StoreError::WriteFailed, Describe(path, "cannot close"));
    return {};
}

StoreResult PropertiesFile::Replace(std::span<const std::uint8_t> image) const
{
    // One temporary name per process, so that two copies writing at once never share a half-written
    // file; the rename decides which complete file wins.
    const std::filesystem::path target = DataPath();
    // For process 4242 this is properties.dat.4242.tmp; O_TRUNC clears any leftover of that name.
    const std::filesystem::path temporary =
        folder_ / (std::string(kDataFileName) + "." + std::to_string(::getpid()) + ".tmp");
    struct stat existing {};
    // The permission bits of an existing regular file, otherwise 0600.
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
                            ? existing.st_mode & 07777
                            : kPrivateFile;
    FileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kPrivateFile));
    if (fd.Get() < 0)
        return Failure(StoreError::WriteFailed, Describe(temporary, "cannot create"));
    // Set explicitly, since the creation mode passes through the umask.
    ::fchmod(fd.Get(), mode);
    // fsync comes before the rename so the data is on disk before the name points at it.
    const bool written = WriteFully(fd.Get(), image) && ::fsync(fd.Get()) == 0;
    const std::string error = written ? std::string() : Describe(temporary, "cannot write");
    // The error text was taken before close, so it reflects the write. On any failure the
    // temporary is removed and the original is untouched.
    if (!fd.Close() || !written) {
        const std::string message = error.empty() ? Describe(temporary, "cannot close") : error;
        ::unlink(temporary.c_str());
        return Failure(StoreError::WriteFailed, message);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string message = Describe(target, "cannot replace");
        ::unlink(temporary.c_str());
        return Failure(StoreError::WriteFailed, message);
    }
    // Syncing the folder makes the rename itself durable.
    SyncFolder(folder_);
    return {};
}

}  // namespace karvolint
