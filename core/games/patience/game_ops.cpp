#include "core/games/patience/game_ops.h"

#include "core/games/patience/kosynka_deal.h"
#include "core/games/patience/spider_deal.h"
#include "core/games/patience/table.h"

namespace karvolint::patience {

namespace {

// A patience whose deal and table are written and whose engine is not yet.
constexpr GameOps TableOnly(DealOperation deal, LayoutOperation layout, SceneOperation scene,
                            HitOperation hit, DealShowOperation show)
{
    GameOps ops;
    ops.notWritten = Operation::Engine | Operation::DealEnd;
    ops.deal = deal;
    ops.layout = layout;
    ops.scene = scene;
    ops.hitTest = hit;
    ops.dealShow = show;
    return ops;
}

// Memory lays out 36 cards, or the whole deck in its second variant.
int MemoryCardsInPlay(GameVariant variant, const Settings&)
{
    constexpr int kSmallDeck = 36;
    constexpr int kWholeDeckVariant = 1;
    return variant == kWholeDeckVariant ? kDeckSize : kSmallDeck;
}

}  // namespace

constexpr GameOps kKosynkaOps =
    TableOnly(DealKosynka, LayoutKosynka, DrawKosynka, HitKosynka, ShowKosynkaDeal);
constexpr GameOps kSpiderOps = TableOnly(DealSpider, LayoutSpider, DrawSpider, HitSpider, ShowSpiderDeal);
constexpr GameOps kMemoryOps = [] {
    GameOps ops = {kAllOperations};
    ops.cardsInPlay = MemoryCardsInPlay;
    return ops;
}();

}  // namespace karvolint::patience
