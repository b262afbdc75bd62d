// Kosynka played through its engine: the stock, the drops the columns and foundations take, the drag
// cycle of the pointer with its undo snapshot, the double click home, the win, the keyboard, and a
// deal saved in the middle that plays on exactly as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/games/patience/counters.h"
#include "core/games/patience/pile_roles.h"
#include "core/persist/after_restore.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "core/shell/keys.h"
#include "core/table/new_deal.h"
#include "core/table/pile_focus.h"
#include "patience_table.h"

namespace karvolint::patience {
namespace {

using testing::PatienceTable;

// Plays Kosynka through the GameEngine that a PatienceTable builds from piles laid out by hand,
// then checks piles, undo snapshots, cues and counters. Each test sets its piles before calling
// Engine(). It then sends actions straight to Apply, or goes through the table's Press, Move,
// Release and DoubleClickAt helpers or through PressKey. The save tests write a snapshot in the
// middle of a deal, read it into a second table, and replay the same computer choices on both
// engines step by step. kStock and kWaste are short names for the Kosynka stock and waste pile
// numbers.
constexpr int kStock = kKosynkaStock;
constexpr int kWaste = kKosynkaWaste;

// ---- The stock ----

struct StockCase {
    // Piles are written as the table names them: the last name is the top card, and closed cards
    // are in brackets.
    const char* name;
    bool drawThree;
    const char* stock;
    const char* waste;
    const char* stockAfter;
    const char* wasteAfter;
    bool sounds;
};

void PrintTo(const StockCase& c, std::ostream* os)
{
    *os << c.name;
}

class KosynkaStock : public ::testing::TestWithParam<StockCase> {};

TEST_P(KosynkaStock, AClickDrawsOrTurnsTheWasteOver)
{
    const StockCase& c = GetParam();
    PatienceTable table(kScarf);
    // A setting of 1 draws three cards at a time, 0 draws one.
    table.settings.KosynkaSdavatKarty = c.drawThree ? 1 : 0;
    // kSlots as the closed count keeps every stock card face down. The king in column 7 means the
    // columns are never all empty, so no click here can win the deal.
    table.Pile(kStock, c.stock, kSlots).Pile(kWaste, c.waste).Pile(7, "KS");
    GameEngine& engine = table.Engine();
    engine.Apply({ActionKind::ClickTable, kStock, 0});
    EXPECT_EQ(table.Names(kStock), c.stockAfter);
    EXPECT_EQ(table.Names(kWaste), c.wasteAfter);
    EXPECT_EQ(table.snapshots, 1) << "every click on the stock can be taken back";
    const std::vector<CueKind> kinds = table.Kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), CueKind::Sound), c.sounds ? 1 : 0);
    // Drawing from the stock never counts as taking a card from the waste.
    EXPECT_EQ(Counter(table.State(), kWasteTakenCounter), 0);
}

// Draw one moves the top card. Draw three moves up to three cards top first, so the deepest of
// them ends on top, as 3C does in "9S 5C 4C 3C".
INSTANTIATE_TEST_SUITE_P(
    Kosynka, KosynkaStock,
    ::testing::Values(StockCase{"DrawOneTakesTheTopCard", false, "2C 3C 4C", "", "(2C) (3C)", "4C", true},
                      StockCase{"DrawThree", true, "2C 3C 4C 5C", "9S", "(2C)", "9S 5C 4C 3C", true},
                      StockCase{"DrawThreeWithTwoLeftTakesBoth", true, "2C 3C", "9S", "", "9S 3C 2C", true},
                      // The waste's top card becomes the stock's bottom card: the next draws come in
                      // the order the cards were first drawn.
                      StockCase{"TheEmptyStockTurnsTheWasteOver", true, "", "9S 3C 2C", "(2C) (3C) (9S)", "",
                                true},
                      StockCase{"NothingToDrawOrTurn", false, "", "", "", "", false}),
    [](const ::testing::TestParamInfo<StockCase>& info) { return std::string(info.param.name); });

// With draw one, two clicks empty the stock and the third turns the waste back. The stock then
// holds the same two cards in the same order after every pass.
TEST(KosynkaStockTest, PassesThroughTheStockAsOftenAsTheUserLikes)
{
    PatienceTable table(kScarf);
    table.settings.KosynkaSdavatKarty = 0;
    table.Pile(kStock, "2C 3C", kSlots).Pile(7, "KS");
    GameEngine& engine = table.Engine();
    for (int pass = 0; pass < 3; ++pass) {
        for (int click = 0; click < 3; ++click)
            engine.Apply({ActionKind::ClickTable, kStock, 0});
        EXPECT_EQ(table.Names(kStock), "(2C) (3C)") << pass;
        EXPECT_EQ(table.Names(kWaste), "");
    }
}

