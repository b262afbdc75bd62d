/*
 * Checks the table's card and pile helpers: card codes, which number suits in blocks of 13, and
 * the image indices derived from them; the block-exchange shuffle step and the seeded shuffle
 * built on it, compared against fixed orders; cutting a deck to its lowest kept rank and drawing
 * from it in slot order; the number of cards each game uses; moving, swapping and counting cards
 * in GameState piles; and reading and writing card names. The deck helpers work on a Deck alone,
 * while the pile helpers read and write a GameState's slots and marks, and DealCard leaves pile
 * counts to the caller.
 */
#include "core/table/cards.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/games/catalogue.h"
#include "core/table/card_names.h"
#include "core/table/state.h"

namespace karvolint {
namespace {

// Lists the deck's card codes in slot order; Ordered below gives 0..kDeckSize-1, the order a new
// Deck is expected to hold.
std::vector<int> Codes(const Deck& deck)
{
    std::vector<int> codes;
    for (const CardSlot& slot : deck.slots)
        codes.push_back(CardCode(slot));
    return codes;
}

std::vector<int> Ordered()
{
    std::vector<int> codes;
    for (int i = 0; i < kDeckSize; ++i)
        codes.push_back(i);
    return codes;
}

// Suit blocks run clubs 0, spades 13, diamonds 26, hearts 39, with the two first and the ace at 12
// in each. The second argument of CardImageIndex adds 52 per step: the two of spades with 6 is 13
// + 312 = 325.
TEST(CardCodeTest, NumbersSuitsInBlocksOfThirteen)
{
    EXPECT_EQ(CardCode(CardFromName("2C")), 0);
    EXPECT_EQ(CardCode(CardFromName("AC")), 12);
    EXPECT_EQ(CardCode(CardFromName("2S")), 13);
    EXPECT_EQ(CardCode(CardFromName("2D")), 26);
    EXPECT_EQ(CardCode(CardFromName("AH")), 51);
    EXPECT_EQ(CardImageIndex(CardFromName("AH"), 0), 51);
    EXPECT_EQ(CardImageIndex(CardFromName("2S"), 6), 13 + 6 * 52);
    EXPECT_EQ(JokerImageIndex(1), 387);
}

TEST(DeckTest, ANewDeckIsInOrderAndPresent)
{
    const Deck deck;
    EXPECT_EQ(Codes(deck), Ordered());
    for (const CardSlot& slot : deck.slots)
        EXPECT_EQ(slot.present, 1);
}

// One ShuffleStep call on an ordered deck: position is where the exchanged block ends and cards
// the block size; only slots 44..51 and 0..3 are checked.
struct StepCase {
    const char* name;
    int position;
    int cards;
    // Codes of slots 44..51 after the step on an ordered deck; the slots before 44 are untouched
    // unless `low` says otherwise.
    std::array<int, 8> tail;
    std::array<int, 4> low;  // codes of slots 0..3
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShuffleStepTest : public ::testing::TestWithParam<StepCase> {};

// Each case starts from a new, ordered deck, so an expected code equals its slot number wherever
// the step moved nothing.
TEST_P(ShuffleStepTest, ExchangesTheLastBlockWithTheBlockEndingAtThePosition)
{
    const StepCase& c = GetParam();
    Deck deck;
    ShuffleStep(deck, c.position, c.cards);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(CardCode(deck.slots[static_cast<std::size_t>(44 + i)]), c.tail[static_cast<std::size_t>(i)])
            << "slot " << 44 + i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CardCode(deck.slots[static_cast<std::size_t>(i)]), c.low[static_cast<std::size_t>(i)])
            << "slot " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ShuffleStepTest,
    ::testing::Values(
        // One card: slot 51 and slot 0 trade places.
        StepCase{"OneCardWithTheFirst", 0, 1, {44, 45, 46, 47, 48, 49, 50, 0}, {51, 1, 2, 3}},
        // Four cards at position 0: the block is raised to end at slot 3; 51<->3, 50<->2, 49<->1, 48<->0.
        StepCase{"FourCardsRaisedToTheFront", 0, 4, {44, 45, 46, 47, 0, 1, 2, 3}, {48, 49, 50, 51}},
        // Four cards ending at 49 overlap the last four: 51<->49, 50<->48, 49<->47, 48<->46 turns
        // 46 47 48 49 50 51 into 50 51 46 47 48 49, a rotation by two.
        StepCase{"FourCardsOverlappingRotate", 49, 4, {44, 45, 50, 51, 46, 47, 48, 49}, {0, 1, 2, 3}},
        // The last block exchanged with itself changes nothing.
        StepCase{"FourCardsAtTheEnd", 51, 4, {44, 45, 46, 47, 48, 49, 50, 51}, {0, 1, 2, 3}},
        // A block size beyond four is used as four.
        StepCase{"BlockBeyondFourIsFour", 0, 9, {44, 45, 46, 47, 0, 1, 2, 3}, {48, 49, 50, 51}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Seed 0 gives the positions 0, 15, 12, 13, 33, ... (the values modulo 52). With one card at a
// time the pass begins: 51<->0 (the ace of hearts to the front, the two of clubs to the end),
// 51<->15 (the two of clubs to 15, the four of spades to the end), 51<->12 (the four of spades to
// 12, the ace of clubs to the end), 51<->13, 51<->33, ... and so on for 52 steps in all.
constexpr std::array<int, 52> kSeed0OneCardOnePass = {
    33, 41, 2,  17, 39, 29, 6,  7,  3,  38, 51, 11, 15, 12, 34, 43, 16, 25, 18, 19, 21, 30, 9, 45, 20, 42,
    26, 27, 44, 4,  22, 50, 28, 24, 23, 35, 36, 31, 10, 8,  40, 14, 47, 37, 32, 13, 46, 48, 1, 49, 5,  0};
// With four cards at a time the first step is raised to end at slot 3 (51<->3, 50<->2, 49<->1,
// 48<->0), the second exchanges 48..51 with 12..15, the third with 9..12, overlapping the second.
constexpr std::array<int, 52> kSeed0FourCardsOnePass = {
    34, 36, 37, 10, 12, 38, 30, 31, 26, 48, 51, 9,  27, 16, 18, 8, 25, 39, 19, 44, 4, 22, 50, 23, 24, 49,
    33, 40, 20, 35, 6,  21, 17, 41, 0,  2,  11, 29, 43, 47, 28, 7, 32, 42, 14, 46, 5, 3,  13, 1,  15, 45};
// The same one-card pass applied to the deck the first pass left.
constexpr std::array<int, 52> kSeed0OneCardTwice = {
    24, 14, 2,  25, 8, 4, 6,  7,  17, 10, 0,  11, 43, 15, 23, 37, 16, 42, 18, 19, 30, 22, 38, 13, 21, 47,
    26, 27, 32, 39, 9, 5, 44, 20, 45, 35, 36, 50, 51, 3,  40, 34, 48, 31, 28, 12, 46, 1,  41, 49, 29, 33};

// One ShuffleDeck run from seed 0: block 0 moves one card per step and 3 moves four, passes counts
// the 52-step passes, and repeat is how many times ShuffleDeck is called on the same deck and Rng.
struct ShuffleCase {
    const char* name;
    int block;
    int passes;
    int repeat;
    std::array<int, 52> expected;
};

void PrintTo(const ShuffleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShuffleDeckTest : public ::testing::TestWithParam<ShuffleCase> {};

TEST_P(ShuffleDeckTest, PermutesTheDeckInPlace)
{
    const ShuffleCase& c = GetParam();
    Deck deck;
    Rng rng;
    for (int i = 0; i < c.repeat; ++i)
        ShuffleDeck(deck, rng, 0, c.block, c.passes);
    EXPECT_EQ(Codes(deck), std::vector<int>(c.expected.begin(), c.expected.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Seed0, ShuffleDeckTest,
    ::testing::Values(ShuffleCase{"OneCardOnePass", 0, 1, 1, kSeed0OneCardOnePass},
                      ShuffleCase{"FourCardsOnePass", 3, 1, 1, kSeed0FourCardsOnePass},
                      // The same seed twice does not repeat the order: the deck is not rebuilt.
                      ShuffleCase{"SameSecondTwice", 0, 1, 2, kSeed0OneCardTwice},
                      // Out-of-range settings are used as the nearest value in range.
                      ShuffleCase{"BlockAboveThreeIsThree", 9, 1, 1, kSeed0FourCardsOnePass},
                      ShuffleCase{"NoPassesIsOnePass", 0, 0, 1, kSeed0OneCardOnePass}),
    [](const ::testing::TestParamInfo<ShuffleCase>& info) { return std::string(info.param.name); });

// The Rng starts default-constructed, yet after the call its state must equal Rng(42) advanced 1 +
// 600 x 52 = 31201 times, so the seed argument decides the stream and no extra value is drawn at
// the end.
TEST(ShuffleDeckTest, DrawsOnePositionBeforeAndOneAfterEachStep)
{
    // 600 passes of 52 steps draw 1 + 600 x 52 values.
    Deck deck;
    Rng rng;
    ShuffleDeck(deck, rng, 42, 0, 600);
    Rng expected(42);
    for (int i = 0; i < 1 + 600 * 52; ++i)
        expected.Next();
    EXPECT_EQ(rng.State(), expected.State());
}

// The deck is first cut to 24 cards, so most slots start absent; after the shuffle every slot must
// be present again and each of the 52 codes must occur exactly once.
TEST(ShuffleDeckTest, KeepsEveryCardOnceAndMarksAllPresent)
{
    Deck deck;
    CutDeck(deck, CutLimitForDeckSize(24));
    Rng rng;
    ShuffleDeck(deck, rng, 1234567, 2, 50);
    std::array<int, 52> seen{};
    for (const CardSlot& slot : deck.slots) {
        ++seen[static_cast<std::size_t>(CardCode(slot))];
        EXPECT_EQ(slot.present, 1);
    }
    for (int count : seen)
        EXPECT_EQ(count, 1);
}

// The cut for 36 cards keeps the ranks from six up, so 36 draws must return those cards in their
// shuffled slot order, skipping the absent ones.
TEST(CutDeckTest, ThirtySixCardsAreDrawnInDeckOrder)
{
    Deck deck;
    Rng rng;
    ShuffleDeck(deck, rng, 99, 0, 10);
    const Deck shuffled = deck;
    CutDeck(deck, CutLimitForDeckSize(36));
    int present = 0;
    for (const CardSlot& slot : deck.slots)
        present += slot.present;
    EXPECT_EQ(present, 36);

    std::vector<CardSlot> expected;
    for (const CardSlot& slot : shuffled.slots) {
        if (slot.rank >= kRankSix)
            expected.push_back(slot);
    }
    for (const CardSlot& want : expected) {
        const CardSlot got = DrawCard(deck);
        EXPECT_EQ(got, want) << CardName(got) << " instead of " << CardName(want);
    }
}

// Each deck size maps to the lowest rank kept: 52 keeps from two, 36 from six, 32 from seven, 24
// from nine and 20 from ten.
TEST(CutDeckTest, LimitsFollowTheDeckSize)
{
    EXPECT_EQ(CutLimitForDeckSize(52), kRankTwo);
    EXPECT_EQ(CutLimitForDeckSize(36), kRankSix);
    EXPECT_EQ(CutLimitForDeckSize(32), kRankSeven);
    EXPECT_EQ(CutLimitForDeckSize(24), kRankNine);
    EXPECT_EQ(CutLimitForDeckSize(20), kRankTen);
}

// Cutting at kRanks leaves no card present; a draw then returns slot 0 of the ordered deck, the
// two of clubs, with present 0, and the deck still compares equal to its copy.
TEST(DrawCardTest, AnEmptyDeckGivesTheFirstSlotNotPresentAndChangesNothing)
{
    Deck deck;
    CutDeck(deck, kRanks);
    const Deck before = deck;
    const CardSlot card = DrawCard(deck);
    EXPECT_EQ(card, (CardSlot{kSuitClubs, kRankTwo, 0}));
    EXPECT_EQ(deck, before);
}

struct InPlayCase {
    int gameId;
    int variant;
    int expected;
};

void PrintTo(const InPlayCase& c, std::ostream* os)
{
    *os << "game " << c.gameId << " variant " << c.variant;
}

class CardsInPlayTest : public ::testing::TestWithParam<InPlayCase> {};

TEST_P(CardsInPlayTest, FollowsTheGame)
{
    const InPlayCase& c = GetParam();
    // Durak decks of 28 cards and Ochko decks of 44 tell the two sizes apart.
    Settings settings;
    SetSetting(settings, SettingId::DeckSize, 28);
    SetSetting(settings, SettingId::OchkoDeckSize, 44);
    EXPECT_EQ(CardsInPlay(c.gameId, c.variant, settings), c.expected);
}

// Game 0 follows DeckSize (28) and game 27 OchkoDeckSize (44); game 24 uses 32 cards in variant 2
// and 36 in variant 0, game 90 goes from 36 to 52 with variant 1, and games 50, 60, 98 and -1 use
// none.
INSTANTIATE_TEST_SUITE_P(Games, CardsInPlayTest,
                         ::testing::Values(InPlayCase{0, 0, 28}, InPlayCase{24, 2, 32}, InPlayCase{24, 0, 36},
                                           InPlayCase{27, 0, 44}, InPlayCase{90, 0, 36},
                                           InPlayCase{90, 1, 52}, InPlayCase{33, 0, 24},
                                           InPlayCase{31, 0, 32}, InPlayCase{92, 0, 32},
                                           InPlayCase{71, 0, 34}, InPlayCase{26, 0, 36},
                                           InPlayCase{97, 0, 36}, InPlayCase{85, 0, 48},
                                           InPlayCase{28, 0, 52}, InPlayCase{62, 0, 52},
                                           InPlayCase{80, 0, 52}, InPlayCase{89, 2, 52}, InPlayCase{50, 0, 0},
                                           InPlayCase{60, 0, 0}, InPlayCase{98, 0, 0}, InPlayCase{-1, 0, 0}));

// A table with two piles of known cards and marks.
class PileHelpersTest : public ::testing::Test {
protected:
    // Pile 0 holds the six of spades, marked 1, and the ace of hearts; pile 8 holds the ten of
    // clubs in slot 3. No pile count is set, so counts stay 0 until RecountPiles.
    void SetUp() override
    {
        state = std::make_unique<GameState>();
        PileSlot(*state, 0, 0) = CardFromName("6S");
        PileSlot(*state, 0, 1) = CardFromName("AH");
        SlotMarkAt(*state, 0, 0) = 1;
        PileSlot(*state, 8, 3) = CardFromName("10C");
    }
    std::unique_ptr<GameState> state;
};

// The state's deck is ordered, so after cutting below six the first present cards are the six and
// then the seven of clubs, each taken once.
TEST_F(PileHelpersTest, DealCardTakesTheFirstPresentDeckCard)
{
    CutDeck(state->Deck, kRankSix);
    ASSERT_TRUE(DealCard(*state, 6, 4));
    EXPECT_EQ(PileSlot(*state, 6, 4), CardFromName("6C"));
    ASSERT_TRUE(DealCard(*state, 6, 5));
    EXPECT_EQ(PileSlot(*state, 6, 5), CardFromName("7C"));
    EXPECT_EQ(state->PileCount[6], 0) << "the count is left to the caller";
}

// With no card present DealCard returns false and writes nothing: a filled slot keeps its ace and
// an empty slot stays empty.
TEST_F(PileHelpersTest, DealCardFromAnEmptyDeckLeavesTheSlotAlone)
{
    CutDeck(state->Deck, kRanks);
    EXPECT_FALSE(DealCard(*state, 0, 1));
    EXPECT_EQ(PileSlot(*state, 0, 1), CardFromName("AH"));
    EXPECT_FALSE(DealCard(*state, 0, 5));
    EXPECT_FALSE(SlotPresent(*state, 0, 5));
}

// The destination comes first: pile 7 slot 2 receives the six from pile 0 slot 0. The source only
// loses its present flag, and each mark stays with its slot instead of following the card.
TEST_F(PileHelpersTest, MoveCardEmptiesTheSourceAndLeavesTheMarks)
{
    MoveCard(*state, 7, 2, 0, 0);
    EXPECT_EQ(PileSlot(*state, 7, 2), CardFromName("6S"));
    EXPECT_FALSE(SlotPresent(*state, 0, 0));
    EXPECT_EQ(SlotSuit(*state, 0, 0), kSuitSpades) << "an empty slot keeps its last card";
    EXPECT_EQ(SlotMarkAt(*state, 0, 0), 1);
    EXPECT_EQ(SlotMarkAt(*state, 7, 2), 0);
}

TEST_F(PileHelpersTest, MoveCardOntoItsOwnSlotKeepsTheCard)
{
    MoveCard(*state, 0, 1, 0, 1);
    EXPECT_EQ(PileSlot(*state, 0, 1), CardFromName("AH"));
}

TEST_F(PileHelpersTest, MoveCardOfAnEmptySlotCopiesTheEmptiness)
{
    MoveCard(*state, 0, 1, 0, 7);
    EXPECT_FALSE(SlotPresent(*state, 0, 1));
}

// The refused calls cover a destination slot one past a pile's end, a negative source slot and a
// pile index of kPiles; the whole state must compare equal afterwards, while slot kSlots - 1 is
// still accepted.
TEST_F(PileHelpersTest, MoveCardOutsideThePilesIsRefusedAndWritesNothing)
{
    // Slot 52 of pile 11 is where an append to a full pile would land: the first slot of pile 12.
    const auto before = std::make_unique<GameState>(*state);
    EXPECT_FALSE(MoveCard(*state, 11, kSlots, 0, 0));
    EXPECT_FALSE(MoveCard(*state, 0, 2, 0, -1));
    EXPECT_FALSE(MoveCard(*state, kPiles, 0, 0, 0));
    EXPECT_TRUE(*state == *before);
    EXPECT_TRUE(MoveCard(*state, 11, kSlots - 1, 0, 0));
}

// Across piles the cards trade places but each mark stays with its slot; swapping with an empty
// slot carries the emptiness along.
TEST_F(PileHelpersTest, SwapSlotsExchangesCardsButNotMarks)
{
    SwapSlots(*state, 0, 0, 8, 3);
    EXPECT_EQ(PileSlot(*state, 0, 0), CardFromName("10C"));
    EXPECT_EQ(PileSlot(*state, 8, 3), CardFromName("6S"));
    EXPECT_EQ(SlotMarkAt(*state, 0, 0), 1);
    SwapSlots(*state, 0, 1, 0, 9);
    EXPECT_FALSE(SlotPresent(*state, 0, 1));
    EXPECT_EQ(PileSlot(*state, 0, 9), CardFromName("AH"));
}

// Within one pile the marks travel with the cards: the mark on slot 0 moves to slot 1 along with
// the six of spades.
TEST_F(PileHelpersTest, SwapWithinPileCarriesTheMarks)
{
    SwapWithinPile(*state, 0, 0, 1);
    EXPECT_EQ(PileSlot(*state, 0, 0), CardFromName("AH"));
    EXPECT_EQ(SlotMarkAt(*state, 0, 0), 0);
    EXPECT_EQ(SlotMarkAt(*state, 0, 1), 1);
}

// Present slots are counted, not positions: pile 8 counts 1 though its card sits in slot 3. The
// ace of hearts is code 51, and its image index with 1 adds 52 to give 103.
TEST_F(PileHelpersTest, RecountPilesCountsEveryPile)
{
    RecountPiles(*state);
    EXPECT_EQ(state->PileCount[0], 2);
    EXPECT_EQ(state->PileCount[8], 1);
    EXPECT_EQ(state->PileCount[1], 0);
    EXPECT_EQ(SlotCardCode(*state, 0, 1), 51);
    EXPECT_EQ(SlotImageIndex(*state, 0, 1, 1), 103);
}

struct NameCase {
    const char* text;
    int suit;
    int rank;
    const char* written;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.text;
}

class CardNameTest : public ::testing::TestWithParam<NameCase> {};

// Parsing accepts lower case, as "qd" shows, while writing uses capitals and "10" for the ten;
// each parsed card comes back present.
TEST_P(CardNameTest, ReadsAndWrites)
{
    const NameCase& c = GetParam();
    const std::optional<CardSlot> card = ParseCardName(c.text);
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->suit, c.suit);
    EXPECT_EQ(card->rank, c.rank);
    EXPECT_EQ(card->present, 1);
    EXPECT_EQ(CardName(*card), c.written);
}

INSTANTIATE_TEST_SUITE_P(Names, CardNameTest,
                         ::testing::Values(NameCase{"6S", kSuitSpades, kRankSix, "6S"},
                                           NameCase{"10C", kSuitClubs, kRankTen, "10C"},
                                           NameCase{"AH", kSuitHearts, kRankAce, "AH"},
                                           NameCase{"2D", kSuitDiamonds, kRankTwo, "2D"},
                                           NameCase{"JC", kSuitClubs, kRankJack, "JC"},
                                           NameCase{"qd", kSuitDiamonds, kRankQueen, "QD"},
                                           NameCase{"KH", kSuitHearts, kRankKing, "KH"}));

// Suits run 0..3 and ranks 0..12, so suit 4 or rank 13 is written as "?". Rejected names include a
// rank alone, ranks 1, 11 and 0, T for ten, an unknown suit, extra letters, an inner space and a
// sign.
TEST(CardNameTest, RejectsWhatIsNotACard)
{
    for (const char* bad : {"", "A", "1S", "11C", "0H", "TH", "AX", "10", "AHH", "6 S", "-6S"})
        EXPECT_FALSE(ParseCardName(bad).has_value()) << bad;
    EXPECT_EQ(CardName(CardSlot{4, 0, 1}), "?");
    EXPECT_EQ(CardName(CardSlot{0, 13, 1}), "?");
}

// Names may be separated by spaces or commas with extra spaces around them; an empty list gives no
// cards, and a bad name throws std::invalid_argument whose message quotes that name.
TEST(CardNameTest, ABadNameInAListIsReportedByName)
{
    EXPECT_EQ(CardsFromNames(" 6S  AH,10C ").size(), 3u);
    EXPECT_TRUE(CardsFromNames("").empty());
    try {
        CardsFromNames("6S ZZ AH");
        FAIL() << "no error for ZZ";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"ZZ\""), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace karvolint
