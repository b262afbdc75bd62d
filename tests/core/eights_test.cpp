// Eights played through its engine on positions written with card names: which card may be laid,
// the computer's card and its suit order, the user's eight and its order, passing, the computer's
// opening, the turn kept the game's own way round, the deal that nobody can play on, and a deal
// saved in the middle that plays on identically once loaded.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/games/cards/eights/engine.h"
#include "core/games/cards/eights/rules.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "core/table/captions.h"
#include "core/table/new_deal.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::cards::eights {
namespace {

using durak::czech::SuitToFollow;
using karvolint::testing::CuesOf;
using karvolint::testing::LayCards;
using karvolint::testing::NamesIn;
using karvolint::testing::PauseLengths;

// Hand pile indices for the two seats, fixed at compile time.
constexpr int kUserPile = HandOf(kUser);
constexpr int kComputerPile = HandOf(kComputer);

// Fixture that writes a mid-deal Eights position straight into the engine's state and drives it by
// clicks, the button and suit choices, as the user would.
class EightsTable : public karvolint::testing::EngineTable {
public:
    EightsTable() : EngineTable(kEights, MakeEightsEngine) {}

    // The hands as written (the computer reads its hand from the last card up); the line with its
    // first card first, copied into the log, the suit to follow the top card's unless `follow` says.
    EightsTable& Position(const char* user, const char* computer, const char* line, int follow = kNoSlot)
    {
        LayCards(*state_, kUserPile, user);
        LayCards(*state_, kComputerPile, computer);
        LayCards(*state_, kLine, line);
        // The log starts as a copy of the line, so the tests can expect both to grow by the same
        // cards.
        LayCards(*state_, kPlayLog, line);
        // The top of the line is its last slot; an empty line gives kNoTrump, so no suit is to
        // follow.
        const int count = state_->PileCount[kLine];
        const int top = count > 0 ? SlotSuit(*state_, kLine, count - 1) : kNoTrump;
        // A follow of kNoSlot means no order was given and the top card's suit is used; the
        // ordered-suit rows pass a suit here.
        durak::czech::SetSuitToFollow(*state_, follow != kNoSlot ? follow : top);
        // No eight's order is pending when the position starts.
        state_->ChoiceState = durak::czech::kNoOrder;
        SetUserToPlay(*state_, true);
        return *this;
    }
    // Resume continues from the written state without dealing; the opening tests call StartDeal
    // instead.
    void Resume() { Engine().Resume(); }
    // The user clicks the named card of his hand.
    void Click(const char* name)
    {
        const CardSlot card = CardFromName(name);
        int slot = kNoSlot;
        // Stops at the first slot holding the named card, since the condition ends the loop once
        // slot is set.
        for (int i = 0; i < state_->PileCount[kUserPile] && slot == kNoSlot; ++i)
            slot = SameCard(PileSlot(*state_, kUserPile, i), card) ? i : kNoSlot;
        // ASSERT_NE leaves only this helper on failure, so the test goes on without the click.
        ASSERT_NE(slot, kNoSlot) << name << " is not in the user's hand";
        Engine().PlaySlot(slot, false);
    }
};

// ---- Which card may be laid ----

struct PlayableCase {
    const char* name;
    const char* line;
    int follow;
    const char* card;
    bool playable;
};

class EightsPlayableTest : public EightsTable, public ::testing::WithParamInterface<PlayableCase> {};

TEST_P(EightsPlayableTest, FollowsTheSuitOrTheRankOrIsAnEight)
{
    const PlayableCase& c = GetParam();
    // The tested card is the user's whole hand, so slot 0 is that card.
    Position(c.card, "AS", c.line, c.follow);
    EXPECT_EQ(MayPlay(*state_, kUser, 0), c.playable);
}

// TheOrderedSuitReplacesTheEights: after 9H 8H with clubs ordered, 10C follows, 10H does not
// although the eight is a heart, and 8D is allowed as another eight.
INSTANTIATE_TEST_SUITE_P(
    Cases, EightsPlayableTest,
    ::testing::Values(PlayableCase{"AnyCardOnAnEmptyLine", "", kNoSlot, "7C", true},
                      PlayableCase{"TheSuitToFollow", "9H", kNoSlot, "QH", true},
                      PlayableCase{"TheTopCardsRank", "9H", kNoSlot, "9C", true},
                      PlayableCase{"NeitherSuitNorRank", "9H", kNoSlot, "10C", false},
                      PlayableCase{"AnEightOnAnyCard", "9H", kNoSlot, "8C", true},
                      PlayableCase{"TheOrderedSuitReplacesTheEights", "9H 8H", kSuitClubs, "10C", true},
                      PlayableCase{"TheEightsOwnSuitNoLongerAfterAnOrder", "9H 8H", kSuitClubs, "10H", false},
                      PlayableCase{"AnotherEightOnAnEight", "9H 8H", kSuitClubs, "8D", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The computer's card and its order ----

struct ComputerCase {
    const char* name;
    const char* user;
    const char* computer;
    const char* line;
    // The card it lays ("" for a pass) and the suit to follow afterwards.
    const char* laid;
    int followAfter;
    // Whether the order blinked, seen as kOrderBlinkPhases blink cues; none otherwise.
    bool blinked;
};

class EightsComputerTest : public EightsTable, public ::testing::WithParamInterface<ComputerCase> {};

TEST_P(EightsComputerTest, AnswersThePass)
{
    const ComputerCase& c = GetParam();
    Position(c.user, c.computer, c.line);
    Resume();
    // The user passes, which hands the move to the computer.
    Engine().PressButton();
    const std::string line = NamesIn(*state_, kLine);
    // The laid card is the last name on the line when the line grew; otherwise the computer passed
    // and an empty string is expected.
    const std::string laid = line.size() > std::string(c.line).size() ? line.substr(line.rfind(' ') + 1) : "";
    EXPECT_EQ(laid, c.laid);
    EXPECT_EQ(SuitToFollow(*state_), c.followAfter);
    EXPECT_EQ(CuesOf<BlinkCue>(stage_).size(), c.blinked ? static_cast<std::size_t>(kOrderBlinkPhases) : 0u);
    EXPECT_TRUE(UserToPlay(*state_));
    // After a laid card the user must answer, with the pass button offered; after a pass he moves
    // afresh.
    const std::pair<int, int> caption = c.laid[0] != 0 ? std::pair{kCommentYourAnswer, kButtonPass}
                                                       : std::pair{kCommentYourMove, kButtonYourMove};
    EXPECT_EQ(LastCaption(), caption);
}

// The computer reads its hand from the last card up: in the first row 7S and QS do not follow 10H,
// while KH does and is no eight, so KH is laid. In KeepsTheEightsSuitWhenTheUserHoldsAll the user
// holds every suit, and the 8D stays diamonds without a blink.
INSTANTIATE_TEST_SUITE_P(
    Cases, EightsComputerTest,
    ::testing::Values(
        ComputerCase{"TheLastFollowingCardThatIsNoEight", "7C", "9H 8H KH QS 7S", "10H", "KH", kSuitHearts,
                     false},
        ComputerCase{"TheTopRankFollowsToo", "7C", "9H 10S JD 8C", "10H", "10S", kSuitSpades, false},
        ComputerCase{"AnEightOnlyWithoutAnotherCard", "7C 9D", "QS 8D 8H KS", "10H", "8D", kSuitSpades, true},
        ComputerCase{"OrdersTheFirstSuitTheUserLacks", "7C 9S 8C", "8H AS", "10H", "8H", kSuitDiamonds, true},
        ComputerCase{"KeepsTheEightsSuitWhenTheUserHoldsAll", "7C 9S 10D JH", "8D AS", "10H", "8D",
                     kSuitDiamonds, false},
        ComputerCase{"PassesWithoutACard", "7C 10H", "AS KS", "10H", "", kSuitHearts, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The user's moves ----

class EightsPlayTest : public EightsTable {};

TEST_F(EightsPlayTest, APlainCardIsAnsweredAfterThePauseAndCopiedIntoTheLog)
{
    Position("10H 9C", "9H KS", "8H");
    Resume();
    // The computer's 9H follows the 10H; the KS, read first, does not.
    Click("10H");
    EXPECT_EQ(NamesIn(*state_, kLine), "8H 10H 9H");
    EXPECT_EQ(NamesIn(*state_, kPlayLog), "8H 10H 9H");
    // One pause before the computer's card, and one snapshot for the round.
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kComputerCardMs}));
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourAnswer, kButtonPass}));
    EXPECT_EQ(snapshots_, 1);
    // The turn is the user's again, kept in TurnPlayer the game's own way round.
    EXPECT_TRUE(UserToPlay(*state_));
    EXPECT_EQ(state_->TurnPlayer, 1);
}

TEST_F(EightsPlayTest, ACardThatDoesNotFollowIsIgnored)
{
    Position("10S 9C", "9H KS", "8H");
    Resume();
    // 10S neither follows hearts nor matches the rank 8, so nothing changes: no card, no snapshot,
    // no pause.
    Click("10S");
    EXPECT_EQ(NamesIn(*state_, kLine), "8H");
    EXPECT_EQ(snapshots_, 0);
    EXPECT_TRUE(CuesOf<PauseCue>(stage_).empty());
}

TEST_F(EightsPlayTest, TheUsersEightWaitsForHisOrderWhichBlinksAndTheComputerAnswers)
{
    Position("8S 9C 10D", "KD QH", "9H");
    Resume();
    // An eight stops the play until a suit is ordered, and the suit buttons come on.
    Click("8S");
    EXPECT_EQ(LastCaption(), (std::pair{kCommentOrderSuit, kButtonPass}));
    EXPECT_TRUE(Points().suitButtonsActive);
    EXPECT_TRUE(CuesOf<PauseCue>(stage_).empty()) << "the computer waits for the order";
    // A card clicked while the order waits is ignored.
    Click("9C");
    EXPECT_EQ(NamesIn(*state_, kLine), "9H 8S") << "no card while the order waits";
    // Ordering diamonds blinks that suit and plays the order sound between the two card sounds,
    // and the computer answers with KD.
    Engine().ChooseSuit(kSuitDiamonds);
    EXPECT_EQ(CuesOf<BlinkCue>(stage_).size(), static_cast<std::size_t>(kOrderBlinkPhases));
    EXPECT_EQ(CuesOf<BlinkCue>(stage_).back().picture, kSuitDiamonds);
    ASSERT_EQ(CuesOf<SoundCue>(stage_).size(), 3u) << "two card sounds and the order's";
    EXPECT_EQ(CuesOf<SoundCue>(stage_)[1].effect, kOrderEffect);
    EXPECT_EQ(NamesIn(*state_, kLine), "9H 8S KD");
    EXPECT_FALSE(Points().suitButtonsActive);
    EXPECT_EQ(snapshots_, 2);
}

TEST_F(EightsPlayTest, APassWhileTheOrderWaitsKeepsTheEightsSuit)
{
    Position("8S 9C", "KS QH", "9H");
    Resume();
    Click("8S");
    // Passing instead of ordering keeps the eight's spades, so nothing blinks and the computer
    // follows with KS.
    Engine().PressButton();
    EXPECT_TRUE(CuesOf<BlinkCue>(stage_).empty());
    EXPECT_EQ(NamesIn(*state_, kLine), "9H 8S KS");
}

TEST_F(EightsPlayTest, TheComputerOpensWithItsLastCardAtOnce)
{
    Position("7C 9H", "KD QH", "");
    // The deal names the computer as the first player the usual way.
    state_->TurnPlayer = kComputer;
    // StartDeal lets the computer open at once with its last card, QH, with no pause before it.
    Engine().StartDeal();
    EXPECT_EQ(NamesIn(*state_, kLine), "QH");
    EXPECT_TRUE(CuesOf<PauseCue>(stage_).empty());
    EXPECT_TRUE(UserToPlay(*state_));
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourAnswer, kButtonPass}));
}

