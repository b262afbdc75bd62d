#pragma once
// The temporary files that a whole-file write leaves behind when the program is killed between
// writing and renaming: properties.dat.<pid>.tmp of the settings store and .<name>.sav.<pid>.tmp of
// a saved game. Nothing else ever removes them, so the start clears those of processes that are gone.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace karvolint {

// The id of the process that wrote a temporary file of the data folder, or nothing for a name that
// is no such file.
std::optional<long> TemporaryFileWriter(std::string_view fileName);

// Removes from the data folder every temporary file whose writer no longer runs, and those of this
// very process, which at start has written nothing yet (an earlier process had the same id). Answers
// the files removed; a file that cannot be removed is left alone.
std::vector<std::filesystem::path> RemoveStaleTemporaryFiles(const std::filesystem::path& dataFolder);

}  // namespace karvolint
