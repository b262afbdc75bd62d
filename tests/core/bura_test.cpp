// Bura and Burkozel played through their engine on positions written with card names: which card
// beats which, leads of several cards, the combinations under each order of seniority, the
// computer's leads and answers, the closed game, the refill with the taker first, the end of a game
// with its message, the leader of the game after a draw, the network moves, and a game saved in the
// middle that plays on identically once loaded.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/games/cards/bura/computer.h"
#include "core/games/cards/bura/engine.h"
#include "core/games/cards/bura/rules.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "core/table/card_names.h"
#include "core/table/new_deal.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::cards::bura {
namespace {

using karvolint::testing::CuesOf;
using karvolint::testing::LayCards;
using karvolint::testing::NamesIn;

// Gives the card list of a name string, highest first as written, for the rule functions that take
// a hand directly.
std::vector<CardSlot> Cards(const char* names)
{
    return CardsFromNames(names);
}

// Drives the Bura engine on hand-laid positions. Position builds the table, Scores sets the
// running points, Start or Resume sets the engine going, and Click or Lead feed it the user's
// moves.
class BuraTable : public karvolint::testing::EngineTable {
public:
    explicit BuraTable(GameId game = kBura) : EngineTable(game, MakeBuraEngine) {}

    // The hands as written (highest card first), the talon from its bottom card up, and who leads
    // the trick about to open; every other card of the pack has been taken. The trump is the suit
    // of the talon's bottom card, or `trump` when the talon is empty.
    BuraTable& Position(const char* user, const char* computer, const char* talon, int leader,
                        int trump = kNoTrump)
    {
        // Each pile is laid again, and the lead, answer and taken rows are emptied. That lets one
        // test call Position several times, with each call replacing the previous layout.
        LayCards(*state_, kUserHand, user);
        LayCards(*state_, kComputerHand, computer);
        LayCards(*state_, kTalon, talon);
        LayCards(*state_, kLeadRow, "");
        LayCards(*state_, kAnswerRow, "");
        LayCards(*state_, kTaken, "");
        // Each card from rank kLowestRank up that is not in a hand or the talon goes to the taken
        // pile, so the pack is complete and the engine sees those cards as already played.
        for (int suit = 0; suit < kSuits; ++suit) {
            for (int rank = kLowestRank; rank < kRanks; ++rank) {
                const CardSlot card{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(rank), 1};
                if (!Holds(card))
                    PileSlot(*state_, kTaken, state_->PileCount[kTaken]++) = card;
            }
        }
        // The talon is laid from its bottom card, so slot 0 is the trump card. For example, the
        // talon "6S 8S ..." makes spades the trump, and an empty talon uses the trump argument.
        const int suit = state_->PileCount[kTalon] > 0 ? SlotSuit(*state_, kTalon, 0) : trump;
        state_->PlayerTrump.fill(suit);
        state_->TurnPlayer = leader;
        SetPhase(*state_, Phase::Lead);
        // Zeroing the counters clears whatever an earlier Position or play left in them, so the
        // new trick starts from a clean state.
        state_->AuxCounter.fill(0);
        return *this;
    }
    BuraTable& Scores(int user, int computer)
    {
        state_->PlayerScore[kUser] = user;
        state_->PlayerScore[kComputer] = computer;
        return *this;
    }
    // Start opens the deal through StartDeal, which can end the game on a combination in hand or
    // let the computer lead at once. Resume carries on from the laid position, so tests that lay a
    // mid-game position a second time use Resume.
    void Start() { Engine().StartDeal(); }
    void Resume() { Engine().Resume(); }
    // The user clicks the named card of his hand (which has no holes).
    void Click(const char* name)
    {
        // The index in the hand vector is used as the slot number, which holds only because the
        // hand has no holes.
        const std::vector<CardSlot> hand = CardsOf(*state_, kUserHand);
        const auto found = std::find_if(
            hand.begin(), hand.end(), [card = CardFromName(name)](CardSlot c) { return SameCard(c, card); });
        // A failed ASSERT here returns only from Click, not from the test, so the move is skipped
        // and the test goes on to its next check.
        ASSERT_NE(found, hand.end()) << name << " is not in the user's hand";
        Engine().PlaySlot(static_cast<int>(found - hand.begin()), false);
    }
    // Each named card is clicked into the lead row in turn, then the button closes the lead so the
    // computer answers.
    void Lead(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            Click(name);
        Engine().PressButton();
    }
    // The rules are rebuilt from the game id and the current settings on each call, so a setting
    // changed in the test is seen by the next check.
    BuraRules Rules() const { return BuraRulesOf(state_->GameId, settings_); }

private:
    static constexpr int kLowestRank = 4;

