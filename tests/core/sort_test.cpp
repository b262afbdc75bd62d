#include "core/table/sort.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "core/persist/settings.h"
#include "core/table/card_names.h"
#include "core/table/cards.h"

namespace karvolint {
namespace {

constexpr int kGameDurak = 0;
constexpr int kGameMagadan = 6;
constexpr int kGameBigDurak = 14;
constexpr int kGameEights = 25;
constexpr int kGameNine = 26;
constexpr int kGameOchko = 27;
constexpr int kGamePoker = 28;
constexpr int kGameDeberts = 31;
constexpr int kGameBezik = 32;
constexpr int kGameHearts = 42;

// Writes cards into slots 0, 1, ... of a pile; "--" leaves a slot empty (holding the two of clubs,
// as an emptied slot keeps some card). A card name ending in '*' also sets the slot's mark.
void LayPile(GameState& state, int pile, const std::string& cards)
{
    std::istringstream in(cards);
    std::string name;
    for (int slot = 0; in >> name; ++slot) {
        const bool marked = name.back() == '*';
        if (marked)
            name.pop_back();
        PileSlot(state, pile, slot) = name == "--" ? CardSlot{kSuitClubs, kRankTwo, 0} : CardFromName(name);
        SlotMarkAt(state, pile, slot) = marked ? 1 : 0;
    }
}

// The first `slots` slots of a pile in the same notation.
std::string ShowPile(const GameState& state, int pile, int slots)
{
    std::string text;
    for (int slot = 0; slot < slots; ++slot) {
        if (!text.empty())
            text += ' ';
        text += SlotPresent(state, pile, slot) ? CardName(PileSlot(state, pile, slot)) : "--";
        if (SlotMarkAt(state, pile, slot))
            text += '*';
    }
    return text;
}

int CountWords(const std::string& text)
{
    std::istringstream in(text);
    int n = 0;
    for (std::string word; in >> word;)
        ++n;
    return n;
}

SortOptions Right()
{
    SortOptions o;
    o.TrumpLeftOrRight = 1;
    return o;
}
SortOptions NoSuits()
{
    SortOptions o;
    o.SortSuit = false;
    return o;
}
SortOptions NoTrumpView()
{
    SortOptions o;
    o.TrumpView = false;
    return o;
}
SortOptions HeartsFirst()
{
    SortOptions o;
    o.TrumpView = false;
    o.SuitOrder = {kSuitHearts, kSuitDiamonds, kSuitSpades, kSuitClubs};
    return o;
}
SortOptions GameRanks()
{
    SortOptions o;
    o.TrumpSuitOrOld = kSortByGameRank;
    return o;
}
SortOptions GameRanksRight()
{
    SortOptions o = GameRanks();
    o.TrumpLeftOrRight = 1;
    return o;
}

struct SortCase {
    const char* name;
    int game;
    int pile;
    int trump;
    SortOptions options;
    const char* hand;
    const char* expected;
    int count;
};

void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << c.name;
}

class SortHandTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortHandTest, OrdersThePile)
{
    const SortCase& c = GetParam();
    auto state = std::make_unique<GameState>();
    state->GameId = c.game;
    state->PlayerTrump.fill(c.trump);
    LayPile(*state, c.pile, c.hand);
    EXPECT_EQ(SortHand(*state, c.pile, c.options), c.count);
    EXPECT_EQ(ShowPile(*state, c.pile, CountWords(c.hand)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortHandTest,
    ::testing::Values(
        // The user's hand: trumps apart, highest first, then by suit in the layout order.
        SortCase{"UserLeft", kGameDurak, 0, kSuitHearts, {}, "6S AH 10C 7H KS 6C", "AH 7H 10C 6C KS 6S", 6},
        // "Справа" is the mirror image: the highest trump in the last occupied slot.
        SortCase{"UserRight", kGameDurak, 0, kSuitHearts, Right(), "6S AH 10C 7H KS 6C", "6S KS 6C 10C 7H AH",
                 6},
        // Without "По мастям" the other cards go by rank, suits in layout order within a rank.
        SortCase{"UserByRank", kGameDurak, 0, kSuitHearts, NoSuits(), "6S AH 10C 7H KS 6C",
                 "AH 7H KS 10C 6C 6S", 6},
        // Without "С учетом козыря" the user's trumps are an ordinary suit.
        SortCase{"UserTrumpsNotApart", kGameDurak, 0, kSuitHearts, NoTrumpView(), "6S AH 10C 7H KS 6C",
                 "10C 6C KS 6S AH 7H", 6},
        SortCase{"SuitOrder", kGameDurak, 0, kSuitHearts, HeartsFirst(), "6S AH 10C 7H KS 6C 9D",
                 "AH 7H 9D KS 6S 10C 6C", 7},
        // Computer hands always go by rank with trumps apart, highest first, whatever the user's
        // hand settings say.
        SortCase{"ComputerIgnoresUserSettings", kGameDurak, 1, kSuitHearts, Right(), "6S AH 10C 7H KS 6C",
                 "AH 7H KS 10C 6C 6S", 6},
        SortCase{"ComputerWithoutTrumpView", kGameDurak, 3, kSuitHearts, NoTrumpView(), "6S AH 10C 7H",
                 "AH 7H 10C 6S", 4},
        SortCase{"ExtraHandPile", kGameDurak, 10, kSuitClubs, {}, "6S AH 10C 7H", "10C AH 7H 6S", 4},
        // Eights sorts the computer's hand without trumps.
        SortCase{"EightsComputerHasNoTrump",
                 kGameEights,
                 1,
                 kSuitHearts,
                 {},
                 "6S AH 10C 7H KS 6C",
                 "AH KS 10C 7H 6C 6S",
                 6},
        // Deberts by the rank order of the game: the trump jack highest, then the nine; other
        // suits with the ten between the king and the ace.
        SortCase{"DebertsGameRanks", kGameDeberts, 0, kSuitClubs, GameRanks(), "9C JC AC 10C 7S 10S AS QS",
                 "JC 9C AC 10C AS 10S QS 7S", 8},
        SortCase{"DebertsGameRanksRight", kGameDeberts, 0, kSuitClubs, GameRanksRight(),
                 "9C JC AC 10C 7S 10S AS QS", "7S QS 10S AS 10C AC 9C JC", 8},
        SortCase{"DebertsDeckRanks",
                 kGameDeberts,
                 0,
                 kSuitClubs,
                 {},
                 "9C JC AC 10C 7S 10S AS QS",
                 "AC JC 10C 9C AS QS 10S 7S",
                 8},
        // Bezik: the trump seven between the king and the ten; both copies of a card are placed.
        SortCase{"BezikGameRanksAndDuplicates", kGameBezik, 0, kSuitHearts, GameRanks(), "9S KH 7H 10H AH 9S",
                 "AH 10H 7H KH 9S 9S", 6},
        SortCase{"OchkoPicturesBelowTheSix", kGameOchko, 1, kNoTrump, GameRanks(), "KS 6S AS 10S",
                 "AS 10S 6S KS", 4},
        // Big Durak places both copies of the ace in one scan; other games take the first copy
        // only and leave the second among the unsorted rest.
        SortCase{"BigDurakDuplicates", kGameBigDurak, 1, kNoTrump, {}, "AH 6S AH 7C", "AH AH 7C 6S", 4},
        SortCase{"SingleDeckTakesFirstCopy", kGameDurak, 1, kNoTrump, {}, "AH 6S AH 7C", "AH 7C 6S AH", 4},
        // Two empty slots before two cards: a single compaction walk would leave a hole before
        // the last card and the backward fill would miss it.
        SortCase{"HolesBeforeTheCardsRight", kGameDurak, 0, kNoTrump, Right(), "-- -- 6S AS", "6S AS -- --",
                 2},
        SortCase{"HolesBetweenCards",
                 kGameDurak,
                 1,
                 kNoTrump,
                 {},
                 "-- 6S -- -- AS -- 9D",
                 "AS 9D 6S -- -- -- --",
                 3},
        // Magadan keeps the marked cards in front, unsorted, and sorts the rest.
        SortCase{"MagadanFrontCards",
                 kGameMagadan,
                 0,
                 kSuitDiamonds,
                 {},
                 "7S* 6S* AH KC 8D",
                 "7S* 6S* 8D KC AH",
                 5},
        // Piles that are not hands are compacted and counted but keep their order.
        SortCase{"TablePileKeepsOrder", kGameDurak, 7, kNoTrump, {}, "6S -- AH 7C", "6S AH 7C --", 3},
        // The stash keeps its holes: each player's cards lie at fixed slots.
        SortCase{"StashKeepsHoles", kGameDurak, 9, kNoTrump, {}, "6S -- -- AH", "6S -- -- AH", 2},
        // The four-handed trick games keep the cards at their slots.
        SortCase{"HeartsKeepsHoles", kGameHearts, 1, kNoTrump, {}, "AH -- 6S", "AH -- 6S", 2},
        // Nine does not sort its table piles.
        SortCase{"NineTablePile", kGameNine, 2, kNoTrump, {}, "6S -- AH", "6S -- AH", 0},
        SortCase{"NineHand", kGameNine, 1, kNoTrump, {}, "6S -- AH", "AH 6S --", 2}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

// A game of one deck looks each card of the hand up in the selection order; a game of two decks
// scans the hand for every key of the order. On hands without copies both must leave every card and
// mark in the same slot, whatever the options and trump, and however the options change from one
// sort to the next.
TEST(SortAgreementTest, OneDeckAndTwoDeckOrdersAgreeOnHandsWithoutCopies)
{
    Rng rng(2026);
    const std::array<int, 5> piles = {0, 1, 3, 5, 10};
    const std::array<int, 3> orders = {kSortBySuit, kSortByDeckRank, kSortByGameRank};
    for (int round = 0; round < 3000; ++round) {
        SortOptions options;
        options.TrumpLeftOrRight = rng.Below(2);
        options.SortSuit = rng.Below(2) == 1;
        options.TrumpView = rng.Below(2) == 1;
        options.TrumpSuitOrOld = orders[static_cast<std::size_t>(rng.Below(3))];
        for (int i = kSuits - 1; i > 0; --i)
            std::swap(options.SuitOrder[static_cast<std::size_t>(i)],
                      options.SuitOrder[static_cast<std::size_t>(rng.Below(i + 1))]);
        auto one = std::make_unique<GameState>();
        one->GameId = kGameDurak;
        for (int& trump : one->PlayerTrump)
            trump = rng.Below(kSuits + 1) - 1;
        const int pile = piles[static_cast<std::size_t>(rng.Below(static_cast<int>(piles.size())))];
        Deck deck;
        ShuffleDeck(deck, rng, round, 0, 3);
        const int cards = rng.Below(25);
        for (int k = 0; k < cards; ++k) {
            const int slot = rng.Below(kSlots);
            if (SlotPresent(*one, pile, slot))
                continue;
            PileSlot(*one, pile, slot) = deck.slots[static_cast<std::size_t>(k)];
            SlotMarkAt(*one, pile, slot) = static_cast<std::uint8_t>(rng.Below(2));
        }
        auto two = std::make_unique<GameState>(*one);
        two->GameId = kGameBigDurak;
        const GameState before = *one;
        EXPECT_EQ(SortHand(*one, pile, options), SortHand(*two, pile, options));
        ASSERT_EQ(one->Piles[static_cast<std::size_t>(pile)], two->Piles[static_cast<std::size_t>(pile)])
            << "round " << round << ": " << ShowPile(before, pile, kSlots);
        ASSERT_EQ(one->SlotMark, two->SlotMark) << "round " << round;
    }
}

class SortStateTest : public ::testing::Test {
protected:
    void SetUp() override { state = std::make_unique<GameState>(); }
    std::unique_ptr<GameState> state;
};

TEST_F(SortStateTest, StoresTheCountAndMovesMarksWithTheirCards)
{
    LayPile(*state, 1, "-- 6S* -- AH");
    EXPECT_EQ(SortHand(*state, 1, {}), 2);
    EXPECT_EQ(state->PileCount[1], 2);
    EXPECT_EQ(ShowPile(*state, 1, 4), "AH 6S* -- --");
}

TEST_F(SortStateTest, UserAndComputersHaveTheirOwnTrumps)
{
    state->PlayerTrump = {kSuitSpades, kSuitHearts, kSuitHearts, kSuitHearts, kSuitHearts, kSuitHearts};
    LayPile(*state, 0, "AH 6S");
    LayPile(*state, 1, "AS 6H");
    SortHands(*state, {});
    EXPECT_EQ(ShowPile(*state, 0, 2), "6S AH");
    EXPECT_EQ(ShowPile(*state, 1, 2), "6H AS");
}

TEST_F(SortStateTest, NoTrumpsWhileTheSharperArranges)
{
    state->PlayerTrump.fill(kSuitSpades);
    state->SharperArrangement = true;
    LayPile(*state, 1, "6S AH");
    SortHand(*state, 1, {});
    EXPECT_EQ(ShowPile(*state, 1, 2), "AH 6S");
}

TEST_F(SortStateTest, PokerJokerFollowsTheTwoOfClubsItWasDealtAs)
{
    state->GameId = kGamePoker;
    SortOptions joker;
    joker.PokerJokerZamenyaet = true;
    joker.SortSuit = false;
    LayPile(*state, 0, "2C AH 5D 9S 2H");
    LayPile(*state, 1, "3C AS 5H 9D 2D");
    state->JokerSlot[0] = 0;
    SortHands(*state, joker);
    EXPECT_EQ(ShowPile(*state, 0, 5), "AH 9S 5D 2C 2H");
    EXPECT_EQ(state->JokerSlot[0], 3);
    EXPECT_EQ(state->JokerSlot[1], kNoSlot);
}

TEST_F(SortStateTest, PokerTwoOfClubsDrawnIntoAHandIsNoJoker)
{
    state->GameId = kGamePoker;
    SortOptions joker;
    joker.PokerJokerZamenyaet = true;
    LayPile(*state, 1, "3C AS 2C 9D 2D");
    SortHand(*state, 1, joker);
    EXPECT_EQ(state->JokerSlot[1], kNoSlot);
}

TEST_F(SortStateTest, PokerWithoutTheJokerOptionLeavesTheJokerSlots)
{
    state->GameId = kGamePoker;
    LayPile(*state, 0, "2C AH");
    SortHand(*state, 0, {});
    EXPECT_EQ(state->JokerSlot[0], kNoSlot);
}

TEST_F(SortStateTest, SortHandsSortsTheElevenFirstPiles)
{
    for (int pile = 0; pile < kPiles; ++pile)
        LayPile(*state, pile, "-- 6S AS");
    SortHands(*state, {});
    EXPECT_EQ(ShowPile(*state, 0, 3), "AS 6S --");
    EXPECT_EQ(ShowPile(*state, 10, 3), "AS 6S --");
    EXPECT_EQ(ShowPile(*state, 8, 3), "6S AS --");
    EXPECT_EQ(ShowPile(*state, 9, 3), "-- 6S AS");
    EXPECT_EQ(ShowPile(*state, 11, 3), "-- 6S AS");
    EXPECT_EQ(state->PileCount[11], 0);
}

TEST(SortOptionsTest, ComeFromTheSettings)
{
    Settings settings;
    EXPECT_EQ(SortOptionsFrom(settings), SortOptions{});
    settings.TrumpLeftOrRight = 1;
    settings.TrumpSuitOrOld = 2;
    settings.SortSuit = false;
    settings.TrumpView = false;
    settings.PokerJokerZamenyaet = 1;
    settings.SuitOrder1 = 3;
    settings.SuitOrder2 = 2;
    settings.SuitOrder3 = 0;
    settings.SuitOrder4 = 1;
    const SortOptions options = SortOptionsFrom(settings);
    EXPECT_EQ(options.TrumpLeftOrRight, 1);
    EXPECT_EQ(options.TrumpSuitOrOld, kSortByGameRank);
    EXPECT_FALSE(options.SortSuit);
    EXPECT_FALSE(options.TrumpView);
    EXPECT_TRUE(options.PokerJokerZamenyaet);
    EXPECT_EQ(options.SuitOrder,
              (std::array<int, kSuits>{kSuitHearts, kSuitDiamonds, kSuitClubs, kSuitSpades}));
}

TEST(SortOptionsTest, ASuitOrderWithoutEverySuitFallsBackToTheNaturalOrder)
{
    Settings settings;
    settings.SuitOrder1 = 3;
    settings.SuitOrder2 = 3;
    EXPECT_EQ(SortOptionsFrom(settings).SuitOrder,
              (std::array<int, kSuits>{kSuitClubs, kSuitSpades, kSuitDiamonds, kSuitHearts}));
}

}  // namespace
}  // namespace karvolint
