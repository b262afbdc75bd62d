#include "cli/run.h"

#include <iostream>

#include "cli/command.h"

namespace karvolint::cli {

std::vector<Command>& Commands()
{
    static std::vector<Command> commands;
    return commands;
}

void PrintJson(const nlohmann::json& json)
{
    std::cout << json.dump() << '\n';
}

namespace {

// The command named first on the line when another program carries it out, else null.
const Command* HandedOverCommand(int argc, char** argv)
{
    if (argc < 2)
        return nullptr;
    for (const Command& command : Commands()) {
        if (command.handOver && command.name == argv[1])
            return &command;
    }
    return nullptr;
}

}  // namespace

int RunCommandLine(int argc, char** argv)
{
    CLI::App app{"Karvolint command-line tool: deals, rules, files and benchmarks without a window"};
    app.require_subcommand(1);
    for (const Command& command : Commands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.description);
        if (command.setup)
            command.setup(*sub);
    }
    try {
        if (const Command* command = HandedOverCommand(argc, argv))
            command->handOver(argv);
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "karvolint-cli: " << e.what() << '\n';
        return 2;
    } catch (const CliError& e) {
        std::cerr << "karvolint-cli: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "karvolint-cli: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace karvolint::cli
