// Pointer input on the table: where each card is hit (the last pixel in and the first out), the
// cursor, the drag cycle with its accepted and refused drops, and the double click to a foundation.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "core/games/durak/pile_roles.h"
#include "core/table/card_names.h"
#include "core/table/pointer.h"

#include "core/games/engine.h"

namespace karvolint {
namespace {

using durak::AttackRow;
using durak::CoverRow;
using durak::Talon;

constexpr WindowSize k800{800, 600, 784, 522};
constexpr WindowSize kNarrow{632, 471, 616, 393};
constexpr GameId kArmenian = 3;

class PointerTest : public ::testing::Test {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    PointerState pointer;
    TableLayout layout;
    PointerFacts facts;

    void Put(int pile, int slot, const char* card, bool faceUp = false)
    {
        PileSlot(*state, pile, slot) = CardFromName(card);
        SlotMarkAt(*state, pile, slot) = faceUp ? 1 : 0;
    }
    void Lay(GameId id, WindowSize window = k800)
    {
        state->GameId = id;
        state->GameOnTable = true;
        RecountPiles(*state);
        LayoutInputs inputs;
        inputs.window = window;
        LayoutTable(*state, layout, inputs);
    }
    int Hit(int x, int y) { return HitTest(*state, pointer, layout, facts, x, y); }

