#include <algorithm>

#include "core/games/durak/rules.h"

namespace karvolint::durak {

namespace {

// Appends the card of (pile, slot) to the end of pile `to` and counts it there. A full pile takes
// nothing: the card stays where it was rather than be written past the pile's end.
void AppendCard(GameState& state, int to, int from, int slot)
{
    int& count = PileCountOf(state, to);
    if (count < 0 || count >= kSlots || !MoveCard(state, to, count, from, slot))
        return;
    SlotMarkAt(state, to, count) = 0;
    ++count;
}

void CopyToKnown(GameState& state, CardSlot card)
{
    int& count = PileCountOf(state, KnownCards);
    if (count >= kSlots)
        return;
    PileSlot(state, KnownCards, count++) = card;
}

// The number of cards a take would add to the taker's hand.
int CardsToTake(const DurakRules& rules, const GameState& state)
{
    int cards =
        rules.options.ChastOtboi ? Uncovered(state) : RowCount(state, AttackRow) + RowCount(state, CoverRow);
    if (rules.options.NaOtboi)
        cards += RowCount(state, BeatenAttack) + RowCount(state, BeatenCover);
    return cards;
}

void ClearRow(GameState& state, int pile)
{
    PileCountOf(state, pile) = 0;
}

}  // namespace

TakeOutcome TakeTable(const DurakRules& rules, GameState& state, int taker)
{
    if (taker < 0 || taker >= rules.Players())
        return TakeOutcome::Taken;
    // Two decks can give one player more cards than a hand has slots; that player has lost, and the
    // cards stay where they are rather than run off the end of the hand.
    if (HandCount(state, taker) + CardsToTake(rules, state) > kSlots)
        return TakeOutcome::HandFull;
    const int hand = HandPile(taker);
    const bool remember = taker == 1 && rules.Players() == 2;
    const int attacking = RowCount(state, AttackRow);
    const int covers = RowCount(state, CoverRow);
    const auto take = [&](int pile, int slot) {
        if (!SlotPresent(state, pile, slot))
            return;
        if (remember)
            CopyToKnown(state, PileSlot(state, pile, slot));
        AppendCard(state, hand, pile, slot);
    };
    if (rules.options.ChastOtboi) {
        for (int i = 0; i < covers; ++i) {
            AppendCard(state, BeatenAttack, AttackRow, i);
            AppendCard(state, BeatenCover, CoverRow, i);
        }
        for (int i = covers; i < attacking; ++i)
            take(AttackRow, i);
    } else {
        for (int i = 0; i < attacking; ++i)
            take(AttackRow, i);
        for (int i = covers - 1; i >= 0; --i)
            take(CoverRow, i);
    }
    ClearRow(state, AttackRow);
    ClearRow(state, CoverRow);
    if (rules.options.NaOtboi && !rules.variant.shedding) {
        for (int pile : {BeatenAttack, BeatenCover}) {
            for (int i = 0; i < RowCount(state, pile); ++i)
                take(pile, i);
            ClearRow(state, pile);
        }
    }
    return TakeOutcome::Taken;
}

DiscardOutcome Discard(const DurakRules& rules, GameState& state, DiscardCounter& counter)
{
    const int attacking = RowCount(state, AttackRow);
    const int covers = RowCount(state, CoverRow);
    const int talon = RowCount(state, Talon);
    state.ChoiceState = -1;
    if (rules.variant.discard == DiscardRule::DefenderScores && state.Defender >= 0 &&
        state.Defender < kPlayers)
        state.PlayerScore[static_cast<std::size_t>(state.Defender)] += covers;
    if (rules.variant.discard == DiscardRule::LastCoverBecomesTrump && talon > 0 && covers > 0) {
        SwapSlots(state, CoverRow, covers - 1, Talon, 0);
        state.PlayerTrump.fill(SlotSuit(state, Talon, 0));
    }
    bool intoTalon = false;
    if (rules.variant.discard == DiscardRule::EverySecondIntoTalon && talon > 1)
        intoTalon = ++counter.discards % 2 == 0;
    if (intoTalon && talon + attacking + covers <= kSlots) {
        // Attacking and covering card of each pair in turn take talon slots 1, 2, 3, ...; the card
        // that lay in each slot goes to the top, so the discarded cards are drawn last.
        int target = 1;
        const auto bury = [&](int pile, int slot) {
            int& count = PileCountOf(state, Talon);
            MoveCard(state, Talon, count, Talon, target);
            ++count;
            MoveCard(state, Talon, target, pile, slot);
            ++target;
        };
        for (int i = 0; i < attacking; ++i) {
            bury(AttackRow, i);
            if (i < covers)
                bury(CoverRow, i);
        }
        ClearRow(state, AttackRow);
        ClearRow(state, CoverRow);
        return DiscardOutcome::IntoTalon;
    }
    for (int i = 0; i < attacking; ++i)
        AppendCard(state, BeatenAttack, AttackRow, i);
    for (int i = 0; i < covers; ++i)
        AppendCard(state, BeatenCover, CoverRow, i);
    ClearRow(state, AttackRow);
    ClearRow(state, CoverRow);
    return DiscardOutcome::ToBeaten;
}

bool SwapHands(GameState& state, int playerA, int playerB)
{
    if (playerA == playerB || playerA < 0 || playerB < 0 || playerA >= kPlayers || playerB >= kPlayers)
        return false;
    if (HandCount(state, playerA) == 0 || HandCount(state, playerB) == 0)
        return false;
    const auto move = [&state](int to, int from) {
        PileCountOf(state, to) = 0;
        for (int i = 0; i < RowCount(state, from); ++i)
            AppendCard(state, to, from, i);
        PileCountOf(state, from) = 0;
    };
    move(SwapBuffer, HandPile(playerA));
    move(HandPile(playerA), HandPile(playerB));
    move(HandPile(playerB), SwapBuffer);
    return true;
}

void OpenLastClosedCard(GameState& state, int player)
{
    for (int i = HandCount(state, player) - 1; i >= 0; --i) {
        if (IsClosed(state, player, i)) {
            SlotMarkAt(state, HandPile(player), i) = 0;
            return;
        }
    }
}

int PointResult(const DurakRules& rules, const GameState& state)
{
    const int user = state.PlayerScore[kUser];
    int best = user;
    for (int p = 1; p < rules.Players(); ++p)
        best = std::max(best, state.PlayerScore[static_cast<std::size_t>(p)]);
    if (best > user)
        return 1;
    for (int p = 1; p < rules.Players(); ++p) {
        if (state.PlayerScore[static_cast<std::size_t>(p)] == user)
            return 2;
    }
    return 0;
}

}  // namespace karvolint::durak
