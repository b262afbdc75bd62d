/*
 * Assembles the catalogue rows for the patience games. Kosynka and Spider each pass their deal,
 * layout, drawing, hit test, deal display, engine factory and end check through Written. Memory is
 * built separately and sets only its card count.
 */
#include "core/games/patience/game_ops.h"

#include "core/games/patience/deal_end.h"
#include "core/games/patience/kosynka.h"
#include "core/games/patience/kosynka_deal.h"
#include "core/games/patience/spider.h"
#include "core/games/patience/spider_deal.h"
#include "core/games/patience/table.h"

namespace karvolint::patience {

namespace {

// Fields not listed here keep their GameOps defaults. Every row built this way restores with
// RestorePatience.
constexpr GameOps Written(DealOperation deal, LayoutOperation layout, SceneOperation scene, HitOperation hit,
                          DealShowOperation show, EngineFactory engine, DealEndBranch end)
{
    GameOps ops;
    ops.deal = deal;
    ops.layout = layout;
    ops.scene = scene;
    ops.hitTest = hit;
    ops.dealShow = show;
    ops.engine = engine;
    ops.dealEnd = end;
    ops.restore = RestorePatience;
    return ops;
}

// Memory lays out 36 cards, or the whole deck in its second variant.
int MemoryCardsInPlay(GameVariant variant, const Settings&)
{
    constexpr int kSmallDeck = 36;
    constexpr int kWholeDeckVariant = 1;
    // Variant 1 plays the whole deck, and every other variant plays 36 cards.
    return variant == kWholeDeckVariant ? kDeckSize : kSmallDeck;
}

}  // namespace

constexpr GameOps kKosynkaOps = Written(DealKosynka, LayoutKosynka, DrawKosynka, HitKosynka, ShowKosynkaDeal,
                                        MakeKosynkaEngine, KosynkaDealEnd);
constexpr GameOps kSpiderOps =
    Written(DealSpider, LayoutSpider, DrawSpider, HitSpider, ShowSpiderDeal, MakeSpiderEngine, SpiderDealEnd);
// Unlike the rows above, this one does not go through Written, so its restore is not set to
// RestorePatience.
constexpr GameOps kMemoryOps = [] {
    GameOps ops = {kAllOperations};
    ops.cardsInPlay = MemoryCardsInPlay;
    return ops;
}();

}  // namespace karvolint::patience
