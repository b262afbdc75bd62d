// karvolint-cli simulate --game G [--variant V] [--players N] --deals K --seed S
// [--user ai|random|greedy] [--check none|position|full] [--set Name=Value ...]
// [--style1 s --level1 l ... --style5 --level5] [--trace]: plays K deals of any game that has an
// engine, through the engine seam the window uses, the user's seat driven by the chosen policy,
// checking the position after every action. Prints
// {"deals","won","lost","drawn","stalls","violations","actionsPerDeal","dealsPerSecond","scoreGained",
// "problems"}, scoreGained being what the user's running score (Poker's money) gained over the deals;
// --trace first prints every action on a line of its own.

#include <array>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/state_json.h"
#include "core/games/catalogue.h"
#include "core/games/durak/variants.h"
#include "core/games/simulate.h"

namespace karvolint::cli {

namespace {

// The command has a --styleN and --levelN pair for each of these opponents, numbered 1 to 5.
constexpr int kOpponents = 5;
// Marks an option that was not given. For variant it means the game's first sub-variant is used;
// for a style or level it leaves that setting as the settings already hold it.
constexpr int kUnset = -1;

struct SimulateOptions {
    int game = 0;
    int variant = kUnset;
    int players = 2;
    int deals = 1;
    std::int64_t seed = 0;
    std::string user = "ai";
    std::vector<std::string> sets;
    std::array<int, kOpponents> styles{kUnset, kUnset, kUnset, kUnset, kUnset};
    std::array<int, kOpponents> levels{kUnset, kUnset, kUnset, kUnset, kUnset};
    std::string check = "position";
    bool trace = false;
};

// Entry k is the setting that --style(k+1) or --level(k+1) writes.
constexpr std::array<SettingId, kOpponents> kStyleSettings = {SettingId::StyleGame1, SettingId::StyleGame2,
                                                              SettingId::StyleGame3, SettingId::StyleGame4,
                                                              SettingId::StyleGame5};
constexpr std::array<SettingId, kOpponents> kLevelSettings = {
    SettingId::Level1, SettingId::Level2, SettingId::Level3, SettingId::Level4, SettingId::Level5};

// Any name but "random" or "greedy" gives Computer; "ai", the default, reaches it through this
// fallback.
SeatPolicy PolicyOf(const std::string& name)
{
    if (name == "random")
        return SeatPolicy::Random;
    if (name == "greedy")
        return SeatPolicy::Greedy;
    return SeatPolicy::Computer;
}

// "position", the default, and any other name not matched above give Position.
SimulationCheck CheckOf(const std::string& name)
{
    if (name == "none")
        return SimulationCheck::None;
    if (name == "full")
        return SimulationCheck::Full;
    return SimulationCheck::Position;
}

// Checks that the game has an engine, the variant exists and the seat count fits, then builds
// SimulationOptions, runs karvolint::Simulate and times it. Any failed check throws CliError
// before a deal is played.
nlohmann::json Simulate(const SimulateOptions& options)
{
    const GameEntry* game = FindGame(options.game);
    if (game == nullptr || game->Engine() == nullptr)
        throw CliError("game " + std::to_string(options.game) + " cannot be played yet: it has no engine");
    int variant = options.variant;
    if (variant == kUnset) {
        // Finds the smallest variant the game has; for a game with sub-variants 1 and 2 it stops
        // at 1. If there is none below kMaxVariants, variant ends at kMaxVariants and the check
        // that follows throws.
        for (variant = 0; variant < kMaxVariants && !game->HasVariant(variant); ++variant) {
        }
    }
    if (!game->HasVariant(variant))
        throw CliError("game " + std::to_string(options.game) + " has no sub-variant " +
                       std::to_string(variant));
    // A game that does not take its seats from the settings accepts only --players 2.
    if (options.players > 2 && !game->table.seatsFromSettings)
        throw CliError("game " + std::to_string(options.game) + " is played by two");
    SimulationOptions run;
    run.game = options.game;
    run.variant = variant;
    run.players = options.players;
    run.deals = options.deals;
    run.seed = options.seed;
    run.policy = PolicyOf(options.user);
    run.check = CheckOf(options.check);
    // Assignments are applied in the order given. The style and level options are applied after
    // them, so they take precedence over a --set of the same setting.
    for (const std::string& assignment : options.sets)
        ApplySettingAssignment(run.settings, assignment);
    for (std::size_t k = 0; k < kOpponents; ++k) {
        if (options.styles[k] != kUnset)
            SetSetting(run.settings, kStyleSettings[k], options.styles[k]);
        if (options.levels[k] != kUnset)
            SetSetting(run.settings, kLevelSettings[k], options.levels[k]);
    }
    // Each trace line goes to stdout as the run makes it, so all of them come before the JSON
    // summary.
    if (options.trace)
        run.trace = [](const std::string& line) { std::cout << line << '\n'; };

    const auto start = std::chrono::steady_clock::now();
    const SimulationReport report = karvolint::Simulate(run);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Actions per deal: 1200 actions over 10 deals give 120.0. Zero deals give 0 instead of
    // dividing by zero, and a run too short to measure gives 0 deals per second.
    const double perDeal = report.deals > 0 ? static_cast<double>(report.actions) / report.deals : 0.0;
    const double perSecond = seconds > 0.0 ? report.deals / seconds : 0.0;
    // Besides the report, it echoes the game, the variant that was actually used (resolved when
    // --variant was left out) and the players.
    return {{"deals", report.deals},      {"won", report.won},           {"lost", report.lost},
            {"drawn", report.drawn},      {"stalls", report.stalls},     {"violations", report.violations},
            {"actionsPerDeal", perDeal},  {"dealsPerSecond", perSecond}, {"game", options.game},
            {"variant", variant},         {"players", options.players},  {"scoreGained", report.scoreGained},
            {"problems", report.problems}};
}

}  // namespace

static const Registrar reg("simulate", "Play deals of a game with every step checked", [](CLI::App& app) {
    auto options = std::make_shared<SimulateOptions>();
    app.add_option("--game", options->game, "GameId of a game with an engine")->required();
    app.add_option("--variant", options->variant, "Sub-variant; the game's first one when left out");
    app.add_option("--players", options->players, "Players at the table, 2..6")
        ->check(CLI::Range(2, kPlayers));
    // At least one deal is required, and at most ten million.
    app.add_option("--deals", options->deals, "Deals to play")->required()->check(CLI::Range(1, 10000000));
    app.add_option("--seed", options->seed, "Seed of the shuffles and of the players' chances")->required();
    app.add_option("--user", options->user, "Who plays the user's seat: ai, random or greedy")
        ->check(CLI::IsMember({"ai", "random", "greedy"}));
    app.add_option("--check", options->check,
                   "What is checked after every action: none, position (cards, counts, limits) or full "
                   "(also the snapshot's round trip and that every card is drawn once)")
        ->check(CLI::IsMember({"none", "position", "full"}));
    app.add_option("--set", options->sets, "A setting by name, Name=Value; may be repeated");
    for (std::size_t k = 0; k < kOpponents; ++k) {
        const std::string n = std::to_string(k + 1);
        // A style above durak::kStyleProfessional or a level above 3 is refused before the
        // callback runs.
        app.add_option("--style" + n, options->styles[k], "Style of opponent " + n + ", 0..5")
            ->check(CLI::Range(0, durak::kStyleProfessional));
        app.add_option("--level" + n, options->levels[k], "Level of opponent " + n + ", 0..3")
            ->check(CLI::Range(0, 3));
    }
    app.add_flag("--trace", options->trace, "Print every action");
    app.callback([options] { PrintJson(Simulate(*options)); });
});

}  // namespace karvolint::cli
