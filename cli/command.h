#pragma once
// Each command of karvolint-cli lives in its own file and registers itself here, so adding a
// command never touches main.cpp.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace karvolint::cli {

// Thrown by a command for bad arguments or unreadable input; main prints the message on one line
// of stderr and exits with a non-zero status.
class CliError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Command {
    std::string name;
    std::string description;
    // Adds the command's options to its subcommand and sets its callback.
    std::function<void(CLI::App&)> setup;
    // Set instead of setup for a command that another program carries out: it gets the whole
    // command line as it was given, unparsed, and returns only by throwing.
    std::function<void(char** argv)> handOver;
};

std::vector<Command>& Commands();

struct Registrar {
    Registrar(std::string name, std::string description, std::function<void(CLI::App&)> setup)
    {
        Commands().push_back({std::move(name), std::move(description), std::move(setup), {}});
    }
};

struct HandOverRegistrar {
    HandOverRegistrar(std::string name, std::string description, std::function<void(char** argv)> handOver)
    {
        Commands().push_back({std::move(name), std::move(description), {}, std::move(handOver)});
    }
};

// Writes one JSON document and a newline to stdout.
void PrintJson(const nlohmann::json& json);

}  // namespace karvolint::cli
