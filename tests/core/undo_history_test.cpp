// The deal's history: Ctrl+Z steps back over the user's moves to the start of the deal and Ctrl+Y
// makes them again, each position exactly as it stood; the store's one undo slot is still written.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/games/game_ids.h"
#include "core/games/patience/pile_roles.h"
#include "core/games/table_session.h"
#include "core/games/undo_history.h"
#include "core/persist/saved_games.h"
#include "core/persist/snapshot.h"
#include "core/persist/store.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;

// The record of a position without the bookkeeping every undo resets (the deal counted, the undo
// and restart flags), which is what two positions must agree on to be the same.
SnapshotBytes Position(const GameState& state)
{
    auto copy = std::make_unique<GameState>(state);
    copy->UndoAvailable = false;
    copy->RestartAvailable = false;
    copy->CleanGame = 0;
    copy->DealNumber = 0;
    copy->VictoryAnimation = false;
    return WriteSnapshot(*copy);
}

class UndoHistoryTest : public ::testing::Test {
public:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-history-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        store_ = std::make_unique<SettingsStore>(root_ / "data");
        ASSERT_TRUE(LoadAtStart(*store_, memory_).Ok());
        state_ = std::make_unique<GameState>();
        settings_.ShufflePasses = 20;
        settings_.FirstMove = 2;  // the user leads, so the first move is his
        session_ = std::make_unique<TableSession>(*state_, settings_, layout_, rng_);
        const auto slot = UndoHook(*state_, Places());
        session_->SetBeforeUserMove([this, slot](const GameState& before) {
            ++userMoves_;
            beforeMoves_.push_back(Position(before));
            rngBeforeMoves_.push_back(rng_.State());
            slot(before);
        });
        layoutInputs_.window = WindowFromOuterSize(800, 600);
    }
    void TearDown() override { fs::remove_all(root_); }

    SavedGamePlaces Places() const { return {*store_, memory_}; }

    void Deal(std::int64_t seed)
    {
        session_->ChooseGame(kDurakSimple, 1, ScoreReset::None);
        ASSERT_TRUE(session_->Deal({seed}, layoutInputs_).dealt);
    }

    // Plays the user's seat until he has laid one more card; the computers answer inside the engine.
    void UserMoves()
    {
        const int before = userMoves_;
        for (int step = 0; step < 50 && userMoves_ == before; ++step) {
            ASSERT_FALSE(session_->DealOver()) << "the deal ended before the user moved";
            GameEngine* engine = session_->Engine();
            ASSERT_NE(engine, nullptr);
            std::optional<Action> action = engine->ComputerChoice(choices_);
            if (!action) {
                const std::vector<Action> legal = engine->LegalActions();
                ASSERT_FALSE(legal.empty());
                action = legal.front();
            }
            engine->Apply(*action);
        }
        ASSERT_GT(userMoves_, before);
    }

    void Undo()
    {
        ASSERT_TRUE(session_->CanUndo());
        ASSERT_TRUE(session_->Undo(Places(), {}).ok);
        session_->TakeUp(layoutInputs_, false);
    }
    void Redo()
    {
        ASSERT_TRUE(session_->CanRedo());
        ASSERT_TRUE(session_->Redo(Places(), {}).ok);
        session_->TakeUp(layoutInputs_, false);
    }

    fs::path root_;
    std::unique_ptr<SettingsStore> store_;
    StoreMemory memory_;
    std::unique_ptr<GameState> state_;
    Settings settings_;
    Rng rng_{5};
    Rng choices_{11};
    TableLayout layout_;
    LayoutInputs layoutInputs_;
    std::unique_ptr<TableSession> session_;
    int userMoves_ = 0;
    // The position just before each of the user's moves (a press of the button before a lay is
    // part of what the lay's undo takes back) and the random state then.
    std::vector<SnapshotBytes> beforeMoves_;
    std::vector<std::uint64_t> rngBeforeMoves_;
};

TEST_F(UndoHistoryTest, StepsBackToTheDealAndForwardToTheSamePositions)
{
    Deal(77);
    for (int move = 0; move < 3; ++move)
        UserMoves();
    const SnapshotBytes last = Position(*state_);
    const std::uint64_t lastRng = rng_.State();
    for (int back = 2; back >= 0; --back) {
        Undo();
        EXPECT_EQ(Position(*state_), beforeMoves_[static_cast<std::size_t>(back)]) << "undo to move " << back;
        EXPECT_EQ(rng_.State(), rngBeforeMoves_[static_cast<std::size_t>(back)]);
    }
    EXPECT_FALSE(session_->CanUndo()) << "the deal's start is as far as undo goes";
    for (int forward = 1; forward <= 3; ++forward) {
        Redo();
        const bool atEnd = forward == 3;
        EXPECT_EQ(Position(*state_), atEnd ? last : beforeMoves_[static_cast<std::size_t>(forward)])
            << "redo to move " << forward;
        // The computers will answer what follows as they did before the undo.
        EXPECT_EQ(rng_.State(), atEnd ? lastRng : rngBeforeMoves_[static_cast<std::size_t>(forward)]);
    }
    EXPECT_FALSE(session_->CanRedo());
    EXPECT_TRUE(session_->CanUndo());
}

