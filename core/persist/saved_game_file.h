#pragma once
// Saved games as files: the 7188-byte snapshot on its own, with the extension ".sav". Files are
// written whole or not at all and read without ever being opened for writing; the automatic saves
// take the player's name into their file names, made safe first.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/persist/snapshot.h"

namespace karvolint {

inline constexpr std::string_view kSavedGameExtension = ".sav";
inline constexpr std::string_view kExitSavePrefix = "exit_";
inline constexpr std::string_view kNetSavePrefix = "net_";

// The automatic saves: at close with SaveGame on, and when a network game breaks.
enum class AutoSave : std::uint8_t { Exit, Net };

// UTF-8 text as a part of a file name: path separators, control characters and every run of two
// or more dots become '_', so that no name can lead outside its folder; everything else, trailing
// spaces included, stands as it was written.
std::string FileNamePart(std::string_view utf8);

// The player's name (the Windows-1251 bytes held in memory) as a part of a file name, in UTF-8.
std::string FileNameSafe(std::string_view playerName);

// dataFolder / ("exit_" or "net_") + FileNameSafe(playerName) + ".sav".
std::filesystem::path AutoSavePath(const std::filesystem::path& dataFolder, AutoSave kind,
                                   std::string_view playerName);

// Writes the record to `path` through a temporary file beside it that is flushed to the disk and
// then renamed over the real name, so that a crash leaves either the old file or the new one. A
// file that is there and read-only is left alone. Nothing on success, else the reason.
std::optional<std::string> WriteSavedGameFile(const std::filesystem::path& path, const SnapshotBytes& bytes);

// Reads a saved game, opening it for reading only. Refused, with the reason: a file that cannot be
// opened or is not a regular file, a settings store (its size is that of properties.dat), and any
// other size than that of a snapshot. The fields are not checked here; ReadSnapshot does that.
std::optional<std::string> ReadSavedGameFile(const std::filesystem::path& path, SnapshotBytes& bytes);

// ReadSavedGameFile, then ReadSnapshot into `state`: the whole check that a file opens as a saved
// game. A refused file leaves `state` untouched.
std::optional<std::string> ReadSavedGame(const std::filesystem::path& path, GameState& state);

}  // namespace karvolint
