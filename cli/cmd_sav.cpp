// karvolint-cli sav check FILE: whether the program would open FILE as a saved game.
//   {"ok":true,"game","variant","players","bytes"} with exit code 0, or
//   {"ok":false,"reason","message":9} with exit code 2: the file is refused with message 9.
// karvolint-cli sav dump FILE: the state a saved game holds, as `snapshot dump` prints it.

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/snapshot_dump.h"
#include "core/persist/saved_games.h"

namespace karvolint::cli {

namespace {

// Players at the table are ExtraPlayers + 2.
constexpr int kLeastPlayers = 2;

nlohmann::json Check(const std::string& path)
{
    auto state = std::make_unique<GameState>();
    if (const std::optional<std::string> fault = ReadSavedGame(path, *state))
        return {{"ok", false}, {"reason", *fault}, {"message", kMessageCannotOpen}};
    return {{"ok", true},
            {"game", state->GameId},
            {"variant", state->GameVariant},
            {"players", state->ExtraPlayers + kLeastPlayers},
            {"bytes", kSnapshotBytes}};
}

}  // namespace

static const Registrar reg("sav", "Check and read saved games (.sav files)", [](CLI::App& app) {
    app.require_subcommand(1);
    auto path = std::make_shared<std::string>();

    CLI::App* check = app.add_subcommand("check", "Tell whether a file opens as a saved game");
    check->add_option("FILE", *path, "The saved game")->required();
    check->callback([path] {
        const nlohmann::json answer = Check(*path);
        PrintJson(answer);
        if (!answer["ok"].get<bool>()) {
            std::cout.flush();
            std::exit(kRefusedExitCode);
        }
    });

    CLI::App* dump = app.add_subcommand("dump", "Print the state a saved game holds as JSON");
    dump->add_option("FILE", *path, "The saved game")->required();
    dump->callback([path] { DumpSavedGame(*path); });
});

}  // namespace karvolint::cli