    // A card counts as held if it lies in either hand or in the talon, with matching done by
    // SameCard.
    bool Holds(CardSlot card) const
    {
        for (int pile : {kUserHand, kComputerHand, kTalon}) {
            for (int slot = 0; slot < state_->PileCount[static_cast<std::size_t>(pile)]; ++slot) {
                if (SameCard(PileSlot(*state_, pile, slot), card))
                    return true;
            }
        }
        return false;
    }
};

// ---- Which card beats which ----

struct BeatCase {
    const char* name;
    const char* lead;
    const char* answer;
    bool withoutTrump;
    bool beats;
};

class BuraBeatTest : public ::testing::TestWithParam<BeatCase> {};

// Beats takes the rules, the trump suit (spades here), the led card and the answering card. The
// cases show that points are compared before rank, so a ten (10) beats a king and a jack beats a
// nine. Between two cards without points the higher rank wins, a card of another suit never beats,
// and with withoutTrump set spades are an ordinary suit.
TEST_P(BuraBeatTest, ByPointsThenRankOrByATrump)
{
    const BeatCase& c = GetParam();
    BuraRules rules;
    rules.withoutTrump = c.withoutTrump;
    EXPECT_EQ(Beats(rules, kSuitSpades, CardFromName(c.lead), CardFromName(c.answer)), c.beats);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuraBeatTest,
    ::testing::Values(BeatCase{"ATenBeatsAKing", "KH", "10H", false, true},
                      BeatCase{"AKingDoesNotBeatATen", "10H", "KH", false, false},
                      BeatCase{"AnAceBeatsATen", "10H", "AH", false, true},
                      BeatCase{"AJackBeatsANineByPoints", "9H", "JH", false, true},
                      BeatCase{"BetweenNoPointsTheHigherRank", "7H", "9H", false, true},
                      BeatCase{"BetweenNoPointsNotTheLowerRank", "9H", "6H", false, false},
                      BeatCase{"AnotherSuitNeverBeats", "6H", "AD", false, false},
                      BeatCase{"ATrumpBeatsAnyOtherSuit", "AH", "6S", false, true},
                      BeatCase{"AHigherTrumpBeatsATrump", "KS", "10S", false, true},
                      BeatCase{"ALowerTrumpDoesNotBeatATrump", "10S", "KS", false, false},
                      BeatCase{"WithoutTrumpsTheSpadeIsAnotherSuit", "AH", "6S", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Combinations ----

struct CombinationCase {
    const char* name;
    GameId game;
    int combinations;
    int moscow;
    const char* hand;
    Combination expected;
};

class BuraCombinationTest : public ::testing::TestWithParam<CombinationCase> {};

// Both games' settings are set alike, so one case table serves Bura and Burkozel. With
// combinations at 0 only Bura counts, at 1 molodka counts too, and at 2 Moscow counts as well. A
// Moscow setting of 1 wants the trump ace among the three aces, and for Burkozel a setting of 2
// wants all four aces.
TEST_P(BuraCombinationTest, NamesTheWholeHand)
{
    const CombinationCase& c = GetParam();
    Settings settings;
    settings.BuraCombinations = static_cast<std::int16_t>(c.combinations);
    settings.BurkozelCombinations = static_cast<std::int16_t>(c.combinations);
    settings.BuraKartyMoskvy = static_cast<std::int16_t>(c.moscow);
    settings.BurkozelKartyMoskvy = static_cast<std::int16_t>(c.moscow);
    EXPECT_EQ(CombinationOf(BuraRulesOf(c.game, settings), kSuitSpades, Cards(c.hand)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuraCombinationTest,
    ::testing::Values(
        CombinationCase{"ThreeTrumpsAreBura", kBura, 0, 0, "AS 7S 6S", Combination::Bura},
        CombinationCase{"TwoCardsAreNothing", kBura, 2, 0, "AS 7S", Combination::None},
        CombinationCase{"OneSuitIsMolodka", kBura, 1, 0, "AH 7H 6H", Combination::Molodka},
        CombinationCase{"MolodkaOnlyWhenItCounts", kBura, 0, 0, "AH 7H 6H", Combination::None},
        CombinationCase{"ThreeAcesAreMoscow", kBura, 2, 0, "AH AC AD", Combination::Moscow},
        CombinationCase{"MoscowOnlyWhenItCounts", kBura, 1, 0, "AH AC AD", Combination::None},
        CombinationCase{"MoscowWantsTheTrumpAce", kBura, 2, 1, "AH AC AD", Combination::None},
        CombinationCase{"MoscowWithTheTrumpAce", kBura, 2, 1, "AH AS AD", Combination::Moscow},
        CombinationCase{"BurkozelBuraIsFourTrumps", kBurkozel, 0, 0, "AS 10S 7S 6S", Combination::Bura},
        CombinationCase{"BurkozelThreeTrumpsAreNothing", kBurkozel, 2, 0, "AS 10S 7S 6H", Combination::None},
        CombinationCase{"BurkozelThreeAcesAreMoscow", kBurkozel, 2, 0, "AS AH AC 6H", Combination::Moscow},
        CombinationCase{"BurkozelFourAcesWanted", kBurkozel, 2, 2, "AS AH AC 6H", Combination::None},
        CombinationCase{"BurkozelFourAces", kBurkozel, 2, 2, "AS AH AC AD", Combination::Moscow}),
    [](const auto& info) { return std::string(info.param.name); });

// Who wins the duel of two combinations under each order of seniority.
struct SeniorityCase {
    // Each field holds the seat, kUser or kComputer, that wins that pairing of combinations.
    int order;
    int buraAgainstMolodka;
    int buraAgainstMoscow;
    int molodkaAgainstMoscow;
};

class BuraSeniorityTest : public BuraTable, public ::testing::WithParamInterface<SeniorityCase> {};

TEST_P(BuraSeniorityTest, TheOrderDecidesBetweenTwoCombinations)
{
    const SeniorityCase& c = GetParam();
    settings_.BuraCombinations = 2;
    settings_.BuraStarshinstvoKombinasy = static_cast<std::int16_t>(c.order);
    // The user holds the first combination of each duel, the computer the second.
    Position("KS QS JS", "AH KH QH", "6S", kUser);
    EXPECT_EQ(CompareCombinations(Rules(), *state_), c.buraAgainstMolodka) << "Bura against molodka";
    Position("KS QS JS", "AH AC AD", "6S", kUser);
    EXPECT_EQ(CompareCombinations(Rules(), *state_), c.buraAgainstMoscow) << "Bura against Moscow";
    // Here the user's molodka is in hearts, and the computer's Moscow holds the trump ace, AS.
    Position("KH QH JH", "AS AC AD", "6S", kUser);
    EXPECT_EQ(CompareCombinations(Rules(), *state_), c.molodkaAgainstMoscow) << "molodka against Moscow";
}

// Orders 0 to 5 give six different outcomes for the three pairings. For example, order 0 ranks
// Bura over molodka over Moscow, and order 3 ranks them in reverse.
INSTANTIATE_TEST_SUITE_P(Orders, BuraSeniorityTest,
                         ::testing::Values(SeniorityCase{0, kUser, kUser, kUser},
                                           SeniorityCase{1, kUser, kUser, kComputer},
                                           SeniorityCase{2, kUser, kComputer, kComputer},
                                           SeniorityCase{3, kComputer, kComputer, kComputer},
                                           SeniorityCase{4, kComputer, kUser, kUser},
                                           SeniorityCase{5, kComputer, kComputer, kUser}),
                         [](const auto& info) { return "Order" + std::to_string(info.param.order); });

TEST_F(BuraTable, TheSameCombinationIsDecidedByTheHigherCards)
{
    settings_.BuraCombinations = 1;
    // Both hands are a molodka, and the ace in AH 7H 6H outranks the king in KD QD JD, so the user
    // wins. With the hands level card for card (KH 7H 6H against KD 7D 6D) the result is kNoSlot,
    // meaning neither seat wins.
    Position("AH 7H 6H", "KD QD JD", "6S", kUser);
    EXPECT_EQ(CompareCombinations(Rules(), *state_), kUser);
    Position("KH 7H 6H", "KD 7D 6D", "6S", kUser);
    EXPECT_EQ(CompareCombinations(Rules(), *state_), kNoSlot);
    Position("KH 7H 6H", "AD", "6S", kUser);
    EXPECT_EQ(CompareCombinations(Rules(), *state_), kNoSlot) << "one combination alone is no duel";
}

// ---- The computer's choices ----

struct LeadCase {
    const char* name;
    GameId game;
    bool byRank;
    const char* hand;
    // The cards in the order laid.
    const char* led;
};

class BuraLeadTest : public ::testing::TestWithParam<LeadCase> {};

TEST_P(BuraLeadTest, LeadsItsSuitedCards)
{
    const LeadCase& c = GetParam();
    Settings settings;
    settings.BuraRang = c.byRank ? 1 : 0;
    settings.BurkozelRang = c.byRank ? 1 : 0;
    const std::vector<CardSlot> hand = Cards(c.hand);
    std::string led;
    // LeadPositions gives hand positions in the order the cards are laid, and they are turned back
    // into names so the expected lead reads as a string.
    for (int position : LeadPositions(BuraRulesOf(c.game, settings), hand))
        led += (led.empty() ? "" : " ") + CardName(hand[static_cast<std::size_t>(position)]);
    EXPECT_EQ(led, c.led);
}

// Suited cards go down lowest first. Cards of one rank are led together only when leading by rank
// is on, and otherwise the first card goes alone. Burkozel prefers three cards over a pair and
// never leads more than three, even from four of one rank.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuraLeadTest,
    ::testing::Values(LeadCase{"ThreeOfOneSuit", kBura, false, "AH KH 7H", "7H KH AH"},
                      LeadCase{"ThreeOfOneRankLeadingByRanks", kBura, true, "9H 9D 9C", "9C 9D 9H"},
                      LeadCase{"ThreeOfOneRankOtherwiseTheFirstCard", kBura, false, "9H 9D 9C", "9H"},
                      LeadCase{"TheFirstTwoOfOneSuit", kBura, false, "AH KH 7C", "KH AH"},
                      LeadCase{"TheLastTwoOfOneSuit", kBura, false, "AH KC 7C", "7C KC"},
                      LeadCase{"OtherwiseTheFirstCard", kBura, false, "AH KC 7D", "AH"},
                      LeadCase{"BurkozelFourOfOneSuit", kBurkozel, false, "AH KH 7H 6H", "6H 7H KH AH"},
                      LeadCase{"BurkozelFourOfARankGivesThree", kBurkozel, true, "9H 9D 9C 9S", "9C 9D 9H"},
                      LeadCase{"BurkozelTheFirstThree", kBurkozel, false, "AH KH 7H 6C", "7H KH AH"},
                      LeadCase{"BurkozelTheLastThree", kBurkozel, false, "AH KC 7C 6C", "6C 7C KC"},
                      LeadCase{"BurkozelTheMiddlePair", kBurkozel, false, "AH KC 7C 6D", "7C KC"},
                      LeadCase{"BurkozelTheOuterPair", kBurkozel, false, "AH KC 7D 6H", "6H AH"},
                      LeadCase{"BurkozelOtherwiseTheFirstCard", kBurkozel, false, "AH KC 7D 6S", "AH"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
    const char* name;
    const char* hand;
    const char* lead;
    // The answer to each led card in lead order.
    const char* answer;
};

class BuraAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(BuraAnswerTest, BeatsEveryCardOrGivesTheFewestPoints)
{
    const AnswerCase& c = GetParam();
    const std::vector<CardSlot> hand = Cards(c.hand);
    std::string answer;
    // The answers are found under default rules with spades as trump, one position per led card in
    // lead order.
    for (int position : AnswerPositions(BuraRules{}, kSuitSpades, hand, Cards(c.lead)))
        answer += (answer.empty() ? "" : " ") + CardName(hand[static_cast<std::size_t>(position)]);
    EXPECT_EQ(answer, c.answer);
}

// The cases show the choices in turn. The lowest card that beats is taken (10H over 9H, keeping
// the ace), and a trump is used where the suit fails. When not every led card can be beaten, the
// cards with the fewest points are given, 7D and 8C rather than the ace.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuraAnswerTest,
    ::testing::Values(AnswerCase{"TheLowestCardThatBeats", "AH 10H 7H", "9H", "10H"},
                      AnswerCase{"ATenOverAKing", "10H 7D 6C", "KH", "10H"},
                      AnswerCase{"ATrumpWhereTheSuitFails", "AH 7S 6D", "10D", "7S"},
                      AnswerCase{"EachLedCardItsOwnBeater", "AH KH 7S", "10H QH", "AH KH"},
                      AnswerCase{"CannotBeatBothGivesNoPoints", "AH 8C 7D", "10H QH", "7D 8C"},
                      AnswerCase{"TheFewestPointsFromTheLowCardsUp", "AH QC 6D", "10S", "6D"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Play at the table ----

TEST_F(BuraTable, TwoLedCardsAreTakenWhenBothAreBeaten)
{
    // The computer beats the seven of hearts with its ace and the ten with a trump.
    Position("10H 7H AC", "AH 6H 7S", "6S 8D 9D 6D 7D 8C 9C", kUser);
    Start();
    Lead({"10H", "7H"});
    // The trick holds 10H (10), 7H (0), AH (11) and 7S (0), which makes 21 points for the
    // computer.
    EXPECT_EQ(state_->PlayerScore[kComputer], 10 + 11);
    EXPECT_EQ(state_->PlayerScore[kUser], 0);
    // It took the trick, so it leads the next one at once.
    EXPECT_EQ(Leader(*state_), kComputer);
    // A non-empty lead row right after the trick shows that the computer has already led its next
    // cards.
    EXPECT_GT(state_->PileCount[kLeadRow], 0);
}

TEST_F(BuraTable, OneUnbeatenCardLeavesTheTrickToTheLeader)
{
    settings_.BuraWithoutTrump = 1;
    Position("10H 7D AS", "AH 6H 7S", "6S 8D 9D 6D 8C 9C 7C", kUser);
    Start();
    Click("10H");
    EXPECT_EQ(state_->StatusCode, kCommentYourMove);
    // A second card of another suit is refused, so the lead row keeps only the ten.
    Click("AS");
    EXPECT_EQ(state_->PileCount[kLeadRow], 1) << "a spade may not join a lead of hearts";
    Engine().PressButton();
    // AH beats the lone 10H, 10 + 11 = 21, since trumps are off and no spade could take part.
    EXPECT_EQ(state_->PlayerScore[kComputer], 21) << "one led card, beaten";

    // Two hearts: the ace beats one of them, nothing beats the other without trumps.
    Position("10H 7H AS", "AH 6D 7S", "6S 8D 9D 6H 8C 9C 7C", kUser).Scores(0, 0);
    Resume();
    Lead({"10H", "7H"});
    // The user keeps the trick and scores 10: the ten of hearts plus cards without points, the
    // computer having thrown low cards instead of its ace.
    EXPECT_EQ(state_->PlayerScore[kUser], 10) << "the computer kept its ace and gave no points";
    EXPECT_EQ(state_->PlayerScore[kComputer], 0);
}

TEST_F(BuraTable, TheTakerDrawsFirstAndLeadsNext)
{
    // The talon's top card is the king of spades; the computer takes and draws it.
    Position("7H 6D 8C", "AH 9C JD", "6S 8S 9S JS QS 10S KS", kUser);
    settings_.BuraCombinations = 0;
    Start();
    Lead({"7H"});
    EXPECT_EQ(Leader(*state_), kComputer);
    // It drew the king of spades and leads it at once, its highest card.
    EXPECT_EQ(NamesIn(*state_, kLeadRow), "KS");
    EXPECT_NE(NamesIn(*state_, kUserHand).find("10S"), std::string::npos) << NamesIn(*state_, kUserHand);
    // The computer has led its next trick at once and waits for the answer.
    EXPECT_GT(state_->PileCount[kLeadRow], 0);
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourAnswer, kButtonYourMove}));
}

TEST_F(BuraTable, TheClosedGameHidesTheAnswersPointsUntilTheEnd)
{
    // BuraGame set to 1 plays the closed game, and Animation makes the engine emit flight cues for
    // the cards it moves.
    settings_.BuraGame = 1;
    settings_.Animation = 1;
    Position("10H 7D 8C", "AH 6D 9C", "6S 8S 9S JS QS KS 10S", kUser);
    settings_.BuraCombinations = 0;
    // The answer row lies apart from the hands, so that a card flies to it.
    state_->PileY[kAnswerRow].fill(200);
    Start();
    Lead({"10H"});
    // Only the led ten's 10 points are shown, while the ace's 11 goes to the hidden and answer
    // score slots, found by offsetting the seat index.
    EXPECT_EQ(state_->PlayerScore[kComputer], 10) << "only the led ten is shown";
    EXPECT_EQ(state_->PlayerScore[kHiddenScore + kComputer], 11);
    EXPECT_EQ(state_->PlayerScore[kAnswerScore + kComputer], 11);
    // The answers fly face down.
    bool backFlown = false;
    // Any flight drawn with the card back in use counts as a face-down answer.
    for (const FlightCue& flight : CuesOf<FlightCue>(stage_))
        backFlown = backFlown || flight.image == BackImageInUse(settings_);
    EXPECT_TRUE(backFlown);
}

TEST_F(BuraTable, TheHiddenPointsCountAtTheEndOfTheTalon)
{
    settings_.BuraGame = 1;
    settings_.BuraEnd = 1;
    settings_.BuraCombinations = 0;
    // The talon is empty, so spades are named as trump directly. The scores of 40 and 45 make this
    // last trick settle the game.
    Position("10H", "AH", "", kUser, kSuitSpades).Scores(40, 45);
    Resume();
    Lead({"10H"});
    ASSERT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultLost);
    // The computer takes 10H with AH, and at the end its hidden 11 is added to what is shown: 45 +
    // 10 + 11 = 66.
    EXPECT_EQ(state_->PlayerScore[kComputer], 45 + 10 + 11) << "the hidden ace is shown at the end";
}

// ---- The end of a game ----

TEST_F(BuraTable, BuraInHandWinsAtOnce)
{
    settings_.BuraCombinations = 1;
    // With 6S at the bottom of the talon, spades are trump, so the user's AS 10S 7S is Bura and
    // the game is won within StartDeal before any card is played.
    Position("AS 10S 7S", "AH 6D 9C", "6S 8S 9S JS QS KS", kComputer);
    Start();
    ASSERT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultWon);
    EXPECT_EQ(Leader(*state_), kComputer) << "the leader stays a seat";
}

TEST_F(BuraTable, ToTheEndOfTheTalonTheGameGoesPastTheTarget)
{
    settings_.BuraEnd = 1;
    settings_.BuraCombinations = 0;
    // The computer at 30 takes 10H with AH for 21, reaching 51. With BuraEnd on, play still goes
    // on to the end of the talon, but after switching it off and calling SettingsChanged the same
    // trick ends the game as lost.
    Position("10H 7D 8C", "AH 6D 9C", "6S 8S 9S JS QS KS 10S", kUser).Scores(0, 30);
    Start();
    Lead({"10H"});
    EXPECT_EQ(state_->PlayerScore[kComputer], 51);
    EXPECT_FALSE(Engine().DealOver());
    settings_.BuraEnd = 0;
    Engine().SettingsChanged();
    Position("10H 7D 8C", "AH 6D 9C", "6S 8S 9S JS QS KS 10S", kUser).Scores(0, 30);
    Resume();
    Lead({"10H"});
    EXPECT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultLost);
}

TEST_F(BuraTable, TheOvershootGameGoesToFifty)
{
    settings_.BuraPerebor = 1;
    settings_.BuraCombinations = 0;
    Position("10H 7D 8C", "AH 6D 9C", "6S 8S 9S JS QS KS 10S", kUser).Scores(0, 20);
    Start();
    // With overshoot on, the target shown is 50, and the computer's 20 + 21 = 41 stays below it,
    // so play continues.
    EXPECT_EQ(TargetShown(*state_), 50);
    Lead({"10H"});
    EXPECT_EQ(state_->PlayerScore[kComputer], 41);
    EXPECT_FALSE(Engine().DealOver()) << "41 is short of 50";
}

// A drawn game: the next game is led by the last real leader, and the draw has message 3.
TEST_F(BuraTable, AfterADrawTheLastLeaderLeadsTheNextGame)
{
    settings_.BuraCombinations = 0;
    // The computer takes the last trick and draws level at 60.
    Position("7H", "AH", "", kUser, kSuitSpades).Scores(60, 49);
    // The last trick belongs to a game going to the end of the talon.
    settings_.BuraEnd = 1;
    Resume();
    Lead({"7H"});
    ASSERT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultDrawn);
    EXPECT_EQ(state_->TurnPlayer, kComputer) << "TurnPlayer keeps the leader, not the result";
    // The end of the deal is found through the catalogue's dealEnd for Bura, the same route as for
    // any game.
    const DealFinding finding = GameRow(kBura).ops->dealEnd(*state_, {&settings_});
    EXPECT_EQ(finding.message, kMessageDrawn);

    // The next game: nobody holds a combination, so the computer leads at once.
    auto next = std::make_unique<GameState>(*state_);
    LayCards(*next, kUserHand, "AH 10D 7C");
    LayCards(*next, kComputerHand, "KH 9D 8C");
    LayCards(*next, kTalon, "6S 7S 8S");
    LayCards(*next, kTaken, "");
    next->PlayerScore.fill(0);
    Rng rng(3);
    Stage stage;
    RunMemory run;
    // A new engine with its own random source, stage and run memory starts the deal. Since no one
    // holds a combination, the computer leads at once and the phase moves on to the user's answer.
    const auto engine = MakeBuraEngine(EngineDeps{*next, settings_, rng, stage, run});
    engine->StartDeal();
    EXPECT_EQ(Leader(*next), kComputer);
    EXPECT_GT(next->PileCount[kLeadRow], 0);
    EXPECT_EQ(PhaseOf(*next), Phase::Answer);
}

struct EndMessageCase {
    const char* name;
    int result;
    int message;
    int effect;
};

class BuraEndMessageTest : public ::testing::TestWithParam<EndMessageCase> {};

TEST_P(BuraEndMessageTest, EachResultHasItsOwnMessage)
{
    const EndMessageCase& c = GetParam();
    GameState state;
    state.GameId = kBura;
    // dealEnd reads only the phase and the result kept in AuxState1, so a bare state is enough.
    // Won and lost give message -1, and each result has its own effect code.
    SetPhase(state, Phase::Over);
    state.AuxState1 = c.result;
    const Settings settings;
    const DealFinding finding = GameRow(kBura).ops->dealEnd(state, {&settings});
    ASSERT_TRUE(finding.over);
    EXPECT_EQ(finding.result, c.result);
    EXPECT_EQ(finding.message, c.message);
    EXPECT_EQ(finding.effect, c.effect);
    // The same result in the Answer phase is not reported as over, so the phase decides.
    SetPhase(state, Phase::Answer);
    EXPECT_FALSE(GameRow(kBura).ops->dealEnd(state, {&settings}).over);
}

INSTANTIATE_TEST_SUITE_P(Results, BuraEndMessageTest,
                         ::testing::Values(EndMessageCase{"WonShowsFourPlusResult", kResultWon, -1, 6},
                                           EndMessageCase{"LostShowsFourPlusResult", kResultLost, -1, 7},
                                           EndMessageCase{"DrawnShowsTheDrawMessage", kResultDrawn, 3, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The network ----

TEST_F(BuraTable, TheUsersMovesGoToThePartnerAndThePartnersAreChecked)
{
    network_ = true;
    settings_.BuraCombinations = 0;
    Position("10H 7H 8C", "AH 6H 9C", "6S 8S 9S JS QS KS 10S", kUser);
    Start();
    Lead({"10H", "7H"});
    const std::vector<NetMove> sent = Engine().TakeOutbox();
    // The user's moves go out as three entries: 10H, then 7H, then the finish button that closes
    // the lead.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], (NetMove{CardCode(CardFromName("10H")), static_cast<int>(BuraMove::Play)}));
    EXPECT_EQ(sent[2], (NetMove{kNetButton, static_cast<int>(BuraMove::Finish)}));
    EXPECT_EQ(LastCaption(), (std::pair{kCommentWaitPartner, kButtonWaitPartner}));
    // A card the partner does not hold, and a finish that is not his, are refused.
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("KS")), static_cast<int>(BuraMove::Play)}));
    EXPECT_FALSE(Engine().NetReceived({kNetButton, static_cast<int>(BuraMove::Finish)}));
    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("AH")), static_cast<int>(BuraMove::Play)}));
    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("9C")), static_cast<int>(BuraMove::Play)}));
    // The 9C answer failed to beat 7H, so the user keeps the trick: 10H (10) + 7H (0) + AH (11) +
    // 9C (0) = 21, and the user leads next.
    EXPECT_EQ(state_->PlayerScore[kUser], 21) << "the nine of clubs did not beat the seven of hearts";
    EXPECT_EQ(Leader(*state_), kUser);
}

