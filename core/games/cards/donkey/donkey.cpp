// Donkey at the table: both hands of eighteen places and the table place between them, and the end
// of a deal.

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/donkey/donkey_rules.h"
#include "core/games/cards/donkey/engine.h"
#include "core/games/cards/game_ops.h"
#include "core/games/cards/small/small_game.h"
#include "core/games/deal_end.h"

namespace karvolint::cards {

namespace {

using donkey::kHandPlaces;

// Both hands use the same spread of eighteen places, so a user slot and the computer slot with the
// same index share an x. The table card is centred across the window.
void LayoutDonkey(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    const HandSpreadEntry& s = Spread(state, kHandPlaces);
    SetPile(state, layout, kUserHand, [&](int i) { return Point{s.start + i * s.step, layout.userRowY}; });
    SetPile(state, layout, kComputerHand, [&](int i) {
        return Point{s.start + i * s.step, layout.computerRowY};
    });
    SetPile(state, layout, kTablePile, [&](int) {
        return Point{inputs.window.clientWidth / 2 - kCardWidth / 2, layout.attackRowY + 24};
    });
}

void DrawDonkey(ScenePen& pen)
{
    // The computer's hand is drawn face down, so only the user's cards and the table card show
    // their faces.
    for (const PileLook look :
         {PileLook{kComputerHand, Face::Down}, PileLook{kTablePile, Face::Up}, PileLook{kUserHand, Face::Up}})
        DrawPileLook(pen, look);
}

Hit HitDonkey(const GameState& state, const TableLayout&, const PointerFacts&, int x, int y)
{
    for (int i = 0; i < kHandPlaces; ++i) {
        // This is the distance to the next place; min keeps i + 1 inside the kSlots places.
        const int step = PlaceX(state, kUserHand, std::min(i + 1, kSlots - 1)) - PlaceX(state, kUserHand, i);
        // Overlapping cards can be clicked only on their visible strip. Places 20 pixels apart
        // give rects 20 wide, except the eighteenth, which is full width, as is every place when
        // places do not overlap.
        const int width = (step > kCardWidth - 1 || i == kHandPlaces - 1) ? kCardWidth : step;
        const PixelRect rect{PlaceX(state, kUserHand, i), PlaceY(state, kUserHand, i), width, kCardHeight};
        if (!rect.Contains(x, y))
            continue;
        // The first rect holding the point decides. An empty place there gives no hit, and later
        // places are not tried.
        return SlotPresent(state, kUserHand, i) ? HandCard(i, rect) : Hit{};
    }
    return {};
}

// Four complete fours win; the user's hand is looked at first.
DealFinding DonkeyDealFinding(const GameState& state, const DealEndInput&)
{
    const donkey::DonkeyJudgement judgement = donkey::JudgeDonkey(state);
    if (!judgement.over)
        return {};
    return ResultFinding(judgement.result);
}

}  // namespace

// Built at compile time from the table-only operations, the engine factory and the end test, with
// match points added.
constexpr GameOps kDonkeyOps = [] {
    GameOps ops = WithEngine(TableOnly(DealDonkey, LayoutDonkey, DrawDonkey, HitDonkey, ShowDealFromAbove),
                             donkey::MakeDonkeyEngine, DonkeyDealFinding);
    ops.points = MatchPoints;
    return ops;
}();

}  // namespace karvolint::cards
