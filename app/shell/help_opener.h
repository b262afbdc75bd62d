#pragma once
// Opens the help of the program with the desktop's own viewer: the page of a topic in the web
// browser, or a compiled help file with whatever the desktop opens it with.

#include <filesystem>
#include <string_view>

namespace karvolint {

// Opens `topic` (a help_topic name, empty for the index) of the help of `language` under the program
// folder. False when there is no help to open or the desktop could not open it; the window then
// says that the help is missing.
bool OpenHelp(const std::filesystem::path& programFolder, int language, std::string_view topic);

}  // namespace karvolint
