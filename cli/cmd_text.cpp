// karvolint-cli text N [--lang ru|en|de] [--program-dir DIR]: one numbered interface text of a language
// file, as the program would show it.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "cli/command.h"
#include "core/persist/language.h"

namespace karvolint::cli {

namespace {

const std::map<std::string, int> kLanguageCodes = {
    {"ru", kLanguageRussian}, {"en", kLanguageEnglish}, {"de", kLanguageGerman}};

// The program folder is the folder of the running binary, as it is for the program itself.
std::filesystem::path OwnFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw CliError("cannot find the program folder; give it with --program-dir");
    return self.parent_path();
}

struct TextOptions {
    int number = 0;
    std::string lang = "ru";
    std::string programDir;
};

}  // namespace

static const Registrar reg("text", "Print one numbered interface text of a language file", [](CLI::App& app) {
    auto options = std::make_shared<TextOptions>();
    app.add_option("N", options->number, "Text number, 0.." + std::to_string(kLanguageTextCount - 1))
        ->required()
        ->check(CLI::Range(0, kLanguageTextCount - 1));
    app.add_option("--lang", options->lang, "Language: ru, en or de")
        ->check(CLI::IsMember({"ru", "en", "de"}));
    app.add_option("--program-dir", options->programDir,
                   "Program folder holding Language/ (default: the folder of this binary)");
    app.callback([options] {
        const std::filesystem::path folder =
            options->programDir.empty() ? OwnFolder() : std::filesystem::path(options->programDir);
        const LanguageTexts texts = LoadLanguage(folder, kLanguageCodes.at(options->lang));
        PrintJson({{"text", Text(texts, options->number)}});
    });
});

}  // namespace karvolint::cli
