#pragma once
// The dump of a saved-game file, shared by `snapshot dump` and `sav dump`.

#include <string>

namespace karvolint::cli {

// The exit code of a file that is refused; its one-line reason goes to stderr.
inline constexpr int kRefusedExitCode = 2;

// Reads the saved game at `path` (read-only, refusing any size but a snapshot's and every bad field)
// and prints the state it holds as the deal command prints it. A refused file ends the program with
// kRefusedExitCode and prints nothing on stdout.
void DumpSavedGame(const std::string& path);

}  // namespace karvolint::cli
