#pragma once
// Names that identify the program to the system: its title, the data folder and the name under
// which the running copy listens for a second copy.

namespace karvolint {

inline constexpr const char* kProductName = "Karvolint";
inline constexpr const char* kDataFolderName = "Karvolint 7.2";
inline constexpr const char* kInstanceName = "Karvolint 7.2";

}  // namespace karvolint