// ---- Drops ----

struct DropCase {
    // A drag of the cards from slot upward in pile from onto pile to; fromClosed counts the
    // face-down cards at the bottom of the source.
    const char* name;
    int from;
    const char* fromCards;
    int fromClosed;
    int slot;
    int to;
    const char* toCards;
    bool accepted;
};

void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.name;
}

class KosynkaDrops : public ::testing::TestWithParam<DropCase> {};

TEST_P(KosynkaDrops, TakeWhatTheColumnsAndFoundationsAccept)
{
    const DropCase& c = GetParam();
    PatienceTable table(kScarf);
    // The king in pile 13 keeps a column occupied, so no drop can end the deal.
    table.Pile(kStock, "4C", kSlots).Pile(13, "KD");
    table.Pile(c.to, c.toCards).Pile(c.from, c.fromCards, c.fromClosed);
    GameEngine& engine = table.Engine();
    const std::string fromBefore = table.Names(c.from);
    const std::string toBefore = table.Names(c.to);
    const GameState before = table.State();

    engine.Apply({ActionKind::Drag, c.from, c.slot, c.to});
    // A refused drop must leave piles and marks untouched and take no snapshot.
    if (!c.accepted) {
        EXPECT_EQ(table.State().Piles, before.Piles);
        EXPECT_EQ(table.State().SlotMark, before.SlotMark);
        EXPECT_EQ(table.snapshots, 0);
        return;
    }
    EXPECT_EQ(table.snapshots, 1);
    ASSERT_TRUE(table.saved);
    EXPECT_EQ(table.saved->Piles, before.Piles) << "the snapshot holds the position before the drop";
    // The lifted cards now lie on the target's top, open.
    std::string moved;
    // The expected target is its old names followed by the source's cards from the dragged slot
    // up, read from the position before the drop. The source's count then falls to that slot.
    for (int slot = c.slot; slot < static_cast<int>(CardsFromNames(c.fromCards).size()); ++slot)
        moved += (moved.empty() ? "" : " ") +
                 CardName(before.Piles[static_cast<std::size_t>(c.from)][static_cast<std::size_t>(slot)]);
    EXPECT_EQ(table.Names(c.to), toBefore.empty() ? moved : toBefore + " " + moved);
    EXPECT_EQ(table.State().PileCount[static_cast<std::size_t>(c.from)], c.slot);
}

