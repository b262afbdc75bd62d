// The computer players' decisions on fixed positions: leads by style, the cover steps in their
// order, DefendAll, throw-ins and transfers.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "core/games/durak/computer.h"
#include "tests/core/durak_position.h"

namespace karvolint::durak {
namespace {

using testing::DurakPosition;
using testing::PileNames;

// Hearts, the trump of most positions below, so any hand card written with H is a trump there.
constexpr int H = kSuitHearts;
// Twenty talon cards: far from the end of the deal.
constexpr const char* kLongTalon = "6D 6C 6S 7D 7C 7S 8D 8C 8S 9D 9C 9S 10D 10C 10S JD JC JS QD QC";
// Ten talon cards. The cover and throw-in tables set it against talons of nine, eight and three
// cards to find where the computer's choice changes.
constexpr const char* kTenTalon = "6D 6C 6S 7D 7C JD JC JS QD QC";

// The first seed whose generator draws `value` below `bound` first.
int SeedDrawing(int bound, int value)
{
    // The loop has no upper bound. It ends only when a seed's first Below(bound) draw equals
    // value.
    for (int seed = 0;; ++seed) {
        // Each seed gets a fresh generator, so only its first draw counts. Callers build their own
        // Rng from the returned seed to replay exactly that draw.
        Rng probe(seed);
        if (probe.Below(bound) == value)
            return seed;
    }
}

// One row of the lead table. expected is the hand slot LeadCard should return, counted from 0 in
// the order the hand is written: in "9H AS KC QS QD 7C", slot 4 is QD, which pairs with QS.
struct LeadCase {
    const char* name;
    GameId game;
    int style;
    const char* hand;
    int expected;
};

// Google Test prints a parameter through this overload in failure messages and in test listings;
// only the case name is printed.
void PrintTo(const LeadCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakLead : public ::testing::TestWithParam<LeadCase> {};

TEST_P(DurakLead, FollowsTheStyle)
{
    const LeadCase& c = GetParam();
    DurakPosition position(c.game, kThrowIn);
    // The user holds two spades and the talon is long, so the lead is judged away from the
    // endgame.
    position.Trump(H).Turn(1, 0).Hand(0, "6S 7S").Hand(1, c.hand).TalonCards(kLongTalon);
    position.Options().opponents[1].style = c.style;
    // The seed is fixed, so a style that draws at random still gives one answer per run.
    Rng rng(7);
    // The trailing {} is a default ComputerContext; DurakLeadRandom sets its clockSeconds to show
    // what that field changes.
    EXPECT_EQ(LeadCard(position.State(), position.Rules(), 1, rng, {}), c.expected);
}

// Traced examples: the Aggressor's strongest non-trump in "9H AS KC QS QD 7C" is AS at slot 1.
// Sharper and Professional lead 7C at slot 5. Game 13 leads the highest rank, AS again. The last
// lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Styles, DurakLead,
    ::testing::Values(LeadCase{"EnthusiastLeadsAPairedNonTrump", 0, kStyleEnthusiast, "9H AS KC QS QD 7C", 4},
                      LeadCase{"EnthusiastWithoutPairLeadsTheLast", 0, kStyleEnthusiast, "9H 9S KC QS 7C", 4},
                      LeadCase{"AggressorLeadsItsStrongestNonTrump", 0, kStyleAggressor, "9H AS KC QS QD 7C",
                               1},
                      LeadCase{"AggressorNeverItsLastCard", 0, kStyleAggressor, "9H 7C", 1},
                      LeadCase{"SharperLeadsItsWeakest", 0, kStyleSharper, "9H AS KC QS QD 7C", 5},
                      LeadCase{"ProfessionalLeadsItsWeakest", 0, kStyleProfessional, "9H AS KC QS QD 7C", 5},
                      LeadCase{"SuckerWithOnlyTrumpsLeadsTheLast", 0, kStyleSucker, "AH 9H", 1},
                      LeadCase{"TediousLeadsTheHighestRank", 13, kStyleProfessional, "9H AS KC QS QD 7C", 1},
                      LeadCase{"MagadanChildLeadsTheLastOpenCard", 6, kStyleChild, "9H AS KC", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DurakLeadRandom, ChildMayLeadATrump)
{
    DurakPosition position(0, kThrowIn);
    position.Trump(H).Turn(1, 0).Hand(0, "6S").Hand(1, "9H AS KC 7C").TalonCards(kLongTalon);
    position.Options().opponents[1].style = kStyleChild;
    std::set<int> leads;
    for (int seed = 0; seed < 40; ++seed) {
        Rng rng(seed);
        leads.insert(LeadCard(position.State(), position.Rules(), 1, rng, {}));
    }
    // Over 40 seeds every slot of the four-card hand came up, including slot 0, 9H, the trump.
    EXPECT_EQ(leads, (std::set<int>{0, 1, 2, 3}));
}

TEST(DurakLeadRandom, SuckerReseedsFromTheClock)
{
    DurakPosition position(0, kThrowIn);
    position.Trump(H).Turn(1, 0).Hand(0, "6S").Hand(1, "9H AS KC 7C").TalonCards(kLongTalon);
    position.Options().opponents[1].style = kStyleSucker;
    ComputerContext context;
    context.clockSeconds = 1234;
    Rng first(1);
    Rng second(99);
    // Seeds 1 and 99 give the same lead once clockSeconds is set, so the Sucker's choice does not
    // depend on the generator passed in.
    EXPECT_EQ(LeadCard(position.State(), position.Rules(), 1, first, context),
              LeadCard(position.State(), position.Rules(), 1, second, context));
}

TEST(DurakLeadRandom, ArmenianLeadsTheTalonOneTimeInThreeUnlessItIsATrump)
{
    DurakPosition position(3, kThrowIn);
    position.Trump(H).Turn(1, 0).Hand(0, "6S").Hand(1, "9H 7C").TalonCards("6H 8C");
    position.Options().opponents[1].style = kStyleProfessional;
    // A first draw of 0 out of 3 leads the talon's top card instead of a hand card.
    Rng talon(SeedDrawing(3, 0));
    EXPECT_EQ(LeadCard(position.State(), position.Rules(), 1, talon, {}), kTalonTopSlot);
    Rng hand(SeedDrawing(3, 1));
    // A draw of 1 leads from the hand: slot 1, 7C, the non-trump.
    EXPECT_EQ(LeadCard(position.State(), position.Rules(), 1, hand, {}), 1);
    // Only the last-written talon card changes, from 8C to the trump 8H. So the top slot is the
    // card written last, and a trump there is not led even on the talon draw.
    position.TalonCards("6H 8H");
    Rng trumpOnTop(SeedDrawing(3, 0));
    EXPECT_EQ(LeadCard(position.State(), position.Rules(), 1, trumpOnTop, {}), 1);
}

TEST(DurakLeadThree, EachOpeningCardIsALeadUpToWhatTheDefenderCanFace)
{
    DurakPosition position(15, kThrowIn);
    position.Trump(H).Turn(1, 0).Attack("KC").Hand(0, "6S 7S 8S").Hand(1, "9H AS 7C").TalonCards(kLongTalon);
    Rng rng(7);
    // One opening card KC lies against a defender with three cards, so another lead is allowed:
    // 7C, slot 2.
    EXPECT_EQ(LeadCard(position.State(), position.Rules(), 1, rng, {}), 2);
    position.Attack("KC 7C").Hand(1, "9H AS");
    EXPECT_EQ(LeadCard(position.State(), position.Rules(), 1, rng, {}), 1);
    position.Attack("KC 7C AS").Hand(1, "9H");
    // Three opening cards now match the defender's three cards, so nothing more is led.
    EXPECT_EQ(LeadCard(position.State(), position.Rules(), 1, rng, {}), kNoCard);
    // A defender with two cards faces two opening cards only.
    position.Attack("KC 7C").Hand(1, "9H AS").Hand(0, "6S 7S");
    EXPECT_EQ(LeadCard(position.State(), position.Rules(), 1, rng, {}), kNoCard);
}

// One row of the cover table. attack is the card on the table, hand the computer's cards, userHand
// the attacker's; expected is the slot to cover with, or kNoCard for taking.
struct CoverCase {
    const char* name;
    GameId game;
    const char* attack;
    const char* hand;
    const char* userHand;
    const char* talon;
    int expected;
};

void PrintTo(const CoverCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(DurakCover, ChoosesTheStepsCard)
{
    const CoverCase& c = GetParam();
    DurakPosition position(c.game, kThrowIn);
    // Game 1 is given diamonds as trump, every other game hearts.
    position.Trump(c.game == 1 ? kSuitDiamonds : H).Turn(0, 1).Attack(c.attack).Hand(0, c.userHand);
    position.Hand(1, c.hand).TalonCards(c.talon);
    position.Options().opponents[1].style = kStyleEnthusiast;
    Rng rng(3);
    const CoverDecision decision = CoverCard(position.State(), position.Rules(), 1, 0, rng, {});
    EXPECT_EQ(decision.slot, c.expected);
    // No case in this table expects the Enthusiast to cheat.
    EXPECT_FALSE(decision.cheat.has_value());
    // A chosen slot must also pass MayCover, so the table cannot expect a cover the rules
    // themselves reject.
    if (decision.slot != kNoCard) {
        EXPECT_TRUE(MayCover(position.Rules(), position.State(), 1, decision.slot));
    }
}

// Traced examples. In "SuitCoverWeakestHigher", 8S at slot 2 covers 7S ahead of 9S and the trump
// AH. In "EndgameSkipsRanksTheUserHolds", the user holds an 8, so 8S is passed over and 10S at
// slot 1 covers. The talon lengths 10, 9 and 3 mark where a trump cover starts.
INSTANTIATE_TEST_SUITE_P(
    Steps, DurakCover,
    ::testing::Values(
        CoverCase{"EndgameSkipsRanksTheUserHolds", 0, "7S", "9H 10S 8S", "8D 6C", "6H", 1},
        CoverCase{"EndgameAllTrumpsAgainstAStrongUserTakes", 0, "7S", "AH 10H", "KH 7C 8C", "6H", kNoCard},
        CoverCase{"EndgameAllTrumpsAgainstTwoCardsCovers", 0, "7S", "AH 10H", "KH 7C", "6H", 1},
        CoverCase{"EndgameJapaneseNeverPutsATrumpOnASpade", 1, "7S", "AD 8C", "9C", "6D", kNoCard},
        CoverCase{"EndgameRoyalLowestOnlyByAce", 12, "6S", "AH KS", "KD", "7H", 0},
        CoverCase{"SuitCoverWeakestHigher", 0, "7S", "AH 9S 8S 6C", "6D", kLongTalon, 2},
        CoverCase{"SuitBeforeTrump", 0, "7S", "6H 9S", "6D", "7D 8D", 1},
        CoverCase{"LongTalonTakesATrumpAttack", 0, "7H", "AH 9H 8S", "6D", kTenTalon, kNoCard},
        CoverCase{"NineTalonCardsCoverATrumpAttack", 0, "7H", "AH 9H 8S", "6D", "6D 6C 6S 7D 7C JD JC JS QD",
                  1},
        CoverCase{"TenTalonCardsTakeRatherThanTrump", 0, "7S", "6H 8C", "6D", kTenTalon, kNoCard},
        CoverCase{"ThreeTalonCardsTrump", 0, "7S", "6H 8C", "6D 9C", "6D 6C 9D", 0},
        CoverCase{"RoyalSuitCoverOfTheLowestTakes", 12, "6S", "AH KS", "6D", kLongTalon, kNoCard},
        CoverCase{"JapaneseSpadeTakesWithTrumps", 1, "7S", "AD 8C", "9C", kLongTalon, kNoCard},
        CoverCase{"JapaneseHigherSpade", 1, "7S", "AD 8S", "9C", kLongTalon, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DurakCoverTrump, ManyUserCardsAllowTheTrumpWithEightTalonCards)
{
    DurakPosition position(0, kThrowIn);
    position.Trump(H).Turn(0, 1).Attack("7S").Hand(1, "6H 8C").TalonCards("6D 6C 6S 7D 7C JD JC JS");
    position.Options().opponents[1].style = kStyleEnthusiast;
    position.Hand(0, "6D 9D 10D JD QD KD AD");
    Rng rng(3);
    // With seven user cards and eight talon cards, the computer covers 7S with its trump 6H at
    // slot 0.
    EXPECT_EQ(CoverCard(position.State(), position.Rules(), 1, 0, rng, {}).slot, 0);
    position.Hand(0, "6D 9D 10D JD QD KD");
    // One user card fewer and the same eight-card talon, and it takes instead.
    EXPECT_EQ(CoverCard(position.State(), position.Rules(), 1, 0, rng, {}).slot, kNoCard);
}

TEST(DurakCoverTrump, WithoutTrumpThereIsNoLowestTrumpToLay)
{
    DurakPosition position(17, kThrowIn);
    // Without a trump, AH is a plain heart and 8C a club; neither is a spade above 7S.
    position.Trump(kNoTrump).Turn(0, 1).Attack("7S").Hand(0, "6D").Hand(1, "AH 8C").TalonCards("6D 6C");
    EXPECT_EQ(LowestTrump(position.Rules(), position.State(), 1), kNoCard);
    Rng rng(3);
    EXPECT_EQ(CoverCard(position.State(), position.Rules(), 1, 0, rng, {}).slot, kNoCard);
}

TEST(DurakCoverRandom, BelieveBluffsWithTheLastCardWhenTheDrawIsOne)
{
    DurakPosition position(10, kThrowIn);
    position.Trump(H).Turn(0, 1).Attack("7S").Hand(0, "6D").Hand(1, "9C 8C").TalonCards(kLongTalon);
    // A first draw of 1 out of 4 makes the Believe computer lay its last card, 8C, as a bluff that
    // goes unchecked.
    Rng bluff(SeedDrawing(4, 1));
    const CoverDecision decision = CoverCard(position.State(), position.Rules(), 1, 0, bluff, {});
    EXPECT_EQ(decision.slot, 1);
    EXPECT_TRUE(decision.bluff);
    EXPECT_TRUE(decision.unchecked);
    // A first draw of 0 gives the honest answer: it cannot cover 7S, so it takes.
    Rng honest(SeedDrawing(4, 0));
    EXPECT_EQ(CoverCard(position.State(), position.Rules(), 1, 0, honest, {}).slot, kNoCard);
}

TEST(DurakCoverRandom, ReverseLaysARandomCardTwoTimesInThree)
{
    DurakPosition position(2, kThrowIn);
    position.Trump(H).Turn(0, 1).Attack("7S").Hand(0, "6D").Hand(1, "9C 8C").TalonCards(kLongTalon);
    // The random card is either card; without it the computer cannot cover, and Reverse lays its
    // last card instead of taking. So the first card comes up one time in three.
    int firstCard = 0;
    for (int seed = 0; seed < 300; ++seed) {
        Rng rng(seed);
        const CoverDecision decision = CoverCard(position.State(), position.Rules(), 1, 0, rng, {});
        EXPECT_TRUE(decision.unchecked);
        ASSERT_NE(decision.slot, kNoCard);
        firstCard += decision.slot == 0 ? 1 : 0;
    }
    // One in three of 300 seeds is 100. The bounds allow 40 either way for the generator's spread.
    EXPECT_GT(firstCard, 60);
    EXPECT_LT(firstCard, 140);
}

TEST(DurakDefendAll, RefusesWhenItCannotCoverEveryCard)
{
    DurakPosition position(0, kThrowIn);
    position.Trump(H).Turn(0, 1).Attack("7S 7C 7D").Hand(0, "6D").Hand(1, "AH 8S 8C").TalonCards(kLongTalon);
    position.Options().opponents[1].style = kStyleProfessional;
    Rng rng(5);
    const DefendPlan plan = DefendAll(position.State(), position.Rules(), 1, rng, {});
    EXPECT_EQ(plan.result, kTakes);
    // A refusal carries no steps at all, so applying it would lay no partial defence.
    EXPECT_TRUE(plan.steps.empty());
}

TEST(DurakDefendAll, CoversEachCardWithADifferentCard)
{
    DurakPosition position(0, kThrowIn);
    position.Trump(H).Turn(0, 1).Attack("7S 7C").Hand(0, "6D").Hand(1, "9H 8S 8C").TalonCards(kLongTalon);
    position.Options().opponents[1].style = kStyleProfessional;
    Rng rng(5);
    const DefendPlan plan = DefendAll(position.State(), position.Rules(), 1, rng, {});
    ASSERT_EQ(plan.result, kAllCovered);
    // ApplyDefendPlan lays the planned covers from player 1's hand. The checks below read the
    // cover row and the hand that remains.
    ApplyDefendPlan(position.State(), plan, 1);
    // 8S covers 7S and 8C covers 7C, in that order, and the trump 9H stays in the hand.
    EXPECT_EQ(PileNames(position.State(), CoverRow), "8S 8C");
    EXPECT_EQ(PileNames(position.State(), HandPile(1)), "9H");
}

TEST(DurakDefendAll, TwoCardsOfOneSuitNeedTwoCovers)
{
    // The dry pass must not promise the one spade twice.
    DurakPosition position(0, kThrowIn);
    position.Trump(H).Turn(0, 1).Attack("7S 6S").Hand(0, "6D").Hand(1, "AC 8S").TalonCards(kLongTalon);
    Rng rng(5);
    // 8S could cover either spade but not both, and AC covers neither, so the plan takes.
    EXPECT_EQ(DefendAll(position.State(), position.Rules(), 1, rng, {}).result, kTakes);
}

// One row of the throw-in table. subVariant picks plain or throw-in rules; attack and cover are
// the table's opening and covering cards; expected is the slot to throw in, or kNoCard.
struct ChooserCase {
    const char* name;
    int subVariant;
    const char* attack;
    const char* cover;
    const char* hand;
    const char* userHand;
    const char* talon;
    int expected;
};

void PrintTo(const ChooserCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakThrowIn : public ::testing::TestWithParam<ChooserCase> {};

TEST_P(DurakThrowIn, ProposesTheCard)
{
    const ChooserCase& c = GetParam();
    DurakPosition position(0, c.subVariant);
    position.Trump(H).Turn(1, 0).Attack(c.attack).Cover(c.cover).Hand(1, c.hand).Hand(0, c.userHand);
    position.TalonCards(c.talon);
    Rng rng(1);
    EXPECT_EQ(ThrowInCard(position.State(), position.Rules(), 1, rng), c.expected);
}

// Traced examples. With a long talon and 7 and 8 on the table, "AH 8H 7C 6D" throws 7C at slot 2
// and keeps the trump 8H. In "DefenderLimit", two uncovered cards already face a user holding one
// card, so nothing is thrown.
INSTANTIATE_TEST_SUITE_P(
    Talon, DurakThrowIn,
    ::testing::Values(
        ChooserCase{"PlainNothing", kPlain, "7S", "8S", "AH 8H 7C 6D", "6S 9D", kTenTalon, kNoCard},
        ChooserCase{"LongTalonNonTrumpOfATableRank", kThrowIn, "7S", "8S", "AH 8H 7C 6D", "6S 9D", kTenTalon,
                    2},
        ChooserCase{"LongTalonKeepsTrumps", kThrowIn, "7S", "8S", "8H 9D", "6S 9D", kTenTalon, kNoCard},
        ChooserCase{"ShortTalonAnyTableRank", kThrowIn, "7S", "8S", "8H 9D", "6S 9D", "6D 9C", 0},
        ChooserCase{"LastUserCardOutrankedInItsSuit", kThrowIn, "9C", "KC", "KS 9H 9D", "10S", "", 0},
        ChooserCase{"LastUserCardAnyTableRank", kThrowIn, "9C", "KC", "KD 9H 9D", "10S", "", 2},
        ChooserCase{"DefenderLimit", kThrowIn, "7S 7C", "8S", "7D", "6D", kTenTalon, kNoCard}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DurakThrowInEndgame, TrumpOfAHeldRankOrACardTheUserCannotBeat)
{
    DurakPosition position(0, kThrowIn);
    position.Trump(H).Turn(1, 0).Attack("7S").Cover("8S").Hand(1, "7H 9D 7C").Hand(0, "6D").TalonCards("6C");
    // Against a user holding one card, the computer throws in its trump 7H, slot 0, whose rank 7
    // is on the table.
    EXPECT_EQ(EndgameThrowIn(position.State(), position.Rules(), 1), 0);
    // With two user cards the trump is kept; the user holds a higher diamond but no club.
    position.Hand(0, "6D 10D");
    EXPECT_EQ(EndgameThrowIn(position.State(), position.Rules(), 1), 2);
    position.Hand(0, "6D 10D AC AH");
    // AC and AH beat 7C, and the user's 10D beats 9D, so no card is thrown.
    EXPECT_EQ(EndgameThrowIn(position.State(), position.Rules(), 1), kNoCard);
}

TEST(DurakThrowInMore, NonTrumpOrAnyOfTheLastTwo)
{
    DurakPosition position(0, kThrowIn);
    position.Trump(H).Turn(1, 0).Attack("7S").Hand(0, "6D 9D 10D").TalonCards(kTenTalon);
    position.Hand(1, "7H 9C 7C");
    // 7C, slot 2, is the non-trump whose rank 7 is on the table.
    EXPECT_EQ(ThrowInMore(position.State(), position.Rules(), 1), 2);
    position.Hand(1, "7H 9C 10D");
    // 7H is the only card of a table rank and it is a trump, with three cards in the hand, so none
    // is thrown.
    EXPECT_EQ(ThrowInMore(position.State(), position.Rules(), 1), kNoCard);
    position.Hand(1, "7H 9C");
    // With only two cards left, the trump 7H at slot 0 may go.
    EXPECT_EQ(ThrowInMore(position.State(), position.Rules(), 1), 0);
    // The defender limit holds here too: one card in the user's hand, one uncovered card.
    position.Hand(0, "6D");
    EXPECT_EQ(ThrowInMore(position.State(), position.Rules(), 1), kNoCard);
}

TEST(DurakTransferCard, KeepsTheUsersTrumpWhileTheTalonLasts)
{
    DurakPosition position(0, kTransfer);
    position.Trump(H).Turn(0, 1).Attack("7S").Hand(0, "6D 9D 10D").Hand(1, "7C 7H").TalonCards(kTenTalon);
    // While the talon lasts, the transfer uses 7C and keeps the trump 7H.
    EXPECT_EQ(TransferCard(position.State(), position.Rules(), 1), 0);
    position.TalonCards("");
    // With the talon empty, the trump 7H, slot 1, transfers.
    EXPECT_EQ(TransferCard(position.State(), position.Rules(), 1), 1);
    position.Options().FirstDiscardTransfer = true;
    position.FirstBout();
    // With FirstDiscardTransfer set, no transfer is offered in the first bout.
    EXPECT_EQ(TransferCard(position.State(), position.Rules(), 1), kNoCard);
    DurakPosition plain(0, kThrowIn);
    plain.Trump(H).Turn(0, 1).Attack("7S").Hand(0, "6D 9D").Hand(1, "7C").TalonCards(kTenTalon);
    // Throw-in rules give no transfer at all.
    EXPECT_EQ(TransferCard(plain.State(), plain.Rules(), 1), kNoCard);
}

}  // namespace
}  // namespace karvolint::durak
