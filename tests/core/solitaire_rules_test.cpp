// The machinery every patience shares: the twelve placement rules, the three lift tests, closing a
// pile's gaps and the table of the piles whose emptying wins a game.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/games/patience/solitaire.h"
#include "core/table/card_names.h"

namespace karvolint::patience {
namespace {

struct RuleCase {
    PlacementRule rule;
    // The lowest card of the lifted run, which is the card each rule tests.
    const char* lowest;
    // The target's top card, "" for an empty pile.
    const char* top;
    bool passes;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << "rule " << static_cast<int>(c.rule) << ": " << c.lowest << " on " << (*c.top ? c.top : "empty");
}

class PlacementRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PlacementRules, TestTheLowestLiftedCardAgainstTheTarget)
{
    const RuleCase& c = GetParam();
    // An empty top name becomes an empty optional, which Passes takes as an empty target pile.
    const std::optional<CardSlot> top = *c.top ? std::optional<CardSlot>(CardFromName(c.top)) : std::nullopt;
    EXPECT_EQ(Passes(c.rule, CardFromName(c.lowest), top), c.passes);
}

using R = PlacementRule;

// UpAnySuit passes an ace onto a king. DownAnySuit and DownAlternateColour refuse a king on an
// ace, which DownSameSuit allows. Rules that need a card beneath, such as TwoOnAceSameSuit,
// AceOnTwo and DownAnySuit, refuse an empty target, and KingOnEmpty refuses a king on a card.
INSTANTIATE_TEST_SUITE_P(
    Solitaire, PlacementRules,
    ::testing::Values(
        RuleCase{R::KingOnEmpty, "KS", "", true}, RuleCase{R::KingOnEmpty, "QS", "", false},
        RuleCase{R::KingOnEmpty, "KS", "AH", false}, RuleCase{R::AceOnEmpty, "AD", "", true},
        RuleCase{R::AceOnEmpty, "2D", "", false}, RuleCase{R::TwoOnAceSameSuit, "2C", "AC", true},
        RuleCase{R::TwoOnAceSameSuit, "2C", "AS", false}, RuleCase{R::TwoOnAceSameSuit, "2C", "", false},
        RuleCase{R::TwoOnAce, "2C", "AS", true}, RuleCase{R::TwoOnAce, "3C", "2S", false},
        RuleCase{R::AceOnTwoSameSuit, "AH", "2H", true}, RuleCase{R::AceOnTwoSameSuit, "AH", "2D", false},
        RuleCase{R::AceOnTwo, "AH", "2D", true}, RuleCase{R::AceOnTwo, "AH", "", false},
        RuleCase{R::UpSameSuit, "3S", "2S", true}, RuleCase{R::UpSameSuit, "3S", "2C", false},
        RuleCase{R::UpSameSuit, "KH", "QH", true},
        // A two is no rank above an ace: the wrap is what rules 2 to 5 are for.
        RuleCase{R::UpSameSuit, "2S", "AS", false}, RuleCase{R::UpAlternateColour, "9H", "8S", true},
        RuleCase{R::UpAlternateColour, "9H", "8D", false}, RuleCase{R::UpAnySuit, "9H", "8H", true},
        RuleCase{R::UpAnySuit, "AH", "KH", true}, RuleCase{R::DownSameSuit, "7D", "8D", true},
        RuleCase{R::DownSameSuit, "7D", "8H", false},
        // The ace is the highest rank: a king goes onto an ace of its suit by this rule alone.
        RuleCase{R::DownSameSuit, "KD", "AD", true}, RuleCase{R::DownAlternateColour, "QH", "KS", true},
        RuleCase{R::DownAlternateColour, "QH", "KD", false},
        RuleCase{R::DownAlternateColour, "KH", "AS", false},
        RuleCase{R::DownAlternateColour, "QH", "", false}, RuleCase{R::DownAnySuit, "2S", "3D", true},
        RuleCase{R::DownAnySuit, "KS", "AS", false}, RuleCase{R::DownAnySuit, "AS", "2S", false},
        RuleCase{R::DownAnySuit, "5S", "", false}));

struct LiftCase {
    const char* name;
    LiftTest test;
    // The pile, bottom first; the run starts at `slot`.
    const char* cards;
    // The slot of the run's lowest card.
    int slot;
    bool liftable;
};

void PrintTo(const LiftCase& c, std::ostream* os)
{
    *os << c.name;
}

class LiftTests : public ::testing::TestWithParam<LiftCase> {};

TEST_P(LiftTests, WalkTheRunFromItsLowestCardToTheTop)
{
    const LiftCase& c = GetParam();
    auto state = std::make_unique<GameState>();
    int slot = 0;
    // The cards fill pile 7 from slot 0 upward, and the slots above them stay as a fresh GameState
    // leaves them.
    for (const CardSlot& card : CardsFromNames(c.cards))
        PileSlot(*state, 7, slot++) = card;
    // MayLift walks from the given slot to the pile's top. SingleCard passes with the top card
    // alone, RankGap and RankRises fail because each card above must be exactly one rank lower,
    // and EmptySlot fails because slot 3 of a one-card pile holds nothing.
    EXPECT_EQ(MayLift(*state, 7, c.slot, c.test), c.liftable);
}

INSTANTIATE_TEST_SUITE_P(
    Solitaire, LiftTests,
    ::testing::Values(LiftCase{"SingleCard", LiftTest::RunSameSuit, "KS QH JC", 2, true},
                      LiftCase{"AlternatingRun", LiftTest::RunAlternateColour, "KS QH JC 10D", 1, true},
                      LiftCase{"TwoReds", LiftTest::RunAlternateColour, "KS QH JD", 0, false},
                      LiftCase{"SameSuitRun", LiftTest::RunSameSuit, "9S 8S 7S", 0, true},
                      LiftCase{"SuitChanges", LiftTest::RunSameSuit, "9S 8S 7C", 0, false},
                      LiftCase{"AnySuitRun", LiftTest::RunAnySuit, "9S 8D 7D", 0, true},
                      LiftCase{"RankGap", LiftTest::RunAnySuit, "9S 7D", 0, false},
                      LiftCase{"RankRises", LiftTest::RunAnySuit, "7S 8D", 0, false},
                      LiftCase{"EmptySlot", LiftTest::RunAnySuit, "9S", 3, false}),
    [](const ::testing::TestParamInfo<LiftCase>& info) { return std::string(info.param.name); });

TEST(Solitaire, CompactPileClosesGapsKeepingOrderAndLeavesMarksInTheirSlots)
{
    auto state = std::make_unique<GameState>();
    // Cards sit in slots 1, 4 and 5 of pile 4, with gaps at 0, 2 and 3, and only slot 4 carries a
    // mark.
    PileSlot(*state, 4, 1) = CardFromName("7H");
    PileSlot(*state, 4, 4) = CardFromName("8C");
    PileSlot(*state, 4, 5) = CardFromName("9D");
    SlotMarkAt(*state, 4, 4) = 1;
    // CompactPile moves the cards down to slots 0 to 2 in their old order but leaves each mark in
    // its slot, so the mark stays at 4 instead of following 8C to slot 1.
    CompactPile(*state, 4);
    EXPECT_EQ(CardName(PileSlot(*state, 4, 0)), "7H");
    EXPECT_EQ(CardName(PileSlot(*state, 4, 1)), "8C");
    EXPECT_EQ(CardName(PileSlot(*state, 4, 2)), "9D");
    // Each slot above the last moved card must read as empty.
    for (int slot = 3; slot < kSlots; ++slot)
        EXPECT_FALSE(SlotPresent(*state, 4, slot)) << slot;
    EXPECT_EQ(SlotMarkAt(*state, 4, 4), 1);
    EXPECT_EQ(SlotMarkAt(*state, 4, 1), 0);
}

TEST(Solitaire, AGameIsWonWhenEveryPileOfItsRowIsEmpty)
{
    auto state = std::make_unique<GameState>();
    // For kScarf, cards left in piles 0 and 1 still let the game count as won, while a card in
    // pile 13 blocks the win.
    state->GameId = kScarf;
    // The stock and the waste do not count in Kosynka.
    PileSlot(*state, 0, 0) = CardFromName("5S");
    PileSlot(*state, 1, 0) = CardFromName("6S");
    EXPECT_TRUE(SolitaireWon(*state));
    PileSlot(*state, 13, 0) = CardFromName("KS");
    EXPECT_FALSE(SolitaireWon(*state));

    state->GameId = kOldFriend;
    // Only the present flag is cleared, and the card's suit and rank stay in the slot.
    PileSlot(*state, 13, 0).present = 0;
    PileSlot(*state, 7, 0) = CardFromName("KS");
    EXPECT_FALSE(SolitaireWon(*state)) << "pile 7 lies in OldFriend's second range";
    PileSlot(*state, 7, 0).present = 0;
    // The 6S still in pile 1 keeps OldFriend unwon even once pile 7 is cleared.
    EXPECT_FALSE(SolitaireWon(*state)) << "pile 1 lies in its first range";

    // The games that decide their own end are never won by the table.
    *state = GameState{};
    // After the reset every pile is empty, yet each of these games still reports not won.
    for (GameId game : {kClock, kJoker, kPaganini, kKoko}) {
        state->GameId = game;
        EXPECT_FALSE(SolitaireWon(*state)) << game;
    }
    // The win table holds one entry per game from kScarf to kSpider in game order, so a game's
    // entry sits at its id minus kScarf.
    EXPECT_EQ(SolitaireWinPiles.size(), static_cast<std::size_t>(kSpider - kScarf + 1));
    for (std::size_t k = 0; k < SolitaireWinPiles.size(); ++k)
        EXPECT_EQ(SolitaireWinPiles[k].game, kScarf + static_cast<int>(k));
}

}  // namespace
}  // namespace karvolint::patience
