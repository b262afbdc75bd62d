#include "core/games/durak/deal_end.h"

#include <array>
#include <utility>

#include "core/games/durak/computer.h"
#include "core/games/durak/deal.h"
#include "core/persist/statistics.h"

namespace karvolint::durak {

namespace {

constexpr int kFirstMoveFoolLastPlayer = 1;

// A player's only card can still beat the next uncovered attacking card, so the deal stays open
// until he has had his chance to lay it.
bool OnlyCardBeats(const DurakRules& rules, const GameState& state, int player)
{
    if (player < 0 || HandCount(state, player) != 1 || Uncovered(state) <= 0)
        return false;
    const CardSlot attack = PileSlot(state, AttackRow, RowCount(state, CoverRow));
    return BeatsFor(rules, state, player, attack, PileSlot(state, HandPile(player), 0));
}

// The covered and uncovered cards of the last bout go to the beaten piles before the next deal.
void DiscardTable(GameState& state)
{
    const std::array<std::pair<int, int>, 2> moves = {{{AttackRow, BeatenAttack}, {CoverRow, BeatenCover}}};
    for (const auto& [from, to] : moves) {
        for (int slot = 0; slot < RowCount(state, from); ++slot) {
            if (!SlotPresent(state, from, slot) || RowCount(state, to) >= kSlots)
                continue;
            MoveCard(state, to, RowCount(state, to), from, slot);
            ++PileCountOf(state, to);
        }
        ClearPile(state, from);
    }
}

}  // namespace

DurakRules RulesOfTable(const GameState& state, const Settings& settings)
{
    DurakRules rules = DurakDealOptionsFrom(settings, state.GameId, state.GameVariant).rules;
    rules.options.ExtraPlayers = state.ExtraPlayers;
    return rules;
}

DealFinding DurakDealFinding(const GameState& state, const DealEndInput& input)
{
    const Settings& settings = *input.settings;
    const DurakRules rules = RulesOfTable(state, settings);
    const int players = rules.Players();
    const int user = HandCount(state, kUser);
    int computers = 0;
    int first = 1;
    bool firstFound = false;
    for (int p = 1; p < players; ++p) {
        computers += HandCount(state, p);
        if (!firstFound && HandCount(state, p) > 0) {
            first = p;
            firstFound = true;
        }
    }
    if (input.circling) {
        // Nobody can get out of a deal that goes round in circles; whoever attacked last did so
        // by chance, so the last-card rule does not apply.
        DealFinding finding;
        finding.over = true;
        finding.result = kResultDrawn;
        finding.phrase = ResultPhrase(finding.result);
        return finding;
    }
    if (RowCount(state, Talon) > 0 && !rules.options.Shustry && user < kSlots)
        return {};

    DealFinding finding;
    finding.over = true;
    if (user == 0 && (computers > 1 || (computers == 1 && !OnlyCardBeats(rules, state, first)))) {
        finding.result = kResultWon;
    } else if (user >= kSlots) {
        finding.result = kResultLost;
    } else if (computers == 0 && (user > 1 || (user == 1 && !OnlyCardBeats(rules, state, kUser)))) {
        finding.result = kResultLost;
    } else if (user == 0 && computers == 0) {
        finding.result = kResultDrawn;
    } else {
        return {};
    }

    if (rules.variant.discard == DiscardRule::DefenderScores)
        finding.result = PointResult(rules, state);
    // Without draws the last attacker takes the deal. With more than two players TurnPlayer may name
    // any computer, and every computer's last attack is the user's loss.
    if (finding.result == kResultDrawn && settings.LastCardGame)
        finding.result = state.TurnPlayer == kUser ? kResultWon : kResultLost;

    finding.phrase = ResultPhrase(finding.result);
    if (finding.result == kResultLost && CheatCheckDue(rules, input.netRole != -1)) {
        finding.count = false;
        finding.cheatCheck = true;
    }
    return finding;
}

NextLeader NextDurakLeader(int result, int players, int firstMoveFool)
{
    NextLeader leader;
    if (players > 2 && result == kResultLost)
        leader.turnPlayer = firstMoveFool == kFirstMoveFoolLastPlayer ? players - 1 : 1;
    else if (result == kResultWon || result == kResultLost)
        leader.turnPlayer = result;
    leader.keepLeader = result == kResultDrawn ? 0 : 1;
    return leader;
}

void BeforeNextDurakDeal(GameState& state, Stage& stage, const DealFinding& finding,
                         const NextDealInput& input)
{
    DiscardTable(state);
    if (input.openHands)
        input.openHands();
    stage.Frame(state);
    // The connecting side of a network game takes the leader the serving side sends.
    if (input.netRole == 0)
        return;
    const DurakRules rules = RulesOfTable(state, *input.settings);
    const NextLeader leader = NextDurakLeader(finding.result, rules.Players(), input.settings->FirstMoveFool);
    state.TurnPlayer = leader.turnPlayer;
    state.KeepLeader = leader.keepLeader;
}

}  // namespace karvolint::durak
