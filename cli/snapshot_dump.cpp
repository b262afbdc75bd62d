#include "cli/snapshot_dump.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/command.h"
#include "cli/state_json.h"
#include "core/persist/saved_game_file.h"

namespace karvolint::cli {

namespace {

[[noreturn]] void Refuse(const std::string& message)
{
    std::cerr << message << '\n';
    std::cout.flush();
    std::exit(kRefusedExitCode);
}

}  // namespace

void DumpSavedGame(const std::string& path)
{
    auto state = std::make_unique<GameState>();
    if (const std::optional<std::string> fault = ReadSavedGame(path, *state))
        Refuse(*fault);
    // The record does not hold the cards in play; they follow from the game and the settings.
    PrintJson(StateToJson(*state));
}

}  // namespace karvolint::cli
