// karvolint-cli solve --game 61|89 [--variant V] --seed S [--budget-ms M] [--set Name=Value ...]
// [--moves]: deals the numbered deal S of Kosynka or Spider, as `deal` deals it, and solves it.
// Prints {"result":"won"|"lost"|"unknown","moves":N,"nodes":K,"ms":T}; --moves adds "moveList",
// the winning line's actions in words. Kosynka's draw is its setting: --set KosynkaSdavatKarty=0
// turns one card at a time, 1 three.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/state_json.h"
#include "core/games/catalogue.h"
#include "core/games/game_ids.h"
#include "core/games/patience/solver.h"
#include "core/table/deal_number.h"

namespace karvolint::cli {

namespace {

// With no --budget-ms the search gets 5000 ms; the largest budget allowed, 3,600,000 ms, is one
// hour.
constexpr int kDefaultBudgetMs = 5000;
constexpr int kLargestBudgetMs = 3'600'000;

struct SolveOptions {
    DealRequest request;
    std::vector<std::string> sets;
    int budgetMs = kDefaultBudgetMs;
    // The positions the search may make; 0 for no such limit.
    std::int64_t budgetNodes = 0;
    bool moves = false;
};

nlohmann::json SolveDeal(const SolveOptions& options)
{
    // Only Kosynka and Spider are accepted, and this is checked before anything is dealt.
    if (options.request.game != kScarf && options.request.game != kSpider)
        throw CliError("the solver plays Kosynka (--game " + std::to_string(kScarf) +
                       ") and Spider (--game " + std::to_string(kSpider) + "), not game " +
                       std::to_string(options.request.game));
    // A copy is taken so the --set assignments can be added to its settings in the order given;
    // the same settings then drive both the deal and the solver.
    DealRequest request = options.request;
    for (const std::string& assignment : options.sets)
        ApplySettingAssignment(request.settings, assignment);
    const std::unique_ptr<GameState> state = DealFresh(request);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // The deadline is fixed from the start time: with the default budget, end is start plus 5 s.
    // The stop callback turns true once the clock reaches it.
    const Clock::time_point end = start + std::chrono::milliseconds(options.budgetMs);
    patience::SolveBudget budget;
    // When --budget-nodes is left out it stays 0, so the node limit becomes INT64_MAX and only the
    // time bounds the search. The option's range starts at 1, so 0 only ever comes from the
    // default.
    budget.nodes = options.budgetNodes > 0 ? options.budgetNodes : INT64_MAX;
    budget.stop = [end] { return Clock::now() >= end; };
    const patience::SolveAnswer answer = patience::Solve(*state, request.settings, budget);
    // The time covers solving only, not dealing or building the move list.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();

    nlohmann::json json = {{"result", patience::SolveResultName(answer.result)},
                           {"moves", answer.actions.size()},
                           {"nodes", answer.nodes},
                           {"ms", ms}};
    if (options.moves) {
        std::vector<std::string> words;
        // The solver's actions are turned into words from the dealt state and the same settings,
        // and the words are written through the pointer.
        patience::PlaysToWin(*state, request.settings, answer.actions, &words);
        json["moveList"] = words;
    }
    return json;
}

}  // namespace

static const Registrar reg("solve", "Solve a numbered deal of Kosynka or Spider", [](CLI::App& app) {
    auto options = std::make_shared<SolveOptions>();
    app.add_option("--game", options->request.game, "GameId: 61 Kosynka, 89 Spider")->required();
    app.add_option("--variant", options->request.variant, "GameVariant; Spider: 0 one suit, 1 two, 2 four")
        ->check(CLI::Range(0, kMaxVariants - 1));
    app.add_option("--seed", options->request.seed, "The deal's number")
        ->required()
        ->check(CLI::Range(static_cast<std::int64_t>(0), static_cast<std::int64_t>(kLargestDealNumber)));
    app.add_option("--budget-ms", options->budgetMs, "Time the search may take, in milliseconds")
        ->check(CLI::Range(1, kLargestBudgetMs));
    app.add_option("--budget-nodes", options->budgetNodes,
                   "Positions the search may make, whatever the time; a figure that does not depend on the "
                   "machine's load")
        ->check(CLI::Range(static_cast<std::int64_t>(1), static_cast<std::int64_t>(INT64_MAX)));
    app.add_option("--set", options->sets, "A setting by name, Name=Value; may be repeated");
    app.add_flag("--moves", options->moves, "Add the winning line's actions in words");
    app.callback([options] { PrintJson(SolveDeal(*options)); });
});

}  // namespace karvolint::cli