// Foundations take an ace when empty, then the next card of the same suit. An empty column takes
// only a king or a run led by one; otherwise a column takes a card one lower in the other colour.
// An ace is never built on a two in a column.
INSTANTIATE_TEST_SUITE_P(
    Kosynka, KosynkaDrops,
    ::testing::Values(DropCase{"AceOnAnEmptyFoundation", kWaste, "AD", 0, 0, 3, "", true},
                      DropCase{"TwoOnItsAce", kWaste, "2D", 0, 0, 4, "AD", true},
                      DropCase{"TwoOnAnotherSuitsAce", kWaste, "2D", 0, 0, 4, "AC", false},
                      DropCase{"ThreeUpTheFoundation", 7, "3D", 0, 0, 4, "AD 2D", true},
                      DropCase{"TwoOnAnEmptyColumn", kWaste, "2D", 0, 0, 8, "", false},
                      DropCase{"KingRunOnAnEmptyColumn", 7, "5S KH QS", 1, 1, 8, "", true},
                      DropCase{"QueenOnAnEmptyColumn", 7, "5S QH", 1, 1, 8, "", false},
                      DropCase{"RedOnBlackOneHigher", kWaste, "9H", 0, 0, 8, "10S", true},
                      DropCase{"RedOnRed", kWaste, "9H", 0, 0, 8, "10D", false},
                      DropCase{"NothingOnAnAceInAColumn", kWaste, "KH", 0, 0, 8, "AS", false},
                      DropCase{"NoAceOnATwoInAColumn", kWaste, "AH", 0, 0, 8, "2S", false},
                      DropCase{"FoundationCardBackToAColumn", 3, "AH 2H 3H 4H", 0, 3, 8, "5S", true},
                      // One card at a time goes home, never a run.
                      DropCase{"RunOntoAFoundation", 7, "3C 2H", 0, 0, 3, "AC 2C", false},
                      // A drop on the run's own pile used to write the run above a stale count and
                      // lose a card; the source pile is never a target.
                      DropCase{"RunBackOnItsOwnColumn", 7, "KS QH JC", 0, 1, 7, "KS QH JC", false},
                      DropCase{"AceBackOnItsOwnFoundation", 3, "AH", 0, 0, 3, "AH", false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// ---- The pointer ----

// Columns lie 107 pixels apart from x = 36, y = 122; a closed card shows 3 pixels, an open one 15.
TEST(KosynkaPointerTest, ADraggedRunIsAcceptedWithOneSnapshotOrReturnsWithNone)
{
    PatienceTable table(kScarf);
    table.Pile(kStock, "4C", kSlots).Pile(7, "5S QH JC", 1).Pile(8, "KC").Pile(9, "9D");
    table.Engine();
    const GameState before = table.State();

    // Lifted on the queen's band, dropped nowhere: everything goes back, nothing is written.
    table.Press(50, 130);
    ASSERT_TRUE(table.pointer.dragging);
    EXPECT_EQ(table.pointer.runCards, 2);
    table.Move(60, 400);
    table.Release(60, 400);
    EXPECT_FALSE(table.pointer.dragging);
    EXPECT_EQ(table.State().Piles, before.Piles);
    EXPECT_EQ(table.State().SlotMark, before.SlotMark);
    EXPECT_EQ(table.snapshots, 0);

    // Dropped over the king of clubs.
    table.Press(50, 130);
    // 157 lies in column 8, which starts at 36 + 107 = 143.
    table.Move(157, 150);
    table.Release(157, 150);
    EXPECT_EQ(table.Names(8), "KC QH JC");
    EXPECT_EQ(table.Names(7), "(5S)");
    EXPECT_EQ(table.snapshots, 1);
    EXPECT_EQ(table.saved->Piles, before.Piles);
    EXPECT_EQ(table.saved->SlotMark, before.SlotMark);

    // The closed card left on top turns over on a press, and that too can be taken back.
    table.Press(50, 150);
    EXPECT_EQ(table.Names(7), "5S");
    EXPECT_EQ(table.snapshots, 2);
}

TEST(KosynkaPointerTest, ADoubleClickSendsTheTopCardHomeAndOnlyTheTopCard)
{
    PatienceTable table(kScarf);
    table.Pile(kStock, "4C", kSlots).Pile(kWaste, "9S AS").Pile(7, "KH 2S").Pile(3, "");
    table.Engine();
    // The king lies under the two: it is not the top card.
    table.DoubleClickAt(50, 130);
    EXPECT_EQ(table.Names(7), "KH 2S");
    EXPECT_EQ(table.snapshots, 0);

    table.DoubleClickAt(table.X(kWaste), table.Y(kWaste));
    EXPECT_EQ(table.Names(3), "AS");
    EXPECT_EQ(table.Names(kWaste), "9S");
    // Taking the ace from the waste adds one to the waste counter.
    EXPECT_EQ(Counter(table.State(), kWasteTakenCounter), 1);
    // y 140 is past the king's band of 122 to 136 and lands on the two of spades, which follows
    // its ace home.
    table.DoubleClickAt(50, 140);
    EXPECT_EQ(table.Names(3), "AS 2S");
    EXPECT_EQ(table.snapshots, 2);
}

TEST(KosynkaPointerTest, TheWasteFansWhatTheLastClickTurnedAndIsStillThere)
{
    PatienceTable table(kScarf);
    table.settings.KosynkaSdavatKarty = 1;
    table.facts.kosynkaDrawThree = true;
    table.Pile(kStock, "2C 3C 4C 5C", kSlots).Pile(kWaste, "").Pile(8, "4H").Pile(9, "6D");
    GameEngine& engine = table.Engine();
    engine.Apply({ActionKind::ClickTable, kStock, 0});
    EXPECT_EQ(table.Names(kWaste), "5C 4C 3C");
    // The third fanned card lies 28 pixels right of the waste's place, and it is the one hit.
    const int fanned = table.State().PileX[kWaste][0] + 28 + 50;
    // 50 pixels more puts the press well inside the third fanned card.
    table.Press(fanned, 40);
    ASSERT_TRUE(table.pointer.dragging);
    EXPECT_EQ(table.pointer.sourceSlot, 2);
    // Released far below every pile, the card goes back and nothing changes, so the same move is
    // then made through Apply.
    table.Move(fanned + 1, 400);
    table.Release(fanned + 1, 400);
    EXPECT_FALSE(table.pointer.dragging);
    // Slot 2 is 3C, the top card, and it goes black on red, one lower, onto 4H.
    engine.Apply({ActionKind::Drag, kWaste, 2, 8});
    EXPECT_EQ(table.Names(8), "4H 3C");
    EXPECT_EQ(Counter(table.State(), kWasteTakenCounter), 1);
    // Two of the three are left: the second of them is now the one on top, 14 pixels in.
    table.Press(table.State().PileX[kWaste][0] + 14 + 50, 40);
    ASSERT_TRUE(table.pointer.dragging);
    EXPECT_EQ(table.pointer.sourceSlot, 1);
}

// ---- The end ----

TEST(KosynkaEndTest, TheDealIsWonWhenTheColumnsAreEmptyWhateverTheStockHolds)
{
    PatienceTable table(kScarf);
    table.Pile(kStock, "4C", kSlots)
        .Pile(kWaste, "5C")
        .Pile(6, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH")
        .Pile(13, "KH");
    GameEngine& engine = table.Engine();
    EXPECT_FALSE(engine.DealOver());
    // Sending the king home empties the last column. The deal is won even though the stock and
    // waste still hold cards.
    engine.Apply({ActionKind::DoubleClick, 13, 0});
    EXPECT_TRUE(engine.DealOver());
    EXPECT_EQ(engine.Outcome().result, kResultWon);
    EXPECT_EQ(table.Kinds().back(), CueKind::DealOver);
    EXPECT_TRUE(engine.LegalActions().empty());
}

TEST(KosynkaEndTest, ADealWithNothingLeftToDoIsLostByTheEnginesOwnRule)
{
    PatienceTable table(kScarf);
    table.settings.KosynkaSdavatKarty = 0;
    // Nothing goes anywhere: the deal only goes round the stock.
    table.Pile(kStock, "9C", kSlots).Pile(7, "KS").Pile(8, "KH").Pile(3, "AD");
    GameEngine& engine = table.Engine();
    int actions = 0;
    // The cap of 100 stops a deal that never ends from looping the test forever.
    while (!engine.DealOver() && actions < 100) {
        const std::vector<Action> legal = engine.LegalActions();
        ASSERT_FALSE(legal.empty());
        engine.Apply(legal.front());
        ++actions;
    }
    EXPECT_TRUE(engine.DealOver());
    EXPECT_EQ(engine.Outcome().result, kResultLost);
    // Each pass applies the first legal action, so four actions at most mean the engine ends a
    // deal that can only go round the stock.
    EXPECT_LE(actions, 4) << "twice through a stock of one card";
}

TEST(KosynkaEndTest, InTheWindowOnlyTheWinEndsTheDeal)
{
    PatienceTable table(kScarf);
    table.Pile(kStock, "9C", kSlots).Pile(7, "KS").Pile(8, "KH").Pile(3, "AD");
    int asked = 0;
    // The callback is asked whether the deal should end; answering false every time keeps it
    // going.
    GameEngine& engine = table.Engine(true, [&asked](GameState&, Stage&, EndAsk) {
        ++asked;
        return false;
    });
    for (int click = 0; click < 20; ++click)
        engine.Apply({ActionKind::ClickTable, kStock, 0});
    EXPECT_FALSE(engine.DealOver());
    // The callback is asked after every one of the 20 stock clicks.
    EXPECT_EQ(asked, 20);
}

// ---- A deal saved in the middle ----

TEST(KosynkaSaveTest, ADealSavedInTheMiddlePlaysOnExactlyAsBefore)
{
    PatienceTable first(kScarf);
    DealSession session;
    Rng rng(1);
    // A full deal is made, then up to 25 computer moves bring it into play before it is saved.
    NewDeal(first.State(), first.settings, rng, session, NewDealInputs{123});
    GameEngine& engine = first.Engine();
    for (int k = 0; k < 25 && !engine.DealOver(); ++k)
        engine.Apply(*engine.ComputerChoice(first.rng));

    const SnapshotBytes bytes = WriteSnapshot(first.State());
    PatienceTable second(kScarf);
    // An empty optional means the read succeeded; a value is present only when the bytes are
    // refused.
    ASSERT_FALSE(ReadSnapshot(bytes, second.State()).has_value());
    AfterRestore after = RefreshAfterRestore(second.State());
    EXPECT_EQ(after.refresh, RestoreRefresh::ForgetSelection);
    GameEngine& reopened = second.Engine();

    for (int k = 0; k < 200 && !engine.DealOver(); ++k) {
        const Action action = *engine.ComputerChoice(first.rng);
        // Legal actions must agree before each step, and piles, marks and counters after it. Any
        // state the snapshot lost shows up at the first step where it matters.
        ASSERT_EQ(reopened.LegalActions(), engine.LegalActions()) << k;
        engine.Apply(action);
        reopened.Apply(action);
        ASSERT_EQ(second.State().Piles, first.State().Piles)
            << k << ": " << DescribeAction(first.State(), action);
        ASSERT_EQ(second.State().SlotMark, first.State().SlotMark) << k;
        ASSERT_EQ(second.State().AuxCounter, first.State().AuxCounter) << k;
    }
    EXPECT_EQ(reopened.DealOver(), engine.DealOver());
}

TEST(KosynkaSaveTest, ASavedGameThatDisagreesWithItselfIsRefusedAndChangesNothing)
{
    PatienceTable table(kScarf);
    table.Pile(kStock, "2C 3C 4C", kSlots).Pile(7, "KS");
    SnapshotBytes bytes = WriteSnapshot(table.State());
    PatienceTable restored(kScarf);
    const GameState before = restored.State();

    // A count that claims more cards than lie in the pile would make the next draw reach past them.
    bytes[snapshot::kPileCount + kStock] = kSlots;
    // The refused read leaves the second table's piles and counts as they were.
    EXPECT_TRUE(ReadSnapshot(bytes, restored.State()).has_value());
    EXPECT_EQ(restored.State().Piles, before.Piles);
    EXPECT_EQ(restored.State().PileCount, before.PileCount);

    // A rank beyond the ace is refused as a whole.
    bytes[snapshot::kPileCount + kStock] = 3;
    // With the true count of 3 restored, the record reads again, so the next refusal comes from
    // the rank alone.
    ASSERT_FALSE(ReadSnapshot(bytes, restored.State()).has_value()) << "the mended record is sound";
    // Byte 1 of the stock's first card record is set to kRanks, one past the last rank.
    bytes[snapshot::kCards + (kStock * kSlots) * snapshot::kCardBytes + 1] = kRanks;
    EXPECT_TRUE(ReadSnapshot(bytes, restored.State()).has_value());
}

// ---- The keyboard ----

TEST(KosynkaKeysTest, ArrowsWalkThePilesEnterPicksAndPutsSpaceDraws)
{
    PatienceTable table(kScarf);
    table.settings.KosynkaSdavatKarty = 0;
    table.Pile(kStock, "2C 3C", kSlots).Pile(10, "5S QH JC", 1).Pile(11, "KC");
    GameEngine& engine = table.Engine();
    KeyState keys;
    // Each press must be handled, and it carries out any play or button press the outcome asks
    // for, as the window would.
    const auto press = [&](TableKey key) {
        const KeyOutcome outcome =
            PressKey(key, keys, table.settings, table.State(), table.layout, KeyInputs{});
        EXPECT_TRUE(outcome.handled);
        if (outcome.playSlot != kNoSlot)
            engine.PlaySlot(outcome.playSlot, false);
        if (outcome.pressButton)
            engine.PressButton();
        return outcome;
    };
    // The first Right puts the focus on the stock and asks for a redraw.
    EXPECT_TRUE(press(TableKey::Right).redraw);
    EXPECT_EQ(FocusPile(table.State()), kStock);
    press(TableKey::Right);
    press(TableKey::Right);
    EXPECT_EQ(FocusPile(table.State()), 3) << "pile 2 is not used";
    press(TableKey::Down);
    EXPECT_EQ(FocusPile(table.State()), 10);
    // Enter on column 10 picks from slot 1, the first open card above its one closed card.
    press(TableKey::Enter);
    EXPECT_EQ(PickedPile(table.State()), 10);
    EXPECT_EQ(PickedSlot(table.State()), 1);
    press(TableKey::Right);
    // Enter on column 11 puts the picked run on the king and clears the pick.
    press(TableKey::Enter);
    EXPECT_EQ(table.Names(11), "KC QH JC");
    EXPECT_EQ(PickedPile(table.State()), kNoSlot);
    // With draw one set, Space turns one card from the stock.
    press(TableKey::Space);
    EXPECT_EQ(table.Names(kWaste), "3C");
    // Left from the first column goes round to the last.
    press(TableKey::Left);
    press(TableKey::Left);
    press(TableKey::Left);
    press(TableKey::Left);
    press(TableKey::Left);
    // Four Lefts from column 11 reach column 7, the first column, and the fifth wraps to 13.
    EXPECT_EQ(FocusPile(table.State()), 13);
}

}  // namespace
}  // namespace karvolint::patience
