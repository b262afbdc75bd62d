// Terts, Deberts, Bezik and Poliniak at the table: the two declaration rows between the hands, the
// trick, the trump card under the talon, and the combination buttons of the points panel.

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"
#include "core/games/cards/next_deal.h"
#include "core/games/cards/poliniak/engine.h"
#include "core/persist/after_restore.h"
#include "core/table/captions.h"

namespace karvolint::cards {

namespace {

// The computer's declared cards, the user's declared cards and the trick.
constexpr int kComputerDeclared = kTablePile;
constexpr int kUserDeclared = kAnswerPile;
constexpr int kTrick = kTrickPile;

constexpr int kTextDeclarationPoints = 384;
constexpr int kTextBezikPoints = 385;
constexpr std::array<int, 3> kCombinationButtonTexts = {392, 393, 397};
// OK and the pass button of both bidding rounds.
constexpr std::array<int, 3> kBiddingTexts = {398, 399, 400};
// The contract picture stands beside the ninth card of the holder's hand.
constexpr int kContractBesideCards = 9;

void LayoutDeclarations(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::Crosswise);
    const int g = (layout.userRowY - layout.computerRowY - 288) / 3;
    const int x3 = Spread(state, 3).start;
    SetPile(state, layout, kComputerDeclared, [&](int i) {
        return Point{x3 + 32 * i, layout.computerRowY + g + kCardHeight};
    });
    SetPile(state, layout, kUserDeclared, [&](int i) {
        return Point{x3 + 32 * i, layout.userRowY - g - kCardHeight};
    });
    const int x2 = Spread(state, 2).start;
    SetPile(state, layout, kTrick, [&](int i) {
        return Point{x2 + (i == 0 ? 20 : 76), inputs.window.height / 3 - 15};
    });
}

CardTableLook DeclarationsLook()
{
    CardTableLook look = TwoHandedLook();
    look.trump = TrumpCard::Open;
    look.talonTurned = true;
    return look;
}

void DrawDeclared(ScenePen& pen)
{
    pen.DrawPresent(kComputerDeclared, kSlots, true);
    pen.DrawPresent(kUserDeclared, kSlots, true);
    pen.DrawPresent(kTrick, kSlots, true);
}

void DrawDeclarations(ScenePen& pen)
{
    DrawCardTable(pen, DeclarationsLook());
    DrawDeclared(pen);
}

void DrawDeberts(ScenePen& pen)
{
    DrawDeclarations(pen);
    // The picture of the contract beside the hand of the player who holds it.
    const int contract = pen.flags.debertsContract;
    if (contract == 0 || contract == 1) {
        const HandSpreadEntry s = pen.state.HandSpread[kContractBesideCards];
        const int y = (contract == 1 ? pen.layout.computerRowY : pen.layout.userRowY) + 37;
        pen.Picture(DrawKind::DebertsPicture, 0, s.start + kContractBesideCards * s.step + 18, y);
    }
}

// Bezik's marked cards stay open.
void DrawBezik(ScenePen& pen)
{
    CardTableLook look = DeclarationsLook();
    look.marksHide = false;
    DrawCardTable(pen, look);
    DrawDeclared(pen);
}

void CombinationButtons(const LanguageTexts& texts, PointsCaptions& p)
{
    for (std::size_t i = 0; i < kCombinationButtonTexts.size(); ++i)
        p.buttons[i] = Text(texts, kCombinationButtonTexts[i]);
    p.buttonCount = static_cast<int>(kCombinationButtonTexts.size());
}

void TertsPoints(const GameState&, const LanguageTexts& texts, const CaptionInputs&, PointsCaptions& p)
{
    p.labelPoints = Text(texts, kTextDeclarationPoints);
    CombinationButtons(texts, p);
}

void DebertsPoints(const GameState& state, const LanguageTexts& texts, const CaptionInputs& inputs,
                   PointsCaptions& p)
{
    TertsPoints(state, texts, inputs, p);
    for (std::size_t i = 0; i < kBiddingTexts.size(); ++i)
        p.bidding[i] = Text(texts, kBiddingTexts[i]);
    p.biddingCount = static_cast<int>(kBiddingTexts.size());
}

void BezikPoints(const GameState&, const LanguageTexts& texts, const CaptionInputs&, PointsCaptions& p)
{
    p.labelPoints = Text(texts, kTextBezikPoints);
    CombinationButtons(texts, p);
}

// The combination buttons are set again for the phase of the bout.
void RestoreCombinations(GameState&, AfterRestore& after)
{
    after.refresh = RestoreRefresh::CombinationButtons;
}

constexpr GameOps DeclarationGame(DealOperation deal, SceneOperation scene, PointsOperation points,
                                  RestoreOperation restore)
{
    GameOps ops = TableOnly(deal, LayoutDeclarations, scene, HitUserHand, ShowStyledDeal);
    ops.points = points;
    ops.restore = restore;
    return ops;
}

}  // namespace

constexpr GameOps kTertsOps = DeclarationGame(DealTerts, DrawDeclarations, TertsPoints, RestoreCombinations);
constexpr GameOps kDebertsOps = DeclarationGame(DealDeberts, DrawDeberts, DebertsPoints, RestoreCombinations);
constexpr GameOps kBezikOps = DeclarationGame(DealBezik, DrawBezik, BezikPoints, RestoreCombinations);
constexpr GameOps kPoliniakOps = [] {
    GameOps ops = DeclarationGame(DealPoliniak, DrawDeclarations, nullptr, nullptr);
    ops.notWritten = 0;
    ops.engine = poliniak::MakePoliniakEngine;
    ops.dealEnd = poliniak::PoliniakDealFinding;
    ops.beforeNextDeal = LoserBeginsNextDeal;
    return ops;
}();

}  // namespace karvolint::cards