TEST_F(BuraTable, BurkozelIsNeverPlayedOverTheNetwork)
{
    // The catalogue marks Burkozel as not playable over the network. Even with network_ set, a
    // click sends nothing and an incoming move is refused.
    EXPECT_FALSE(GameRow(kBurkozel).table.network);
    EXPECT_TRUE(GameRow(kBura).table.network);
    state_->GameId = kBurkozel;
    network_ = true;
    Position("10H 7H 8C 6C", "AH 6H 9C 7C", "6S 8S 9S JS QS KS 10S AS 7S", kUser);
    Start();
    Click("10H");
    EXPECT_TRUE(Engine().TakeOutbox().empty());
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("AH")), static_cast<int>(BuraMove::Play)}));
}

// ---- Saved in the middle, loaded, played on ----

class BuraSnapshotTest : public ::testing::TestWithParam<GameId> {};

TEST_P(BuraSnapshotTest, AGameSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    // This bounds how long the two games are played on after loading, so a game that never ends
    // stops the check.
    constexpr int kMostSteps = 400;
    Settings settings;
    settings.BuraGame = 1;
    settings.BurkozelGame = 1;
    settings.BuraEnd = 1;
    settings.BurkozelEnd = 1;
    int checked = 0;
    // Deals that end within seven computer moves are skipped, and the count in checked makes sure
    // at least one seed reaches the save point.
    for (int seed = 1; seed <= 12; ++seed) {
        const auto played = karvolint::testing::DealtPosition(GetParam(), settings, seed);
        Stage stage;
        RunMemory run;
        Rng rng(seed);
        // The seat generator chooses the moves, apart from the engine's own random source, and
        // both are copied for the loaded game.
        Rng seat(seed + 100);
        const auto engine = MakeBuraEngine(EngineDeps{*played, settings, rng, stage, run});
        engine->StartDeal();
        for (int step = 0; step < 7 && !engine->DealOver(); ++step)
            engine->Apply(*engine->ComputerChoice(seat));
        if (engine->DealOver())
            continue;
        ++checked;
        // The hidden points and the answer counters are part of what is saved.
        const auto loaded = karvolint::testing::Reopened(*played);
        EXPECT_EQ(loaded->PlayerScore, played->PlayerScore);
        EXPECT_EQ(loaded->AuxCounter, played->AuxCounter);
        // The copied generators and run memory let the loaded engine start from the same random
        // and run state as the original.
        Rng loadedRng = rng;
        Rng loadedSeat = seat;
        RunMemory loadedRun = run;
        const auto resumed = MakeBuraEngine(EngineDeps{*loaded, settings, loadedRng, stage, loadedRun});
        resumed->Resume();
        SCOPED_TRACE("seed " + std::to_string(seed));
        // From here the original and the loaded game are played on side by side, each with its own
        // copy of the seat generator, for at most kMostSteps steps.
        karvolint::testing::PlayOnAlongside(*engine, *played, seat, *resumed, *loaded, loadedSeat,
                                            kMostSteps);
        EXPECT_TRUE(resumed->DealOver());
    }
    EXPECT_GT(checked, 0);
}

// Both games run through the same snapshot check, named Bura and Burkozel in the test output.
INSTANTIATE_TEST_SUITE_P(Games, BuraSnapshotTest, ::testing::Values(kBura, kBurkozel),
                         [](const auto& info) { return info.param == kBura ? "Bura" : "Burkozel"; });

}  // namespace
}  // namespace karvolint::cards::bura
