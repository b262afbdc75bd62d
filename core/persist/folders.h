#pragma once
// Where the program keeps its files. The core never reads the environment itself: the caller hands
// in the values of the variables it found.

#include <filesystem>
#include <optional>
#include <string>

namespace karvolint {

// The data folder with a trailing '/': $APPDATA when it is set and not empty, else the XDG data home
// ($XDG_DATA_HOME, else $HOME/.local/share), followed by "Karvolint 7.2/".
std::string DataFolder(const std::optional<std::string>& appData,
                       const std::optional<std::string>& xdgDataHome, const std::optional<std::string>& home);

// Where an installed program keeps its own files, relative to the folder of its executable.
inline constexpr const char* kInstalledProgramFolder = "../share/karvolint";

// The folder that holds the program's own files (Language/, Help/, Voices/): the executable's
// folder when they stand beside it, as in the build tree, else kInstalledProgramFolder beside it,
// as installed. Every text of the interface comes from the language files, so the first of the two
// with a Language/ folder wins; when neither has one, the executable's folder.
std::filesystem::path FindProgramFolder(const std::filesystem::path& executableFolder);

}  // namespace karvolint
