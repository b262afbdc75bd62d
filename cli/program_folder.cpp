/*
 * Turns a --lang code into a language number, and finds the folder of the program's files: the one
 * --program-dir gives, or one found from the running binary's own folder.
 */
#include "cli/program_folder.h"

#include <map>
#include <system_error>

#include "cli/command.h"
#include "core/persist/folders.h"
#include "core/persist/language.h"

namespace karvolint::cli {

// The match is exact and case-sensitive, so "RU" or "en " fail with CliError rather than falling
// back to a default.
int LanguageFromCode(const std::string& code)
{
    static const std::map<std::string, int> kLanguageCodes = {
        {"ru", kLanguageRussian}, {"en", kLanguageEnglish}, {"de", kLanguageGerman}};
    const auto found = kLanguageCodes.find(code);
    if (found == kLanguageCodes.end())
        throw CliError("--lang takes ru, en or de, got \"" + code + "\"");
    return found->second;
}

std::filesystem::path ProgramFolder(const std::string& programDir)
{
    if (!programDir.empty())
        return programDir;
    std::error_code error;
    // Reads the /proc/self/exe link, so the default folder can only be found where /proc is
    // mounted; elsewhere --program-dir is needed.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw CliError("cannot find the program folder; give it with --program-dir");
    return FindProgramFolder(self.parent_path());
}

}  // namespace karvolint::cli
