// karvolint-cli sort --game G --pile P --trump T --hand "6S AH 10C" [--set Name=Value ...]: deals the
// cards into the pile in the order given, sorts it as the game would and prints the cards in slot
// order with the count that sorting gives.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/state_json.h"
#include "core/games/catalogue.h"
#include "core/persist/settings.h"
#include "core/table/card_names.h"
#include "core/table/sort.h"

namespace karvolint::cli {

namespace {

// Values bound to the command's options; trump starts as kNoTrump, but --trump is required anyway.
struct SortCommandOptions {
    int game = 0;
    int pile = 0;
    int trump = kNoTrump;
    std::string hand;
    std::vector<std::string> sets;
};

// Parses the hand and refuses a parse error, more cards than a pile has slots, or a card given
// more often than the game deals it. Each problem becomes a CliError.
std::vector<CardSlot> ReadHand(const std::string& text, int game)
{
    std::vector<CardSlot> cards;
    try {
        cards = CardsFromNames(text);
    } catch (const std::invalid_argument& e) {
        // The parser's message is passed on unchanged as the command's error.
        throw CliError(e.what());
    }
    if (cards.size() > static_cast<std::size_t>(kSlots))
        throw CliError("a pile holds at most " + std::to_string(kSlots) + " cards");
    // Games whose sort rules allow duplicates deal two copies of a card. So "6S 6S" passes only
    // for such a game, and "6S 6S 6S" is always refused.
    const long copies = GameRow(game).sort.duplicates ? 2 : 1;
    for (const CardSlot& card : cards) {
        const long count = std::count_if(cards.begin(), cards.end(),
                                         [&card](CardSlot other) { return SameCard(card, other); });
        if (count > copies)
            throw CliError("the card " + CardName(card) + " is in the hand more often than game " +
                           std::to_string(game) + " deals it");
    }
    return cards;
}

}  // namespace

static const Registrar reg("sort", "Sort a hand as a game sorts a pile", [](CLI::App& app) {
    auto options = std::make_shared<SortCommandOptions>();
    app.add_option("--game", options->game, "GameId, 0..97")
        ->required()
        ->check(CLI::Range(0, kGameIdCount - 1));
    app.add_option("--pile", options->pile, "Pile, 0..21")->required()->check(CLI::Range(0, kPiles - 1));
    app.add_option("--trump", options->trump, "Trump suit of the pile's owner: 0..3, or -1 for none")
        ->required()
        ->check(CLI::Range(kNoTrump, kSuits - 1));
    app.add_option("--hand", options->hand, "Cards in slot order, e.g. \"6S AH 10C\"")->required();
    app.add_option("--set", options->sets, "A setting by name, Name=Value; may be repeated");
    app.callback([options] {
        // The range check already limits --game to 0..kGameIdCount-1; this also refuses ids in
        // that range that no game uses.
        if (!IsAssignedGame(options->game))
            throw CliError("game " + std::to_string(options->game) + " is not assigned");
        Settings settings;
        for (const std::string& assignment : options->sets)
            ApplySettingAssignment(settings, assignment);
        const std::vector<CardSlot> cards = ReadHand(options->hand, options->game);

        auto state = std::make_unique<GameState>();
        state->GameId = options->game;
        // Sorting reads the user's trump for pile 0 and the computers' for every other pile.
        if (options->pile == kUser)
            state->PlayerTrump[kUser] = options->trump;
        else
            std::fill(state->PlayerTrump.begin() + 1, state->PlayerTrump.end(), options->trump);
        // Cards go into slots 0..n-1 in the order given; every other slot of the pile stays as a
        // fresh state leaves it.
        for (std::size_t i = 0; i < cards.size(); ++i)
            PileSlot(*state, options->pile, static_cast<int>(i)) = cards[i];

        // The count SortHand returns is printed as it is.
        const int count = SortHand(*state, options->pile, SortOptionsFrom(settings));
        nlohmann::json hand = nlohmann::json::array();
        // All slots are walked, not just the first n, so the output holds every slot the sort left
        // filled, in slot order.
        for (int slot = 0; slot < kSlots; ++slot) {
            if (SlotPresent(*state, options->pile, slot))
                hand.push_back(CardName(PileSlot(*state, options->pile, slot)));
        }
        PrintJson({{"hand", hand}, {"count", count}});
    });
});

}  // namespace karvolint::cli
