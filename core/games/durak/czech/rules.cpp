/*
 * Carries the Czech rules over the shared GameState: it picks a sub-variant's data row, runs the
 * fit and legality tests, works out what each card does, lays cards, draws them (rebuilding the
 * talon from the line) and runs the blocked test. LayOnLine and RebuildTalon keep Line, PlayLog
 * and the suit to follow in step, and CheckLine reports the first place they disagree. MayPlay is
 * the one legality test, and LastPlayableSlot builds on it. Blocked combines CanDraw with
 * HoldsFittingCard for both seats.
 */
#include "core/games/durak/czech/rules.h"

#include <algorithm>

#include "core/persist/settings.h"

namespace karvolint::durak::czech {

namespace {

constexpr int kComputer = 1;
// The line keeps its top card when the talon is rebuilt from it, so a rebuild needs more than two.
constexpr int kLeastLineToRebuild = 3;
// These are the numbers of cards the opponent draws for the king of hearts, the draw-two rank and
// the draw-one rank.
constexpr int kKingOfHeartsDraws = 5;
constexpr int kSixDraws = 2;
constexpr int kSevenDraws = 1;

int CountOf(const GameState& state, int pile)
{
    return state.PileCount[static_cast<std::size_t>(pile)];
}

bool ValidSeat(int player)
{
    return player == kUser || player == kComputer;
}

}  // namespace

CzechRules MakeCzechRules(int subVariant, const Opponent& opponent)
{
    CzechRules rules;
    // An index out of range is clamped, so 9 gives row 7 (Crocodile) and -1 gives row 0 (Simple).
    rules.subVariant = std::clamp(subVariant, 0, kCzechVariants - 1);
    rules.variant = kCzechRows[static_cast<std::size_t>(rules.subVariant)];
    rules.opponent = opponent;
    return rules;
}

CzechRules CzechRulesOf(const GameState& state, const Settings& settings)
{
    return MakeCzechRules(state.GameVariant, DurakOptionsFrom(settings).opponents[kComputer]);
}

bool Fits(const CzechVariant& variant, const GameState& state, CardSlot card)
{
    // On an empty line any card fits. After that the card must match the suit, then the wild rank
    // (skipped when the row has kNoRank), then the top card's rank when followsRank is set; in
    // Pentagon only the suit counts.
    const int line = CountOf(state, Line);
    if (line <= 0)
        return true;
    if (card.suit == SuitToFollow(state))
        return true;
    if (variant.wildRank != kNoRank && card.rank == variant.wildRank)
        return true;
    return variant.followsRank && card.rank == PileSlot(state, Line, line - 1).rank;
}

Verdict MayPlay(const CzechRules& rules, const GameState& state, int player, int slot)
{
    // The checks run in a fixed order and the first failure is the answer. In Pentagon an open
    // order does not stop a card being played.
    if (!ValidSeat(player) || state.TurnPlayer != player)
        return {Refusal::NotYourTurn};
    if (OrderOpen(state) && !rules.variant.ordererMovesAgain)
        return {Refusal::OrderFirst};
    // The slot must lie below both the hand count and kSlots and hold a card.
    if (slot < 0 || slot >= CountOf(state, HandPile(player)) || slot >= kSlots ||
        !SlotPresent(state, HandPile(player), slot))
        return {Refusal::NoCard};
    if (!Fits(rules.variant, state, PileSlot(state, HandPile(player), slot)))
        return {Refusal::DoesNotFit};
    return {};
}

int LastPlayableSlot(const CzechRules& rules, const GameState& state, int player)
{
    // The scan runs from the hand's end, so the highest playable slot wins; every slot goes
    // through MayPlay, so the answer is kNoSlot whenever it is not that player's turn.
    for (int slot = CountOf(state, HandPile(player)) - 1; slot >= 0; --slot) {
        if (MayPlay(rules, state, player, slot))
            return slot;
    }
    return kNoSlot;
}

bool HoldsFittingCard(const CzechVariant& variant, const GameState& state, int player)
{
    const int hand = HandPile(player);
    // Turn and open orders are ignored here, which lets Blocked test the player who is not to
    // move.
    for (int slot = 0; slot < CountOf(state, hand); ++slot) {
        if (SlotPresent(state, hand, slot) && Fits(variant, state, PileSlot(state, hand, slot)))
            return true;
    }
    return false;
}

CardEffect EffectOf(const CzechVariant& variant, CardSlot card, CardSlot previous)
{
    // The first matching case wins. In English a card laid on an ace of its own suit orders a suit
    // even if its rank would make the opponent draw, and in Crocodile the king of hearts draws
    // five before any rank test runs.
    if (variant.aceLendsOrder && previous.present && previous.rank == kRankAce && previous.suit == card.suit)
        return {EffectKind::OrdersSuit};
    if (variant.kingOfHeartsDrawsFive && card.suit == kSuitHearts && card.rank == kRankKing)
        return {EffectKind::OpponentDraws, kKingOfHeartsDraws};
    if (card.rank == variant.drawTwoRank)
        return {EffectKind::OpponentDraws, kSixDraws};
    if (card.rank == variant.drawOneRank)
        return {EffectKind::OpponentDraws, kSevenDraws};
    if (card.rank == variant.orderRank)
        return {EffectKind::OrdersSuit};
    // An ace that triggers none of the cases above lets its player move again.
    if (card.rank == kRankAce)
        return {EffectKind::MovesAgain};
    return {EffectKind::TurnPasses};
}

void LayOnLine(GameState& state, int player, int slot)
{
    const int hand = HandPile(player);
    // The position is taken before the line grows, so the card lands on top.
    const int position = CountOf(state, Line);
    const CardSlot card = PileSlot(state, hand, slot);
    MoveCard(state, Line, position, hand, slot);
    SlotMarkAt(state, hand, slot) = 0;
    // The cards behind close up, so that the hand keeps its order and its count stays true.
    const int held = CountOf(state, hand);
    // Each swap moves the emptied slot one place back: a hand of 5 that plays slot 1 swaps 1-2,
    // 2-3 and 3-4, the hole ends at slot 4, and the count drops to 4.
    for (int i = slot; i + 1 < held; ++i)
        SwapWithinPile(state, hand, i, i + 1);
    PileCountOf(state, hand) = held - 1;
    ++PileCountOf(state, Line);
    const int logged = CountOf(state, PlayLog);
    if (logged < kSlots) {
        PileSlot(state, PlayLog, logged) = card;
        ++PileCountOf(state, PlayLog);
    }
    // The card's suit becomes the suit to follow; a later suit order overwrites it.
    SetSuitToFollow(state, card.suit);
}

std::string CheckLine(const GameState& state)
{
    const int line = state.PileCount[Line];
    if (state.PileCount[PlayLog] != line)
        return "the log holds " + std::to_string(state.PileCount[PlayLog]) + " cards for " +
               std::to_string(line) + " on the line";
    for (int slot = 0; slot < line; ++slot) {
        if (!SameCard(PileSlot(state, PlayLog, slot), PileSlot(state, Line, slot)))
            return "the log differs from the line at slot " + std::to_string(slot);
    }
    // A suit must be set exactly when the line is not empty; each of these checks returns the
    // first mismatch it finds.
    if ((line == 0) != (SuitToFollow(state) == kNoTrump))
        return "the suit to follow is " + std::to_string(SuitToFollow(state)) + " with " +
               std::to_string(line) + " cards on the line";
    return {};
}

bool CanDraw(const GameState& state)
{
    // Three cards on the line are the least that can rebuild the talon, because the top card
    // stays.
    return CountOf(state, Talon) > 0 || CountOf(state, Line) >= kLeastLineToRebuild;
}

bool MayDraw(const CzechRules& rules, const GameState& state)
{
    // In Simple drawing goes on without limit; other rows allow it only while DrawsThisMove is 0.
    return CanDraw(state) && (rules.variant.keepsDrawing || DrawsThisMove(state) == 0);
}

bool RebuildTalon(GameState& state)
{
    const int line = CountOf(state, Line);
    if (CountOf(state, Talon) > 0 || line < kLeastLineToRebuild)
        return false;
    // The talon's top card is its last slot, so the second card played goes last and the first
    // card played to the bottom.
    const Pile played = state.Piles[static_cast<std::size_t>(Line)];
    Pile& talon = state.Piles[static_cast<std::size_t>(Talon)];
    talon[0] = played[0];
    for (int k = 1; k < line - 1; ++k)
        talon[static_cast<std::size_t>(k)] = played[static_cast<std::size_t>(line - 1 - k)];
    PileCountOf(state, Talon) = line - 1;
    Pile& onLine = state.Piles[static_cast<std::size_t>(Line)];
    onLine[0] = played[static_cast<std::size_t>(line - 1)];
    for (int k = 1; k < line; ++k)
        onLine[static_cast<std::size_t>(k)].present = 0;
    PileCountOf(state, Line) = 1;
    Pile& log = state.Piles[static_cast<std::size_t>(PlayLog)];
    log[0] = onLine[0];
    for (int k = 1; k < kSlots; ++k)
        log[static_cast<std::size_t>(k)].present = 0;
    PileCountOf(state, PlayLog) = 1;
    return true;
}

int DrawFromTalon(GameState& state, int player)
{
    // The talon is rebuilt first when it is empty. The result is kNoSlot when nothing could be
    // drawn or the hand already fills kSlots; otherwise the talon's last slot goes to the end of
    // the hand.
    RebuildTalon(state);
    const int talon = CountOf(state, Talon);
    const int hand = HandPile(player);
    const int slot = CountOf(state, hand);
    if (talon <= 0 || slot >= kSlots)
        return kNoSlot;
    MoveCard(state, hand, slot, Talon, talon - 1);
    SlotMarkAt(state, Talon, talon - 1) = 0;
    PileCountOf(state, Talon) = talon - 1;
    PileCountOf(state, hand) = slot + 1;
    return slot;
}

bool Blocked(const CzechRules& rules, const GameState& state)
{
    // Both hands are tested whoever is to move, and blocking also needs that nothing can be drawn,
    // not even by rebuilding the talon.
    return !CanDraw(state) && !HoldsFittingCard(rules.variant, state, kUser) &&
           !HoldsFittingCard(rules.variant, state, kComputer);
}

}  // namespace karvolint::durak::czech
