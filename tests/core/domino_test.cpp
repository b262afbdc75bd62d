// Domino played through its engine on positions written with card names: which card fits the line,
// the user's turn with its draw after play, the computer's turn, the end of a deal, the network
// partner in the computer's seat, the line's offsets for the run, and a deal saved in the middle
// that plays on identically once loaded.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/games/cards/domino/engine.h"
#include "core/games/cards/domino/rules.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "core/table/layout.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::cards::domino {
namespace {

using karvolint::testing::CuesOf;
using karvolint::testing::LayCards;
using karvolint::testing::NamesIn;
using karvolint::testing::PauseLengths;

class DominoTable : public karvolint::testing::EngineTable {
public:
    DominoTable() : EngineTable(kDomino, MakeDominoEngine) {}

    // The hands as written (the computer plays from its first card on), the talon with its top card
    // last, the line with its first card first and its copy on the played cards; the user to play.
    DominoTable& Position(const char* user, const char* computer, const char* talon, const char* line)
    {
        LayCards(*state_, kUserHand, user);
        LayCards(*state_, kComputerHand, computer);
        LayCards(*state_, kTalon, talon);
        LayCards(*state_, kLine, line);
        LayCards(*state_, kPlayed, line);
        state_->TurnPlayer = kUser;
        SetDrewThisTurn(*state_, false);
        return *this;
    }
    void Resume() { Engine().Resume(); }
    void Click(const char* name)
    {
        const CardSlot card = CardFromName(name);
        int slot = kNoSlot;
        for (int i = 0; i < state_->PileCount[kUserHand] && slot == kNoSlot; ++i)
            slot = SameCard(PileSlot(*state_, kUserHand, i), card) ? i : kNoSlot;
        ASSERT_NE(slot, kNoSlot) << name << " is not in the user's hand";
        Engine().PointerRelease(PointerEvent{}, slot);
    }
    int Button() const { return state_->ButtonCode; }
};

// ---- Which card fits ----

struct FitCase {
    const char* name;
    const char* line;
    const char* card;
    bool fits;
};

class DominoFitTest : public DominoTable, public ::testing::WithParamInterface<FitCase> {};

TEST_P(DominoFitTest, ARankNextToTheLastCardsRankFitsTheAceBetweenKingAndTwo)
{
    const FitCase& c = GetParam();
    Position(c.card, "QD", "", c.line);
    EXPECT_EQ(MayLay(*state_, kUser, 0), c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DominoFitTest,
    ::testing::Values(FitCase{"OneDown", "8D", "7H", true}, FitCase{"OneUp", "8D", "9C", true},
                      FitCase{"TheSameRank", "8D", "8H", false}, FitCase{"TwoApart", "8D", "10D", false},
                      FitCase{"AKingOnAnAce", "AS", "KH", true}, FitCase{"ATwoOnAnAce", "AS", "2C", true},
                      FitCase{"AnAceOnAKing", "KS", "AD", true}, FitCase{"AnAceOnATwo", "2S", "AD", true},
                      FitCase{"AQueenOnAnAce", "AS", "QC", false},
                      FitCase{"AThreeOnAnAce", "AS", "3C", false},
                      FitCase{"OnlyTheLastCardCounts", "4C 5D", "3H", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The user's turn: lay, draw after play, pass ----

class DominoTurnTest : public DominoTable {};

TEST_F(DominoTurnTest, TheUserLaysSeveralCardsWhileTheButtonWaitsThenMustDrawBeforeHePasses)
{
    Position("6C 7S 2D", "KD QD", "QH 9H JH", "5H");
    Resume();
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourMove, kButtonYourMove}));
    // With a card that fits, the button does nothing.
    Engine().PressButton();
    EXPECT_EQ(snapshots_, 0);
    EXPECT_EQ(state_->PileCount[kTalon], 3);
    EXPECT_EQ(Engine().LegalActions().size(), 1u) << "6C only";

    Click("6C");
    EXPECT_EQ(Button(), kButtonYourMove) << "7S fits the six";
    Click("7S");
    EXPECT_EQ(NamesIn(*state_, kLine), "5H 6C 7S");
    EXPECT_EQ(NamesIn(*state_, kPlayed), "5H 6C 7S");
    EXPECT_EQ(Button(), kButtonDraw) << "nothing fits: the button draws, it does not pass";
    EXPECT_TRUE(CuesOf<PauseCue>(stage_).empty()) << "the computer waits while the user plays";

    Engine().PressButton();
    EXPECT_EQ(state_->PileCount[kUserHand], 2) << "JH drawn";
    EXPECT_EQ(state_->PileCount[kTalon], 2);
    EXPECT_EQ(Button(), kButtonPass) << "one card drawn that does not fit: now the pass";
    EXPECT_EQ(state_->TurnPlayer, kUser);

    Engine().PressButton();
    EXPECT_EQ(snapshots_, 4);
    EXPECT_EQ(state_->TurnPlayer, kUser) << "the computer has played its turn";
    EXPECT_EQ(state_->PileCount[kTalon], 1) << "the computer drew 9H, which does not fit 7S";
    EXPECT_EQ(Button(), kButtonDraw);
}

TEST_F(DominoTurnTest, ADrawnCardThatFitsMayBeLaidAndTheTurnGoesOn)
{
    Position("2D KC", "QD JD", "AC 9H 6S", "5H");
    Resume();
    EXPECT_EQ(Button(), kButtonDraw);
    Engine().PressButton();
    EXPECT_EQ(Button(), kButtonYourMove) << "6S fits";
    Engine().PressButton();
    EXPECT_EQ(state_->PileCount[kTalon], 2) << "no second card while one fits";
    Click("6S");
    EXPECT_EQ(Button(), kButtonDraw) << "after a card laid the user draws again";
    Engine().PressButton();
    EXPECT_EQ(Button(), kButtonPass);
}

TEST_F(DominoTurnTest, WithAnEmptyTalonTheUserPassesAtOnce)
{
    Position("2D KC", "6D JD", "", "5H");
    Resume();
    EXPECT_EQ(Button(), kButtonPass);
    Engine().PressButton();
    EXPECT_EQ(NamesIn(*state_, kLine), "5H 6D");
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kComputerCardMs}));
}

