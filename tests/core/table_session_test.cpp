// The table session as the window drives it: a dealt Durak game is shown and opened, a click on a
// card of the user's hand plays it, and the answers come back as timelines that end on the table
// as it now stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "core/games/durak/pile_roles.h"
#include "core/games/durak/rules.h"
#include "core/games/game_ids.h"
#include "core/games/table_session.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

class TableSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state_ = std::make_unique<GameState>();
        state_->GameId = kDurakSimple;
        state_->GameVariant = 1;
        state_->TurnPlayer = kTurnUndecided;
        settings_.ShufflePasses = 20;
        // The user always leads, so that the first click is a lead.
        settings_.FirstMove = 2;
        ASSERT_TRUE(NewDeal(*state_, settings_, rng_, deals_, {1234}).dealt);
        LayoutInputs inputs;
        inputs.window = WindowFromOuterSize(800, 600);
        LayoutTable(*state_, layout_, inputs);
        session_ = std::make_unique<TableSession>(*state_, settings_, layout_, rng_);
        session_->SetPainter([this](const GameState& state, Scene& scene) {
            RedrawTable(state, layout_, settings_, SceneFlags{}, scene);
        });
    }

    static int Count(const Timeline& timeline, CueKind kind)
    {
        return static_cast<int>(std::count_if(timeline.begin(), timeline.end(),
                                              [kind](const Cue& c) { return c.Kind() == kind; }));
    }

    // The middle of the user's hand card `slot` as the table shows it.
    std::pair<int, int> HandCardCentre(int slot) const
    {
        const int pile = durak::HandPile(kUser);
        const int n = state_->PileCount[static_cast<std::size_t>(pile)];
        const HandSpreadEntry spread = state_->HandSpread[static_cast<std::size_t>(n)];
        const int x = spread.start + spread.step * slot + std::min(spread.step, kCardWidth) / 2;
        return {x, layout_.userRowY + kCardHeight / 2};
    }

    std::unique_ptr<GameState> state_;
    Settings settings_;
    Rng rng_{9};
    DealSession deals_;
    TableLayout layout_;
    std::unique_ptr<TableSession> session_;
};

TEST_F(TableSessionTest, ShowingTheDealEndsOnTheDealtTable)
{
    const Timeline timeline = session_->ShowDeal(WindowFromOuterSize(800, 600));
    ASSERT_FALSE(timeline.empty());
    EXPECT_GT(Count(timeline, CueKind::Flight), 0);
    EXPECT_EQ(Count(timeline, CueKind::ShowPanels), 1);
    EXPECT_EQ(timeline.back().Kind(), CueKind::Frame);
    ASSERT_NE(session_->Engine(), nullptr);
    EXPECT_FALSE(session_->DealOver());
}

TEST_F(TableSessionTest, ChoosingAGameClearsTheCardsOfTheGameBefore)
{
    session_->ShowDeal(WindowFromOuterSize(800, 600));
    session_->ChooseGame(kDurakSimple + 1, 2, ScoreReset::None);
    EXPECT_EQ(session_->Engine(), nullptr);
    for (int pile = 0; pile < kPiles; ++pile) {
        EXPECT_EQ(state_->PileCount[static_cast<std::size_t>(pile)], 0) << "pile " << pile;
        EXPECT_TRUE(std::none_of(state_->Piles[static_cast<std::size_t>(pile)].begin(),
                                 state_->Piles[static_cast<std::size_t>(pile)].end(),
                                 [](const CardSlot& slot) { return slot.present != 0; }))
            << "pile " << pile;
    }
    EXPECT_EQ(state_->GameId, kDurakSimple + 1);
    EXPECT_EQ(state_->GameVariant, 2);
}

TEST_F(TableSessionTest, ClickOnAHandCardLeadsItAndTheComputerAnswers)
{
    session_->ShowDeal(WindowFromOuterSize(800, 600));
    ASSERT_EQ(state_->TurnPlayer, kUser);
    const int handBefore = state_->PileCount[static_cast<std::size_t>(durak::HandPile(kUser))];
    const auto [x, y] = HandCardCentre(0);

    PointerEvent event;
    event.x = x;
    event.y = y;
    session_->PointerDown(event);
    const Timeline timeline = session_->PointerUp(event);

    EXPECT_EQ(state_->PileCount[static_cast<std::size_t>(durak::HandPile(kUser))], handBefore - 1);
    EXPECT_EQ(state_->PileCount[static_cast<std::size_t>(durak::AttackRow)], 1);
    EXPECT_GT(Count(timeline, CueKind::Flight), 0);
    EXPECT_GT(Count(timeline, CueKind::Caption), 0);
    EXPECT_EQ(timeline.back().Kind(), CueKind::Frame);
}

