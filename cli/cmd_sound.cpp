// karvolint-cli sound --effect E --phrase P [--set Name=Value ...] [--seed S] [--lang ru|en|de]
// [--program-dir DIR]: the sound files PlayEffect would play, in order, with the seed in place of the
// clock's seconds: {"files":["effect_card.wav",...],"sync":[false,...]}. -1 asks for no effect or no
// phrase.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/program_folder.h"
#include "cli/state_json.h"
#include "core/persist/language.h"
#include "core/sound/effects.h"

namespace karvolint::cli {

namespace {

// Filled by CLI11 during parsing and read only in the callback. Effect and phrase both start at
// kNoSound, so a run without --effect or --phrase asks for neither.
struct SoundOptions {
    int effect = kNoSound;
    int phrase = kNoSound;
    std::vector<std::string> sets;
    std::int64_t seed = 0;
    std::string lang = "ru";
    std::string programDir;
};

}  // namespace

static const Registrar reg(
    "sound", "Print the sound files that an effect and a phrase would play", [](CLI::App& app) {
        // Held by shared pointer because the callback runs after this setup lambda has returned.
        // CLI11 writes parsed values through the references given to add_option, so the object
        // must outlive setup; each lambda keeps its own copy of the pointer.
        auto options = std::make_shared<SoundOptions>();
        app.add_option("--effect", options->effect, "Effect number, or -1 for none");
        app.add_option("--phrase", options->phrase,
                       "Phrase number 0.." + std::to_string(kPhraseCount - 1) + ", or -1 for none");
        app.add_option("--set", options->sets, "A setting by name, Name=Value; may be repeated");
        app.add_option("--seed", options->seed,
                       "The clock in whole seconds, which picks the phrase's variant");
        app.add_option("--lang", options->lang, kLanguageCodeHelp)->check(CLI::IsMember({"ru", "en", "de"}));
        app.add_option("--program-dir", options->programDir, kProgramDirHelp);
        app.callback([options] {
            // Checked here rather than with CLI::Range so the message names the range. For
            // example, --effect equal to kEffectCount fails before any settings or language file
            // are touched.
            if (options->effect < kNoSound || options->effect >= kEffectCount)
                throw CliError("--effect takes -1.." + std::to_string(kEffectCount - 1) + ", got " +
                               std::to_string(options->effect));
            if (options->phrase < kNoSound || options->phrase >= kPhraseCount)
                throw CliError("--phrase takes -1.." + std::to_string(kPhraseCount - 1) + ", got " +
                               std::to_string(options->phrase));
            // Settings start as default-constructed, and each --set assignment is applied in the
            // order it appears on the command line.
            Settings settings;
            for (const std::string& assignment : options->sets)
                ApplySettingAssignment(settings, assignment);
            const int language = LanguageFromCode(options->lang);
            // SoundFiles takes these texts to turn PlayEffect's result into files, so the language
            // file must be readable even for -1 and -1.
            const LanguageTexts texts = LoadLanguage(ProgramFolder(options->programDir), language);
            Rng rng;
            // PlayEffect gets the seed where the program passes the clock's seconds, so one seed
            // picks one variant of the phrase.
            const std::vector<SoundFile> files =
                SoundFiles(texts, PlayEffect(settings, options->effect, options->phrase, rng, options->seed));
            // Two parallel arrays of equal length: names[i] and sync[i] describe the same sound,
            // in the order PlayEffect returned them.
            nlohmann::json names = nlohmann::json::array();
            nlohmann::json sync = nlohmann::json::array();
            for (const SoundFile& file : files) {
                names.push_back(file.name);
                sync.push_back(file.sync);
            }
            PrintJson({{"files", names}, {"sync", sync}});
        });
    });

}  // namespace karvolint::cli
