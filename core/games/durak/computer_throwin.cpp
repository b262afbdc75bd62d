#include "core/games/durak/computer.h"

namespace karvolint::durak {

namespace {

// Reverse throws in nothing two times in three.
constexpr int kReverseChances = 3;
// The talon sizes below which the throw-in grows bolder.
constexpr int kAnyTableRankTalon = 3;
// Road: a trump is thrown in only while the user holds fewer cards than this.
constexpr int kRoadTrumpUserCards = 4;
// The end-game throw-in of a trump of a held rank while the user holds fewer cards than this.
constexpr int kEndgameTrumpUserCards = 2;
// ThrowInMore lays a trump too when the computer holds exactly this many cards.
constexpr int kLastTwoCards = 2;

bool IsTrump(CardSlot card, int trump)
{
    return trump >= 0 && card.suit == trump;
}

int OwnTrump(const GameState& state, int player)
{
    return state.PlayerTrump[static_cast<std::size_t>(player)];
}

// From the last slot upward, the first card that `wanted` accepts and the throw-in rule allows.
template <typename Wanted>
int LastThrowIn(const GameState& state, const DurakRules& rules, int player, Wanted wanted)
{
    for (int i = HandCount(state, player) - 1; i >= 0; --i) {
        const CardSlot& card = PileSlot(state, HandPile(player), i);
        if (card.present && wanted(card, i) && MayThrowIn(rules, state, player, i))
            return i;
    }
    return kNoCard;
}

bool UserCanBeatBySuit(const GameState& state, CardSlot card)
{
    for (int i = 0; i < HandCount(state, kUser); ++i) {
        const CardSlot& user = PileSlot(state, HandPile(kUser), i);
        if (user.present && user.suit == card.suit && user.rank > card.rank)
            return true;
    }
    return false;
}

int RoadThrowIn(const GameState& state, const DurakRules& rules, int player)
{
    const int trump = OwnTrump(state, player);
    const CardSlot lastCover = LastCardOf(state, CoverRow);
    const int userCards = HandCount(state, kUser);
    const int slot = LastThrowIn(state, rules, player, [&](CardSlot card, int) {
        return card.suit == lastCover.suit && card.rank > lastCover.rank &&
               (!IsTrump(card, trump) || userCards < kRoadTrumpUserCards);
    });
    if (slot != kNoCard || userCards >= kRoadTrumpUserCards || IsTrump(lastCover, trump))
        return slot;
    return LastThrowIn(state, rules, player, [&](CardSlot card, int) { return IsTrump(card, trump); });
}

}  // namespace

int ThrowInCard(const GameState& state, const DurakRules& rules, int player, Rng& rng)
{
    if (!rules.ThrowInAllowed() || player < 1 || player >= rules.Players())
        return kNoCard;
    // Nothing is thrown in while the user lays Believe's unchecked covers.
    if (rules.variant.beating == BeatingRule::MayBluff && state.ChoiceState == 1)
        return kNoCard;
    if (rules.variant.reverse && rng.Below(kReverseChances) < 2)
        return kNoCard;
    if (rules.variant.throwIn == ThrowInRule::BeatLastCover && RowCount(state, CoverRow) > 0)
        return RoadThrowIn(state, rules, player);
    const int talon = RowCount(state, Talon);
    const int trump = OwnTrump(state, player);
    const auto onTable = [&state](CardSlot card, int) { return RankOnTable(state, card.rank); };
    if (talon == 0 && HandCount(state, kUser) == 1) {
        const CardSlot userCard = PileSlot(state, HandPile(kUser), 0);
        const int slot = LastThrowIn(state, rules, player, [&](CardSlot card, int) {
            return card.suit == userCard.suit && card.rank > userCard.rank;
        });
        return slot != kNoCard ? slot : LastThrowIn(state, rules, player, onTable);
    }
    if (talon < kAnyTableRankTalon)
        return LastThrowIn(state, rules, player, onTable);
    return LastThrowIn(state, rules, player, [&](CardSlot card, int) { return !IsTrump(card, trump); });
}

int EndgameThrowIn(const GameState& state, const DurakRules& rules, int player)
{
    if (player < 1 || player >= rules.Players())
        return kNoCard;
    const int trump = OwnTrump(state, player);
    const int hand = HandPile(player);
    if (HandCount(state, kUser) < kEndgameTrumpUserCards) {
        const int slot = LastThrowIn(state, rules, player, [&](CardSlot card, int i) {
            if (!IsTrump(card, trump))
                return false;
            for (int j = 0; j < HandCount(state, player); ++j) {
                if (j != i && SlotPresent(state, hand, j) && SlotRank(state, hand, j) == card.rank)
                    return true;
            }
            return false;
        });
        if (slot != kNoCard)
            return slot;
    }
    return LastThrowIn(state, rules, player,
                       [&](CardSlot card, int) { return !UserCanBeatBySuit(state, card); });
}

int ThrowInMore(const GameState& state, const DurakRules& rules, int player)
{
    if (player < 0 || player >= rules.Players())
        return kNoCard;
    const int trump = OwnTrump(state, player);
    const bool lastTwo = HandCount(state, player) == kLastTwoCards;
    return LastThrowIn(state, rules, player,
                       [&](CardSlot card, int) { return lastTwo || !IsTrump(card, trump); });
}

int TransferCard(const GameState& state, const DurakRules& rules, int player)
{
    if (player < 0 || player >= rules.Players())
        return kNoCard;
    const bool talonLeft = RowCount(state, Talon) > 0;
    // The user's trump is kept back while cards are left to draw, in Two-trump Durak too.
    const int userTrump = state.PlayerTrump[kUser];
    for (int i = HandCount(state, player) - 1; i >= 0; --i) {
        const CardSlot& card = PileSlot(state, HandPile(player), i);
        if (!card.present || (talonLeft && IsTrump(card, userTrump)))
            continue;
        if (MayTransfer(rules, state, player, i))
            return i;
    }
    return kNoCard;
}

int ThrowInChoice(const GameState& state, const DurakRules& rules, int player, Rng& rng)
{
    // Near the end of the talon the computers throw in their end-game choice instead of their
    // first proposal.
    constexpr int kEndgameThrowInTalon = 4;
    const int proposal = ThrowInCard(state, rules, player, rng);
    if (proposal == kNoCard || RowCount(state, Talon) >= kEndgameThrowInTalon)
        return proposal;
    const int endgame = EndgameThrowIn(state, rules, player);
    return endgame != kNoCard ? endgame : proposal;
}

}  // namespace karvolint::durak
