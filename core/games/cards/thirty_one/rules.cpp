/*
 * Implements the rule helpers of 31: hand sums, laying the row out of the put-aside pile, the
 * check of a row place, the computer's uniform pick, and the judgement of each hand against 31.
 */
#include "core/games/cards/thirty_one/rules.h"

#include "core/persist/statistics.h"

namespace karvolint::cards::thirty_one {

int HandSum(const GameState& state, int player)
{
    const int hand = HandOf(player);
    int sum = 0;
    // Reads only up to the count, since hands are packed from slot 0.
    for (int slot = 0; slot < state.PileCount[static_cast<std::size_t>(hand)]; ++slot) {
        if (SlotPresent(state, hand, slot))
            sum += CardValue(PileSlot(state, hand, slot));
    }
    return sum;
}

void ArrangeRow(GameState& state)
{
    int row = 0;
    int kept = 0;
    const int count = state.PileCount[kPutAside];
    // Compacts in place. `kept` never passes `slot`, so kept cards are written behind the read
    // position. Low cards beyond the twenty places stay put aside.
    for (int slot = 0; slot < count; ++slot) {
        const CardSlot card = PileSlot(state, kPutAside, slot);
        PileSlot(state, kPutAside, slot) = CardSlot{};
        if (!card.present)
            continue;
        if (card.rank <= kHighestRank && row < kRowPlaces)
            PileSlot(state, kRow, row++) = card;
        else
            PileSlot(state, kPutAside, kept++) = card;
    }
    PileCountOf(state, kRow) = row;
    PileCountOf(state, kPutAside) = kept;
}

bool MayTake(const GameState& state, int place)
{
    return place >= 0 && place < kRowPlaces && SlotPresent(state, kRow, place);
}

int ComputerPlace(const GameState& state, Rng& rng)
{
    int left = 0;
    for (int place = 0; place < kRowPlaces; ++place)
        left += MayTake(state, place) ? 1 : 0;
    if (left == 0)
        return kNoSlot;
    // Draws an index among the remaining places, then walks to that place. With places 2, 7 and 9
    // left and a draw of 1, it returns 7.
    int chosen = rng.Below(left);
    for (int place = 0; place < kRowPlaces; ++place) {
        if (MayTake(state, place) && chosen-- == 0)
            return place;
    }
    return kNoSlot;
}

ThirtyOneJudgement JudgeHand(const GameState& state, int player)
{
    const int sum = HandSum(state, player);
    if (sum < kWinningSum)
        return {};
    const bool holderWins = sum == kWinningSum;
    // Maps the holder's fate to the user's result. A computer hand of 33 gives holderWins false
    // and player not the user, so the user wins.
    const bool userWins = holderWins == (player == kUser);
    return {true, userWins ? kResultWon : kResultLost};
}

ThirtyOneJudgement JudgeThirtyOne(const GameState& state)
{
    // The user's hand is judged first; the computer's hand is judged only when the user's has not
    // decided the deal.
    if (const ThirtyOneJudgement user = JudgeHand(state, kUser); user.over)
        return user;
    return JudgeHand(state, kComputer);
}

}  // namespace karvolint::cards::thirty_one
