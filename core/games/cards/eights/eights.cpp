// Eights at the table: the line of played cards with the talon beside it, as in Czech Durak, the
// ordered suit over the suit panel, the suit buttons waiting for the user's order, and the end of a
// deal.

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/eights/engine.h"
#include "core/games/cards/eights/rules.h"
#include "core/games/cards/game_ops.h"
#include "core/games/deal_end.h"
#include "core/games/durak/czech/table.h"
#include "core/games/durak/table.h"
#include "core/sound/effects.h"
#include "core/table/captions.h"

namespace karvolint::cards {

namespace {

void LayoutEights(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::BesideLine);
}

void DrawEights(ScenePen& pen)
{
    CardTableLook look = TwoHandedLook();
    look.rows = TableRows::Line;
    look.orderedSuit = durak::czech::OrderedSuitShown(pen.state);
    DrawCardTable(pen, look);
}

void EightsPoints(const GameState& state, const LanguageTexts& texts, const CaptionInputs& inputs,
                  PointsCaptions& captions)
{
    durak::OrderSuitPoints(state, texts, inputs, captions);
    captions.suitButtonsActive = durak::czech::OrderOpen(state) && eights::UserToPlay(state);
    const int suit = durak::czech::SuitToFollow(state);
    captions.suitToFollow = suit == kNoTrump ? kNoTrumpPicture : suit;
}

// A hand shed wins or loses the deal. A deal that nobody can play on ends with message 3 and counts
// nothing; the deal after it is led by whoever its cards name. Eights has no drawn deal: the cards
// are laid one at a time, so the hands never run out together.
DealFinding EightsDealFinding(const GameState& state, const DealEndInput&)
{
    const eights::EightsJudgement judgement = eights::JudgeEights(state);
    if (!judgement.over)
        return {};
    DealFinding finding;
    finding.over = true;
    finding.result = judgement.result;
    if (judgement.blocked) {
        finding.message = eights::kBlockedMessage;
        finding.count = false;
        finding.phrase = kNoSound;
    } else {
        finding.phrase = ResultPhrase(judgement.result);
    }
    return finding;
}

}  // namespace

constexpr GameOps kEightsOps = [] {
    GameOps ops;
    ops.deal = DealEights;
    ops.layout = LayoutEights;
    ops.scene = DrawEights;
    ops.hitTest = HitUserHand;
    ops.dealShow = ShowStyledDeal;
    ops.engine = eights::MakeEightsEngine;
    ops.dealEnd = EightsDealFinding;
    ops.points = EightsPoints;
    ops.positionRules = &durak::czech::kCzechPositionRules;
    return ops;
}();

}  // namespace karvolint::cards
