#include "cli/run.h"

#include <iostream>
#include <string>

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

// True when the first word is neither an option nor the name of a command.
bool NamesNoCommand(int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '-')
        return false;
    for (const Command& command : Commands()) {
        if (command.name == argv[1])
            return false;
    }
    return true;
}

}  // namespace

int RunCommandLine(int argc, char** argv)
{
    CLI::App app{"Karvolint command-line tool: deals, rules, files and benchmarks without a window",
                 "karvolint-cli"};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("karvolint-cli ") + KARVOLINT_VERSION);
    for (const Command& command : Commands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.description);
        if (command.setup)
            command.setup(*sub);
    }
    // A newcomer who types the program's name alone is shown what it can do.
    if (argc <= 1) {
        std::cout << app.help();
        return 0;
    }
    if (NamesNoCommand(argc, argv)) {
        std::cerr << "karvolint-cli: there is no command '" << argv[1] << "'\n";
        std::cout << app.help();
        return 2;
    }
    try {
        if (const Command* command = HandedOverCommand(argc, argv))
            command->handOver(argv);
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "karvolint-cli: " << e.what() << '\n';
        // A word that names no command gets the list of commands; a command's own bad arguments
        // keep their one line.
        if (app.get_subcommands().empty())
            std::cout << app.help();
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
