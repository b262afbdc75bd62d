/*
 * Turns the settings into an OchkoRules value and counts hands straight from the piles in
 * GameState. HandTotal adds card points, except that under the two-aces rule a two-card hand of
 * aces counts 21. EndsAtOnce and ShowdownResult are both built on HandTotal. The phase, the user's
 * first draw and the closed draw are kept in BoutResult, FirstBoutDone and AuxState1, so a
 * restored deal carries them with its cards.
 */
#include "core/games/cards/ochko/rules.h"

#include <algorithm>

#include "core/persist/statistics.h"

namespace karvolint::cards::ochko {

namespace {

// The points of the ranks two to king; the ace is counted apart.
constexpr std::array<int, kRanks - 1> kRankPoints = {0, 0, 0, 0, 6, 7, 8, 9, 10, 2, 3, 4};
// An ace counts one or the other for the whole deal, chosen by aceEleven; it never switches to fit
// a hand.
constexpr int kAceLow = 1;
constexpr int kAceHigh = 11;
constexpr int kMostDrawSetting = 4;
constexpr int kMostLevel = 3;

int HandPile(int player)
{
    return player == kUser ? kUserHand : kComputerHand;
}

}  // namespace

OchkoRules OchkoRulesOf(const Settings& settings)
{
    OchkoRules rules;
    // The setting is held to 0..4 and one is added, so 1 to 5 draws are allowed. For example, a
    // setting of 2 gives 3 draws and MostUserCards 5, and a stray 9 is held to 4 and gives 5
    // draws.
    rules.draws = std::clamp<int>(settings.OchkoDobirat, 0, kMostDrawSetting) + 1;
    // Any level outside 0..3 is pulled to the nearer end.
    rules.level = std::clamp<int>(settings.OchkoLevel, 0, kMostLevel);
    rules.aceEleven = settings.OchkoTuzPoints != 0;
    rules.twoAcesWin = settings.Ochko2TuzaPobeda != 0;
    rules.overshoot = settings.OchkoPerebor != 0;
    return rules;
}

int CardPoints(const OchkoRules& rules, CardSlot card)
{
    if (card.rank == kRankAce)
        return rules.aceEleven ? kAceHigh : kAceLow;
    // Ranks below the ace index kRankPoints directly; a queen, for example, reads the eleventh
    // entry, 3. A rank past the ace counts 0, so it is never used as an index.
    return card.rank < kRankAce ? kRankPoints[card.rank] : 0;
}

bool HoldsTwoAces(const GameState& state, int player)
{
    const int hand = HandPile(player);
    // Only a hand of exactly two cards qualifies, so aces that are drawn later into a longer hand
    // never count as the pair.
    if (state.PileCount[static_cast<std::size_t>(hand)] != kDealtCards)
        return false;
    return SlotRank(state, hand, 0) == kRankAce && SlotRank(state, hand, 1) == kRankAce;
}

int HandTotal(const OchkoRules& rules, const GameState& state, int player)
{
    // Two aces can only be held with two cards: they are dealt so, which ends the deal at once under
    // the two-aces rule, or they come to the computer in exchange for its two cards.
    if (rules.twoAcesWin && HoldsTwoAces(state, player))
        return kTwentyOne;
    const int hand = HandPile(player);
    int total = 0;
    // The count is held to 0..kSlots, so a damaged count cannot read past the pile, and empty
    // slots inside that range add nothing.
    for (int slot = 0; slot < std::clamp(state.PileCount[static_cast<std::size_t>(hand)], 0, kSlots);
         ++slot) {
        if (SlotPresent(state, hand, slot))
            total += CardPoints(rules, PileSlot(state, hand, slot));
    }
    return total;
}

void RecountTotals(const OchkoRules& rules, GameState& state)
{
    // The points panel and the engine both read these two PlayerScore entries, so they must be
    // recounted after every card that moves.
    state.PlayerScore[kUser] = HandTotal(rules, state, kUser);
    state.PlayerScore[kComputer] = HandTotal(rules, state, kComputer);
}

bool EndsAtOnce(const OchkoRules& rules, const GameState& state)
{
    // Two aces end the deal whether or not overshoot is on.
    if (rules.twoAcesWin && (HoldsTwoAces(state, kUser) || HoldsTwoAces(state, kComputer)))
        return true;
    if (rules.overshoot)
        return false;
    // Two aces with aceEleven and without the two-aces rule make 22, so the deal ends at once
    // unless overshoot is on.
    return HandTotal(rules, state, kUser) > kTwentyOne || HandTotal(rules, state, kComputer) > kTwentyOne;
}

int ShowdownResult(const OchkoRules& rules, const GameState& state)
{
    // This is checked before the totals. If both hands hold two aces, the user's also counts 21,
    // but the computer still wins.
    if (rules.twoAcesWin && HoldsTwoAces(state, kComputer))
        return kResultLost;
    const int user = HandTotal(rules, state, kUser);
    const int computer = HandTotal(rules, state, kComputer);
    // The order of these checks settles every case. User 22 against computer 23 draws; user 21
    // against 19 wins; user 18 against 22 wins; user 17 against 20 loses.
    if (user == computer || (user > kTwentyOne && computer > kTwentyOne))
        return kResultDrawn;
    if (user == kTwentyOne)
        return kResultWon;
    if (computer == kTwentyOne)
        return kResultLost;
    if (user > kTwentyOne)
        return kResultLost;
    if (computer > kTwentyOne)
        return kResultWon;
    return user > computer ? kResultWon : kResultLost;
}

Phase PhaseOf(const GameState& state)
{
    // Any value other than the two stored phases, including the 0 of a fresh state, reads as
    // UserDraws.
    switch (state.BoutResult) {
        case static_cast<int>(Phase::ComputerDrew):
            return Phase::ComputerDrew;
        case static_cast<int>(Phase::Decided):
            return Phase::Decided;
        default:
            return Phase::UserDraws;
    }
}

void SetPhase(GameState& state, Phase phase)
{
    state.BoutResult = static_cast<int>(phase);
}

bool UserHasDrawn(const GameState& state)
{
    return state.FirstBoutDone != 0;
}

bool DrawClosed(const GameState& state)
{
    // Any non-zero AuxState1 counts as closed; CloseDraw only ever writes 0 or 1.
    return state.AuxState1 != 0;
}

void CloseDraw(GameState& state, bool closed)
{
    state.AuxState1 = closed ? 1 : 0;
}

}  // namespace karvolint::cards::ochko
