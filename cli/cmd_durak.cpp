// karvolint-cli durak beats --game G --variant V --trump T --attack 6S --cover 7S [--set Name=Value ...]:
// whether the covering card, laid by a player whose trump is T, beats the attacking card under the
// rules of Durak game G in sub-variant V. Prints {"beats":bool}.
//
// karvolint-cli durak decide --state FILE --op lead|cover|defend|throwin|throwmore|transfer|endgame
// --player P [--attack-slot S] [--set Name=Value ...] [--seed S] [--minutes M] [--user-moved]: the
// choice of computer player P in the position of FILE (the state as karvolint-cli deal prints it).
// Prints {"slot":N}, N = -1 for none (a take when covering, 1000 for the talon's top card), or
// {"result":2|4} for defend.

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/state_json.h"
#include "core/games/durak/computer.h"
#include "core/games/durak/rules.h"
#include "core/persist/settings.h"
#include "core/table/card_names.h"

namespace karvolint::cli {

namespace {

// Defaults used when an option is left out: game 0 and sub-variant 1; trump starts at kNoTrump but
// --trump is required.
struct BeatsOptions {
    int game = 0;
    int variant = 1;
    int trump = kNoTrump;
    std::string attack;
    std::string cover;
    std::vector<std::string> sets;
};

// Wraps ParseCardName so a bad name fails with a message naming the option it came from.
CardSlot ReadCard(const std::string& name, const char* option)
{
    const std::optional<CardSlot> card = ParseCardName(name);
    if (!card)
        throw CliError(std::string(option) + " needs a card name such as 6S or 10H, got \"" + name + "\"");
    return *card;
}

// Rejects a game outside the bout-playing Durak games, then a sub-variant that game does not
// offer, before building rules from default settings with each Name=Value assignment applied in
// the order given.
durak::DurakRules RulesFor(int game, int variant, const std::vector<std::string>& sets)
{
    if (!durak::PlaysBouts(game))
        throw CliError("game " + std::to_string(game) + " is not one of the Durak games 0..23");
    if (!durak::VariantOf(game).Offers(variant))
        throw CliError("game " + std::to_string(game) + " has no sub-variant " + std::to_string(variant));
    Settings settings;
    for (const std::string& assignment : sets)
        ApplySettingAssignment(settings, assignment);
    return durak::MakeDurakRules(game, variant, durak::DurakOptionsFrom(settings));
}

void AddBeats(CLI::App& parent)
{
    CLI::App* app = parent.add_subcommand("beats", "Whether a covering card beats an attacking card");
    auto options = std::make_shared<BeatsOptions>();
    app->add_option("--game", options->game, "Durak GameId, 0..23")->required();
    // Not range-checked here; RulesFor turns away any sub-variant the chosen game does not offer.
    app->add_option("--variant", options->variant, "Sub-variant, 0..3");
    app->add_option("--trump", options->trump, "Trump suit of the player who covers: 0..3, or -1 for none")
        ->required()
        ->check(CLI::Range(kNoTrump, kSuits - 1));
    app->add_option("--attack", options->attack, "The attacking card, e.g. 6S")->required();
    app->add_option("--cover", options->cover, "The covering card, e.g. 7S")->required();
    app->add_option("--set", options->sets, "A setting by name, Name=Value; may be repeated");
    app->callback([options] {
        // Rules are built first, so an invalid game or sub-variant is reported before a malformed
        // card name.
        const durak::DurakRules rules = RulesFor(options->game, options->variant, options->sets);
        const CardSlot attack = ReadCard(options->attack, "--attack");
        const CardSlot cover = ReadCard(options->cover, "--cover");
        PrintJson({{"beats", durak::Beats(rules, attack, cover, options->trump)}});
    });
}

// attackSlot -1 means no slot was given, and Decide then picks the first uncovered attacking card;
// player defaults to seat 1, seed and minutes to 0.
struct DecideOptions {
    std::string stateFile;
    std::string op;
    int player = 1;
    int attackSlot = -1;
    std::vector<std::string> sets;
    std::int64_t seed = 0;
    int minutes = 0;
    bool userMoved = false;
};

nlohmann::json ReadStateFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw CliError("cannot open the state file \"" + path + "\"");
    // Parsing without exceptions marks bad JSON as discarded, so malformed text and valid JSON
    // that is not an object both end in the same CliError.
    nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw CliError("the state file \"" + path + "\" is not a JSON object");
    return json;
}

nlohmann::json Decide(const DecideOptions& options)
{
    DealRequest request;
    for (const std::string& assignment : options.sets)
        ApplySettingAssignment(request.settings, assignment);
    const nlohmann::json json = ReadStateFile(options.stateFile);
    // A game field in the file is checked before the state is built, so a non-Durak state is
    // refused before StateFromJson runs; the check after it covers a file without that field,
    // whose game then comes from StateFromJson.
    if (json.contains("game") &&
        (!json["game"].is_number_integer() || !durak::PlaysBouts(json["game"].get<int>())))
        throw CliError("the state must be of one of the Durak games 0..23");
    const std::unique_ptr<GameState> state = StateFromJson(json, request);
    if (!durak::PlaysBouts(state->GameId))
        throw CliError("the state must be of one of the Durak games 0..23");
    durak::DurakOptions settings = durak::DurakOptionsFrom(request.settings);
    // The extra players come from the state rather than the settings, so the rules count the same
    // seats the position was dealt with.
    settings.ExtraPlayers = state->ExtraPlayers;
    const durak::DurakRules rules = durak::MakeDurakRules(state->GameId, state->GameVariant, settings);
    // Seats run from 0 to Players() - 1.
    if (options.player < 0 || options.player >= rules.Players())
        throw CliError("--player must be a seat of the " + std::to_string(rules.Players()) + " players");

    Rng rng(options.seed);
    durak::ComputerContext context;
    context.minutesRunning = options.minutes;
    // One --seed value feeds both the generator and the clock seconds the computer player is
    // given.
    context.clockSeconds = options.seed;
    context.userMoved = options.userMoved;
    const std::string& op = options.op;
    if (op == "lead")
        return {{"slot", durak::LeadCard(*state, rules, options.player, rng, context)}};
    if (op == "endgame") {
        // Only player 1 may make the end-game lead, and EndgameLead takes no player argument.
        if (options.player != 1)
            throw CliError("the end-game lead is player 1's");
        return {{"slot", durak::EndgameLead(*state, rules, rng, context)}};
    }
    if (op == "cover") {
        // The cover row's count is taken as the index of the first uncovered attack: with three
        // attacking cards and two covers, slot 2 is covered next. A slot at or past the attack
        // row's count names no card and is refused.
        const int attackSlot =
            options.attackSlot < 0 ? durak::RowCount(*state, durak::CoverRow) : options.attackSlot;
        if (attackSlot >= durak::RowCount(*state, durak::AttackRow))
            throw CliError("--attack-slot must name an attacking card on the table");
        return {{"slot", durak::CoverCard(*state, rules, options.player, attackSlot, rng, context).slot}};
    }
    if (op == "defend")
        return {{"result", durak::DefendAll(*state, rules, options.player, rng, context).result}};
    if (op == "throwin")
        return {{"slot", durak::ThrowInChoice(*state, rules, options.player, rng)}};
    if (op == "throwmore")
        return {{"slot", durak::ThrowInMore(*state, rules, options.player)}};
    // IsMember limits --op to seven values, so anything reaching here is transfer.
    return {{"slot", durak::TransferCard(*state, rules, options.player)}};
}

void AddDecide(CLI::App& parent)
{
    CLI::App* app = parent.add_subcommand("decide", "A computer player's choice in a position");
    auto options = std::make_shared<DecideOptions>();
    app->add_option("--state", options->stateFile, "The position, as karvolint-cli deal prints it")
        ->required();
    app->add_option("--op", options->op, "lead, cover, defend, throwin, throwmore, transfer or endgame")
        ->required()
        ->check(CLI::IsMember({"lead", "cover", "defend", "throwin", "throwmore", "transfer", "endgame"}));
    app->add_option("--player", options->player, "The deciding player's seat")->required();
    // Bounded by kSlots only; whether a card lies there is checked in Decide against the attack
    // row.
    app->add_option("--attack-slot", options->attackSlot,
                    "The attacking card to cover; the first uncovered one")
        ->check(CLI::Range(0, kSlots - 1));
    app->add_option("--set", options->sets, "A setting by name, Name=Value; may be repeated");
    app->add_option("--seed", options->seed, "Seed of the generator, also the clock in seconds");
    app->add_option("--minutes", options->minutes, "Whole minutes the program has been running")
        ->check(CLI::NonNegativeNumber);
    app->add_flag("--user-moved", options->userMoved, "The user has moved in this deal");
    app->callback([options] { PrintJson(Decide(*options)); });
}

}  // namespace

static const Registrar reg("durak", "Ask the Durak rules and computer players about a position",
                           [](CLI::App& app) {
                               // Exactly one of beats and decide must follow durak.
                               app.require_subcommand(1);
                               AddBeats(app);
                               AddDecide(app);
                           });

}  // namespace karvolint::cli
