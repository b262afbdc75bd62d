/*
 * Turns player names into file-name parts, builds automatic save paths, and moves snapshot bytes
 * between memory and files. Writing goes through a per-process temporary file beside the target
 * that is synced, renamed over the target, and followed by a sync of the folder. Reading refuses
 * anything but a regular file of exactly the snapshot size, and ReadSavedGame follows it with
 * ReadSnapshot. Failures come back as text naming the path and, for system calls, the errno text.
 */
#include "core/persist/saved_game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "core/persist/file_io.h"
#include "core/text/cp1251.h"

namespace karvolint {

namespace {

// Must run right after the failing call, before anything else can change errno.
std::string Describe(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Bytes 0x80 and above pass, so multi-byte UTF-8 letters stay whole.
bool UnsafeInFileName(unsigned char c)
{
    return c == '/' || c == '\\' || c < 0x20 || c == 0x7F;
}

}  // namespace

std::string FileNameSafe(std::string_view playerName)
{
    return FileNamePart(Cp1251ToUtf8(playerName));
}

std::string FileNamePart(std::string_view utf8)
{
    std::string name(utf8);
    // Byte by byte is enough: in UTF-8 an ASCII byte never occurs inside a multi-byte letter.
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (UnsafeInFileName(c)) {
            name[i] = '_';
        } else if (c == '.') {
            std::size_t end = i;
            while (end < name.size() && name[end] == '.')
                ++end;
            if (end - i >= 2)
                name.replace(i, end - i, end - i, '_');
            // Jumps to the run's last dot; the loop's ++i then lands just after it.
            i = end - 1;
        }
    }
    return name;
}

std::filesystem::path AutoSavePath(const std::filesystem::path& dataFolder, AutoSave kind,
                                   std::string_view playerName)
{
    std::string fileName(kind == AutoSave::Exit ? kExitSavePrefix : kNetSavePrefix);
    fileName += FileNameSafe(playerName);
    fileName += kSavedGameExtension;
    return dataFolder / fileName;
}

std::optional<std::string> WriteSavedGameFile(const std::filesystem::path& path, const SnapshotBytes& bytes)
{
    // A path such as "dir/" has no file name to rename onto.
    if (path.empty() || !path.has_filename())
        return "no file name to save to";
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return path.string() + " is not a regular file";
    // Checked up front because rename replaces a read-only file anyway; the file's own permission
    // bits do not guard its folder entry.
    if (exists && ::access(path.c_str(), W_OK) != 0)
        return Describe("cannot overwrite", path);

    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // One temporary name per process beside the target, so that the rename never crosses file
    // systems and two copies of the program never write into the same temporary file.
    const std::filesystem::path temporary =
        folder / ("." + path.filename().string() + "." + std::to_string(::getpid()) + ".tmp");
    // O_NOFOLLOW refuses a symbolic link under the temporary name; O_TRUNC empties a leftover file
    // of the same name.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd.Get() < 0)
        return Describe("cannot create", temporary);
    // A file the user replaces keeps the permissions he gave it.
    if (exists)
        ::fchmod(fd.Get(), existing.st_mode & 07777);
    // Synced before the rename, so a crash cannot leave the real name pointing at data not yet on
    // disk.
    const bool written = WriteFully(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    // The text is taken now, before Close can change errno.
    const std::string writeError = written ? std::string() : Describe("cannot write", temporary);
    // Close runs even after a failed write; its own error is reported only when the write
    // succeeded.
    if (!fd.Close() || !written) {
        const std::string error = writeError.empty() ? Describe("cannot close", temporary) : writeError;
        ::unlink(temporary.c_str());
        return error;
    }
    // rename swaps the target in one step, so readers see either the old file or the new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string error = Describe("cannot replace", path);
        ::unlink(temporary.c_str());
        return error;
    }
    // Makes the rename itself durable.
    SyncFolder(folder);
    return std::nullopt;
}

std::optional<std::string> ReadSavedGameFile(const std::filesystem::path& path, SnapshotBytes& bytes)
{
    // Non-blocking, so that a named pipe chosen by mistake is refused instead of waiting for a
    // writer that never comes.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0)
        return Describe("cannot open", path);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        return Describe("cannot read", path);
    // Checked on the open descriptor, so it describes the very file that will be read.
    if (!S_ISREG(info.st_mode))
        return path.string() + " is not a regular file";
    const auto size = static_cast<std::size_t>(info.st_size);
    // Tested before the snapshot size so a settings store picked by mistake gets its own message.
    if (size == kPropertiesFileBytes)
        return path.string() + " is a settings store, not a saved game";
    if (size != kSnapshotBytes) {
        return path.string() + " has " + std::to_string(size) + " bytes; a saved game has " +
               std::to_string(kSnapshotBytes);
    }
    SnapshotBytes read{};
    // One byte more than a snapshot, so that a file that grew since it was measured is noticed.
    std::array<std::uint8_t, 1> extra{};
    const ssize_t got = ReadFully(fd.Get(), read);
    if (got < 0)
        return Describe("cannot read", path);
    // A count short of kSnapshotBytes, or any byte left after it, means the file changed size
    // after fstat.
    if (static_cast<std::size_t>(got) != kSnapshotBytes || ReadFully(fd.Get(), extra) != 0)
        return path.string() + " changed while it was read";
    // Assigned only after every check, so a refused file leaves the caller's buffer as it was.
    bytes = read;
    return std::nullopt;
}

std::optional<std::string> ReadSavedGame(const std::filesystem::path& path, GameState& state)
{
    SnapshotBytes bytes{};
    if (std::optional<std::string> fault = ReadSavedGameFile(path, bytes))
        return fault;
    // Only ReadSnapshot's fault gets the path added; ReadSavedGameFile's texts already name it.
    if (const std::optional<std::string> fault = ReadSnapshot(bytes, state))
        return path.string() + ": " + *fault;
    return std::nullopt;
}

}  // namespace karvolint
