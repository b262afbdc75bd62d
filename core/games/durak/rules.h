#pragma once
// The rules that every Durak game (0 to 23) shares, read through the game's row: which card beats
// which, what may be led, thrown in or transferred, the limits of a bout, taking, discarding, the
// next player, the refill, the stash and the trump exchanges. There is one legality check per
// decision; the user's clicks, the computer players and the network partner all go through it.

#include <cstdint>

#include "core/games/durak/pile_roles.h"
#include "core/games/durak/variants.h"
#include "core/games/run_memory.h"
#include "core/table/state.h"

namespace karvolint::durak {

// Why a card is not accepted. The game refuses an illegal card silently, so no refusal has a
// message for the user; the reason serves the flow (Reverse lays a card that fits nothing and makes
// the user take) and the tests.
enum class Refusal : std::uint8_t {
    None,
    NoCard,
    ClosedCard,
    TableNotEmpty,
    NotHighestRank,
    TalonEmpty,
    NothingOnTable,
    NothingToCover,
    DoesNotBeat,
    NoThrowInVariant,
    RankNotOnTable,
    DoesNotBeatLastCover,
    TableFull,
    DefenderFull,
    DefenderHasNoCards,
    NoTransferVariant,
    CoversLie,
    TransferCount,
    NextPlayerFull,
    FirstBout,
    NotLastAttackRank,
    NotDefender,
};

struct Verdict {
    Refusal reason = Refusal::None;