// In a Full HD window the table is painted twice as large as its layout; a click lands where the
// card is seen, and the place the layout gives the card is, on the screen, somewhere else.
TEST_F(TableSessionTest, AClickOnACardOfTheGrownTableHitsIt)
{
    LayoutInputs inputs;
    inputs.window = WindowFromOuterSize(1920, 1080);
    session_->Resize(inputs);
    ASSERT_DOUBLE_EQ(session_->TableScale(), 2.0);
    EXPECT_EQ(session_->TableWindow().width, 960);
    session_->ShowDeal(session_->TableWindow());
    ASSERT_EQ(state_->TurnPlayer, kUser);
    const auto [x, y] = HandCardCentre(0);

    PointerEvent unscaled;
    unscaled.x = x;
    unscaled.y = y;
    session_->PointerMove(unscaled);
    EXPECT_EQ(state_->KeySlot, kNoSlot);

    const int handBefore = state_->PileCount[static_cast<std::size_t>(durak::HandPile(kUser))];
    PointerEvent event;
    event.x = 2 * x;
    event.y = 2 * y;
    session_->PointerMove(event);
    EXPECT_EQ(state_->KeySlot, 0);
    session_->PointerDown(event);
    session_->PointerUp(event);
    EXPECT_EQ(state_->PileCount[static_cast<std::size_t>(durak::HandPile(kUser))], handBefore - 1);
    EXPECT_EQ(state_->PileCount[static_cast<std::size_t>(durak::AttackRow)], 1);
}

TEST_F(TableSessionTest, ClickBesideTheCardsChangesNothing)
{
    session_->ShowDeal(WindowFromOuterSize(800, 600));
    const GameState before = *state_;
    PointerEvent event;
    event.x = 2;
    event.y = 2;
    session_->PointerDown(event);
    session_->PointerUp(event);
    EXPECT_EQ(state_->Piles, before.Piles);
    EXPECT_EQ(state_->PileCount, before.PileCount);
}

TEST_F(TableSessionTest, UndoHookSeesThePositionBeforeTheUsersMove)
{
    GameState seen;
    int calls = 0;
    session_->SetBeforeUserMove([&](const GameState& s) {
        seen = s;
        ++calls;
    });
    session_->ShowDeal(WindowFromOuterSize(800, 600));
    const GameState before = *state_;
    const auto [x, y] = HandCardCentre(0);
    PointerEvent event;
    event.x = x;
    event.y = y;
    session_->PointerDown(event);
    session_->PointerUp(event);
    ASSERT_GE(calls, 1);
    EXPECT_EQ(seen.Piles, before.Piles);
}

// ---- Dealing and taking a dealt position up again ----

struct OpeningCase {
    const char* name;
    int firstMove;
    int extraPlayers;
    // The computer opens the deal with a lead.
    bool computerLeads;
};

void PrintTo(const OpeningCase& c, std::ostream* os)
{
    *os << c.name;
}

class DealOpening : public ::testing::TestWithParam<OpeningCase> {
protected:
    void SetUp() override
    {
        state_ = std::make_unique<GameState>();
        state_->GameId = kDurakSimple;
        state_->GameVariant = 1;
        settings_.ShufflePasses = 20;
        settings_.FirstMove = GetParam().firstMove;
        settings_.ExtraPlayers = GetParam().extraPlayers;
        session_ = std::make_unique<TableSession>(*state_, settings_, layout_, rng_);
        session_->SetRestartPoint([this](const GameState& s) { restart_ = std::make_unique<GameState>(s); });
        inputs_.window = WindowFromOuterSize(800, 600);
        session_->ChooseGame(kDurakSimple, 1, ScoreReset::None);
        state_->ExtraPlayers = GetParam().extraPlayers;
    }

    int Attacking() const { return state_->PileCount[static_cast<std::size_t>(durak::AttackRow)]; }

    std::unique_ptr<GameState> state_;
    std::unique_ptr<GameState> restart_;
    Settings settings_;
    Rng rng_{3};
    TableLayout layout_;
    LayoutInputs inputs_;
    std::unique_ptr<TableSession> session_;
};

// The restart point is the dealt position before anybody has moved; a restart lays it out again and
// plays the deal's opening as the deal did, so that a computer's first lead is made again and the
// user can answer it.
TEST_P(DealOpening, ARestartPlaysTheOpeningAgain)
{
    const TableSession::DealAnswer dealt = session_->Deal(NewDealInputs{77, false, false}, inputs_);
    ASSERT_TRUE(dealt.dealt);
    ASSERT_NE(restart_, nullptr);
    EXPECT_EQ(restart_->PileCount[static_cast<std::size_t>(durak::AttackRow)], 0) << "saved before the lead";
    EXPECT_EQ(Attacking() > 0, GetParam().computerLeads);
    const GameState opened = *state_;

    // The user plays on, then restarts.
    *state_ = *restart_;
    session_->TakeUp(inputs_, true);
    EXPECT_EQ(state_->Piles, opened.Piles);
    EXPECT_EQ(state_->TurnPlayer, opened.TurnPlayer);
    ASSERT_NE(session_->Engine(), nullptr);
    EXPECT_FALSE(session_->Engine()->LegalActions().empty()) << "the user can answer the opening";
}

INSTANTIATE_TEST_SUITE_P(TableSession, DealOpening,
                         ::testing::Values(OpeningCase{"ComputerLeads", 3, 0, true},
                                           OpeningCase{"UserLeads", 2, 0, false},
                                           OpeningCase{"ComputerLeadsThree", 3, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvolint
