// karvolint-cli deal --game G [--variant V] [--players N] [--seed S] [--set Name=Value ...]
// [--snapshot FILE]: deals a new game and prints the state after the deal as JSON; with
// --snapshot it also writes the 7188-byte saved-game record of that state.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/state_json.h"
#include "core/games/cards/deals.h"
#include "core/games/catalogue.h"
#include "core/persist/snapshot.h"

namespace karvolint::cli {

namespace {

struct DealOptions {
    DealRequest request;
    std::vector<std::string> sets;
    std::string snapshot;
};

void WriteFile(const std::string& path, const SnapshotBytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        throw CliError("cannot write the snapshot to \"" + path + "\"");
}

}  // namespace

static const Registrar reg("deal", "Deal a new game and print the state after the deal", [](CLI::App& app) {
    auto options = std::make_shared<DealOptions>();
    app.add_option("--game", options->request.game, "GameId, 0..97")
        ->required()
        ->check(CLI::Range(0, kGameIdCount - 1));
    app.add_option("--variant", options->request.variant, "GameVariant; the game's first one when left out")
        ->check(CLI::Range(0, kMaxVariants - 1));
    app.add_option("--players", options->request.players, "Players at the table, 2..6 (Durak)")
        ->check(CLI::Range(2, kPlayers));
    app.add_option("--seed", options->request.seed,
                   "Seed of the shuffle, as the program uses the time in seconds");
    app.add_option("--set", options->sets, "A setting by name, Name=Value; may be repeated");
    app.add_option("--snapshot", options->snapshot, "Also write the saved-game record to this file");
    app.callback([options] {
        for (const std::string& assignment : options->sets)
            ApplySettingAssignment(options->request.settings, assignment);
        std::unique_ptr<GameState> state = DealFresh(options->request);
        if (!options->snapshot.empty())
            WriteFile(options->snapshot, WriteSnapshot(*state));
        PrintJson(StateToJson(*state));
    });
});

}  // namespace karvolint::cli