    // Twelve cards in the user's hand: at 800 pixels they start at 11 and lie 59 apart.
    void TwelveCardHand(GameId id = kDurakSimple)
    {
        const char* cards[] = {"6C", "7C", "8C", "9C", "10C", "JC", "QC", "KC", "AC", "6S", "7S", "8S"};
        for (int i = 0; i < 12; ++i)
            Put(0, i, cards[i]);
        Lay(id);
        ASSERT_EQ(state->HandSpread[12], (HandSpreadEntry{11, 59}));
        ASSERT_EQ(layout.userRowY, 382);
    }
    // Kosynka at 800 pixels: the first column lies at x = 36 from y = 122, the second at x = 143.
    // Column 7: a closed card, then two open ones; column 8: one closed card; foundation 3: the ace
    // of hearts; the waste: the two of hearts on top.
    void KosynkaPosition()
    {
        Put(7, 0, "KS");
        Put(7, 1, "QH", true);
        Put(7, 2, "JC", true);
        Put(8, 0, "5D");
        Put(3, 0, "AH", true);
        Put(1, 0, "9S");
        Put(1, 1, "2H");
        Put(0, 0, "3C");
        Lay(kScarf);
        ASSERT_EQ(state->PileX[7][0], 36);
        ASSERT_EQ(state->PileY[7][0], 122);
    }
};

// ---- Hit tests at the cards' edges ----

struct EdgeCase {
    const char* name;
    int x;
    int y;
    int expected;
};
void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}
std::string EdgeName(const ::testing::TestParamInfo<EdgeCase>& info)
{
    return info.param.name;
}

class HandEdges : public PointerTest, public ::testing::WithParamInterface<EdgeCase> {};

// Card i spans x from 11 + 59i to 11 + 59(i + 1) (the last card 71 wide) and y from 382 to 482,
// both bounds excluded.
TEST_P(HandEdges, HitsTheCardWhoseSpanHoldsThePointer)
{
    TwelveCardHand();
    const EdgeCase& c = GetParam();
    EXPECT_EQ(Hit(c.x, c.y), c.expected);
    EXPECT_EQ(state->KeySlot, c.expected);
    EXPECT_EQ(pointer.cursor, c.expected >= 0 ? Cursor::Hand : Cursor::Arrow);
}

INSTANTIATE_TEST_SUITE_P(
    PointerTest, HandEdges,
    ::testing::Values(EdgeCase{"FirstCardLeftEdge", 11, 400, -1}, EdgeCase{"FirstCardFirstPixel", 12, 400, 0},
                      EdgeCase{"FirstCardLastPixel", 69, 400, 0}, EdgeCase{"SecondCardLeftEdge", 70, 400, -1},
                      EdgeCase{"SecondCardFirstPixel", 71, 400, 1}, EdgeCase{"RowTopEdge", 200, 382, -1},
                      EdgeCase{"RowFirstLine", 200, 383, 3}, EdgeCase{"RowLastLine", 200, 481, 3},
                      EdgeCase{"BelowRow", 200, 482, -1}, EdgeCase{"LastCardFullWidth", 730, 400, 11},
                      EdgeCase{"PastLastCard", 731, 400, -1}),
    EdgeName);

TEST_F(PointerTest, WideStepsHitEveryCardOnItsWholeWidth)
{
    // Six cards lie 100 apart from 96: each is hit over all of its 71 pixels and nowhere between.
    for (int i = 0; i < 6; ++i)
        Put(0, i, "6C");
    Lay(kDurakSimple);
    ASSERT_EQ(state->HandSpread[6], (HandSpreadEntry{96, 100}));
    EXPECT_EQ(Hit(96 + 70, 400), 0);
    EXPECT_EQ(Hit(96 + 71, 400), -1);
    EXPECT_EQ(Hit(196 + 1, 400), 1);
}

TEST_F(PointerTest, MagadanRefusesAMarkedCard)
{
    TwelveCardHand(kMagadan);
    SlotMarkAt(*state, 0, 2) = 1;
    EXPECT_EQ(Hit(11 + 2 * 59 + 5, 400), -1);
    EXPECT_EQ(pointer.cursor, Cursor::Arrow);
    EXPECT_EQ(state->KeySlot, -1);
    EXPECT_EQ(Hit(11 + 3 * 59 + 5, 400), 3);
}

TEST_F(PointerTest, TableCardsAreHitOnlyWhenBeatenCardsMayBeReturned)
{
    Put(0, 0, "6C");
    Put(AttackRow, 0, "7D", true);
    Put(CoverRow, 0, "9D", true);
    Lay(kDurakSimple);
    const int attackX = layout.attackRowX + 10;
    const int coverY = layout.attackRowY + kCardHeight + 5;
    state->TurnPlayer = 1;
    EXPECT_EQ(Hit(attackX, layout.attackRowY + 5), -1) << "the setting is off";

    facts.returnBeatCards = true;
    EXPECT_EQ(Hit(attackX, layout.attackRowY + 5), 0);
    EXPECT_EQ(state->SelectedPile, AttackRow);
    EXPECT_EQ(Hit(attackX, coverY), 0);
    EXPECT_EQ(state->SelectedPile, CoverRow);

    state->TurnPlayer = kUser;
    EXPECT_EQ(Hit(attackX, layout.attackRowY + 5), -1) << "the user attacks himself";
    state->TurnPlayer = 1;
    facts.netRole = kNetLeader;
    EXPECT_EQ(Hit(attackX, layout.attackRowY + 5), -1) << "a network game";
}

TEST_F(PointerTest, ArmenianTalonIsHitOnItsSidewaysCard)
{
    Put(0, 0, "6C");
    for (int slot = 0; slot < 4; ++slot)
        Put(Talon, slot, "8H");
    Lay(kArmenian);
    const int x = state->PileX[Talon][1];
    const int y = state->PileY[Talon][1];
    EXPECT_EQ(Hit(x + 90, y + 60), kTalonClick);
    EXPECT_EQ(Hit(x + 40, y + kCardWidth), -1) << "the card lies sideways, 71 high";

    Put(AttackRow, 0, "7D", true);
    RecountPiles(*state);
    EXPECT_EQ(Hit(x + 90, y + 60), -1) << "only onto an empty table";
}

// Kosynka: column 7 holds a closed card at 122, open cards at 125 and 140 (the last to 236).
TEST_F(PointerTest, KosynkaColumnCardsAreHitOnTheirVisibleBands)
{
    KosynkaPosition();
    struct Probe {
        int x;
        int y;
        int slot;
    };
    const Probe probes[] = {
        {50, 124, -1},                                 // the closed card under the run
        {50, 126, 1},                                  // the open card's band starts below its top edge
        {50, 139, 1},                                  // ... and ends above the next card's top edge
        {50, 140, -1},                                 // the next card's top edge
        {50, 141, 2},                                  // the last card is hit on its whole height
        {50, 235, 2},  {50, 236, -1}, {36, 200, -1},   // the left edge
        {37, 200, 2},  {106, 200, 2}, {107, 200, -1},  // the right edge
    };
    for (const Probe& p : probes) {
        const int hit = Hit(p.x, p.y);
        EXPECT_EQ(state->SelectedSlot, p.slot) << p.x << "," << p.y;
        EXPECT_EQ(hit, p.slot >= 0 ? 7 : -1) << p.x << "," << p.y;
    }
    // The run from the queen reaches the bottom of the jack, so that both are dragged.
    Hit(50, 130);
    EXPECT_EQ(pointer.hit, (PixelRect{36, 125, 71, 111}));
}

TEST_F(PointerTest, KosynkaTurnsOnlyAClosedCardThatLiesOnTop)
{
    KosynkaPosition();
    EXPECT_EQ(Hit(150, 150), 8);
    EXPECT_EQ(state->SelectedSlot, 0);
    EXPECT_EQ(pointer.cursor, Cursor::Hand);
}

TEST_F(PointerTest, KosynkaFoundationsStockAndWaste)
{
    KosynkaPosition();
    const int foundationX = state->PileX[3][0];
    EXPECT_EQ(Hit(foundationX + 5, 20), 3);
    EXPECT_EQ(state->SelectedSlot, 0);
    EXPECT_EQ(pointer.cursor, Cursor::Hand);
    EXPECT_EQ(Hit(state->PileX[4][0] + 5, 20), 4) << "an empty foundation is a place to drop on";
    EXPECT_EQ(pointer.cursor, Cursor::Arrow);
    EXPECT_EQ(state->SelectedSlot, -1);

    // The stock holds one card: its next card would lie at slot 1's place.
    EXPECT_EQ(Hit(state->PileX[0][1] + 5, state->PileY[0][1] + 5), 0);
    EXPECT_EQ(Hit(state->PileX[1][0] + 5, state->PileY[1][0] + 5), 1);
    EXPECT_EQ(state->SelectedSlot, 1) << "the waste's top card";

    // Turning three, the top card of the waste lies one fan step to the right.
    facts.kosynkaDrawThree = true;
    EXPECT_EQ(Hit(state->PileX[1][0] + 5, state->PileY[1][0] + 5), -1);
    EXPECT_EQ(Hit(state->PileX[1][0] + 14 + 70, state->PileY[1][0] + 5), 1);
}

// Spider at 800 pixels: columns 71 wide, 8 apart from x = 8; closed cards 8 apart, open ones 18.
TEST_F(PointerTest, SpiderColumnsAndTheirEdges)
{
    Put(0, 0, "KS");
    Put(0, 1, "QS");
    Put(0, 2, "5S", true);
    Put(0, 3, "4S", true);
    Put(1, 0, "9S", true);
    Lay(kSpider);
    ASSERT_EQ(state->PileX[1][0], 83);
    EXPECT_EQ(Hit(20, 25), -1) << "a closed card";
    EXPECT_EQ(Hit(20, 27), 0);
    EXPECT_EQ(state->SelectedSlot, 2);
    EXPECT_EQ(pointer.hit, (PixelRect{6, 26, 71, 114}));
    EXPECT_EQ(Hit(20, 44), -1);
    EXPECT_EQ(Hit(20, 139), 0);
    EXPECT_EQ(state->SelectedSlot, 3);
    EXPECT_EQ(Hit(20, 140), -1);
    EXPECT_EQ(Hit(76, 100), 0);
    EXPECT_EQ(Hit(77, 100), -1) << "the gap between the columns";
    EXPECT_EQ(Hit(84, 100), 1);
}

TEST_F(PointerTest, NarrowSpiderColumnsAreHitOnlyOnTheirOwnWidth)
{
    // At 632 pixels the columns are 60 wide and the cards overlap the next column.
    Put(0, 0, "KS", true);
    Put(1, 0, "QS", true);
    Lay(kSpider, kNarrow);
    ASSERT_EQ(state->PileX[1][0], 60);
    EXPECT_EQ(Hit(59, 50), 0);
    EXPECT_EQ(Hit(60, 50), -1);
    EXPECT_EQ(Hit(61, 50), 1);
}

TEST_F(PointerTest, NothingHitClearsTheSelection)
{
    KosynkaPosition();
    Hit(50, 200);
    ASSERT_EQ(state->SelectedPile, 7);
    EXPECT_EQ(Hit(790, 590), -1);
    EXPECT_EQ(state->SelectedPile, -1);
    EXPECT_EQ(state->SelectedSlot, -1);
    EXPECT_EQ(state->KeySlot, -1);
    EXPECT_EQ(pointer.cursor, Cursor::Arrow);
}

// ---- The drag cycle ----

// A patience engine as the drag cycle sees it: a press lifts the run under the pointer, a drop goes
// to the pile the engine names (kNoSlot refuses it), a double click sends a card to piles 3 to 6.
class DragEngine final : public GameEngine {
public:
    DragEngine(GameState& state, int target) : state_(state), target_(target) {}

