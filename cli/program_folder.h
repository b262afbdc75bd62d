#pragma once
// The program folder and the language codes of the commands that read the files beside the
// program, as the program itself finds them.

#include <filesystem>
#include <string>

namespace karvolint::cli {

// The language codes the commands accept for --lang.
inline constexpr const char* kLanguageCodeHelp = "Language: ru, en or de";

// The help of --program-dir.
inline constexpr const char* kProgramDirHelp =
    "Program folder holding Language/ (default: the one the program uses, beside this binary or in "
    "../share/karvolint from it)";

// The language of a code "ru", "en" or "de"; throws CliError for any other.
int LanguageFromCode(const std::string& code);

// The folder given with --program-dir, or, when none is given, the one the program itself would
// use: beside the running binary, or ../share/karvolint from it once installed. Throws CliError
// when the binary's own folder cannot be found.
std::filesystem::path ProgramFolder(const std::string& programDir);

}  // namespace karvolint::cli
