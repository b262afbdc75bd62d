// Ochko at the table: the talon level with the table, the points panel with its three buttons.

#include <string>

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"
#include "core/persist/after_restore.h"
#include "core/table/captions.h"

namespace karvolint::cards {

namespace {

constexpr int kTextOchkoPoints = 382;
constexpr int kFirstButtonText = 12;
constexpr int kButtons = 3;

void LayoutOchko(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::Level);
}

void DrawOchko(ScenePen& pen)
{
    CardTableLook look = TwoHandedLook();
    look.rows = TableRows::AttackAndCover;
    DrawCardTable(pen, look);
}

// The computer's points stay hidden until its cards are shown.
void OchkoPoints(const GameState&, const LanguageTexts& texts, const CaptionInputs& inputs, PointsCaptions& p)
{
    p.labelPoints = Text(texts, kTextOchkoPoints);
    if (!inputs.ochkoComputerShown)
        // A whole string is moved in: GCC 12 misreads copying a literal over this member as an
        // overlapping copy (its -Wrestrict false positive) and stops a build with warnings as errors.
        p.labelComp1 = std::string(1, '?');
    for (int i = 0; i < kButtons; ++i)
        p.buttons[static_cast<std::size_t>(i)] = Text(texts, kFirstButtonText + i);
    p.buttonCount = kButtons;
}

void RestoreOchko(GameState&, AfterRestore& after)
{
    after.refresh = RestoreRefresh::OchkoButtons;
}

int OchkoCardsInPlay(GameVariant, const Settings& settings)
{
    return OchkoDeckInUse(settings);
}

}  // namespace

constexpr GameOps kOchkoOps = [] {
    GameOps ops = TableOnly(DealOchko, LayoutOchko, DrawOchko, HitUserHand, ShowStyledDeal);
    ops.cardsInPlay = OchkoCardsInPlay;
    ops.points = OchkoPoints;
    ops.restore = RestoreOchko;
    return ops;
}();

}  // namespace karvolint::cards
