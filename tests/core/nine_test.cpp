// Nine played through its engine on positions written with card names: which card may be played
// (the nine of diamonds opens, the other nines only after it, every other card next to its row's
// run), the computer's choice, the pass, the computer's opening, the partner's moves through the same
// check, the end of a deal with the match's score, and a deal saved in the middle that plays on
// identically once loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/games/cards/nine/engine.h"
#include "core/games/cards/nine/nine_rules.h"
#include "core/games/cards/small/two_seat_engine.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "tests/core/saved_midway.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::nine {
namespace {

using karvolint::testing::CuesOf;
using karvolint::testing::LayCards;
using karvolint::testing::NamesIn;
using karvolint::testing::PauseLengths;

// The rows' cards of a position, each at its own place.
void LayRows(GameState& state, const char* rows)
{
    // All four rows are emptied first, so the position holds exactly the cards named.
    for (int suit = 0; suit < kSuits; ++suit) {
        state.Piles[static_cast<std::size_t>(RowOf(suit))].fill(CardSlot{});
        state.PileCount[static_cast<std::size_t>(RowOf(suit))] = 0;
    }
    for (const CardSlot& card : CardsFromNames(rows)) {
        // Each card goes to its fixed place in its suit's row, not to the row's next free place,
        // so a run can be laid from any card.
        PileSlot(state, RowOf(card.suit), PlaceOf(card)) = card;
        ++PileCountOf(state, RowOf(card.suit));
    }
    // A position holding the nine of diamonds counts as opened, so the other nines may follow.
    state.FirstBoutDone = SlotPresent(state, RowOf(kSuitDiamonds), kNinePlace) ? 1 : 0;
}

// The cards of all four rows, clubs to hearts, each row from its low end.
std::string RowNames(const GameState& state)
{
    std::string names;
    for (int suit = 0; suit < kSuits; ++suit) {
        // Places are walked from the low end, so each row reads in rank order, like "8D 9D 10D".
        for (int place = 0; place < kRowPlaces; ++place) {
            if (!SlotPresent(state, RowOf(suit), place))
                continue;
            names += names.empty() ? "" : " ";
            names += CardName(PileSlot(state, RowOf(suit), place));
        }
    }
    return names;
}

class NineTable : public karvolint::testing::EngineTable {
public:
    NineTable() : EngineTable(kNine, MakeNineEngine) {}

