// The card sharper's and the professional's cheats with their gates, and the cheat check.

#include <gtest/gtest.h>

#include "core/games/durak/cheat.h"
#include "tests/core/durak_position.h"

namespace karvolint::durak {
namespace {

using testing::DurakPosition;
using testing::PileNames;

// Hearts are trump in every position here.
constexpr int H = kSuitHearts;
// A twenty-card talon for the sharper fixture.
constexpr const char* kLongTalon = "6D 6C 6S 7D 7C 7S 8D 8C 8S 9D 9C 10S 10D 10C JS JD JC QS QD QC";

class DurakSharper : public ::testing::Test {
protected:
    DurakSharper()
    {
        // Player 0 attacks with 7S, and player 1, set to the sharper style below, defends holding
        // AH 8D 6C.
        position_.Trump(H)
            .Turn(0, 1)
            .Attack("7S")
            .Hand(0, "6D AC")
            .Hand(1, "AH 8D 6C")
            .TalonCards(kLongTalon);
        // Nine beaten cards, a quarter of the deck; the nine of spades in the first half.
        position_.Pile(BeatenAttack, "KC 9S KD AD JD 10D 9D 8H 2C");
        // With these two covers the beaten piles hold eleven cards between them.
        position_.Pile(BeatenCover, "2D QH");
        position_.Options().opponents[1].style = kStyleSharper;
    }

    // Seed 2 makes the decision repeatable; the computer context is left default-constructed.
    CoverDecision Cover()
    {
        Rng rng(2);
        return CoverCard(position_.State(), position_.Rules(), 1, 0, rng, {});
    }

    DurakPosition position_;
};

TEST_F(DurakSharper, SwapsABeatenCardForItsLastCardAndCovers)
{
    // The sharper takes 9S from beaten attack slot 1 and puts its last card 6C there; the
    // decision's cover slot 2 is where 9S lands in its hand.
    const CoverDecision decision = Cover();
    ASSERT_TRUE(decision.cheat.has_value());
    EXPECT_EQ(decision.cheat->pile, BeatenAttack);
    EXPECT_EQ(decision.cheat->slot, 1);
    EXPECT_EQ(decision.slot, 2);
    // ApplyCheat performs the swap and logs the taken card, after which covering with 9S passes
    // MayCover.
    ApplyCheat(position_.State(), *decision.cheat);
    EXPECT_EQ(PileNames(position_.State(), HandPile(1)), "AH 8D 9S");
    EXPECT_EQ(PileNames(position_.State(), BeatenAttack), "KC 6C KD AD JD 10D 9D 8H 2C");
    EXPECT_EQ(PileNames(position_.State(), CheatLog), "9S");
    EXPECT_TRUE(MayCover(position_.Rules(), position_.State(), 1, decision.slot));
}

TEST_F(DurakSharper, SearchesOnlyTheFirstHalfOfEachBeatenPile)
{
    // 9S at index 4 of nine cards lies outside the searched half, so there is no cheat; 8S at
    // index 0 of the two-card cover pile is then found instead.
    position_.Pile(BeatenAttack, "KC KD AD JD 9S 10D 9D 8H QD");
    EXPECT_FALSE(Cover().cheat.has_value());
    position_.Pile(BeatenCover, "8S 2H");
    EXPECT_EQ(Cover().cheat->pile, BeatenCover);
}

TEST_F(DurakSharper, GateClosesWithTooFewBeatenCards)
{
    // One attack card fewer leaves ten beaten cards in all; the gate closes, and the decision
    // carries no cover slot either.
    position_.Pile(BeatenAttack, "KC 9S KD AD JD 10D 9D 8H");
    const CoverDecision decision = Cover();
    EXPECT_FALSE(decision.cheat.has_value());
    EXPECT_EQ(decision.slot, kNoCard);
}

TEST_F(DurakSharper, GateClosesAfterThreeCheatsOrFiveAtTheHighLevel)
{
    // The cheat log's length counts the cheats made: three close the gate at the default level,
    // sharper level 2 reopens it, and five close it again.
    position_.Pile(CheatLog, "2C 3C 4C");
    EXPECT_FALSE(Cover().cheat.has_value());
    position_.Options().opponents[1].sharper = 2;
    EXPECT_TRUE(Cover().cheat.has_value());
    position_.Pile(CheatLog, "2C 3C 4C 5C 2D");
    EXPECT_FALSE(Cover().cheat.has_value());
}

TEST_F(DurakSharper, DefendAllKeepsTheDryPassCheatEvenWhenItTakes)
{
    // Three attack cards: the plan ends in a take, yet its one step still swaps 6D for 9S without
    // laying anything.
    position_.Attack("7S 7C 7D").Hand(1, "AH 8C 6D");
    Rng rng(2);
    const DefendPlan plan = DefendAll(position_.State(), position_.Rules(), 1, rng, {});
    EXPECT_EQ(plan.result, kTakes);
    ASSERT_EQ(plan.steps.size(), 1U);
    ASSERT_TRUE(plan.steps[0].cheat.has_value());
    EXPECT_FALSE(plan.steps[0].lays);
    // Applying the plan keeps the swap and the log entry while the cover row stays empty.
    ApplyDefendPlan(position_.State(), plan, 1);
    EXPECT_EQ(PileNames(position_.State(), HandPile(1)), "AH 8C 9S");
    EXPECT_EQ(PileNames(position_.State(), CheatLog), "9S");
    EXPECT_EQ(RowCount(position_.State(), CoverRow), 0);
}

class DurakProfessional : public ::testing::Test {
protected:
    DurakProfessional()
    {
        // The same opening table as the sharper's, but with a short talon that holds 9S at index
        // 3.
        position_.Trump(H).Turn(0, 1).Attack("7S").Hand(0, "6D AC").Hand(1, "AH 8D 6C");
        position_.TalonCards("QH 6S 8C 9S JD");
        position_.Options().opponents[1].style = kStyleProfessional;
        // Both context gates open: the user has moved and the clock reads two minutes.
        context_.userMoved = true;
        context_.minutesRunning = 2;
    }

