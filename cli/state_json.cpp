/*
 * Converts the game state to and from JSON and deals fresh games for the cli commands.
 * StateFromJson first takes game, variant and players, because the deal depends on them, then
 * deals through DealFresh and lays the JSON's other fields over the dealt state. When "piles" is
 * given, ReadPiles rebuilds the whole table and RecountPiles recomputes the counts. IntField does
 * every number's type and range check, so a bad field becomes a CliError with a one-line reason.
 * StateToJson writes only the cards that are present.
 */
#include "cli/state_json.h"

#include <array>
#include <charconv>
#include <map>

#include "cli/command.h"
#include "core/games/cards/deals.h"
#include "core/games/catalogue.h"
#include "core/games/menu_dispatch.h"
#include "core/games/score_reset.h"
#include "core/table/card_names.h"
#include "core/table/new_deal.h"

namespace karvolint::cli {

namespace {

// Players are stored as ExtraPlayers, an offset from kMinPlayers: four players are ExtraPlayers 2.
constexpr int kMinPlayers = 2;
constexpr int kMaxPlayers = kPlayers;

// Reads as long long, so a huge value is refused by the range check rather than wrapped by the
// narrowing cast. Fractions and strings are refused. A missing key makes at() throw a JSON
// exception, which StateFromJson turns into a CliError. With low 0 and high 5, a value of 7 gives
// "must lie in 0..5, got 7".
int IntField(const nlohmann::json& json, const char* key, int low, int high)
{
    const nlohmann::json& value = json.at(key);
    if (!value.is_number_integer())
        throw CliError(std::string("\"") + key + "\" must be a whole number");
    const auto number = value.get<long long>();
    if (number < low || number > high)
        throw CliError(std::string("\"") + key + "\" must lie in " + std::to_string(low) + ".." +
                       std::to_string(high) + ", got " + std::to_string(number));
    return static_cast<int>(number);
}

CardSlot ReadCard(const nlohmann::json& entry)
{
    // When an entry holds both "card" and "code", "card" wins and "code" is never read.
    if (entry.contains("card")) {
        if (!entry["card"].is_string())
            throw CliError("\"card\" must be a card name such as \"10S\"");
        const std::optional<CardSlot> card = ParseCardName(entry["card"].get<std::string>());
        if (!card)
            throw CliError("\"" + entry["card"].get<std::string>() + "\" is not a card name");
        return *card;
    }
    if (entry.contains("code"))
        return CardFromCode(IntField(entry, "code", 0, kDeckSize - 1));
    throw CliError("a card needs \"card\" or \"code\"");
}

void ReadPiles(const nlohmann::json& piles, GameState& state)
{
    if (!piles.is_array())
        throw CliError("\"piles\" must be a list");
    // Every pile and mark is cleared first, so a pile the JSON leaves out ends up empty.
    for (Pile& pile : state.Piles)
        pile.fill(CardSlot{});
    for (PileMarks& marks : state.SlotMark)
        marks.fill(0);
    std::array<bool, kPiles> seen{};
    // Counts each card code across the whole table, not per pile, to compare it with the game's
    // deckCopies.
    std::map<int, int> copies;
    for (const nlohmann::json& entry : piles) {
        if (!entry.is_object())
            throw CliError("every entry of \"piles\" must be an object");
        const int pile = IntField(entry, "pile", 0, kPiles - 1);
        if (seen[static_cast<std::size_t>(pile)])
            throw CliError("pile " + std::to_string(pile) + " is given twice");
        seen[static_cast<std::size_t>(pile)] = true;
        // An entry without "cards" is an empty pile.
        const nlohmann::json& cards = entry.contains("cards") ? entry["cards"] : nlohmann::json::array();
        if (!cards.is_array())
            throw CliError("\"cards\" of pile " + std::to_string(pile) + " must be a list");
        int next = 0;
        for (const nlohmann::json& item : cards) {
            if (!item.is_object())
                throw CliError("every card of pile " + std::to_string(pile) + " must be an object");
            // Without "slot", a card goes to the slot after the previous card of this pile: cards
            // at slot 3 and then one with no slot fill slots 3 and 4.
            const int slot = item.contains("slot") ? IntField(item, "slot", 0, kSlots - 1) : next;
            // Only the implicit next slot can get here, after a card in slot kSlots-1, since
            // IntField already caps an explicit slot.
            if (slot >= kSlots)
                throw CliError("pile " + std::to_string(pile) + " holds at most " + std::to_string(kSlots) +
                               " cards");
            // The pile was cleared above, so a present slot can only have been filled earlier in
            // this same list.
            if (SlotPresent(state, pile, slot))
                throw CliError("slot " + std::to_string(slot) + " of pile " + std::to_string(pile) +
                               " is given twice");
            const CardSlot card = ReadCard(item);
            // With deckCopies 1, naming the same card twice fails on the second.
            if (++copies[CardCode(card)] > GameRow(state.GameId).table.deckCopies)
                throw CliError("the card " + CardName(card) + " lies on the table more often than game " +
                               std::to_string(state.GameId) + " deals it");
            PileSlot(state, pile, slot) = card;
            // The mark is capped at 255 so that it fits the uint8 cast.
            SlotMarkAt(state, pile, slot) =
                static_cast<std::uint8_t>(item.contains("mark") ? IntField(item, "mark", 0, 255) : 0);
            next = slot + 1;
        }
    }
}

}  // namespace

// Splits at the first '=': "A=B=C" yields the value text "B=C", which then fails the number check.
void ApplySettingAssignment(Settings& settings, const std::string& assignment)
{
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        throw CliError("--set needs Name=Value, got \"" + assignment + "\"");
    const std::string name = assignment.substr(0, equals);
    const std::string text = assignment.substr(equals + 1);
    const std::optional<int> index = FindSetting(name);
    if (!index)
        throw CliError("unknown setting \"" + name + "\"");
    const SettingInfo& info = kSettingTable[static_cast<std::size_t>(*index)];
    int value = 0;
    // The whole text must be consumed: "3x" stops early, and empty text is refused separately. A
    // negative number parses but fails the range check below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw CliError("setting " + name + " needs a whole number, got \"" + text + "\"");
    if (value < 0 || value > info.max)
        throw CliError("setting " + name + " takes 0.." + std::to_string(info.max) + ", got " + text);
    SetSetting(settings, *index, value);
}

// An unknown game gives a null entry, so the loop never runs and the answer is -1.
int FirstVariant(int game)
{
    const GameEntry* entry = FindGame(game);
    for (int variant = 0; entry != nullptr && variant < kMaxVariants; ++variant) {
        if (entry->HasVariant(variant))
            return variant;
    }
    return -1;
}

// The checks run in order: the catalogue, then the variant (-1 resolved to the first one), then
// whether the game can be dealt yet. Only then is a state built.
std::unique_ptr<GameState> DealFresh(const DealRequest& request)
{
    if (!IsAssignedGame(request.game))
        throw CliError("game " + std::to_string(request.game) + " is not a game of the catalogue");
    const int variant = request.variant < 0 ? FirstVariant(request.game) : request.variant;
    if (!IsValidGame(request.game, variant))
        throw CliError("game " + std::to_string(request.game) + " has no variant " + std::to_string(variant));
    if (!CanDeal(request.game, variant))
        throw CliError("game " + std::to_string(request.game) + " has no deal yet");
    Settings settings = request.settings;
    // Zero keeps the player count of the request's settings; otherwise players 3 sets ExtraPlayers
    // to 1.
    if (request.players != 0) {
        if (request.players < kMinPlayers || request.players > kMaxPlayers)
            throw CliError("players must lie in 2..6, got " + std::to_string(request.players));
        SetSetting(settings, SettingId::ExtraPlayers, request.players - kMinPlayers);
    }
    auto state = std::make_unique<GameState>();
    state->GameId = request.game;
    state->GameVariant = variant;
    state->TurnPlayer = kTurnUndecided;
    // A fresh deal starts a match: Poker's players bring their starting money to it.
    ApplyScoreReset(*state, MultiDealScoreReset(request.game), settings);
    Rng rng;
    DealSession session;
    NewDeal(*state, settings, rng, session, NewDealInputs{request.seed, false, false});
    return state;
}

nlohmann::json StateToJson(const GameState& state)
{
    nlohmann::json piles = nlohmann::json::array();
    for (int pile = 0; pile < kPiles; ++pile) {
        nlohmann::json cards = nlohmann::json::array();
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!SlotPresent(state, pile, slot))
                continue;
            const CardSlot& card = PileSlot(state, pile, slot);
            cards.push_back({{"slot", slot},
                             {"card", CardName(card)},
                             {"code", CardCode(card)},
                             {"mark", SlotMarkAt(state, pile, slot)}});
        }
        // A pile with no present card is left out of the list entirely.
        if (!cards.empty())
            piles.push_back({{"pile", pile},
                             {"count", state.PileCount[static_cast<std::size_t>(pile)]},
                             {"cards", cards}});
    }
    return {{"game", state.GameId},
            {"variant", state.GameVariant},
            {"players", state.ExtraPlayers + kMinPlayers},
            {"turnPlayer", state.TurnPlayer},
            {"defender", state.Defender},
            {"firstBoutDone", state.FirstBoutDone},
            {"trumps", state.PlayerTrump},
            {"cardsInPlay", state.CardsInPlayCount},
            {"piles", piles}};
}

