#pragma once
// The program folder and the language codes of the commands that read the files beside the
// program, as the program itself finds them.

#include <filesystem>
#include <string>

namespace karvolint::cli {

// The language codes the commands accept for --lang.
inline constexpr const char* kLanguageCodeHelp = "Language: ru, en or de";

// The language of a code "ru", "en" or "de"; throws CliError for any other.
int LanguageFromCode(const std::string& code);

// The folder given with --program-dir, or, when none is given, the folder of the running binary,
// as it is for the program itself. Throws CliError when that folder cannot be found.
std::filesystem::path ProgramFolder(const std::string& programDir);

}  // namespace karvolint::cli
