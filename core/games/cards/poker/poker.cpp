// Poker at the table: the hands, the arrows over the cards that count at the showdown, and the
// panel with the bank and its six buttons.

#include "core/games/cards/poker/poker.h"

#include <algorithm>

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"
#include "core/games/cards/poker/betting.h"
#include "core/games/cards/poker/engine.h"
#include "core/games/deal_end.h"
#include "core/persist/after_restore.h"
#include "core/sound/effects.h"
#include "core/table/captions.h"

namespace karvolint::cards {

namespace {

constexpr std::size_t kFirstButtonRow = 1;
constexpr std::size_t kEnabledGroup = 0;
constexpr std::size_t kVisibleGroup = 1;
// The cards that count in each hand are marked in these piles, slot for slot.
constexpr int kUserCounts = 6;
constexpr int kComputerCounts = 7;
constexpr int kTextPokerPoints = 383;
constexpr int kFirstButtonText = 15;

void LayoutPoker(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::Level);
}

// At the showdown an arrow points at each card that counts in its hand.
void DrawArrows(ScenePen& pen)
{
    const TableLayout& l = pen.layout;
    if (!pen.flags.handsOpen)
        return;
    for (int who = 0; who < 2; ++who) {
        const int hand = who == 0 ? kUserHand : kComputerHand;
        const int count = pen.Count(hand);
        const HandSpreadEntry s = pen.state.HandSpread[static_cast<std::size_t>(count)];
        for (int i = 0; i < count; ++i) {
            if (!pen.Marked(who == 0 ? kUserCounts : kComputerCounts, i))
                continue;
            const int x = s.start + i * s.step + 30;
            if (who == 0)
                pen.Picture(DrawKind::Arrow, kArrowDown, x, l.userRowY - 20);
            else
                pen.Picture(DrawKind::Arrow, kArrowUp, x, l.computerRowY + 102);
        }
    }
}

void DrawPoker(ScenePen& pen)
{
    // The user's cards chosen for the exchange are drawn picked, the joker as a joker.
    CardTableLook look = TwoHandedLook();
    look.rows = TableRows::AttackAndCover;
    look.joker = true;
    look.marksHide = false;
    look.marksPick = true;
    // No card of the talon lies apart: the whole talon is the stack.
    look.talonFirst = 0;
    DrawCardTable(pen, look);
    DrawArrows(pen);
}

// The bank in the points label, the money in dollars; after the opening the first stake button
// keeps its caption. The six buttons show the states the game keeps for them.
void PokerPoints(const GameState& state, const LanguageTexts& texts, const CaptionInputs& inputs,
                 PointsCaptions& p)
{
    p.labelPoints = Text(texts, kTextPokerPoints) + std::to_string(poker::PotOf(state)) + " $";
    p.labelPlay1 += " $";
    p.labelComp1 += " $";
    p.firstButton = inputs.ch > 0 ? 1 : 0;
    for (int i = p.firstButton; i < kPokerButtonCount; ++i)
        p.buttons[static_cast<std::size_t>(i)] = Text(texts, kFirstButtonText + i);
    p.buttonCount = kPokerButtonCount;
    const PokerButtons buttons = PokerButtonsOf(state);
    p.buttonStates = true;
    for (std::size_t i = 0; i < kPokerButtonCount; ++i) {
        p.buttonEnabled[i] = buttons.enabled[i];
        p.buttonVisible[i] = buttons.visible[i];
    }
}

void RestorePoker(GameState& state, AfterRestore& after)
{
    poker::TakeUpJokers(state);
    after.refresh = RestoreRefresh::PokerButtons;
    after.poker = PokerButtonsOf(state);
}

// A showdown or a fold has settled the pot. The deal is counted only when it ends the match; a
// deal inside the match keeps both sides' money for the next one.
DealFinding PokerDealFinding(const GameState& state, const DealEndInput& input)
{
    if (!poker::DealEnded(state))
        return {};
    DealFinding finding;
    finding.over = true;
    finding.result = std::clamp(poker::PotWinner(state), kResultWon, kResultDrawn);
    finding.phrase = kNoSound;
    finding.count = poker::MatchOver(state, *input.settings);
    finding.keepScores = !finding.count;
    // A fold inside a match goes straight on to the next deal.
    finding.nextDealAtOnce = poker::EndedByFold(state) && !finding.count;
    return finding;
}

// The winner of the deal opens the next one (the computer after a tie), as the engine has set.
void BeforeNextPokerDeal(GameState& state, Stage& stage, const DealFinding&, const NextDealInput& input)
{
    if (input.openHands)
        input.openHands();
    stage.Frame(state);
    state.KeepLeader = 1;
}

}  // namespace

PokerButtons PokerButtonsOf(const GameState& state)
{
    PokerButtons buttons;
    for (std::size_t i = 0; i < kPokerButtonCount; ++i) {
        const auto& row = state.DealResults[kFirstButtonRow + i];
        buttons.enabled[i] = row[kEnabledGroup][0] == 1;
        buttons.visible[i] = row[kVisibleGroup][0] == 1;
    }
    return buttons;
}

void KeepPokerButtons(GameState& state, const PokerButtons& buttons)
{
    for (std::size_t i = 0; i < kPokerButtonCount; ++i) {
        auto& row = state.DealResults[kFirstButtonRow + i];
        row[kEnabledGroup][0] = buttons.enabled[i] ? 1 : 0;
        row[kVisibleGroup][0] = buttons.visible[i] ? 1 : 0;
    }
}

constexpr GameOps kPokerOps = [] {
    GameOps ops = TableOnly(DealPoker, LayoutPoker, DrawPoker, HitUserHand, ShowStyledDeal);
    ops.notWritten = 0;
    ops.engine = poker::MakePokerEngine;
    ops.dealEnd = PokerDealFinding;
    ops.beforeNextDeal = BeforeNextPokerDeal;
    ops.points = PokerPoints;
    ops.restore = RestorePoker;
    return ops;
}();

}  // namespace karvolint::cards