TEST_F(EightsPlayTest, TheUserOpensWithAnyCard)
{
    Position("7C 9D", "KD QH", "");
    state_->TurnPlayer = kUser;
    Engine().StartDeal();
    EXPECT_EQ(NamesIn(*state_, kLine), "");
    // Nothing is laid yet; the user may play either card or pass.
    EXPECT_EQ(Engine().LegalActions().size(), 3u) << "both cards and the pass";
}

// ---- The network partner in the computer's seat ----

NetMove Sent(EightsMove kind, int value)
{
    // NetMove holds the value first and the move kind second.
    return {value, static_cast<int>(kind)};
}

int Code(const char* name)
{
    return CardCode(CardFromName(name));
}

TEST_F(EightsPlayTest, TheUsersMovesGoToThePartnerAndHisComeBackThroughTheSameCheck)
{
    // With network_ set, the computer's seat belongs to the partner and the user's moves go to the
    // outbox.
    network_ = true;
    Position("10H 8C 9C KC", "9H KS 8D QD", "8H");
    Resume();
    Click("10H");
    // TakeOutbox hands over the moves waiting to be sent; the user's 10H is the only one.
    EXPECT_EQ(Engine().TakeOutbox(), (std::vector<NetMove>{Sent(EightsMove::Play, Code("10H"))}));
    EXPECT_FALSE(UserToPlay(*state_));
    EXPECT_EQ(LastCaption(), (std::pair{kCommentWaitPartner, kButtonWaitPartner}));
    // While the partner is to move, the user has no legal actions.
    EXPECT_TRUE(Engine().LegalActions().empty());
    EXPECT_TRUE(CuesOf<PauseCue>(stage_).empty()) << "no computer answers for the partner";

    // A card he does not hold, one that does not follow, an order without an eight: refused.
    EXPECT_FALSE(Engine().NetReceived(Sent(EightsMove::Play, Code("AH"))));
    EXPECT_FALSE(Engine().NetReceived(Sent(EightsMove::Play, Code("KS"))));
    EXPECT_FALSE(Engine().NetReceived(Sent(EightsMove::Order, kSuitClubs)));
    // The refused moves leave the line unchanged.
    EXPECT_EQ(NamesIn(*state_, kLine), "8H 10H");

    // His eight with his order, then the user's turn.
    EXPECT_TRUE(Engine().NetReceived(Sent(EightsMove::PlayEight, Code("8D"))));
    // After his eight the turn stays with the partner until his order arrives.
    EXPECT_FALSE(UserToPlay(*state_));
    EXPECT_TRUE(Engine().NetReceived(Sent(EightsMove::Order, kSuitClubs)));
    EXPECT_EQ(SuitToFollow(*state_), kSuitClubs);
    EXPECT_TRUE(UserToPlay(*state_));
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourAnswer, kButtonPass}));

    // The user's eight and order go out as two moves; a pass as a third.
    Click("8C");
    Engine().ChooseSuit(kSuitSpades);
    // The partner's KS follows the ordered spades.
    EXPECT_TRUE(Engine().NetReceived(Sent(EightsMove::Play, Code("KS"))));
    Engine().PressButton();
    // The outbox now holds the eight, its order and the pass, in the order they were made.
    EXPECT_EQ(Engine().TakeOutbox(), (std::vector<NetMove>{Sent(EightsMove::PlayEight, Code("8C")),
                                                           Sent(EightsMove::Order, kSuitSpades),
                                                           Sent(EightsMove::Pass, kNetButton)}));
    EXPECT_TRUE(Engine().NetReceived(Sent(EightsMove::Pass, kNetButton)));
    // After both have passed, the user moves afresh.
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourMove, kButtonYourMove}));
}

