// Poker at the table: the hands, the arrows over the cards that count at the showdown, and the
// panel with the bank and its six buttons.

#include "core/games/cards/poker/poker.h"

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"
#include "core/persist/after_restore.h"
#include "core/table/captions.h"

namespace karvolint::cards {

namespace {

constexpr std::size_t kFirstButtonRow = 1;
constexpr std::size_t kEnabledGroup = 0;
constexpr std::size_t kVisibleGroup = 1;
constexpr int kPokerHand = 5;
// The cards that count in each hand are marked in these piles, slot for slot.
constexpr int kUserCounts = 6;
constexpr int kComputerCounts = 7;
constexpr int kTextPokerPoints = 383;
constexpr int kFirstButtonText = 15;

void LayoutPoker(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::Level);
}

void DrawHands(ScenePen& pen, const CardTableLook& look)
{
    const TableLayout& l = pen.layout;
    if (pen.flags.handsOpen) {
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
        return;
    }
    // Before the showdown the user's cards chosen for the exchange are drawn picked.
    const HandSpreadEntry s = pen.state.HandSpread[kPokerHand];
    const bool joker = look.joker && pen.settings.PokerJokerZamenyaet == 1;
    for (int i = 0; i < kPokerHand; ++i) {
        if (!pen.Present(kUserHand, i))
            continue;
        const int x = s.start + i * s.step;
        if (joker && pen.state.JokerSlot[kUser] == i)
            pen.Joker(kUserHand, i, x, l.userRowY, pen.Marked(kUserHand, i));
        else
            pen.Card(kUserHand, i, x, l.userRowY, true, pen.Marked(kUserHand, i));
    }
}

void DrawPoker(ScenePen& pen)
{
    CardTableLook look = TwoHandedLook();
    look.rows = TableRows::AttackAndCover;
    look.joker = true;
    DrawCardTable(pen, look);
    DrawHands(pen, look);
}

// The bank in the points label, the money in dollars; after the opening the first stake button
// keeps its caption.
void PokerPoints(const GameState&, const LanguageTexts& texts, const CaptionInputs& inputs, PointsCaptions& p)
{
    p.labelPoints = Text(texts, kTextPokerPoints) + std::to_string(inputs.pokerBank) + " $";
    p.labelPlay1 += " $";
    p.labelComp1 += " $";
    p.firstButton = inputs.ch > 0 ? 1 : 0;
    for (int i = p.firstButton; i < kPokerButtonCount; ++i)
        p.buttons[static_cast<std::size_t>(i)] = Text(texts, kFirstButtonText + i);
    p.buttonCount = kPokerButtonCount;
}

void RestorePoker(GameState& state, AfterRestore& after)
{
    after.refresh = RestoreRefresh::PokerButtons;
    after.poker = PokerButtonsOf(state);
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
    ops.points = PokerPoints;
    ops.restore = RestorePoker;
    return ops;
}();

}  // namespace karvolint::cards