    void StartDeal() override {}
    bool DealOver() const override { return false; }
    EngineOutcome Outcome() const override { return {}; }
    void PointerPress(PointerState& pointer, const PointerEvent& event, int) override
    {
        StartDrag(state_, pointer, event.x, event.y);
    }
    int DropTarget(const PointerState&) const override { return target_; }
    FoundationRange Foundations() const override { return {3, 6}; }
    std::vector<Action> LegalActions() const override { return {}; }
    void Apply(const Action&) override {}
    std::string CheckPosition() const override { return {}; }
    std::bitset<kPiles> ShownPiles() const override { return {}; }

private:
    GameState& state_;
    int target_;
};

constexpr int kColumnEight = 8;

class DragTest : public PointerTest {
protected:
    Stage stage{[](const GameState&, Scene&) {}};
    int snapshots = 0;
    TableCommand command{
        *state, pointer, layout, facts, stage, nullptr, [this](const GameState&) { ++snapshots; }};

    // The command's engine drops on `target`.
    void UseEngine(int target)
    {
        engine_ = std::make_unique<DragEngine>(*state, target);
        command.engine = engine_.get();
    }

private:
    std::unique_ptr<DragEngine> engine_;
};

TEST_F(DragTest, AnAcceptedDropLaysTheWholeRunOnTheTarget)
{
    KosynkaPosition();
    UseEngine(kColumnEight);
    PointerDown(command, {PointerButton::Left, 50, 130});
    ASSERT_TRUE(pointer.dragging);
    EXPECT_EQ(pointer.runCards, 2);
    EXPECT_TRUE(pointer.runRed);
    EXPECT_FALSE(SlotPresent(*state, 7, 1));
    EXPECT_FALSE(SlotPresent(*state, 7, 2));

    const PointerResult moved = PointerMove(command, {PointerButton::Left, 160, 140});
    EXPECT_EQ(pointer.drag, (PixelRect{146, 135, 71, 111}));
    EXPECT_EQ(moved.repaint, (PixelRect{36, 125, 181, 121}));

    PointerUp(command, {PointerButton::Left, 160, 140});
    EXPECT_FALSE(pointer.dragging);
    EXPECT_EQ(CardName(PileSlot(*state, 8, 1)), "QH");
    EXPECT_EQ(CardName(PileSlot(*state, 8, 2)), "JC");
    EXPECT_EQ(SlotMarkAt(*state, 8, 2), 1);
    EXPECT_EQ(state->PileCount[8], 3);
    EXPECT_EQ(state->PileCount[7], 1);
    EXPECT_EQ(snapshots, 1);
}

TEST_F(DragTest, TheUndoSnapshotHoldsThePositionBeforeTheDrag)
{
    KosynkaPosition();
    const GameState before = *state;
    GameState saved;
    command.beforeUserMove = [&saved](const GameState& s) { saved = s; };
    UseEngine(kColumnEight);
    PointerDown(command, {PointerButton::Left, 50, 130});
    PointerUp(command, {PointerButton::Left, 150, 130});
    saved.KeySlot = before.KeySlot;
    saved.SelectedPile = before.SelectedPile;
    saved.SelectedSlot = before.SelectedSlot;
    EXPECT_TRUE(saved == before);
}

struct RefusalCase {
    const char* name;
    int target;
    bool fillTarget;
};
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedDrop : public DragTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedDrop, LeavesTheGameStateAsItWas)
{
    KosynkaPosition();
    if (GetParam().fillTarget) {
        for (int slot = 0; slot < kSlots; ++slot)
            Put(8, slot, "5D");
        RecountPiles(*state);
    }
    // The waste's top card has no face-up mark: a refusal must not give it one.
    const GameState before = *state;
    UseEngine(GetParam().target);
    for (const auto& [x, y] : {std::pair{50, 130}, std::pair{state->PileX[1][0] + 5, 20}}) {
        PointerDown(command, {PointerButton::Left, x, y});
        ASSERT_TRUE(pointer.dragging);
        PointerMove(command, {PointerButton::Left, x + 100, y + 40});
        PointerUp(command, {PointerButton::Left, x + 100, y + 40});
        EXPECT_FALSE(pointer.dragging);
        GameState after = *state;
        after.KeySlot = before.KeySlot;
        after.SelectedPile = before.SelectedPile;
        after.SelectedSlot = before.SelectedSlot;
        EXPECT_TRUE(after == before) << x << "," << y;
    }
    EXPECT_EQ(snapshots, 0);
}