    constexpr bool Allowed() const { return reason == Refusal::None; }
    constexpr explicit operator bool() const { return Allowed(); }
};

// ---- Counting ----

constexpr int HandCount(const GameState& state, int player)
{
    return state.PileCount[static_cast<std::size_t>(HandPile(player))];
}
constexpr int RowCount(const GameState& state, int pile)
{
    return state.PileCount[static_cast<std::size_t>(pile)];
}
// Attacking cards not yet covered: AttackRow slots PileCount(CoverRow) and up.
constexpr int Uncovered(const GameState& state)
{
    return RowCount(state, AttackRow) - RowCount(state, CoverRow);
}
// The last card of a row, or of a hand.
CardSlot LastCardOf(const GameState& state, int pile);
// True when some card of either table row has this rank.
bool RankOnTable(const GameState& state, int rank);
// Magadan's closed hand card.
bool IsClosed(const GameState& state, int player, int slot);

// ---- Beating ----

// Whether `cover`, laid by a player whose trump is `trump`, beats `attack`: same suit and higher,
// or a trump on a card of another suit, with the game's exception (spades only by spades, the
// lowest rank only by an ace). Without trumps only the suit rule holds.
constexpr bool Beats(const DurakRules& rules, CardSlot attack, CardSlot cover, int trump)
{
    if (rules.variant.beating == BeatingRule::SpadesOnlyBySpades && attack.suit == kSuitSpades)
        return cover.suit == kSuitSpades && cover.rank > attack.rank;
    if (rules.variant.beating == BeatingRule::LowestOnlyByAce && attack.rank == rules.LowestRank() &&
        cover.rank != kRankAce)
        return false;
    if (cover.suit == attack.suit)
        return cover.rank > attack.rank;
    return rules.variant.trump != TrumpRule::None && trump >= 0 && cover.suit == trump;
}

// Beats with the trump of the player who lays the card.
bool BeatsFor(const DurakRules& rules, const GameState& state, int player, CardSlot attack, CardSlot cover);

// ---- Limits of a bout ----

// 5 during the first bout of a deal, else 6, or DeckSize / 2 with ThrowUpMore6Cards.
int TableLimit(const DurakRules& rules, const GameState& state);
// How many cards open a bout: three in Three while the talon holds cards (no more than the
// defender can face, so that the deal never stalls), else one.
int OpeningSize(const DurakRules& rules, const GameState& state);
// Whether one more attacking card may lie on the table against the defender.
Verdict RoomForAttack(const DurakRules& rules, const GameState& state);

// ---- One check per decision ----

// The start of every check on a hand card: the player holds a card in that slot and may show it
// (Magadan's closed cards may not be). The choosers pick only among the cards this allows.
Verdict MayUse(const DurakRules& rules, const GameState& state, int player, int slot);
// May `player` lead hand slot `slot` (or kTalonTopSlot, Armenian) onto the empty table?
Verdict MayLead(const DurakRules& rules, const GameState& state, int player, int slot);
// May `player` add hand slot `slot` to a bout that is under way (a throw-in, or the further
// opening cards of Three)? The limits are tested before the rank, so that a refusal for the rank
// alone tells Reverse that the card is laid and fits nothing.
Verdict MayThrowIn(const DurakRules& rules, const GameState& state, int player, int slot);
// Whether a cover must beat its card when it is laid.
enum class CoverCheck : std::uint8_t {
    Beats,
    // Laid without the test: a bluff in Believe, or Reverse's blind cover that is looked at after.
    Unchecked,
};

// May the defender `player` cover an uncovered attacking card with hand slot `slot`: the first one,
// or AttackRow slot `attackSlot` when the user chose it by dropping his card onto it?
Verdict MayCover(const DurakRules& rules, const GameState& state, int player, int slot,
                 CoverCheck check = CoverCheck::Beats, int attackSlot = kNoSlot);
// May the defender `player` transfer the bout with hand slot `slot`?
Verdict MayTransfer(const DurakRules& rules, const GameState& state, int player, int slot);
// May the user pass the bout on by showing hand slot `slot` (the travel rule)? Of the transfer's
// conditions only the first-bout one applies.
Verdict MayTravel(const DurakRules& rules, const GameState& state, int player, int slot);

// ---- Seats ----

// The first player after p, in increasing order, who holds a card; without one, player 0, or
// player 1 when p is 0.
int NextPlayer(const DurakRules& rules, const GameState& state, int player);

// ---- Ending a bout ----

enum class TakeOutcome : std::uint8_t {
    Taken,
    // The cards would push the taker's hand past its 52 slots (Big Durak): nothing is moved and
    // the deal ends with the taker as the loser.
    HandFull,
};

// The defender `taker` takes the table: all of AttackRow in order, then CoverRow from its last
// slot down. With ChastOtboi the covered pairs are discarded and only the uncovered cards taken;
// with NaOtboi the beaten piles are taken too. In a two-player game the cards player 1 takes are
// remembered in KnownCards. The hand is left unsorted.
TakeOutcome TakeTable(const DurakRules& rules, GameState& state, int taker);

// Beaten Durak puts every second discard of the program run back under the talon. The caller keeps
// this counter for as long as the program runs.
using DiscardCounter = RunMemory;

enum class DiscardOutcome : std::uint8_t { ToBeaten, IntoTalon };

// The covered table goes to the beaten piles, with the game's change: into the talon (Beaten), the
// last cover becoming the trump card (Trump), the defender's score (Point). Ends Believe's choice.
DiscardOutcome Discard(const DurakRules& rules, GameState& state, DiscardCounter& counter);

// Circular Durak: the two players exchange their whole hands through SwapBuffer; nothing happens
// when either hand is empty.
bool SwapHands(GameState& state, int playerA, int playerB);

// Magadan: after a successful defence the defender's last closed card opens.
void OpenLastClosedCard(GameState& state, int player);

// ---- Refill and the talon ----

struct RefillReport {
    int drawn = 0;
    // Bottom cards turned up by the trump change at the end.
    int trumpChanges = 0;
};

// Fills the hands from the talon after a bout whose attacker was `attacker`: see the drawing order,
// LastCards, Shustry, Empty, Magadan's opening and Big Durak's top-up. Drawn cards are appended
// to the hands, which are left unsorted.
RefillReport Refill(const DurakRules& rules, GameState& state, int attacker);

// The trump change at the end, tested before each card drawn; true when it happened.
bool TrumpChangeEnd(const DurakRules& rules, GameState& state);

// The stash rule: whenever the talon is empty, a player with an empty hand takes his stash cards.
// Returns the number of cards moved.
int ReleaseStash(const DurakRules& rules, GameState& state);

// The trump exchange at the deal: each player ChangeTrump names who holds the trump of the lowest
// rank exchanges it for the talon's bottom card. True when some card was exchanged (the first
// attacker must then be chosen again). Nothing happens without a talon.
bool ChangeTrump(const DurakRules& rules, GameState& state);
// One player's exchange of his lowest-rank trump for the talon's bottom card.
bool ExchangeLowestTrump(const DurakRules& rules, GameState& state, int player);

// ---- Results ----

// Point Durak: 0 the user's score beats every computer's, 1 some computer's beats his, 2 a draw.
int PointResult(const DurakRules& rules, const GameState& state);

}  // namespace karvolint::durak
