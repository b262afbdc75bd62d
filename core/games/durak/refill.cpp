/*
 * Moves cards between the talon and the hands: refilling after a bout, turning the trump card over
 * near the talon's end, topping the talon up from Big Durak's second deck, releasing the stash and
 * exchanging the lowest trump at the deal. Refill draws through DrawTop and tests TrumpChangeEnd
 * before every card, so the change fires at the exact talon count it looks for. Drawn and released
 * cards are appended to the hand with their mark cleared.
 */
#include <algorithm>
#include <array>

#include "core/games/durak/rules.h"

namespace karvolint::durak {

namespace {

constexpr int kFullHand = 6;
// Two-trump Durak turns its two trump cards over when this many talon cards remain, the other
// games their one trump card when two remain.
constexpr int kTwoTrumpChangeAt = 4;
constexpr int kTrumpChangeAt = 2;
// Big Durak's talon never holds more than one deck.
constexpr int kTalonCapacity = kDeckSize;

// Moves the top card of the talon to the end of the player's hand, open.
void DrawTop(GameState& state, int player)
{
    int& talon = PileCountOf(state, Talon);
    int& hand = PileCountOf(state, HandPile(player));
    // Nothing is drawn from an empty talon or into a hand whose kSlots slots are all used.
    if (talon == 0 || hand >= kSlots)
        return;
    // The talon's last occupied slot is its top; the card goes into the first free hand slot.
    MoveCard(state, HandPile(player), hand, Talon, talon - 1);
    SlotMarkAt(state, HandPile(player), hand) = 0;
    ++hand;
    --talon;
}

void TopUpFromSecondDeck(GameState& state)
{
    // Nothing comes in until some card has been discarded to BeatenAttack.
    if (RowCount(state, BeatenAttack) == 0)
        return;
    int& second = PileCountOf(state, SecondDeck);
    int& talon = PileCountOf(state, Talon);
    // Cards move one at a time from the second deck's last slot onto the talon until it holds one
    // deck or the second deck is empty.
    while (second > 0 && talon < kTalonCapacity) {
        MoveCard(state, Talon, talon, SecondDeck, second - 1);
        SlotMarkAt(state, Talon, talon) = 0;
        ++talon;
        --second;
    }
}

void OpenAllClosedCards(const DurakRules& rules, GameState& state)
{
    for (int p = 0; p < rules.Players(); ++p)
        state.SlotMark[static_cast<std::size_t>(HandPile(p))].fill(0);
}

}  // namespace

bool TrumpChangeEnd(const DurakRules& rules, GameState& state)
{
    if (!rules.options.TrumpChangeEnd || rules.variant.trump == TrumpRule::None ||
        rules.variant.trump == TrumpRule::SuitToFollow)
        return false;
    const int talon = RowCount(state, Talon);
    if (rules.variant.trump == TrumpRule::TwoSuits) {
        // Only at exactly four talon cards: slots 0 and 1 trade places with slots 2 and 3; the
        // user's trump becomes slot 1's suit, every computer's slot 0's.
        if (talon != kTwoTrumpChangeAt)
            return false;
        SwapWithinPile(state, Talon, 0, 2);
        SwapWithinPile(state, Talon, 1, 3);
        state.PlayerTrump[kUser] = SlotSuit(state, Talon, 1);
        for (std::size_t p = 1; p < kPlayers; ++p)
            state.PlayerTrump[p] = SlotSuit(state, Talon, 0);
        return true;
    }
    // Only at exactly two talon cards: the bottom card and the one above it trade places, and
    // every player's trump becomes the new bottom suit.
    if (talon != kTrumpChangeAt)
        return false;
    SwapWithinPile(state, Talon, 0, 1);
    state.PlayerTrump.fill(SlotSuit(state, Talon, 0));
    return true;
}

RefillReport Refill(const DurakRules& rules, GameState& state, int attacker)
{
    RefillReport report;
    const int players = rules.Players();
    if (RowCount(state, Talon) > 0) {
        bool someoneEmpty = false;
        for (int p = 0; p < players; ++p)
            someoneEmpty = someoneEmpty || HandCount(state, p) == 0;
        // With Shustry, one empty hand anywhere stops all drawing in this refill.
        if (!(rules.options.Shustry && someoneEmpty)) {
            // The attacker of the finished bout draws first, then the others from the highest seat
            // down.
            std::array<int, kPlayers> order{};
            std::array<int, kPlayers> needs{};
            int seats = 0;
            if (attacker >= 0 && attacker < players)
                order[static_cast<std::size_t>(seats++)] = attacker;
            for (int p = players - 1; p >= 0; --p) {
                if (p != attacker)
                    order[static_cast<std::size_t>(seats++)] = p;
            }
            int needed = 0;
            for (int k = 0; k < seats; ++k) {
                const int count = HandCount(state, order[static_cast<std::size_t>(k)]);
                // A hand already above six needs nothing; with EmptyHandsOnly any hand holding a
                // card needs nothing.
                int need = std::max(0, kFullHand - count);
                if (rules.variant.refill == RefillRule::EmptyHandsOnly && count > 0)
                    need = 0;
                needs[static_cast<std::size_t>(k)] = need;
                needed += need;
            }
            const auto draw = [&](int k) {
                if (TrumpChangeEnd(rules, state))
                    ++report.trumpChanges;
                DrawTop(state, order[static_cast<std::size_t>(k)]);
                --needs[static_cast<std::size_t>(k)];
                ++report.drawn;
            };
            // With LastCards set and too few talon cards for every need, cards go one per player
            // per round in drawing order: talon 3 and needs 2 and 2 give the first player 2, the
            // second 1. Otherwise each player fills up completely before the next draws.
            if (rules.options.LastCards == 1 && RowCount(state, Talon) <= needed) {
                bool anyDrawn = true;
                while (anyDrawn && RowCount(state, Talon) > 0) {
                    anyDrawn = false;
                    for (int k = 0; k < seats && RowCount(state, Talon) > 0; ++k) {
                        if (needs[static_cast<std::size_t>(k)] > 0) {
                            draw(k);
                            anyDrawn = true;
                        }
                    }
                }
            } else {
                for (int k = 0; k < seats; ++k) {
                    while (needs[static_cast<std::size_t>(k)] > 0 && RowCount(state, Talon) > 0)
                        draw(k);
                }
            }
            if (rules.variant.talon == TalonRule::TwoDecks)
                TopUpFromSecondDeck(state);
        }
    }
    // Outside the talon test, so closed cards open whenever the talon is empty, also after Shustry
    // stopped the drawing.
    if (rules.variant.closedCards && RowCount(state, Talon) == 0)
        OpenAllClosedCards(rules, state);
    return report;
}

int ReleaseStash(const DurakRules& rules, GameState& state)
{
    if (!rules.variant.stash || RowCount(state, Talon) > 0)
        return 0;
    int moved = 0;
    for (int p = 0; p < rules.Players(); ++p) {
        // Only an empty hand takes its stash cards, appended in slot order.
        if (HandCount(state, p) > 0)
            continue;
        int& hand = PileCountOf(state, HandPile(p));
        for (int k = 0; k < kStashSlotsPerPlayer; ++k) {
            const int slot = StashSlot(p, k);
            if (!SlotPresent(state, Stash, slot))
                continue;
            MoveCard(state, HandPile(p), hand, Stash, slot);
            SlotMarkAt(state, HandPile(p), hand) = 0;
            ++hand;
            ++moved;
        }
    }
    if (moved > 0)
        PileCountOf(state, Stash) = CountPresent(state.Piles[static_cast<std::size_t>(Stash)]);
    return moved;
}

bool ExchangeLowestTrump(const DurakRules& rules, GameState& state, int player)
{
    if (RowCount(state, Talon) == 0 || player < 0 || player >= rules.Players())
        return false;
    const int trump = state.PlayerTrump[static_cast<std::size_t>(player)];
    // A negative trump means the player has none to exchange.
    if (trump < 0)
        return false;
    // The first hand card of the player's trump suit at the lowest rank trades places with the
    // talon's bottom card in slot 0.
    for (int i = 0; i < HandCount(state, player); ++i) {
        const CardSlot& card = PileSlot(state, HandPile(player), i);
        if (card.present && card.suit == trump && card.rank == rules.LowestRank()) {
            SwapSlots(state, HandPile(player), i, Talon, 0);
            return true;
        }
    }
    return false;
}

bool ChangeTrump(const DurakRules& rules, GameState& state)
{
    // Without a talon there is no face-up card to exchange for.
    if (!rules.variant.changeTrumpAtDeal || RowCount(state, Talon) == 0)
        return false;
    bool exchanged = false;
    // Option 1 tries the user, 2 the player whose turn it is, 3 every player; any other value
    // exchanges nothing.
    switch (rules.options.ChangeTrump) {
        case 1:
            exchanged = ExchangeLowestTrump(rules, state, kUser);
            break;
        case 2:
            exchanged = ExchangeLowestTrump(rules, state, state.TurnPlayer);
            break;
        case 3:
            for (int p = 0; p < rules.Players(); ++p)
                exchanged = ExchangeLowestTrump(rules, state, p) || exchanged;
            break;
        default:
            break;
    }
    if (!exchanged)
        return false;
    // With LastCoverBecomesTrump every player's trump follows the new bottom card; with two trump
    // suits and more than one talon card the user's comes from slot 1, the computers' from slot 0.
    if (rules.variant.discard == DiscardRule::LastCoverBecomesTrump) {
        state.PlayerTrump.fill(SlotSuit(state, Talon, 0));
    } else if (rules.variant.trump == TrumpRule::TwoSuits && RowCount(state, Talon) > 1) {
        state.PlayerTrump[kUser] = SlotSuit(state, Talon, 1);
        for (std::size_t p = 1; p < kPlayers; ++p)
            state.PlayerTrump[p] = SlotSuit(state, Talon, 0);
    }
    return true;
}

}  // namespace karvolint::durak
