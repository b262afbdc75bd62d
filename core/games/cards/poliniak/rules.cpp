/*
 * Sets out Poliniak's rules as free functions over GameState: the trump, trick scoring with jack
 * penalties, trick taking, whose card is due, the legality of a card, the computer's lead and
 * answer, and the judgement of the deal. ToPlay and MayPlay both consult JudgePoliniak, so no card
 * is legal once the deal is over. The computer's answer runs a chain of FromTheEnd searches, each
 * falling through when it finds nothing, and ends with the hand's last card.
 */
#include "core/games/cards/poliniak/rules.h"

#include <array>

#include "core/persist/statistics.h"

namespace karvolint::cards::poliniak {

namespace {

// The penalties of the jacks of clubs, spades, diamonds and hearts.
constexpr std::array<int, kSuits> kJackPenalties = {2, 1, 3, 4};

bool IsJack(const CardSlot& card)
{
    return card.rank == kRankJack;
}

const CardSlot& HandCard(const GameState& state, int player, int slot)
{
    return PileSlot(state, HandOf(player), slot);
}

int HandCount(const GameState& state, int player)
{
    return state.PileCount[static_cast<std::size_t>(HandOf(player))];
}

// The last slot of the hand, counted from its end, whose card `fits`; kNoSlot for none.
template <typename Fits>
int FromTheEnd(const GameState& state, int player, Fits&& fits)
{
    // The scan runs from the last slot down, so among several fitting cards the highest slot is
    // chosen.
    for (int slot = HandCount(state, player) - 1; slot >= 0; --slot) {
        if (fits(HandCard(state, player, slot)))
            return slot;
    }
    return kNoSlot;
}

}  // namespace

int TrumpOf(const GameState& state)
{
    // The trump is read from the user's PlayerTrump entry alone.
    return state.PlayerTrump[kUser];
}

int JackPenalty(int suit)
{
    // A suit outside 0..kSuits-1 carries no penalty.
    return suit >= 0 && suit < kSuits ? kJackPenalties[static_cast<std::size_t>(suit)] : 0;
}

int TrickPoints(const CardSlot& lead, const CardSlot& answer)
{
    // Example: the jack of hearts led and a seven answered give 2 - 4 = -2.
    int points = kPointsPerTrick;
    for (const CardSlot& card : {lead, answer}) {
        if (IsJack(card))
            points -= JackPenalty(card.suit);
    }
    return points;
}

bool AnswerTakes(const CardSlot& lead, const CardSlot& answer, int trump)
{
    // In the same suit the higher rank takes; otherwise only a trump answer takes, so a card of
    // another non-trump suit always loses.
    if (answer.suit == lead.suit)
        return answer.rank > lead.rank;
    return answer.suit == trump;
}

int ToPlay(const GameState& state)
{
    // Here kNoSlot stands for no player.
    if (JudgePoliniak(state).over)
        return kNoSlot;
    const int trick = state.PileCount[kTrick];
    if (trick == 0)
        return state.TurnPlayer;
    // With one card down, the answerer is the seat other than TurnPlayer, which holds the leader.
    if (trick == 1)
        return state.TurnPlayer == kUser ? kComputer : kUser;
    return kNoSlot;
}

bool MayPlay(const GameState& state, int player, int slot)
{
    // Any card present in range is legal, since no suit must be followed.
    return ToPlay(state) == player && slot >= 0 && slot < HandCount(state, player) &&
           SlotPresent(state, HandOf(player), slot);
}

int ComputerLead(const GameState& state, int player)
{
    return HandCount(state, player) > 0 ? HandCount(state, player) - 1 : kNoSlot;
}

int ComputerAnswer(const GameState& state, int player)
{
    const int last = HandCount(state, player) - 1;
    // The computer answers only when exactly one card lies on the trick.
    if (last < 0 || state.PileCount[kTrick] != 1)
        return kNoSlot;
    const CardSlot& lead = PileSlot(state, kTrick, kLeadSlot);
    const int trump = TrumpOf(state);
    const auto trumpCard = [trump](const CardSlot& c) { return c.suit == trump; };
    int slot = kNoSlot;
    if (lead.suit == trump) {
        // A trump jack under the lead hands its penalty to the user.
        slot = FromTheEnd(state, player,
                          [&](const CardSlot& c) { return IsJack(c) && trumpCard(c) && c.rank < lead.rank; });
        if (slot == kNoSlot) {
            // Any jack of another suit, the first from the start of the hand.
            for (int i = 0; i <= last && slot == kNoSlot; ++i) {
                const CardSlot& c = HandCard(state, player, i);
                slot = IsJack(c) && !trumpCard(c) ? i : kNoSlot;
            }
        }
        // With no jack to shed, it takes the trump lead with a higher trump that is not a jack.
        if (slot == kNoSlot)
            slot = FromTheEnd(state, player, [&](const CardSlot& c) {
                return trumpCard(c) && !IsJack(c) && c.rank > lead.rank;
            });
    } else if (!IsJack(lead)) {
        // A jack that loses the trick (of another non-trump suit, or of the led suit below the
        // lead) passes its penalty to the leader.
        slot = FromTheEnd(state, player, [&](const CardSlot& c) {
            return IsJack(c) && !trumpCard(c) && (c.suit != lead.suit || c.rank < lead.rank);
        });
        // Otherwise it takes with a higher card of the led suit, then with any trump that is not a
        // jack.
        if (slot == kNoSlot)
            slot = FromTheEnd(state, player,
                              [&](const CardSlot& c) { return c.suit == lead.suit && c.rank > lead.rank; });
        if (slot == kNoSlot)
            slot = FromTheEnd(state, player, [&](const CardSlot& c) { return trumpCard(c) && !IsJack(c); });
    } else {
        // On a non-trump jack led, another non-trump jack cannot take it and adds its own penalty;
        // failing that, it plays the last card ranked below the jack.
        slot = FromTheEnd(state, player, [&](const CardSlot& c) { return IsJack(c) && !trumpCard(c); });
        if (slot == kNoSlot)
            slot = FromTheEnd(state, player, [&](const CardSlot& c) { return c.rank < lead.rank; });
    }
    // When every search fails, the last card of the hand is played.
    return slot != kNoSlot ? slot : last;
}

PoliniakJudgement JudgePoliniak(const GameState& state)
{
    // The user's score is tested first, so with both players at 21 or more the user wins.
    if (state.PlayerScore[kUser] >= kWinningPoints)
        return {true, kResultWon};
    if (state.PlayerScore[kComputer] >= kWinningPoints)
        return {true, kResultLost};
    // The taken cards in kPlayed are not counted, so the deal goes on while any card lies in a
    // hand, the talon or the trick.
    const bool cardsLeft = state.PileCount[kUserHand] + state.PileCount[kComputerHand] +
                               state.PileCount[kTalon] + state.PileCount[kTrick] >
                           0;
    if (cardsLeft)
        return {};
    if (state.PlayerScore[kUser] == state.PlayerScore[kComputer])
        return {true, kResultDrawn};
    return {true, state.PlayerScore[kUser] > state.PlayerScore[kComputer] ? kResultWon : kResultLost};
}

}  // namespace karvolint::cards::poliniak