// ---- The end of a deal ----

struct EndCase {
    const char* name;
    const char* user;
    const char* computer;
    const char* line;
    const char* click;
    bool over;
    // The expected Outcome result, checked only when the deal is over.
    int result;
    // The message of the finding, -1 for the usual 4 + result.
    int message;
    // Whether the finding says the deal counts.
    bool counted;
};

class EightsEndTest : public EightsTable, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EightsEndTest, EndsWhenAHandIsEmptyOrNobodyCanPlay)
{
    const EndCase& c = GetParam();
    Position(c.user, c.computer, c.line);
    Resume();
    Click(c.click);
    EXPECT_EQ(Engine().DealOver(), c.over);
    // The catalogue's deal-end check runs on the same state and must agree with the engine.
    const DealFinding finding = GameRow(kEights).ops->dealEnd(*state_, {&settings_});
    EXPECT_EQ(finding.over, c.over);
    // Result, message and count are checked only for a finished deal.
    if (!c.over)
        return;
    EXPECT_EQ(Engine().Outcome().result, c.result);
    EXPECT_EQ(finding.message, c.message);
    EXPECT_EQ(finding.count, c.counted);
}

// NobodyCanPlayEndsWithMessageThree: the user's 10H on 8H leaves the computer's 9S KS with no
// heart and no ten, and the user's remaining 7C cannot follow the 10H either, so the deal ends
// uncounted with kBlockedMessage. In PlayGoesOn the user's 7H still follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, EightsEndTest,
    ::testing::Values(
        EndCase{"TheUsersLastCardWins", "10H", "9S KS", "8H", "10H", true, kResultWon, -1, true},
        EndCase{"TheUsersLastCardMayBeAnEight", "8C", "9S KS", "10H", "8C", true, kResultWon, -1, true},
        EndCase{"TheComputersLastCardLoses", "10H 7C", "9H", "8H", "10H", true, kResultLost, -1, true},
        EndCase{"NobodyCanPlayEndsWithMessageThree", "10H 7C", "9S KS", "8H", "10H", true, kResultEnded,
                kBlockedMessage, false},
        EndCase{"PlayGoesOn", "10H 7H", "9S KS", "8H", "10H", false, 0, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Saved in the middle, loaded, played on ----

TEST(EightsSnapshotTest, ADealSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    constexpr int kMostSteps = 400;
    const Settings settings;
    // For each of eight seeds, the seed feeds the deal, the engine's rng and, offset by 100, the
    // seat generator used for choices.
    for (int seed = 1; seed <= 8; ++seed) {
        const auto played = karvolint::testing::DealtPosition(kEights, settings, seed);
        Stage stage;
        RunMemory run;
        Rng rng(seed);
        Rng seat(seed + 100);
        const auto engine = MakeEightsEngine(EngineDeps{*played, settings, rng, stage, run});
        engine->StartDeal();
        // Up to three moves chosen with seat are applied, so the deal is saved mid-play.
        for (int step = 0; step < 3 && !engine->DealOver(); ++step)
            engine->Apply(*engine->ComputerChoice(seat));
        // A seed whose deal ends within those steps cannot test a mid-deal save, so it fails the
        // test.
        ASSERT_FALSE(engine->DealOver()) << "seed " << seed << " ended too soon for the test";

        // Reopened yields the state the second engine resumes from, built from the played one.
        const auto loaded = karvolint::testing::Reopened(*played);
        // loadedSeat starts from seat as it stands after the opening steps, so both engines are
        // driven from the same point.
        Rng loadedSeat = seat;
        // The resumed engine shares the settings, rng, stage and run memory with the first.
        const auto resumed = MakeEightsEngine(EngineDeps{*loaded, settings, rng, stage, run});
        resumed->Resume();
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Both engines play on side by side for at most kMostSteps steps.
        karvolint::testing::PlayOnAlongside(*engine, *played, seat, *resumed, *loaded, loadedSeat,
                                            kMostSteps);
    }
}

}  // namespace
}  // namespace karvolint::cards::eights