TEST_F(DominoTurnTest, ACardThatDoesNotFitAndAClickOutOfTurnAreIgnored)
{
    Position("9C 6C", "KD QD", "9H", "5H");
    Resume();
    Click("9C");
    EXPECT_EQ(NamesIn(*state_, kLine), "5H");
    state_->TurnPlayer = kComputer;
    Click("6C");
    EXPECT_EQ(NamesIn(*state_, kLine), "5H");
    EXPECT_EQ(snapshots_, 0);
}

// ---- The computer's turn ----

struct ComputerCase {
    const char* name;
    const char* computer;
    const char* talon;
    const char* line;
    // The line after its turn, and how many cards it holds then.
    const char* lineAfter;
    int cardsAfter;
    int pauses;
};

class DominoComputerTest : public DominoTable, public ::testing::WithParamInterface<ComputerCase> {};

TEST_P(DominoComputerTest, LaysEveryCardThatFitsFromItsFirstCardThenDraws)
{
    const ComputerCase& c = GetParam();
    // The user cannot lay a card on any of these lines and has drawn: he passes.
    Position("9D", c.computer, c.talon, c.line);
    SetDrewThisTurn(*state_, true);
    Resume();
    Engine().PressButton();
    EXPECT_EQ(NamesIn(*state_, kLine), c.lineAfter);
    EXPECT_EQ(state_->PileCount[kComputerHand], c.cardsAfter);
    EXPECT_EQ(PauseLengths(stage_).size(), static_cast<std::size_t>(c.pauses));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DominoComputerTest,
    ::testing::Values(
        // 6C first (7S does not fit the five), then 7S on the six; then it draws 3C, which does not fit.
        ComputerCase{"TheFirstCardThatFitsAgainAndAgain", "7S 6C 4D", "JC 3C", "5H", "5H 6C 7S", 2, 3},
        // 6D drawn and laid; nothing fits the six, so it draws again (JC) and passes.
        ComputerCase{"ADrawnCardThatFitsIsLaidAndItDrawsAgain", "QS 2C", "JC 6D", "5H", "5H 6D", 3, 3},
        ComputerCase{"TheKingOnTheAce", "KS 3D", "", "AH", "AH KS", 1, 1},
        ComputerCase{"NothingFitsItDrawsOneCard", "QS 2C", "JC 10D", "5H", "5H", 3, 1},
        ComputerCase{"NothingFitsAnEmptyTalonItPasses", "QS 2C", "", "5H", "5H", 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The end of a deal ----

struct EndCase {
    const char* name;
    const char* user;
    const char* computer;
    const char* talon;
    const char* line;
    const char* click;
    bool over;
    int result;
    int message;
    int effect;
};

class DominoEndTest : public DominoTable, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DominoEndTest, EndsWhenAHandIsShedOrNobodyCanLayFromAnEmptyTalon)
{
    const EndCase& c = GetParam();
    Position(c.user, c.computer, c.talon, c.line);
    Resume();
    if (c.click[0] != 0)
        Click(c.click);
    else
        Engine().PressButton();
    EXPECT_EQ(Engine().DealOver(), c.over);
    const DealFinding finding = GameRow(kDomino).ops->dealEnd(*state_, {&settings_});
    EXPECT_EQ(finding.over, c.over);
    if (!c.over)
        return;
    EXPECT_EQ(Engine().Outcome().result, c.result);
    EXPECT_EQ(finding.result, c.result);
    EXPECT_EQ(finding.message, c.message);
    EXPECT_EQ(finding.effect, c.effect);
    EXPECT_EQ(state_->StatusCode, kNoCaption);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DominoEndTest,
    ::testing::Values(
        EndCase{"TheUsersLastCardWins", "6C", "KD QD", "9H", "5H", "6C", true, kResultWon, -1, kEffectWon},
        EndCase{"TheComputersLastCardLoses", "9D", "6C", "", "5H", "", true, kResultLost, -1, kEffectLost},
        EndCase{"NobodyCanLayFromAnEmptyTalonDraws", "6C 9D", "QD JD", "", "5H", "6C", true, kResultDrawn,
                kMessageDrawn, kEffectDrawn},
        EndCase{"ACardLeftToDrawKeepsItGoing", "6C 9D", "QD JD", "AH", "5H", "6C", false, 0, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The network partner in the computer's seat ----

NetMove Sent(DominoMove kind, int value)
{
    return {value, static_cast<int>(kind)};
}

int Code(const char* name)
{
    return CardCode(CardFromName(name));
}

TEST_F(DominoTurnTest, TheUsersMovesGoToThePartnerAndHisComeBackThroughTheSameChecks)
{
    network_ = true;
    Position("6C 2D", "7S 9H KD", "QH JS 10C", "5H");
    Resume();
    Click("6C");
    Engine().PressButton();
    Engine().PressButton();
    EXPECT_EQ(Engine().TakeOutbox(),
              (std::vector<NetMove>{Sent(DominoMove::Lay, Code("6C")), Sent(DominoMove::Draw, kNetButton),
                                    Sent(DominoMove::Pass, kNetButton)}));
    EXPECT_EQ(state_->TurnPlayer, kComputer);
    EXPECT_EQ(LastCaption(), (std::pair{kCommentWaitPartner, kButtonWaitPartner}));
    EXPECT_TRUE(Engine().LegalActions().empty());
    EXPECT_TRUE(CuesOf<PauseCue>(stage_).empty()) << "no computer plays for the partner";

    // A card he does not hold, one that does not fit, a draw or a pass while a card fits: refused.
    EXPECT_FALSE(Engine().NetReceived(Sent(DominoMove::Lay, Code("AS"))));
    EXPECT_FALSE(Engine().NetReceived(Sent(DominoMove::Lay, Code("KD"))));
    EXPECT_FALSE(Engine().NetReceived(Sent(DominoMove::Draw, kNetButton)));
    EXPECT_FALSE(Engine().NetReceived(Sent(DominoMove::Pass, kNetButton)));
    EXPECT_FALSE(Engine().NetReceived(Sent(DominoMove::Lay, -1)));
    EXPECT_EQ(NamesIn(*state_, kLine), "5H 6C");

    EXPECT_TRUE(Engine().NetReceived(Sent(DominoMove::Lay, Code("7S"))));
    EXPECT_FALSE(Engine().NetReceived(Sent(DominoMove::Pass, kNetButton))) << "he must draw first";
    EXPECT_TRUE(Engine().NetReceived(Sent(DominoMove::Draw, kNetButton)));
    EXPECT_FALSE(Engine().NetReceived(Sent(DominoMove::Draw, kNetButton))) << "one card, then the pass";
    EXPECT_TRUE(Engine().NetReceived(Sent(DominoMove::Pass, kNetButton)));
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourMove, kButtonDraw}));
    EXPECT_FALSE(Engine().NetReceived(Sent(DominoMove::Lay, Code("9H")))) << "not the partner's turn";
}

// ---- The line's offsets, chosen once for the run ----

TEST(DominoLayoutTest, TheLineLiesAtItsPlacesShakenByTheRunsOffsets)
{
    Rng rng(9);
    const DominoJitter jitter = RollDominoJitter(rng);
    bool moved = false;
    for (std::size_t i = 0; i < jitter.dx.size(); ++i) {
        EXPECT_LE(std::abs(jitter.dx[i]), DominoJitter::kMaxOffset);
        EXPECT_LE(std::abs(jitter.dy[i]), DominoJitter::kMaxOffset);
        moved = moved || jitter.dx[i] != 0 || jitter.dy[i] != 0;
    }
    EXPECT_TRUE(moved);

    // The same offsets lay the same table every time; without them the places are the plain grid.
    const auto state = karvolint::testing::DealtPosition(kDomino, Settings{}, 4);
    const auto laidOut = [&](const DominoJitter& offsets) {
        GameState laid = *state;
        TableLayout layout;
        LayoutInputs inputs;
        inputs.window = WindowFromOuterSize(1000, 700);
        inputs.domino = offsets;
        LayoutTable(laid, layout, inputs);
        return std::pair{laid.PileX[kLine], laid.PileY[kLine]};
    };
    const auto shaken = laidOut(jitter);
    EXPECT_EQ(laidOut(jitter), shaken);
    const auto plain = laidOut(DominoJitter{});
    for (std::size_t i = 0; i < jitter.dx.size(); ++i) {
        EXPECT_EQ(shaken.first[i] - plain.first[i], jitter.dx[i]);
        EXPECT_EQ(shaken.second[i] - plain.second[i], jitter.dy[i]);
    }
}

// ---- Saved in the middle, loaded, played on ----

TEST(DominoSnapshotTest, ADealSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    karvolint::testing::ExpectDealsPlayOnOnceReopened(kDomino, MakeDominoEngine, 8, 3);
}

}  // namespace
}  // namespace karvolint::cards::domino
