#pragma once
// Where the program keeps its files. The core never reads the environment itself: the caller hands
// in the values of the variables it found.

#include <optional>
#include <string>

namespace karvolint {

// The data folder with a trailing '/': $APPDATA when it is set and not empty, else the XDG data home
// ($XDG_DATA_HOME, else $HOME/.local/share), followed by "Karvolint 7.2/".
std::string DataFolder(const std::optional<std::string>& appData,
                       const std::optional<std::string>& xdgDataHome, const std::optional<std::string>& home);

}  // namespace karvolint