INSTANTIATE_TEST_SUITE_P(PointerTest, RefusedDrop,
                         ::testing::Values(RefusalCase{"NoTarget", kNoSlot, false},
                                           RefusalCase{"TargetFull", kColumnEight, true}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(DragTest, AGameWithoutAnEngineDoesNothingOnAPress)
{
    KosynkaPosition();
    const GameState before = *state;
    const PointerResult result = PointerDown(command, {PointerButton::Left, 50, 130});
    EXPECT_EQ(result.hit, 7);
    EXPECT_FALSE(result.dispatched);
    EXPECT_FALSE(pointer.dragging);
    EXPECT_EQ(state->Piles, before.Piles);
}

// ---- Double click ----

TEST_F(DragTest, DoubleClickMovesFirstAndTheSecondPressLiftsNothing)
{
    KosynkaPosition();
    UseEngine(kNoSlot);
    const int wasteX = state->PileX[1][0] + 5;
    // The first press of the gesture lifts the two of hearts; its release puts it back.
    PointerDown(command, {PointerButton::Left, wasteX, 20});
    PointerUp(command, {PointerButton::Left, wasteX, 20});
    ASSERT_FALSE(pointer.dragging);

    const PointerResult result = DoubleClick(command, {PointerButton::Left, wasteX, 20});
    EXPECT_TRUE(result.dispatched);
    EXPECT_EQ(CardName(PileSlot(*state, 3, 1)), "2H");
    EXPECT_EQ(state->PileCount[1], 1);
    EXPECT_EQ(state->SelectedPile, -1);

    // The second press now lies on the nine of spades: it must not be lifted.
    const PointerResult second = PointerDown(command, {PointerButton::Left, wasteX, 20});
    EXPECT_TRUE(second.ignored);
    EXPECT_FALSE(pointer.dragging);
    PointerUp(command, {PointerButton::Left, wasteX, 20});
    EXPECT_EQ(state->PileCount[1], 1);

    // The next gesture is a press like any other.
    PointerDown(command, {PointerButton::Left, wasteX, 20});
    EXPECT_TRUE(pointer.dragging);
}

TEST_F(DragTest, ADoubleClickThatMovesNothingLetsTheSecondPressDrag)
{
    KosynkaPosition();
    // The two of spades on the waste: the only ace on a foundation is of hearts.
    Put(1, 1, "2S");
    const GameState before = *state;
    UseEngine(kColumnEight);
    const int wasteX = state->PileX[1][0] + 5;
    const PointerResult result = DoubleClick(command, {PointerButton::Left, wasteX, 20});
    EXPECT_FALSE(result.dispatched);
    EXPECT_EQ(state->Piles, before.Piles);
    EXPECT_EQ(snapshots, 0);
    PointerDown(command, {PointerButton::Left, wasteX, 20});
    EXPECT_TRUE(pointer.dragging);
}

struct FoundationCase {
    const char* name;
    const char* card;
    // The foundation cards, bottom first, of piles 3 and 4.
    const char* pile3;
    const char* pile4;
    SlotRef expected;
};
void PrintTo(const FoundationCase& c, std::ostream* os)
{
    *os << c.name;
}

class Foundations : public PointerTest, public ::testing::WithParamInterface<FoundationCase> {};

TEST_P(Foundations, TakeTheNextCardOfTheirSuit)
{
    const FoundationCase& c = GetParam();
    Put(1, 0, c.card, true);
    int slot = 0;
    for (const CardSlot& card : CardsFromNames(c.pile3))
        PileSlot(*state, 3, slot++) = card;
    slot = 0;
    for (const CardSlot& card : CardsFromNames(c.pile4))
        PileSlot(*state, 4, slot++) = card;
    Lay(kScarf);
    state->SelectedPile = 1;
    state->SelectedSlot = 0;
    EXPECT_EQ(FoundationFor(*state, {3, 6}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(PointerTest, Foundations,
                         ::testing::Values(FoundationCase{"AceOnEmpty", "AC", "", "", {3, 0}},
                                           FoundationCase{"TwoOnItsAce", "2C", "AS", "AC", {4, 1}},
                                           FoundationCase{"TwoNotOnAnotherSuitsAce", "2C", "AS", "", {}},
                                           FoundationCase{"ThreeOnTwo", "3S", "AS 2S", "", {3, 2}},
                                           FoundationCase{"NotTwoRanksUp", "4S", "AS 2S", "", {}},
                                           FoundationCase{"AceGoesPastAFinishedKing",
                                                          "AS",
                                                          "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS",
                                                          "AC",
                                                          {5, 0}}),
                         [](const ::testing::TestParamInfo<FoundationCase>& info) {
                             return info.param.name;
                         });

// ---- The network guard ----

TEST_F(DragTest, BeforeTheNetworkGameStartsAPressOnlyShowsTheMessage)
{
    KosynkaPosition();
    facts.netConnected = true;
    UseEngine(kColumnEight);
    const PointerResult result = PointerDown(command, {PointerButton::Left, 50, 130});
    EXPECT_TRUE(result.ignored);
    EXPECT_FALSE(pointer.dragging);
    ASSERT_EQ(stage.Cues().size(), 1u);
    EXPECT_EQ(stage.Cues()[0].Kind(), CueKind::Message);

    facts.netGameStarted = true;
    facts.netAwaitingPartner = true;
    EXPECT_TRUE(PointerDown(command, {PointerButton::Left, 50, 130}).ignored);
    EXPECT_EQ(stage.Cues().size(), 1u);
}

}  // namespace
}  // namespace karvolint
