// karvolint-cli snapshot dump FILE: reads a 7188-byte saved-game record and prints the state it
// holds as the deal command prints it. A file that is refused gives a one-line reason on stderr and
// exit code 2.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/state_json.h"
#include "core/persist/snapshot.h"

namespace karvolint::cli {

namespace {

constexpr int kRefusedExitCode = 2;

// Reads at most one byte more than a snapshot holds, so that a huge file is not loaded whole.
std::vector<std::uint8_t> ReadSnapshotFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw CliError("cannot open \"" + path + "\"");
    std::vector<std::uint8_t> bytes(kSnapshotBytes + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

[[noreturn]] void Refuse(const std::string& message)
{
    std::cerr << message << '\n';
    std::cout.flush();
    std::exit(kRefusedExitCode);
}

}  // namespace

static const Registrar reg("snapshot", "Read saved-game snapshots", [](CLI::App& app) {
    app.require_subcommand(1);
    CLI::App* dump = app.add_subcommand("dump", "Print the state a snapshot file holds as JSON");
    auto path = std::make_shared<std::string>();
    dump->add_option("FILE", *path, "The snapshot file (7188 bytes)")->required();
    dump->callback([path] {
        std::vector<std::uint8_t> bytes;
        try {
            bytes = ReadSnapshotFile(*path);
        } catch (const CliError& e) {
            Refuse(e.what());
        }
        auto state = std::make_unique<GameState>();
        if (const std::optional<std::string> fault = ReadSnapshot(bytes, *state))
            Refuse(*path + ": " + *fault);
        // The record does not hold the cards in play; they follow from the game and the settings.
        PrintJson(StateToJson(*state));
    });
});

}  // namespace karvolint::cli
