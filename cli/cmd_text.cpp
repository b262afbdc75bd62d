// karvolint-cli text N [--lang ru|en|de] [--program-dir DIR]: one numbered interface text of a language
// file, as the program would show it.

#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/program_folder.h"
#include "core/persist/language.h"

namespace karvolint::cli {

namespace {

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
    app.add_option("--lang", options->lang, kLanguageCodeHelp)->check(CLI::IsMember({"ru", "en", "de"}));
    app.add_option("--program-dir", options->programDir, kProgramDirHelp);
    app.callback([options] {
        const LanguageTexts texts =
            LoadLanguage(ProgramFolder(options->programDir), LanguageFromCode(options->lang));
        PrintJson({{"text", Text(texts, options->number)}});
    });
});

}  // namespace karvolint::cli
