#pragma once
// The render command paints with the desktop program's painter, which needs Qt. It lives in a
// program of its own, karvolint-cli-render, beside karvolint-cli, so that karvolint-cli links no Qt
// and starts no toolkit for the commands that need none; karvolint-cli hands it the command line.

namespace karvolint::cli {

inline constexpr const char* kRenderCommand = "render";
inline constexpr const char* kRenderDescription = "Deal a game and paint the table into a PNG file";
// The painter's file name. It stands beside karvolint-cli in the build tree, and in
// kInstalledRenderFolder from karvolint-cli's folder once installed (cli/CMakeLists.txt installs it
// there).
inline constexpr const char* kRenderProgram = "karvolint-cli-render";
inline constexpr const char* kInstalledRenderFolder = "../libexec/karvolint";

}  // namespace karvolint::cli