    std::optional<CheatSwap> Cheat()
    {
        // Calls the cheat directly for defender 1 against 7S, without the cover decision around
        // it.
        return ProfessionalCheat(position_.State(), position_.Rules(), 1, CardFromName("7S"), context_);
    }

    DurakPosition position_;
    ComputerContext context_;
};

TEST_F(DurakProfessional, SwapsATalonCardForItsLastCard)
{
    Rng rng(2);
    const CoverDecision decision = CoverCard(position_.State(), position_.Rules(), 1, 0, rng, context_);
    ASSERT_TRUE(decision.cheat.has_value());
    // 9S comes out of talon slot 3 and 6C goes into it; a professional cheat adds nothing to the
    // cheat log.
    EXPECT_EQ(decision.cheat->pile, Talon);
    EXPECT_EQ(decision.cheat->slot, 3);
    ApplyCheat(position_.State(), *decision.cheat);
    EXPECT_EQ(PileNames(position_.State(), HandPile(1)), "AH 8D 9S");
    EXPECT_EQ(PileNames(position_.State(), Talon), "QH 6S 8C 6C JD");
    EXPECT_EQ(RowCount(position_.State(), CheatLog), 0);
}

TEST_F(DurakProfessional, ClockGateReadsTheMinutesPartOnly)
{
    // One and sixty-one minutes both read as minute 1 and close the gate; sixty-two reads as 2 and
    // opens it.
    context_.minutesRunning = 1;
    EXPECT_FALSE(Cheat());
    context_.minutesRunning = 61;
    EXPECT_FALSE(Cheat());
    context_.minutesRunning = 62;
    EXPECT_TRUE(Cheat());
}

TEST_F(DurakProfessional, OtherGatesClose)
{
    // Each gate is closed alone and then reopened: no user move, a 32-card deck, the sharper
    // style, the last card 6C already known to the user, the hand AH 6H, and two attack cards.
    context_.userMoved = false;
    EXPECT_FALSE(Cheat());
    context_.userMoved = true;
    position_.Options().DeckSize = 32;
    EXPECT_FALSE(Cheat());
    position_.Options().DeckSize = 36;
    position_.Options().opponents[1].style = kStyleSharper;
    EXPECT_FALSE(Cheat());
    position_.Options().opponents[1].style = kStyleProfessional;
    position_.Pile(KnownCards, "6C");
    EXPECT_FALSE(Cheat());
    position_.Pile(KnownCards, "");
    position_.Hand(1, "AH 6H");
    EXPECT_FALSE(Cheat());
    position_.Hand(1, "AH 8D 6C");
    position_.Attack("7S 7C");
    EXPECT_FALSE(Cheat());
    // Games 1, 11 and 12 refuse the cheat on the same table.
    for (GameId game : {1, 11, 12}) {
        DurakPosition other(game, kThrowIn);
        other.Trump(H).Turn(0, 1).Attack("7S").Hand(0, "6D").Hand(1, "AH 8D 6C").TalonCards("QH 6S 8C 9S JD");
        EXPECT_FALSE(ProfessionalCheat(other.State(), other.Rules(), 1, CardFromName("7S"), context_))
            << game;
    }
}

TEST_F(DurakProfessional, TalonSearchStopsAtTheTalonsCount)
{
    // A stale card beyond the talon's last card is no longer in the talon.
    position_.TalonCards("QH 6S 8C JD");
    // Written straight into slot 4, one past the four cards that TalonCards set.
    PileSlot(position_.State(), Talon, 4) = CardFromName("9S");
    EXPECT_FALSE(Cheat());
}

TEST(DurakCheatCheck, DueOnlyAgainstACheatingSharperInALocalGame)
{
    DurakPosition position(0, kThrowIn, 3);
    // Opponent 2 has the sharper style but sharper level 0, so no check is due; level 1 makes it
    // due unless the flag passed is true.
    position.Options().opponents[2].style = kStyleSharper;
    EXPECT_FALSE(CheatCheckDue(position.Rules(), false));
    position.Options().opponents[2].sharper = 1;
    EXPECT_TRUE(CheatCheckDue(position.Rules(), false));
    EXPECT_FALSE(CheatCheckDue(position.Rules(), true));
    // Czech, a shedding game, has no cheat check.
    DurakRules czech = position.Rules();
    czech.variant = VariantOf(kCzech);
    EXPECT_FALSE(CheatCheckDue(czech, false));
    // Opponent 3 does not play in a game of three.
    position.Options().opponents[2].sharper = 0;
    position.Options().opponents[3] = {kStyleSharper, 2, 2};
    EXPECT_FALSE(CheatCheckDue(position.Rules(), false));
}

TEST(DurakCheatCheck, GuessesHitsAndMisses)
{
    DurakPosition position(0, kThrowIn);
    position.Pile(CheatLog, "9S 10D QC AS");
    // Sharper level 2 is the high level: three guesses, start comment 10, and only the first three
    // log entries count as evidence.
    position.Options().opponents[1].sharper = 2;
    const DurakRules high = position.Rules();
    EXPECT_EQ(CheatCheckGuesses(high), 3);
    EXPECT_EQ(CheatCheckStartComment(high), 10);
    // 10D, second in the log, is a hit on guess 2 and hands the next turn to kUser.
    const CheatCheckResult hit = CheatCheckPick(position.State(), high, CardFromName("10D"), 2);
    EXPECT_EQ(hit.answer, CheatCheckAnswer::Hit);
    EXPECT_EQ(hit.nextTurnPlayer, kUser);
    // Only the first three logged cards count at the high level.
    const CheatCheckResult miss = CheatCheckPick(position.State(), high, CardFromName("AS"), 1);
    EXPECT_EQ(miss.answer, CheatCheckAnswer::Miss);
    EXPECT_EQ(miss.comment, 10);
    // AS on the third and last high-level guess loses the check.
    EXPECT_EQ(CheatCheckPick(position.State(), high, CardFromName("AS"), 3).answer, CheatCheckAnswer::Lost);
    EXPECT_EQ(CheatCheckEvidence(position.State(), high).size(), 3U);

    position.Options().opponents[1].sharper = 1;
    const DurakRules low = position.Rules();
    // At level 1 there are five guesses, all four logged cards count, and the start comment is 9;
    // a miss on guess 4 keeps comment 9, and the fifth guess passes the turn to player 1.
    EXPECT_EQ(CheatCheckGuesses(low), 5);
    EXPECT_EQ(CheatCheckStartComment(low), 9);
    EXPECT_EQ(CheatCheckPick(position.State(), low, CardFromName("AS"), 3).answer, CheatCheckAnswer::Hit);
    EXPECT_EQ(CheatCheckPick(position.State(), low, CardFromName("2S"), 4).comment, 9);
    EXPECT_EQ(CheatCheckPick(position.State(), low, CardFromName("2S"), 5).nextTurnPlayer, 1);
}

TEST(DurakCheatCheck, EvidenceWithAnEmptyLogIsTheUsersTwelfthCard)
{
    DurakPosition position(0, kThrowIn);
    // Thirteen cards, so with nothing logged the evidence is 8S at index 11.
    position.Hand(0, "6C 7C 8C 9C 10C JC QC KC AC 6S 7S 8S 9S");
    const std::vector<CardSlot> cards = CheatCheckEvidence(position.State(), position.Rules());
    ASSERT_EQ(cards.size(), 1U);
    EXPECT_EQ(CardName(cards[0]), "8S");
}

}  // namespace
}  // namespace karvolint::durak
