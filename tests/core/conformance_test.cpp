// Every game of the catalogue that has a deal, dealt with several seeds, variants, numbers of
// players and deck sizes: the deal puts exactly the cards in play on the table (each twice where the
// game plays two decks), counts match the cards, and the saved-game record reads back to the same
// bytes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/games/catalogue.h"
#include "core/games/durak/deal.h"
#include "core/games/patience/spider_deal.h"
#include "core/persist/snapshot.h"
#include "core/table/card_names.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

constexpr int kDominoChain = 11;
// The pile whose slot 0 holds the domino deal's starting card.
constexpr int kDominoStart = 9;

using Census = std::map<int, int>;

// Counts each present slot of every pile by card code, so a duplicate shows as a count above one
// and a lost card as a missing key.
Census CardsOnTable(const GameState& state)
{
    Census census;
    for (int pile = 0; pile < kPiles; ++pile) {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (SlotPresent(state, pile, slot))
                ++census[SlotCardCode(state, pile, slot)];
        }
    }
    return census;
}

// Each card of a deck of `cards` cards, `copies` times.
Census DeckOf(int cards, int copies, int onlySuitA = -1, int onlySuitB = -1)
{
    Census census;
    for (int suit = 0; suit < kSuits; ++suit) {
        // With onlySuitA set, only that suit and onlySuitB are kept; when onlySuitB is left at -1
        // it matches no suit, so one suit alone remains.
        if (onlySuitA >= 0 && suit != onlySuitA && suit != onlySuitB)
            continue;
        // Ranks below CutLimitForDeckSize(cards) are left out, which is how a shorter deck is
        // formed from the full ranks.
        for (int rank = CutLimitForDeckSize(cards); rank < kRanks; ++rank)
            census[CardCode(suit, rank)] = copies;
    }
    return census;
}

// The cards a deal must put on the table.
Census Expected(const GameState& state)
{
    const int cards = state.CardsInPlayCount;
    // Games dealt from two decks expect every card twice. Spider ignores the card count in the
    // state and uses the full deck: eight copies of spades for one suit, four each of spades and
    // hearts for two, and two of every card otherwise.
    switch (state.GameId) {
        case kBigDurak:
        case kBezik:
        case kLoto:
            return DeckOf(cards, 2);
        case kDomino: {
            Census census = DeckOf(cards, 1);
            // The domino deal shows its starting card as one more copy on top of the deck, so the
            // expectation adds one of whatever card that slot holds.
            ++census[SlotCardCode(state, kDominoStart, 0)];
            return census;
        }
        case kSpider:
            if (state.GameVariant == patience::kSpiderOneSuit)
                return DeckOf(kDeckSize, 8, kSuitSpades);
            if (state.GameVariant == patience::kSpiderTwoSuits)
                return DeckOf(kDeckSize, 4, kSuitSpades, kSuitHearts);
            return DeckOf(kDeckSize, 2);
        default:
            return DeckOf(cards, 1);
    }
}

struct DealCase {
    int game;
    int variant;
    int players;
    int deckSize;
    int seed;
};

// Builds the cases for one game: every variant CanDeal accepts, each with three seeds. Durak games
// also range over 2 to kPlayers players and over 20, 36 and 52 cards; other games are dealt once
// per seed for 2 players and 36 cards.
std::vector<DealCase> CasesOf(int game)
{
    std::vector<DealCase> cases;
    const GameEntry* entry = FindGame(game);
    const bool durak = entry->family == Family::Durak;
    for (int variant = 0; variant < kMaxVariants; ++variant) {
        if (!CanDeal(game, variant))
            continue;
        for (int seed : {1, 2, 1765432100}) {
            if (!durak) {
                cases.push_back({game, variant, 2, 36, seed});
                continue;
            }
            for (int players = 2; players <= kPlayers; ++players) {
                for (int deck : {20, 36, 52})
                    cases.push_back({game, variant, players, deck, seed});
            }
        }
    }
    return cases;
}

class ConformanceTest : public ::testing::TestWithParam<int> {};

TEST_P(ConformanceTest, DealsConserveTheCardsAndSurviveTheSnapshot)
{
    const int game = GetParam();
    for (const DealCase& c : CasesOf(game)) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + ", " + std::to_string(c.players) +
                     " players, " + std::to_string(c.deckSize) + " cards, seed " + std::to_string(c.seed));
        Settings settings;
        // ExtraPlayers counts players beyond two. Zanachka takes seed % 4, so seeds 1, 2 and
        // 1765432100 give 1, 2 and 0.
        settings.ExtraPlayers = static_cast<std::int16_t>(c.players - 2);
        settings.DeckSize = static_cast<std::int16_t>(c.deckSize);
        settings.Zanachka = static_cast<std::int16_t>(c.seed % 4);
        settings.ShufflePasses = 100;
        auto state = std::make_unique<GameState>();
        state->GameId = c.game;
        state->GameVariant = c.variant;
        state->TurnPlayer = kTurnUndecided;
        Rng rng;
        DealSession session;
        // ASSERT, because every check below reads the state the deal left.
        ASSERT_TRUE(NewDeal(*state, settings, rng, session, NewDealInputs{c.seed, false, false}).dealt);

        const Census onTable = CardsOnTable(*state);
        if (c.game == kChukcha) {
            // Chukcha leaves the undealt cards in the deck.
            const Census deck = Expected(*state);
            // Each code found must belong to the deck and appear once; cards missing from the
            // table are allowed here.
            for (const auto& [code, count] : onTable)
                EXPECT_EQ(deck.count(code) == 1 && count == 1, true) << CardName(CardFromCode(code));
        } else {
            EXPECT_EQ(onTable, Expected(*state));
        }
        // PileCount must equal the number of present slots in each pile, so the stored counts
        // cannot drift from the contents.
        for (int pile = 0; pile < kPiles; ++pile)
            EXPECT_EQ(state->PileCount[static_cast<std::size_t>(pile)], CountPresent(state->Piles[pile]))
                << "pile " << pile;

        const SnapshotBytes saved = WriteSnapshot(*state);
        auto loaded = std::make_unique<GameState>();
        // ReadSnapshot answers nullopt on success. Writing the loaded state must then give back
        // the saved bytes exactly, so every field the snapshot carries survives the round trip.
        ASSERT_EQ(ReadSnapshot(saved, *loaded), std::nullopt);
        EXPECT_EQ(WriteSnapshot(*loaded), saved);
    }
}

// Collects every catalogue id whose row has an operations table with a deal function; FindGame is
// dereferenced without a check because each id below kGameIdCount has a row.
std::vector<int> GamesWithDeals()
{
    std::vector<int> games;
    for (int id = 0; id < kGameIdCount; ++id) {
        const GameEntry* entry = FindGame(id);
        if (entry->ops != nullptr && entry->ops->deal != nullptr)
            games.push_back(id);
    }
    return games;
}

// One test per game, named GameN from its id; its cases run inside it and are told apart by
// SCOPED_TRACE.
INSTANTIATE_TEST_SUITE_P(Catalogue, ConformanceTest, ::testing::ValuesIn(GamesWithDeals()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Game" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace karvolint
