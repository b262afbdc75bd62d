/*
 * Decides whether a player may lead, throw in, cover, transfer or travel with one hand card. Each
 * check returns a Verdict that is empty when the move is allowed and holds a Refusal otherwise,
 * and stops at the first rule that fails. Every per-card check starts with HandCardCheck: the seat
 * is in play, the slot holds a card, and the card is not closed. It then adds the table rules: the
 * table limit, room in the defender's hand, ranks on the table and the opening size. The helper
 * queries only read the GameState.
 */
#include <algorithm>

#include "core/games/durak/rules.h"

namespace karvolint::durak {

namespace {

// TableLimit returns this while FirstBoutDone is 0, and kUsualLimit afterwards unless
// ThrowUpMore6Cards is set.
constexpr int kFirstBoutLimit = 5;
constexpr int kUsualLimit = 6;
// The upper bound of OpeningSize, which is also capped by the defender's hand count.
constexpr int kThreeOpening = 3;
// A transfer is possible while one to four attacking cards lie on the table.
constexpr int kMostCardsToTransfer = 4;

// Checks against rules.Players(), the seats in this deal, which is narrower than the kPlayers
// bound HandCard uses.
bool ValidSeat(const DurakRules& rules, int player)
{
    return player >= 0 && player < rules.Players();
}

// The card in hand slot `slot`, if the slot holds one.
const CardSlot* HandCard(const GameState& state, int player, int slot)
{
    // Bounds are checked before PileSlot indexes the hand, so a bad player or slot yields nullptr
    // and, in HandCardCheck, Refusal::NoCard.
    if (player < 0 || player >= kPlayers || slot < 0 || slot >= kSlots)
        return nullptr;
    const CardSlot& card = PileSlot(state, HandPile(player), slot);
    return card.present ? &card : nullptr;
}

// The common start of every check on a hand card: the card exists and is open.
Verdict HandCardCheck(const DurakRules& rules, const GameState& state, int player, int slot)
{
    if (!ValidSeat(rules, player) || HandCard(state, player, slot) == nullptr)
        return {Refusal::NoCard};
    if (IsClosed(state, player, slot))
        return {Refusal::ClosedCard};
    return {};
}

// Returns -1 when the player holds no open card. Closed cards are skipped, so leadHighestRank
// compares only against ranks the player could lead.
int HighestOpenRank(const GameState& state, int player)
{
    int highest = -1;
    for (int i = 0; i < HandCount(state, player); ++i) {
        const CardSlot& card = PileSlot(state, HandPile(player), i);
        if (card.present && !IsClosed(state, player, i))
            highest = std::max(highest, static_cast<int>(card.rank));
    }
    return highest;
}

// The transfer's conditions on the table, shared by the transfer and, in part, the travel rule.
Verdict TransferTableCheck(const DurakRules& rules, const GameState& state, int player, CardSlot card)
{
    // The order of these checks decides which Refusal is reported when several rules fail at once.
    if (!rules.TransferAllowed())
        return {Refusal::NoTransferVariant};
    if (RowCount(state, AttackRow) == 0)
        return {Refusal::NothingOnTable};
    // Only the turn player is excluded here; any other seat passes this test.
    if (player == state.TurnPlayer)
        return {Refusal::NotDefender};
    if (card.rank != LastCardOf(state, AttackRow).rank)
        return {Refusal::NotLastAttackRank};
    // With FirstDiscardTransfer, no transfer is allowed until the first bout is done.
    if (rules.options.FirstDiscardTransfer && state.FirstBoutDone == 0)
        return {Refusal::FirstBout};
    return {};
}

}  // namespace

// An empty pile gives a default CardSlot rather than reading slot -1.
CardSlot LastCardOf(const GameState& state, int pile)
{
    const int count = RowCount(state, pile);
    return count > 0 ? PileSlot(state, pile, count - 1) : CardSlot{};
}

bool RankOnTable(const GameState& state, int rank)
{
    // Both table rows count, so a rank that appears only among the covers still allows a throw-in.
    for (int pile : {AttackRow, CoverRow}) {
        for (int i = 0; i < RowCount(state, pile); ++i) {
            if (SlotRank(state, pile, i) == rank && SlotPresent(state, pile, i))
                return true;
        }
    }
    return false;
}

// Any nonzero mark on the hand slot means the card is closed.
bool IsClosed(const GameState& state, int player, int slot)
{
    return SlotMarkAt(state, HandPile(player), slot) != 0;
}

bool BeatsFor(const DurakRules& rules, const GameState& state, int player, CardSlot attack, CardSlot cover)
{
    // Each seat has its own trump entry. A seat outside kPlayers gets kNoTrump instead of indexing
    // past PlayerTrump.
    const int trump =
        player >= 0 && player < kPlayers ? state.PlayerTrump[static_cast<std::size_t>(player)] : kNoTrump;
    return Beats(rules, attack, cover, trump);
}

int TableLimit(const DurakRules& rules, const GameState& state)
{
    if (state.FirstBoutDone == 0)
        return kFirstBoutLimit;
    // With ThrowUpMore6Cards and a DeckSize of 36, for example, the limit becomes 18.
    return rules.options.ThrowUpMore6Cards ? rules.options.DeckSize / 2 : kUsualLimit;
}

int OpeningSize(const DurakRules& rules, const GameState& state)
{
    // The opening is a single card unless openWithThree is on and the talon still holds cards.
    if (!rules.variant.openWithThree || RowCount(state, Talon) == 0)
        return 1;
    // Falls back to the next player after the turn player when no valid defender is set.
    const int defender =
        ValidSeat(rules, state.Defender) ? state.Defender : NextPlayer(rules, state, state.TurnPlayer);
    // For example, a defender holding 2 cards gives an opening of 2, 7 cards gives 3, and an empty
    // hand still gives 1.
    return std::clamp(HandCount(state, defender), 1, kThreeOpening);
}

Verdict MayUse(const DurakRules& rules, const GameState& state, int player, int slot)
{
    return HandCardCheck(rules, state, player, slot);
}

Verdict RoomForAttack(const DurakRules& rules, const GameState& state)
{
    // Example: a defender with 4 cards and 3 uncovered attacks passes (3 + 1 is not over 4). With
    // 4 uncovered attacks the move is refused as DefenderFull.
    const int attacking = RowCount(state, AttackRow);
    if (attacking >= TableLimit(rules, state))
        return {Refusal::TableFull};
    const int defenderCards = ValidSeat(rules, state.Defender) ? HandCount(state, state.Defender) : 0;
    // Reports the defender's empty hand separately from a hand that is merely full of attacks.
    if (Uncovered(state) == 0 && defenderCards == 0)
        return {Refusal::DefenderHasNoCards};
    if (Uncovered(state) + 1 > defenderCards)
        return {Refusal::DefenderFull};
    return {};
}

Verdict MayLead(const DurakRules& rules, const GameState& state, int player, int slot)
{
    if (RowCount(state, AttackRow) > 0)
        return {Refusal::TableNotEmpty};
    // kTalonTopSlot means leading the talon's top card. It needs leadFromTalon and skips the
    // hand-card checks.
    if (slot == kTalonTopSlot) {
        if (!rules.variant.leadFromTalon || !ValidSeat(rules, player))
            return {Refusal::NoCard};
        return RowCount(state, Talon) > 0 ? Verdict{} : Verdict{Refusal::TalonEmpty};
    }
    if (const Verdict card = HandCardCheck(rules, state, player, slot); !card)
        return card;
    // Under leadHighestRank, only a card of the player's highest open rank may lead.
    if (rules.variant.leadHighestRank &&
        SlotRank(state, HandPile(player), slot) != HighestOpenRank(state, player))
        return {Refusal::NotHighestRank};
    return {};
}

Verdict MayThrowIn(const DurakRules& rules, const GameState& state, int player, int slot)
{
    if (const Verdict card = HandCardCheck(rules, state, player, slot); !card)
        return card;
    const int attacking = RowCount(state, AttackRow);
    if (attacking == 0)
        return {Refusal::NothingOnTable};
    // While the opening is still being laid (no covers yet and fewer attacks than OpeningSize),
    // extra cards are allowed even without the throw-in variant. They skip the rank rule but not
    // the room check.
    const bool opening = RowCount(state, CoverRow) == 0 && attacking < OpeningSize(rules, state);
    if (!rules.ThrowInAllowed() && !opening)
        return {Refusal::NoThrowInVariant};
    if (const Verdict room = RoomForAttack(rules, state); !room)
        return room;
    if (opening)
        return {};
    const CardSlot card = PileSlot(state, HandPile(player), slot);
    // Under BeatLastCover the thrown card must beat the last cover, judged with the thrower's
    // trump. With no covers yet, the plain rank rule applies.
    if (rules.variant.throwIn == ThrowInRule::BeatLastCover && RowCount(state, CoverRow) > 0) {
        return BeatsFor(rules, state, player, LastCardOf(state, CoverRow), card)
                   ? Verdict{}
                   : Verdict{Refusal::DoesNotBeatLastCover};
    }
    return RankOnTable(state, card.rank) ? Verdict{} : Verdict{Refusal::RankNotOnTable};
}

Verdict MayCover(const DurakRules& rules, const GameState& state, int player, int slot, CoverCheck check,
                 int attackSlot)
{
    if (const Verdict card = HandCardCheck(rules, state, player, slot); !card)
        return card;
    if (Uncovered(state) <= 0)
        return {Refusal::NothingToCover};
    const int covers = RowCount(state, CoverRow);
    // kNoSlot picks the first uncovered attack. Covers fill the attack row in order, so that
    // attack sits at index `covers`.
    if (attackSlot == kNoSlot)
        attackSlot = covers;
    // Only attacks from `covers` onward are still uncovered, so earlier slots are refused too.
    if (attackSlot < covers || attackSlot >= RowCount(state, AttackRow))
        return {Refusal::NothingToCover};
    // The user who chose to bluff in Believe lays his covers unchecked.
    if (rules.variant.beating == BeatingRule::MayBluff && player == kUser && state.ChoiceState == 1)
        return {};
    // Unchecked accepts any open card for a valid uncovered attack without asking Beats.
    if (check == CoverCheck::Unchecked)
        return {};
    const CardSlot attack = PileSlot(state, AttackRow, attackSlot);
    return BeatsFor(rules, state, player, attack, PileSlot(state, HandPile(player), slot))
               ? Verdict{}
               : Verdict{Refusal::DoesNotBeat};
}

Verdict MayTransfer(const DurakRules& rules, const GameState& state, int player, int slot)
{
    if (const Verdict card = HandCardCheck(rules, state, player, slot); !card)
        return card;
    const CardSlot card = PileSlot(state, HandPile(player), slot);
    if (const Verdict table = TransferTableCheck(rules, state, player, card); !table)
        return table;
    // In the kTransfer sub-variant a transfer is refused once any cover lies on the table.
    if (rules.subVariant == kTransfer && RowCount(state, CoverRow) > 0)
        return {Refusal::CoversLie};
    const int attacking = RowCount(state, AttackRow);
    // One to four attacking cards, as kMostCardsToTransfer states.
    if (attacking < 1 || attacking > kMostCardsToTransfer)
        return {Refusal::TransferCount};
    // The transferred card adds one more uncovered attack, so the next player needs more cards
    // than are uncovered now. For example, 2 uncovered attacks and a 2-card hand are refused.
    if (Uncovered(state) >= HandCount(state, NextPlayer(rules, state, player)))
        return {Refusal::NextPlayerFull};
    return {};
}

Verdict MayTravel(const DurakRules& rules, const GameState& state, int player, int slot)
{
    // Travel checks only the hand card and the transfer's table conditions, not the cover, count
    // or next-player rules that MayTransfer adds.
    if (!rules.options.Travel)
        return {Refusal::NoTransferVariant};
    if (const Verdict card = HandCardCheck(rules, state, player, slot); !card)
        return card;
    return TransferTableCheck(rules, state, player, PileSlot(state, HandPile(player), slot));
}

int NextPlayer(const DurakRules& rules, const GameState& state, int player)
{
    // Scans only the seats after `player` for one holding cards, without wrapping. If none has
    // cards, it returns kUser, or 1 when `player` is kUser; for example, seat 2 of 3 yields kUser.
    for (int q = std::max(player + 1, 0); q < rules.Players(); ++q) {
        if (HandCount(state, q) > 0)
            return q;
    }
    return player == kUser ? 1 : kUser;
}

}  // namespace karvolint::durak
