// karvolint-cli snapshot dump FILE: reads a 7188-byte saved-game record and prints the state it
// holds as the deal command prints it. A file that is refused gives a one-line reason on stderr and
// exit code 2.

#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/snapshot_dump.h"

namespace karvolint::cli {

static const Registrar reg("snapshot", "Read saved-game snapshots", [](CLI::App& app) {
    app.require_subcommand(1);
    CLI::App* dump = app.add_subcommand("dump", "Print the state a snapshot file holds as JSON");
    auto path = std::make_shared<std::string>();
    dump->add_option("FILE", *path, "The snapshot file (7188 bytes)")->required();
    dump->callback([path] { DumpSavedGame(*path); });
});

}  // namespace karvolint::cli
