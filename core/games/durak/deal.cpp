/*
 * Deals a Durak game in a fixed sequence of steps that all work on one GameState's piles and
 * counts. DealDurak cuts the deck, deals the hands and talon, and applies the variant's talon and
 * trump changes. It then fills the stash, sets the trumps, spreads the suits, sorts the hands,
 * limits the trumps, and finally picks the first attacker and defender. The order carries meaning:
 * the trump step reads talon slot 0 only after the variant swaps have run. The trump limit needs
 * the trumps already set and the hands already sorted. The shedding variant skips the trump and
 * suit-spread steps and has fixed deck and hand sizes.
 */
#include "core/games/durak/deal.h"

#include <algorithm>
#include <vector>

#include "core/games/durak/pile_roles.h"

namespace karvolint::durak {

namespace {

constexpr int kComputerOne = 1;
constexpr int kMaxHand = 6;
// Czech deals from its own deck: 32 cards in its second version, 36 otherwise, and four cards a
// hand in "Фараон", five otherwise.
constexpr int kCzechSmallDeckVariant = 2;
constexpr int kCzechSmallDeck = 32;
constexpr int kCzechDeck = 36;
constexpr int kCzechFourCardVariant = 5;
constexpr int kCzechFourCards = 4;
constexpr int kCzechFiveCards = 5;
// The trump limit looks for non-trumps above the two cards that show the trumps.
constexpr int kFirstLimitSearchSlot = 2;

int CountOf(const GameState& state, int pile)
{
    return state.PileCount[static_cast<std::size_t>(pile)];
}

// The first talon slot from `from` up, within the talon's cards, whose card satisfies `wanted`.
template <typename Wanted>
int FindInTalon(const GameState& state, int from, Wanted wanted)
{
    // The scan stops at the talon count, clamped to the pile capacity. A negative `from` starts
    // the scan at 0. If nothing matches, the result is kNoSlot.
    const int count = std::min(CountOf(state, Talon), kSlots);
    for (int slot = std::max(from, 0); slot < count; ++slot) {
        if (SlotPresent(state, Talon, slot) && wanted(PileSlot(state, Talon, slot)))
            return slot;
    }
    return kNoSlot;
}

void DealHandsAndTalon(GameState& state, const DurakRules& rules)
{
    const int players = DealPlayers(rules);
    const int hand = DealHandSize(rules);
    for (int player = 0; player < players; ++player)
        PileCountOf(state, HandPile(player)) = DealRun(state, HandPile(player), 0, hand);
    PileCountOf(state, Talon) = DealRun(state, Talon, 0, DealTalonSize(rules));
}

// Orders the talon by rank, lowest at the bottom, keeping the slot order within a rank.
void SortTalonByRank(GameState& state)
{
    const int count = CountOf(state, Talon);
    std::vector<CardSlot> cards(state.Piles[Talon].begin(), state.Piles[Talon].begin() + count);
    // stable_sort keeps cards of equal rank in the order they were dealt.
    std::stable_sort(cards.begin(), cards.end(), [](CardSlot a, CardSlot b) { return a.rank < b.rank; });
    std::copy(cards.begin(), cards.end(), state.Piles[Talon].begin());
}

// Big Durak: a second full deck of the game's size waits in SecondDeck, and the talon is topped up
// from its top to at most 52 cards.
void DealSecondDeck(GameState& state, const DurakRules& rules, DealContext& context)
{
    const int deckSize = DealDeckSize(rules);
    ShuffleWithSettings(state, context);
    CutToSize(state, deckSize);
    int reserve = DealRun(state, SecondDeck, 0, deckSize);
    int talon = CountOf(state, Talon);
    // Only as many cards move as the talon has room for. Example: with room for 12 and a reserve
    // of 36, 12 cards move and 24 stay in SecondDeck.
    const int moved = std::min(kSlots - talon, reserve);
    for (int k = 0; k < moved; ++k)
        MoveCard(state, Talon, talon++, SecondDeck, --reserve);
    PileCountOf(state, Talon) = talon;
    PileCountOf(state, SecondDeck) = reserve;
}

void CloseDealtCards(GameState& state, const DurakRules& rules)
{
    for (int player = 0; player < DealPlayers(rules); ++player) {
        const int pile = HandPile(player);
        // The bound slot+1 < count sets mark 1 on every card of the hand except the last.
        for (int slot = 0; slot + 1 < CountOf(state, pile); ++slot)
            SlotMarkAt(state, pile, slot) = 1;
    }
}

// The user's trump in Two-trump Durak: talon slot 1, or where the talon is short the user's first
// card, but a card of another suit than the computers' trump wherever one lies.
int UserTrumpOfTwo(const GameState& state, const DurakRules& rules, int computersTrump)
{
    std::vector<const CardSlot*> candidates;
    // Slot 0 is skipped because it holds the computers' trump. Candidates are the talon from slot
    // 1 up, then each hand in player order.
    for (int slot = 1; slot < CountOf(state, Talon); ++slot)
        candidates.push_back(&PileSlot(state, Talon, slot));
    for (int player = 0; player < DealPlayers(rules); ++player) {
        for (int slot = 0; slot < CountOf(state, HandPile(player)); ++slot)
            candidates.push_back(&PileSlot(state, HandPile(player), slot));
    }
    int first = computersTrump;
    bool haveFirst = false;
    for (const CardSlot* card : candidates) {
        if (!card->present)
            continue;
        if (!haveFirst) {
            first = card->suit;
            haveFirst = true;
        }
        if (card->suit != computersTrump)
            return card->suit;
    }
    // This is reached only when no present card differs from the computers' trump. The result is
    // then that suit, or computersTrump itself if no card is present.
    return first;
}

}  // namespace

DurakDealOptions DurakDealOptionsFrom(const Settings& settings, GameId id, int subVariant)
{
    DurakDealOptions options;
    options.rules = MakeDurakRules(id, subVariant, DurakOptionsFrom(settings));
    options.FirstMove = settings.FirstMove;
    options.sort = SortOptionsFrom(settings);
    return options;
}

int DealPlayers(const DurakRules& rules)
{
    return rules.variant.shedding ? 2 : rules.Players();
}

int DealDeckSize(const DurakRules& rules)
{
    if (rules.variant.shedding)
        return rules.subVariant == kCzechSmallDeckVariant ? kCzechSmallDeck : kCzechDeck;
    return rules.options.DeckSize;
}

int DealHandSize(const DurakRules& rules)
{
    if (rules.variant.shedding)
        return rules.subVariant == kCzechFourCardVariant ? kCzechFourCards : kCzechFiveCards;
    const int hand = DealDeckSize(rules) / DealPlayers(rules);
    // Example: a 36-card deck among 4 players gives 9 cards each. That is capped to 6 unless the
    // talon is dealt out.
    return rules.variant.talon == TalonRule::DealtOut ? hand : std::min(hand, kMaxHand);
}

int DealTalonSize(const DurakRules& rules)
{
    if (rules.variant.talon == TalonRule::None)
        return 0;
    // Example: a 36-card deck, 2 players and 6-card hands leave 24 cards for the talon.
    return DealDeckSize(rules) - DealPlayers(rules) * DealHandSize(rules);
}

void AdjustForVariant(GameState& state, const DurakRules& rules, DealContext& context)
{
    if (rules.variant.trump == TrumpRule::Diamonds) {
        // Only a diamond that is there can be turned up; without one the bottom card stays.
        const int slot = FindInTalon(state, 0, [](CardSlot c) { return c.suit == kSuitDiamonds; });
        if (slot != kNoSlot)
            SwapSlots(state, Talon, 0, Talon, slot);
    }
    if (rules.variant.closedCards)
        CloseDealtCards(state, rules);
    // If both trump-showing cards share a suit, slot 1 is swapped with the first card of another
    // suit from slot 2 up. If no such card exists, both slots stay the same suit.
    if (rules.variant.trump == TrumpRule::TwoSuits && CountOf(state, Talon) >= 2 &&
        SlotSuit(state, Talon, 0) == SlotSuit(state, Talon, 1)) {
        const int bottomSuit = SlotSuit(state, Talon, 0);
        const int slot = FindInTalon(state, 2, [bottomSuit](CardSlot c) { return c.suit != bottomSuit; });
        if (slot != kNoSlot)
            SwapSlots(state, Talon, 1, Talon, slot);
    }
    if (rules.variant.talon == TalonRule::SortedByRank)
        SortTalonByRank(state);
    if (rules.variant.talon == TalonRule::TwoDecks)
        DealSecondDeck(state, rules, context);
}

void DealStash(GameState& state, const DurakRules& rules)
{
    if (!rules.variant.stash)
        return;
    // The reserve is clamped to the range 0 to kStashSlotsPerPlayer.
    const int reserve = std::clamp(rules.options.Zanachka, 0, kStashSlotsPerPlayer);
    const int players = DealPlayers(rules);
    if (rules.variant.talon == TalonRule::DealtOut) {
        for (int player = 0; player < players; ++player) {
            int& count = PileCountOf(state, HandPile(player));
            const int taken = std::min(reserve, count);
            const int first = count - taken;
            for (int k = 0; k < taken; ++k)
                MoveCard(state, Stash, StashSlot(player, k), HandPile(player), first + k);
            count = first;
        }
    } else {
        int& talon = PileCountOf(state, Talon);
        for (int k = 0; k < reserve; ++k) {
            // Players take turns, one card per round, from the talon's top. When the talon
            // empties, the later players and rounds get nothing.
            for (int player = 0; player < players && talon > 0; ++player)
                MoveCard(state, Stash, StashSlot(player, k), Talon, --talon);
        }
    }
    // The count is recomputed from the present cards, because a short talon can leave gaps among
    // the stash slots.
    PileCountOf(state, Stash) = CountPresent(state.Piles[Stash]);
}

void SetDealTrumps(GameState& state, const DurakRules& rules)
{
    if (rules.variant.shedding)
        return;
    const bool talonEmpty = CountOf(state, Talon) == 0;
    if (rules.variant.trump == TrumpRule::TwoSuits) {
        const int computers =
            talonEmpty ? SlotSuit(state, HandPile(kComputerOne), 0) : SlotSuit(state, Talon, 0);
        SetAllTrumps(state, computers);
        state.PlayerTrump[kUser] = UserTrumpOfTwo(state, rules, computers);
        return;
    }
    SetAllTrumps(state, talonEmpty ? SlotSuit(state, HandPile(kUser), 0) : SlotSuit(state, Talon, 0));
}

void SpreadSuits(GameState& state, const DurakRules& rules)
{
    // Czech's four-card hands have no slot for a fourth suit, and it has no trumps to balance.
    if (rules.variant.shedding)
        return;
    const int players = DealPlayers(rules);
    // The talon's first `players` slots are never searched. A talon no longer than that is left as
    // it is.
    if (CountOf(state, Talon) <= players)
        return;
    for (int suit = 0; suit < kSuits; ++suit) {
        const auto ofSuit = [suit](CardSlot c) { return c.suit == suit; };
        // Suit s goes to hand slot s+1, so slot 0 is never replaced. For each suit, the user gets
        // the first match and player 1 gets the next one after it.
        const int handSlot = suit + 1;
        int from = players;
        for (int player : {kUser, kComputerOne}) {
            const int slot = FindInTalon(state, from, ofSuit);
            if (slot == kNoSlot)
                break;
            // A hand too short for handSlot skips its swap, but `from` still moves past the found
            // card.
            if (handSlot < CountOf(state, HandPile(player)))
                SwapSlots(state, HandPile(player), handSlot, Talon, slot);
            from = slot + 1;
        }
    }
}

void LimitTrumps(GameState& state, const DurakRules& rules, const SortOptions& sort)
{
    if (!rules.variant.trumpLimit)
        return;
    const int limit = rules.options.DurakTrumpsCardsMax;
    int searchFrom = kFirstLimitSearchSlot;
    for (int player = 0; player < DealPlayers(rules); ++player) {
        const int pile = HandPile(player);
        const int trump = state.PlayerTrump[static_cast<std::size_t>(player)];
        const int count = CountOf(state, pile);
        // For the user with TrumpLeftOrRight 1, positions count from the right. Example: with a
        // limit of 3 and 6 cards, slots 5, 4 and 3 keep their trumps, and a trump in slot 2 is
        // swapped.
        const bool fromRight = player == kUser && sort.TrumpLeftOrRight == 1;
        bool changed = false;
        // A negative trump skips the hand entirely.
        for (int slot = 0; slot < count && trump >= 0; ++slot) {
            const int position = fromRight ? count - 1 - slot : slot;
            if (position < limit || SlotSuit(state, pile, slot) != trump)
                continue;
            const int found = FindInTalon(state, searchFrom, [trump](CardSlot c) { return c.suit != trump; });
            // Once the talon has no non-trump left, this hand's remaining excess trumps stay.
            if (found == kNoSlot)
                break;
            SwapSlots(state, pile, slot, Talon, found);
            // searchFrom is shared across players, so no talon card is taken twice.
            searchFrom = found + 1;
            changed = true;
        }
        // Computer hands are kept sorted, highest card first.
        if (changed)
            SortHand(state, pile, sort);
    }
}

FirstAttacker DealDurak(GameState& state, const DurakDealOptions& options, DealContext& context)
{
    const DurakRules& rules = options.rules;
    const int players = DealPlayers(rules);
    // ExtraPlayers counts the players beyond two.
    state.ExtraPlayers = players - 2;
    state.FirstBoutDone = 0;
    CutToSize(state, DealDeckSize(rules));
    DealHandsAndTalon(state, rules);
    AdjustForVariant(state, rules, context);
    DealStash(state, rules);
    SetDealTrumps(state, rules);
    SpreadSuits(state, rules);
    SortHands(state, options.sort);
    LimitTrumps(state, rules, options.sort);

    FirstAttacker first;
    if (rules.variant.shedding) {
        // The user starts a fresh game; afterwards the winner of the last deal does, and the lot
        // decides when the last deal left it open.
        if (state.KeepLeader == 0)
            state.TurnPlayer = kUser;
        else if (state.TurnPlayer != kUser && state.TurnPlayer != kComputerOne)
            state.TurnPlayer = context.rng.Below(players);
        first.player = state.TurnPlayer;
    } else {
        first = ChooseFirstAttacker(state, rules, options.FirstMove);
    }
    // The defender is the first player after TurnPlayer who holds cards.
    state.Defender = NextPlayerWithCards(state, players, state.TurnPlayer);
    // In a game without trumps, SetDealTrumps still sets trumps, and the suit spread, sorting and
    // trump limit use them. Only here are all trumps replaced by kNoTrump.
    if (rules.variant.trump == TrumpRule::None)
        SetAllTrumps(state, kNoTrump);
    return first;
}

void DealDurakGame(GameState& state, DealContext& context)
{
    // The options are rebuilt from the settings, game id and variant. The FirstAttacker result is
    // dropped, and only the state changes are kept.
    const DurakDealOptions options = DurakDealOptionsFrom(context.settings, state.GameId, state.GameVariant);
    DealDurak(state, options, context);
}

}  // namespace karvolint::durak
