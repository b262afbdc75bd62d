#pragma once
// File access of the settings store: the opening check that every call runs first, reads of a
// range, the in-place write of a single setting and the crash-safe replacement of the whole file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "core/persist/store_layout.h"

namespace karvolint {

enum class StoreError {
    None,
    // The folder or a fresh file could not be made; the program shows message 7.
    CannotCreate,
    ReadFailed,
    WriteFailed,
    // The caller asked for something the file cannot hold (an unknown setting, a name that does not
    // fit); nothing was written.
    BadArgument,
};

struct StoreResult {
    StoreError error = StoreError::None;
    // The opening check replaced a missing or damaged file by a fresh one.
    bool recreated = false;
    // The message names the system's reason where there is one.
    std::string message;
    // Where the opening check kept the damaged file it replaced; empty when it kept none.
    std::filesystem::path keptDamaged;

    bool Ok() const { return error == StoreError::None; }
};

// Carries what the opening check did (a fresh file, a damaged one kept) into the result of the
// operation that followed it.
StoreResult WithNews(const StoreResult& prepared, StoreResult result);

// The damaged files kept beside the store: properties.dat.bad is the newest, .bad.1 the one before,
// and so on; the oldest is dropped when a new one comes.
inline constexpr int kKeptDamagedFiles = 5;

class PropertiesFile {
public:
    explicit PropertiesFile(std::filesystem::path dataFolder);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path DataPath() const;
    std::filesystem::path LogPath() const;
    // Where a file of the wrong size is kept when it is replaced: generation 0 is the newest,
    // properties.dat.bad, generation k > 0 is properties.dat.bad.k.
    std::filesystem::path BadPath(int generation = 0) const;

    // The opening check: creates the folder, and a fresh file when there is none or it has the
    // wrong size. A damaged file is moved aside to BadPath() rather than overwritten, and the
    // damaged files kept before it move one generation on.
    StoreResult Prepare() const;

    StoreResult Read(std::size_t offset, std::span<std::uint8_t> out) const;
    StoreResult ReadAll(PropertiesImage& image) const;
    // Writes a few bytes where they lie. Only for a single setting: a kill between two such writes
    // leaves every value either old or new.
    StoreResult WriteInPlace(std::size_t offset, std::span<const std::uint8_t> data) const;
    // Writes the whole image to a temporary file beside the original, flushes it to the disk and
    // renames it over the original, so the file is at every moment either the old or the new one.
    // The new file keeps the permissions of the old; a first file is private to the user.
    StoreResult Replace(std::span<const std::uint8_t> image) const;

private:
    std::filesystem::path folder_;
};

}  // namespace karvolint
