/*
 * Recognises the temporary files that whole-file writes leave in the data folder and deletes those
 * whose writer is gone. TemporaryFileWriter turns a file name into its writer's process id.
 * RemoveStaleTemporaryFiles walks the folder, keeps regular files whose names parse, asks
 * StillRunning about each id and deletes the rest.
 */
#include "core/persist/stale_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace karvolint {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kStorePrefix = "properties.dat.";
constexpr std::string_view kSavedGameMark = ".sav.";

bool StillRunning(long pid)
{
    // At start our own id can only belong to an earlier process, so its files count as stale.
    if (pid == static_cast<long>(::getpid()))
        return false;
    // Signal 0 only asks whether the process exists; a process of another user answers EPERM.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::optional<long> TemporaryFileWriter(std::string_view fileName)
{
    if (!fileName.ends_with(kTemporarySuffix))
        return std::nullopt;
    fileName.remove_suffix(kTemporarySuffix.size());
    // The last dot splits off the id: properties.dat.1234 gives the owner properties.dat. and the
    // digits 1234.
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = fileName.substr(dot + 1);
    const std::string_view owner = fileName.substr(0, dot + 1);
    const bool store = owner == kStorePrefix;
    // A saved game's owner needs a leading dot, at least one name character and .sav., so .sav.
    // alone is refused.
    const bool savedGame =
        owner.size() > kSavedGameMark.size() + 1 && owner.front() == '.' && owner.ends_with(kSavedGameMark);
    if (!store && !savedGame)
        return std::nullopt;
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The whole digit run must parse to a positive number; trailing text, a minus sign or 0
    // rejects the name.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || pid <= 0)
        return std::nullopt;
    return pid;
}

std::vector<std::filesystem::path> RemoveStaleTemporaryFiles(const std::filesystem::path& dataFolder)
{
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    std::filesystem::directory_iterator entries(dataFolder, ec);
    if (ec)
        return removed;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::optional<long> writer = TemporaryFileWriter(entry.path().filename().string());
        std::error_code typeError;
        // Names are checked before any filesystem query; an entry whose type cannot be read is
        // skipped.
        if (!writer || !entry.is_regular_file(typeError) || StillRunning(*writer))
            continue;
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError))
            removed.push_back(entry.path());
    }
    return removed;
}

}  // namespace karvolint