// The request is taken by value, so the JSON's overrides never reach the caller's copy.
std::unique_ptr<GameState> StateFromJson(const nlohmann::json& json, DealRequest request)
{
    if (!json.is_object())
        throw CliError("a state must be a JSON object");
    try {
        if (json.contains("game"))
            request.game = IntField(json, "game", 0, kGameIdCount - 1);
        if (json.contains("variant"))
            request.variant = IntField(json, "variant", 0, kMaxVariants - 1);
        if (json.contains("players"))
            request.players = IntField(json, "players", kMinPlayers, kMaxPlayers);
        std::unique_ptr<GameState> state = DealFresh(request);
        if (json.contains("turnPlayer"))
            state->TurnPlayer = IntField(json, "turnPlayer", 0, kTurnUndecided);
        if (json.contains("defender"))
            state->Defender = IntField(json, "defender", 0, kPlayers - 1);
        if (json.contains("firstBoutDone"))
            state->FirstBoutDone = IntField(json, "firstBoutDone", 0, 1);
        if (json.contains("trumps")) {
            const nlohmann::json& trumps = json["trumps"];
            if (!trumps.is_array() || trumps.size() != kPlayers)
                throw CliError("\"trumps\" must list six suits, -1 for none");
            for (std::size_t p = 0; p < kPlayers; ++p) {
                // Wraps each element in a one-key object, so that IntField's type and range checks
                // and its message apply to the array entries too.
                const nlohmann::json holder = {{"trump", trumps[p]}};
                state->PlayerTrump[p] = IntField(holder, "trump", kNoTrump, kSuits - 1);
            }
        }
        if (json.contains("piles")) {
            ReadPiles(json["piles"], *state);
            // Counts are recomputed only when the table was replaced; otherwise the dealt counts
            // stand.
            RecountPiles(*state);
        }
        return state;
    } catch (const nlohmann::json::exception& e) {
        throw CliError(std::string("bad state: ") + e.what());
    }
}

}  // namespace karvolint::cli
