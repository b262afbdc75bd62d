// The deals of the trick and combination games: Poker, Terts, Deberts, Bezik, "1000", Poliniak, Bura,
// Burkozel, Hearts, King, Tous Atouts and Belka.

#include <algorithm>
#include <array>

#include "core/games/cards/deals.h"
#include "core/games/catalogue.h"
#include "core/table/sort.h"

namespace karvolint::cards {

namespace {

constexpr int kUserHand = 0;
constexpr int kComputerHand = 1;
constexpr int kTalon = 8;
constexpr int kComputer = 1;
constexpr int kThirdPlayer = 2;
constexpr int kPiquetDeck = 32;
constexpr int kSmallDeck = 36;

constexpr int kPokerHand = 5;
constexpr int kPokerStock = 42;
constexpr int kTertsHand = 9;
constexpr int kTertsStock = 14;
constexpr int kDebertsHand = 6;
constexpr int kDebertsStock = 20;
// Deberts keeps the running scores of both players in these auxiliary counters during a deal.
constexpr int kDebertsUserCounter = 2;
constexpr int kDebertsComputerCounter = 3;
constexpr int kBezikHand = 8;
constexpr int kBezikStock = 16;
constexpr int kBezikExchanged = 4;
constexpr int kThousandDeck = 24;
constexpr int kThousandHand = 7;
constexpr int kThousandWidowCards = 3;
constexpr int kThousandWidow = 6;
constexpr int kThousandPlayers = 3;
constexpr int kPoliniakHand = 17;
constexpr int kPoliniakStock = 18;
constexpr int kBuraHand = 3;
constexpr int kBurkozelHand = 4;
constexpr int kFirstReplacementSlot = 2;
constexpr int kTrickPlayers = 4;
constexpr int kFullHand = 13;
constexpr int kPiquetHand = 8;
// King: the last four of its eighteen sub-games deal three cards each and leave a widow.
constexpr int kKingSubGames = 18;
constexpr int kFirstKingTrumpGame = 14;
constexpr int kKingTrumpHand = 3;
constexpr int kKingWidow = 9;
constexpr int kKingWidowCards = 20;

void DealHands(GameState& state, int players, int cards)
{
    for (int pile = 0; pile < players; ++pile)
        DealRun(state, pile, 0, cards);
}

// Two hands and a stock; the trump is the suit of the stock's bottom card.
void DealTwoHandsAndTrumpStock(GameState& state, int deck, int hand, int stock)
{
    state.ExtraPlayers = 0;
    CutToSize(state, deck);
    DealHands(state, 2, hand);
    DealRun(state, kTalon, 0, stock);
    SetAllTrumps(state, SlotSuit(state, kTalon, 0));
}

// Bura without combinations: each hand card from the second on must differ in rank from all cards
// before it and in suit from the card just before it (the fourth also from the first), and is
// exchanged with the first talon card from slot 2 up that does where it does not.
struct SuitCheck {
    int position;
    int against;
};
constexpr std::array<SuitCheck, 4> kBuraSuitChecks = {{{1, 0}, {2, 1}, {3, 2}, {3, 0}}};

bool FitsAt(const GameState& state, int pile, int position, CardSlot card)
{
    for (int earlier = 0; earlier < position; ++earlier) {
        if (SlotRank(state, pile, earlier) == card.rank)
            return false;
    }
    for (const SuitCheck& check : kBuraSuitChecks) {
        if (check.position == position && SlotSuit(state, pile, check.against) == card.suit)
            return false;
    }
    return true;
}

void DealWithoutCombinations(GameState& state, int pile, int hand)
{
    const int talon = std::min(CountPresent(state.Piles[kTalon]), kSlots);
    for (int position = 1; position < hand; ++position) {
        if (FitsAt(state, pile, position, PileSlot(state, pile, position)))
            continue;
        for (int slot = kFirstReplacementSlot; slot < talon; ++slot) {
            if (FitsAt(state, pile, position, PileSlot(state, kTalon, slot))) {
                SwapSlots(state, pile, position, kTalon, slot);
                break;
            }
        }
    }
}

}  // namespace

int PokerStartingMoney(const Settings& settings)
{
    return std::clamp<int>(settings.PokerNachSumma, 0, kPokerLargestStartingMoney);
}

void DealPoker(GameState& state, DealContext& context)
{
    state.ExtraPlayers = 0;
    DealHands(state, 2, kPokerHand);
    DealRun(state, kTalon, 0, kPokerStock);
    state.AuxCounter.fill(0);
    state.AuxState1 = 0;
    state.AuxState2 = 0;
    state.BoutResult = 0;
    // The two of clubs is the joker of the hand it is dealt to, and of no other.
    if (context.settings.PokerJokerZamenyaet != 0) {
        for (int hand = 0; hand < kJokerHands; ++hand) {
            for (int slot = 0; slot < kPokerHand; ++slot) {
                if (SlotPresent(state, hand, slot) && SlotSuit(state, hand, slot) == kSuitClubs &&
                    SlotRank(state, hand, slot) == kRankTwo)
                    state.JokerSlot[static_cast<std::size_t>(hand)] = slot;
            }
        }
    }
    SortHands(state, SortOptionsFrom(context.settings));
}

void DealTerts(GameState& state, DealContext& context)
{
    DealTwoHandsAndTrumpStock(state, kPiquetDeck, kTertsHand, kTertsStock);
    SortHands(state, SortOptionsFrom(context.settings));
}

void DealDeberts(GameState& state, DealContext& context)
{
    DealTwoHandsAndTrumpStock(state, kPiquetDeck, kDebertsHand, kDebertsStock);
    state.AuxCounter[kDebertsUserCounter] = state.PlayerScore[kUser];
    state.AuxCounter[kDebertsComputerCounter] = state.PlayerScore[kComputer];
    SortHands(state, SortOptionsFrom(context.settings));
    if (state.TurnPlayer == kTurnUndecided)
        state.TurnPlayer = kUser;
}

void DealBezik(GameState& state, DealContext& context)
{
    state.ExtraPlayers = 0;
    CutToSize(state, kPiquetDeck);
    DealHands(state, 2, kBezikHand);
    DealRun(state, kTalon, 0, kBezikStock);
    ShuffleWithSettings(state, context);
    CutToSize(state, kPiquetDeck);
    DealRun(state, kTalon, kBezikStock, kPiquetDeck);
    for (int k = 0; k < kBezikExchanged; ++k)
        SwapSlots(state, kUserHand, k, kTalon, kBezikStock + k);
    SetAllTrumps(state, SlotSuit(state, kTalon, 0));
    SortHands(state, SortOptionsFrom(context.settings));
}

void DealThousand(GameState& state, DealContext& context)
{
    state.ExtraPlayers = kThousandPlayers - 2;
    CutToSize(state, kThousandDeck);
    DealHands(state, kThousandPlayers, kThousandHand);
    DealRun(state, kThousandWidow, 0, kThousandWidowCards);
    // The widow lies face down until it is taken.
    for (int slot = 0; slot < kThousandWidowCards; ++slot)
        SlotMarkAt(state, kThousandWidow, slot) = 1;
    SortHands(state, SortOptionsFrom(context.settings));
    if (state.PlayerScore[kComputer] == 0) {
        state.TurnPlayer = kUser;
        state.PlayerScore[kThirdPlayer] = 0;
    }
}

void DealPoliniak(GameState& state, DealContext& context)
{
    state.ExtraPlayers = 0;
    DealHands(state, 2, kPoliniakHand);
    PileCountOf(state, kTalon) = DealRun(state, kTalon, 0, kPoliniakStock);
    state.PlayerScore[kUser] = 0;
    state.PlayerScore[kComputer] = 0;
    // The talon's first card, drawn last, names the trump for the whole deal.
    SetAllTrumps(state, SlotSuit(state, kTalon, 0));
    const SortOptions sort = SortOptionsFrom(context.settings);
    SortHand(state, kUser, sort);
    SortHand(state, kComputer, sort);
    if (state.TurnPlayer != kComputer)
        state.TurnPlayer = kUser;
}

namespace {

void DealBuraHands(GameState& state, DealContext& context, int hand, bool withoutCombinations)
{
    DealTwoHandsAndTrumpStock(state, kSmallDeck, hand, kSmallDeck - 2 * hand);
    if (withoutCombinations) {
        DealWithoutCombinations(state, kUserHand, hand);
        DealWithoutCombinations(state, kComputerHand, hand);
    }
    state.PlayerScore[kUser] = 0;
    state.PlayerScore[kComputer] = 0;
    state.AuxCounter.fill(0);
    SortHands(state, SortOptionsFrom(context.settings));
}

}  // namespace

void DealBura(GameState& state, DealContext& context)
{
    DealBuraHands(state, context, kBuraHand, context.settings.BuraNewSdacha != 0);
}

void DealBurkozel(GameState& state, DealContext& context)
{
    DealBuraHands(state, context, kBurkozelHand, context.settings.BurkozelNewSdacha != 0);
}

void DealHearts(GameState& state, DealContext& context)
{
    state.ExtraPlayers = kTrickPlayers - 2;
    DealHands(state, kTrickPlayers, kFullHand);
    SortHands(state, SortOptionsFrom(context.settings));
}

void DealTousAtouts(GameState& state, DealContext& context)
{
    state.ExtraPlayers = kTrickPlayers - 2;
    DealHands(state, kTrickPlayers, kFullHand);
    // Tous Atouts opens with hearts as the trump of every hand.
    SetAllTrumps(state, kSuitHearts);
    SortHands(state, SortOptionsFrom(context.settings));
}

void DealKing(GameState& state, DealContext& context)
{
    state.ExtraPlayers = kTrickPlayers - 2;
    CutToSize(state, kPiquetDeck);
    // The first score is the number of the sub-game; a damaged value plays the first one.
    const int subGame = state.PlayerScore[kUser];
    if (subGame >= kFirstKingTrumpGame && subGame < kKingSubGames) {
        DealHands(state, kTrickPlayers, kKingTrumpHand);
        DealRun(state, kKingWidow, 0, kKingWidowCards);
    } else {
        DealHands(state, kTrickPlayers, kPiquetHand);
    }
    SortHands(state, SortOptionsFrom(context.settings));
}

void DealBelka(GameState& state, DealContext& context)
{
    state.ExtraPlayers = kTrickPlayers - 2;
    CutToSize(state, kPiquetDeck);
    DealHands(state, kTrickPlayers, kPiquetHand);
    SortHands(state, SortOptionsFrom(context.settings));
}

}  // namespace karvolint::cards