TEST_F(UndoHistoryTest, KosynkaTakesBackADrawAndAMoveAndMakesThemAgain)
{
    session_->ChooseGame(kScarf, 0, ScoreReset::None);
    ASSERT_TRUE(session_->Deal({83}, layoutInputs_).dealt);
    const auto isCardMove = [](const Action& action) {
        return !(action.kind == ActionKind::ClickTable && action.pile == patience::kKosynkaStock);
    };
    // Cards are drawn until one of them, or a card of the columns, can move.
    SnapshotBytes beforeDraw;
    std::array<Pile, kPiles> pilesBeforeDraw{};
    std::optional<Action> move;
    for (int draw = 0; draw < patience::kKosynkaStockCards && !move; ++draw) {
        beforeDraw = Position(*state_);
        pilesBeforeDraw = state_->Piles;
        session_->Engine()->Apply({ActionKind::ClickTable, patience::kKosynkaStock, 0});
        const std::vector<Action> legal = session_->Engine()->LegalActions();
        if (const auto found = std::find_if(legal.begin(), legal.end(), isCardMove); found != legal.end())
            move = *found;
    }
    ASSERT_TRUE(move.has_value()) << "no card of the deal could move";
    const SnapshotBytes drawn = Position(*state_);
    const std::array<Pile, kPiles> pilesDrawn = state_->Piles;
    const int movesBefore = userMoves_;
    session_->Engine()->Apply(*move);
    ASSERT_EQ(userMoves_, movesBefore + 1) << "the move was refused";
    const SnapshotBytes moved = Position(*state_);

    Undo();
    EXPECT_EQ(Position(*state_), drawn) << "the move is taken back";
    Undo();
    EXPECT_EQ(Position(*state_), beforeDraw) << "the draw is taken back";
    EXPECT_EQ(state_->Piles, pilesBeforeDraw);
    Redo();
    EXPECT_EQ(Position(*state_), drawn) << "the draw is made again";
    EXPECT_EQ(state_->Piles, pilesDrawn);
    Redo();
    EXPECT_EQ(Position(*state_), moved) << "the move is made again";
    EXPECT_FALSE(session_->CanRedo());
}

TEST_F(UndoHistoryTest, TheStoreSlotStillHoldsThePositionBeforeTheLastMove)
{
    Deal(78);
    UserMoves();
    UserMoves();
    // A program started anew has only the slot: it undoes the last move, as it always has.
    auto fresh = std::make_unique<GameState>(*state_);
    ASSERT_TRUE(LoadSnapshot(*fresh, SnapshotSource::Undo, Places()).ok);
    EXPECT_EQ(Position(*fresh), beforeMoves_.back());
}

TEST_F(UndoHistoryTest, ANewMoveAfterAnUndoDropsWhatCouldBeRedone)
{
    Deal(79);
    UserMoves();
    UserMoves();
    Undo();
    EXPECT_TRUE(session_->CanRedo());
    UserMoves();
    EXPECT_FALSE(session_->CanRedo());
    EXPECT_TRUE(session_->CanUndo());
}

TEST_F(UndoHistoryTest, ANewDealARestartAndAnotherGameClearTheHistory)
{
    struct Case {
        const char* name;
        void (*clear)(UndoHistoryTest&);
    };
    const Case cases[] = {
        {"new deal", [](UndoHistoryTest& t) { t.Deal(81); }},
        {"restart",
         [](UndoHistoryTest& t) {
             ASSERT_TRUE(t.session_->Load(SnapshotSource::Restart, t.Places(), {}).ok);
         }},
        {"another game", [](UndoHistoryTest& t) { t.session_->ChooseGame(kJapan, 1, ScoreReset::None); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session_->SetRestartPoint([this](const GameState& dealt) {
            SaveSnapshot(*std::make_unique<GameState>(dealt), SnapshotTarget::Restart, Places());
        });
        Deal(80);
        UserMoves();
        UserMoves();
        Undo();
        c.clear(*this);
        EXPECT_FALSE(session_->CanRedo());
        EXPECT_FALSE(session_->History().CanUndo());
    }
}

TEST_F(UndoHistoryTest, ANetworkGameRefusesUndo)
{
    session_->SetNetRole(kNetLeader);
    Deal(82);
    UserMoves();
    EXPECT_FALSE(session_->CanUndo());
    const SnapshotBytes before = Position(*state_);
    EXPECT_FALSE(session_->Undo(Places(), {}).ok);
    EXPECT_EQ(Position(*state_), before);
    EXPECT_FALSE(session_->History().CanUndo());
}

TEST(UndoHistory, AGameThatForbidsUndoBehindAPointForgetsTheEarlierMoves)
{
    auto state = std::make_unique<GameState>();
    Rng rng(1);
    UndoHistory history;
    history.Record(*state, rng);
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(*state, rng).has_value());
}

TEST(UndoHistory, ThreeHundredMovesStayUnderThreeMegabytes)
{
    // Full hands everywhere: the least an entry can pack away.
    auto state = std::make_unique<GameState>();
    for (auto& pile : state->Piles)
        for (auto& card : pile)
            card = CardSlot{3, 14, 1};
    Rng rng(1);
    UndoHistory history;
    for (int move = 0; move < 300; ++move)
        history.Record(*state, rng);
    EXPECT_LT(history.Bytes(), 3u * 1024 * 1024);
    const auto entry = history.Undo(*state, rng);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->Position(), WriteSnapshot(*state));
}

}  // namespace
}  // namespace karvolint