    // Lays both hands and the rows and gives the user the move; returns the table so calls can be
    // chained.
    NineTable& Position(const char* user, const char* computer, const char* rows)
    {
        LayCards(*state_, kUserHand, user);
        LayCards(*state_, kComputerHand, computer);
        LayRows(*state_, rows);
        state_->TurnPlayer = kUser;
        return *this;
    }
    int SlotOf(int pile, const char* name) const
    {
        const CardSlot card = CardFromName(name);
        // Returns the slot of the named card in the pile, or kNoSlot when the pile does not hold
        // it.
        for (int i = 0; i < state_->PileCount[static_cast<std::size_t>(pile)]; ++i) {
            if (SameCard(PileSlot(*state_, pile, i), card))
                return i;
        }
        return kNoSlot;
    }
    void Click(const char* name)
    {
        const int slot = SlotOf(kUserHand, name);
        // An ASSERT in a helper ends only the helper, so the test goes on after a missing card,
        // with this failure recorded.
        ASSERT_NE(slot, kNoSlot) << name << " is not in the user's hand";
        Engine().PlaySlot(slot, false);
    }
};

// ---- Which card may be played ----

struct PlayableCase {
    const char* name;
    const char* rows;
    const char* card;
    bool playable;
};

class NinePlayableTest : public NineTable, public ::testing::WithParamInterface<PlayableCase> {};

TEST_P(NinePlayableTest, NinesOpenTheRowsAndEveryOtherCardJoinsItsRun)
{
    const PlayableCase& c = GetParam();
    // The user holds only the tested card, so it sits in slot 0; the computer's AS only fills its
    // hand.
    Position(c.card, "AS", c.rows);
    EXPECT_EQ(MayPlay(*state_, kUserHand, 0), c.playable);
}

// Cards two away from their row's run, or in a row whose nine is not yet down, are refused; the
// six may go below the seven and the ace above the king once those are down.
INSTANTIATE_TEST_SUITE_P(Cases, NinePlayableTest,
                         ::testing::Values(PlayableCase{"TheNineOfDiamondsOpens", "", "9D", true},
                                           PlayableCase{"NoOtherNineBeforeIt", "", "9C", false},
                                           PlayableCase{"NoNeighbourBeforeIt", "", "10D", false},
                                           PlayableCase{"AnotherNineAfterIt", "9D", "9H", true},
                                           PlayableCase{"TheNineOfDiamondsOnlyOpens", "9D 9H", "9D", false},
                                           PlayableCase{"OneAboveTheRun", "9D", "10D", true},
                                           PlayableCase{"OneBelowTheRun", "9D", "8D", true},
                                           PlayableCase{"TwoAwayFromTheRun", "9D", "JD", false},
                                           PlayableCase{"ARowWithoutItsNine", "9D", "10S", false},
                                           PlayableCase{"TheSixBelowTheSeven", "9D 8D 7D", "6D", true},
                                           PlayableCase{"TheAceAboveTheKing", "9D 10D JD QD KD", "AD", true},
                                           PlayableCase{"TheKingNeedsTheQueen", "9D 10D JD", "KD", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The computer's card ----

struct ComputerCase {
    const char* name;
    const char* computer;
    const char* rows;
    // The card it plays, "" for a pass.
    const char* played;
};

class NineComputerTest : public NineTable, public ::testing::WithParamInterface<ComputerCase> {};

TEST_P(NineComputerTest, ChoosesByItsOrderOfPreference)
{
    const ComputerCase& c = GetParam();
    // The user's 6H only fills the hand; the case tests the computer's choice alone.
    Position("6H", c.computer, c.rows);
    const int slot = ComputerCardSlot(*state_, kComputerHand);
    EXPECT_EQ(slot == kNoSlot ? std::string() : CardName(PileSlot(*state_, kComputerHand, slot)), c.played);
}

// Preference runs: the nine of diamonds to open, then a playable six or ace, then a step down when
// the computer holds the card below that one, then a step up likewise, then a nine, then the first
// playable card of the hand; with none it passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, NineComputerTest,
    ::testing::Values(ComputerCase{"TheNineOfDiamondsToOpen", "KS 9D 8C", "", "9D"},
                      ComputerCase{"APlayableSixOrAceFirst", "10D 8S 6C", "9D 9C 8C 7C", "6C"},
                      ComputerCase{"DownwardsWhenItHoldsTheNextCardBelow", "10D 8S 7S", "9D 9S", "8S"},
                      ComputerCase{"NotDownwardsWithoutACardToFollow", "10D 8S", "9D 9S", "10D"},
                      ComputerCase{"UpwardsWhenItHoldsTheNextCardAbove", "8S 10D JD", "9D 9S", "10D"},
                      ComputerCase{"ANineBeforeAPlainCard", "8D 9H 10S", "9D", "9H"},
                      ComputerCase{"TheFirstPlayableCardOfTheHand", "KS 10D 8D", "9D", "10D"},
                      ComputerCase{"PassesWithoutACard", "KS QH", "9D", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The user's moves ----

class NinePlayTest : public NineTable {};

TEST_F(NinePlayTest, ACardGoesToItsPlaceAndTheComputerAnswersAfterItsPause)
{
    // Trace: 9D opens its row, the computer answers with 10D after one pause of kComputerCardMs,
    // and the move comes back to the user with one snapshot taken.
    Position("9D KC", "10D 7S", "");
    Engine().Resume();
    Click("9D");
    EXPECT_EQ(RowNames(*state_), "9D 10D");
    EXPECT_EQ(NamesIn(*state_, kUserHand), "KC");
    EXPECT_EQ(state_->FirstBoutDone, 1);
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{cards::kComputerCardMs}));
    EXPECT_EQ(snapshots_, 1);
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (std::pair{cards::kCommentYourMove, cards::kButtonPass}));
}

TEST_F(NinePlayTest, AnUnplayableCardAndAPassWhileACardFitsAreIgnored)
{
    // 9C may not open, and the pass is refused while 9D fits, so nothing is played and no snapshot
    // is taken; 9D in slot 1 is the only legal action.
    Position("9C 9D", "10D 7S", "");
    Engine().Resume();
    Click("9C");
    Engine().PressButton();
    EXPECT_EQ(RowNames(*state_), "");
    EXPECT_EQ(snapshots_, 0);
    EXPECT_EQ(Engine().LegalActions(), (std::vector<Action>{{ActionKind::PlayCard, kUserHand, 1}}));
}

TEST_F(NinePlayTest, WithoutACardThePassLetsTheComputerMoveAgain)
{
    // Neither KC nor AS fits, so the pass is the only action; each pass lets the computer play
    // once, 10D and then 8D, and each of its cards takes a snapshot.
    Position("KC AS", "10D 8D 7S", "9D");
    Engine().Resume();
    EXPECT_EQ(Engine().LegalActions(), (std::vector<Action>{{ActionKind::PressButton}}));
    Engine().PressButton();
    EXPECT_EQ(RowNames(*state_), "9D 10D");
    Engine().PressButton();
    EXPECT_EQ(RowNames(*state_), "8D 9D 10D");
    EXPECT_EQ(snapshots_, 2);
}

TEST_F(NinePlayTest, TheComputerHoldingTheNineOfDiamondsOpensAtOnce)
{
    // The computer holding 9D opens at StartDeal itself, without the pause that answers a user's
    // card.
    Position("10D KC", "QS 9D", "");
    state_->FirstBoutDone = 0;
    state_->TurnPlayer = cards::kOtherSeat;
    Engine().StartDeal();
    EXPECT_EQ(RowNames(*state_), "9D");
    EXPECT_TRUE(CuesOf<PauseCue>(stage_).empty());
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (std::pair{cards::kCommentYourMove, cards::kButtonPass}));
}

// ---- The network partner in the computer's seat ----

NetMove Sent(NineMove kind, int value)
{
    // A NetMove holds the value first and the move kind second.
    return {value, static_cast<int>(kind)};
}

int Code(const char* name)
{
    return CardCode(CardFromName(name));
}

TEST_F(NinePlayTest, TheUsersMovesGoToThePartnerAndHisComeBackThroughTheSameCheck)
{
    network_ = true;
    Position("9D KC", "10D 9S QH", "");
    Engine().Resume();
    Click("9D");
    // The user's card goes out to the partner, and the seat then waits: no legal action until the
    // partner's move arrives.
    EXPECT_EQ(Engine().TakeOutbox(), (std::vector<NetMove>{Sent(NineMove::Play, Code("9D"))}));
    EXPECT_EQ(state_->TurnPlayer, cards::kOtherSeat);
    EXPECT_EQ(LastCaption(), (std::pair{cards::kCommentWaitPartner, cards::kButtonWaitPartner}));
    EXPECT_TRUE(Engine().LegalActions().empty());

    // A card he does not hold, one that does not fit, a pass while he can play, a move of no kind:
    // refused, and nothing changes.
    EXPECT_FALSE(Engine().NetReceived(Sent(NineMove::Play, Code("AH"))));
    EXPECT_FALSE(Engine().NetReceived(Sent(NineMove::Play, Code("QH"))));
    EXPECT_FALSE(Engine().NetReceived(Sent(NineMove::Pass, 0)));
    EXPECT_FALSE(Engine().NetReceived({Code("10D"), 7}));
    // kDeckSize lies just past the last card code, so it names no card.
    EXPECT_FALSE(Engine().NetReceived(Sent(NineMove::Play, kDeckSize)));
    EXPECT_EQ(RowNames(*state_), "9D");

    // An accepted move is played like the computer's own card, and the move goes back to the user.
    EXPECT_TRUE(Engine().NetReceived(Sent(NineMove::Play, Code("9S"))));
    EXPECT_EQ(RowNames(*state_), "9S 9D");
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_FALSE(Engine().NetReceived(Sent(NineMove::Play, Code("10D")))) << "not his turn";

    // The user cannot play: his pass goes out, and the partner's card follows.
    Engine().PressButton();
    EXPECT_EQ(Engine().TakeOutbox(), (std::vector<NetMove>{Sent(NineMove::Pass, 0)}));
    // After the user's pass the partner plays again, without a further exchange.
    EXPECT_TRUE(Engine().NetReceived(Sent(NineMove::Play, Code("10D"))));
    EXPECT_EQ(RowNames(*state_), "9S 9D 10D");
}

// ---- The end of a deal and the match ----

struct EndCase {
    const char* name;
    const char* user;
    const char* computer;
    const char* rows;
    const char* click;
    bool over;
    int result;
};

class NineEndTest : public NineTable, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NineEndTest, EndsWhenAHandIsEmpty)
{
    const EndCase& c = GetParam();
    Position(c.user, c.computer, c.rows);
    // The match starts at 3 to 2, so the sums below show whether the deal was counted and how
    // often.
    state_->PlayerScore = {3, 2};
    Engine().Resume();
    Click(c.click);
    EXPECT_EQ(Engine().DealOver(), c.over);
    // The catalogue's deal-end check must agree with the engine on whether the deal is over and on
    // its result.
    const DealFinding finding = GameRow(kNine).ops->dealEnd(*state_, {&settings_});
    EXPECT_EQ(finding.over, c.over);
    if (!c.over) {
        // While play goes on, neither score moves.
        EXPECT_EQ(state_->PlayerScore[kUser] + state_->PlayerScore[1], 5);
        return;
    }
    EXPECT_EQ(Engine().Outcome().result, c.result);
    EXPECT_EQ(finding.result, c.result);
    // The match's running score counts the deal once.
    EXPECT_EQ(state_->PlayerScore[kUser], c.result == kResultWon ? 4 : 3);
    EXPECT_EQ(state_->PlayerScore[1], c.result == kResultLost ? 3 : 2);
}

// The user wins by emptying his hand with 10D, and loses when the computer's answer 8D empties the
// computer's hand.
INSTANTIATE_TEST_SUITE_P(
    Cases, NineEndTest,
    ::testing::Values(EndCase{"TheUsersLastCardWins", "10D", "KS QS", "9D", "10D", true, kResultWon},
                      EndCase{"TheComputersLastCardLoses", "10D KS", "8D", "9D", "10D", true, kResultLost},
                      EndCase{"PlayGoesOn", "10D KS", "8D QS", "9D", "10D", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Saved in the middle, loaded, played on ----

TEST(NineSnapshotTest, ADealSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    // The shared helper plays, saves partway through a deal, loads and plays on, and compares the
    // two runs.
    karvolint::testing::ExpectPlaysOnIdenticallyOnceLoaded(kNine, MakeNineEngine, 3, 200);
}

}  // namespace
}  // namespace karvolint::nine
