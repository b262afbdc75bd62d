/*
 * Builds the two operation tables through which the catalogue reaches plain Durak and Czech Durak.
 * Both deal with DealDurakGame and drop the passing cards on restore; layout, drawing, hit tests,
 * deal display, engine, deal-end finding, next-deal preparation, deck size and position rules come
 * from each game's own functions, and only Czech fills the points entry.
 */
#include "core/games/durak/game_ops.h"

#include "core/games/durak/czech/engine.h"
#include "core/games/durak/czech/match.h"
#include "core/games/durak/czech/rules.h"
#include "core/games/durak/czech/table.h"
#include "core/games/durak/deal.h"
#include "core/games/durak/deal_end.h"
#include "core/games/durak/engine.h"
#include "core/games/durak/pile_kinds.h"
#include "core/games/durak/pile_roles.h"
#include "core/games/durak/table.h"
#include "core/persist/after_restore.h"

namespace karvolint::durak {

namespace {

// A restored game never brings the passing cards back onto the table.
void ForgetPassingCards(GameState& state, AfterRestore&)
{
    // Only the present flag of the first kPassingSlots slots is cleared; the pile's count is left
    // unchanged.
    for (int slot = 0; slot < kPassingSlots; ++slot)
        PileSlot(state, PassingCards, slot).present = 0;
}

// The Durak deck follows the settings' deck size; Czech plays its own fixed deck.
int DurakCardsInPlay(GameVariant, const Settings& settings)
{
    // The variant is not used: the deck size comes straight from the settings.
    return DurakOptionsFrom(settings).DeckSize;
}

int CzechCardsInPlay(GameVariant variant, const Settings& settings)
{
    // Czech rules are built for this variant with the settings' options, and their deal deck size
    // is returned.
    return DealDeckSize(MakeDurakRules(kCzech, variant, DurakOptionsFrom(settings)));
}

}  // namespace

// Evaluated at compile time; entries not set here keep GameOps' defaults.
constexpr GameOps kDurakOps = [] {
    GameOps ops;
    ops.deal = DealDurakGame;
    ops.layout = LayoutDurak;
    ops.scene = DrawDurak;
    ops.hitTest = HitDurak;
    ops.dealShow = ShowDurakDeal;
    ops.engine = MakeDurakEngine;
    ops.dealEnd = DurakDealFinding;
    ops.beforeNextDeal = BeforeNextDurakDeal;
    ops.cardsInPlay = DurakCardsInPlay;
    ops.restore = ForgetPassingCards;
    ops.positionRules = &kDurakPositionRules;
    return ops;
}();

constexpr GameOps kCzechOps = [] {
    GameOps ops;
    ops.deal = DealDurakGame;
    ops.layout = czech::LayoutCzech;
    ops.scene = czech::DrawCzech;
    ops.hitTest = czech::HitCzech;
    ops.dealShow = czech::ShowCzechDeal;
    ops.engine = czech::MakeCzechEngine;
    ops.dealEnd = czech::CzechDealFinding;
    ops.beforeNextDeal = czech::BeforeNextCzechDeal;
    ops.cardsInPlay = CzechCardsInPlay;
    ops.points = czech::CzechPoints;
    ops.restore = ForgetPassingCards;
    ops.positionRules = &czech::kCzechPositionRules;
    return ops;
}();

}  // namespace karvolint::durak
