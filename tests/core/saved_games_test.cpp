// Saved games, restart and undo: the positions that undo, restart and open bring back, the flags and
// menu items around them, every refusal of a file, the automatic files and their names.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/games/cards/nine/nine_rules.h"
#include "core/games/cards/poker/poker.h"
#include "core/persist/saved_games.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> RecordBytes(const GameState& state)
{
    const SnapshotBytes bytes = WriteSnapshot(state);
    return {bytes.begin(), bytes.end()};
}

class SavedGamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-saves-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = root_ / "data";
        store_ = std::make_unique<SettingsStore>(folder_);
        ASSERT_TRUE(LoadAtStart(*store_, memory_).Ok());
        state_ = std::make_unique<GameState>();
    }
    void TearDown() override { fs::remove_all(root_); }

    SavedGamePlaces Places() const { return {*store_, memory_}; }

    // A new deal of plain Durak with its restart point saved, as the window runs it.
    void Deal(std::int64_t seed)
    {
        state_->GameId = kDurakSimple;
        state_->GameVariant = 0;
        Rng rng(seed);
        DealSession session;
        ASSERT_TRUE(NewDeal(*state_, memory_.settings, rng, session, {.seed = seed}).dealt);
        ASSERT_TRUE(SaveSnapshot(*state_, SnapshotTarget::Restart, Places()).ok);
    }

    // The user's move: the last card of his hand goes to the attack row, which leaves the hand
    // without a gap, as the engines leave it. The undo snapshot is written first, as every engine
    // does.
    void UserMove()
    {
        ASSERT_TRUE(SaveUndo(*state_, Places()).ok);
        GameState& s = *state_;
        int from = kSlots - 1;
        while (from >= 0 && !SlotPresent(s, 0, from))
            --from;
        ASSERT_GE(from, 0);
        PileSlot(s, kAttackPile, s.PileCount[kAttackPile]) = PileSlot(s, 0, from);
        PileSlot(s, 0, from).present = 0;
        RecountPiles(s);
        s.StatusCode = 5;
        s.BoutResult = 2;
    }

    // What a restore of `saved` leaves: the saved position with the per-deal bookkeeping reset.
    static std::unique_ptr<GameState> Restored(const GameState& saved)
    {
        auto expected = std::make_unique<GameState>(saved);
        expected->DealNumber = 0;
        expected->CleanGame = 0;
        expected->UndoAvailable = false;
        expected->RestartAvailable = false;
        expected->GameOnTable = true;
        return expected;
    }

    SnapshotBytes Slot(SnapshotSlot slot) const
    {
        SnapshotBytes bytes{};
        EXPECT_TRUE(store_->ReadSnapshotSlot(memory_, slot, bytes).Ok());
        return bytes;
    }

    static constexpr int kAttackPile = 6;

    fs::path root_;
    fs::path folder_;
    std::unique_ptr<SettingsStore> store_;
    StoreMemory memory_;
    std::unique_ptr<GameState> state_;
};

TEST_F(SavedGamesTest, UndoRestoresThePositionBeforeTheLastMoveAndIsThenDisabled)
{
    Deal(11);
    EXPECT_EQ(SnapshotMenuState(*state_, kNoNetRole), (SnapshotMenu{false, true, true, true}));

    UserMove();
    const auto beforeSecondMove = std::make_unique<GameState>(*state_);
    UserMove();
    EXPECT_TRUE(state_->UndoAvailable);
    EXPECT_TRUE(SnapshotMenuState(*state_, kNoNetRole).undo);

    const LoadResult undone = LoadSnapshot(*state_, SnapshotSource::Undo, Places());
    ASSERT_TRUE(undone.ok) << undone.reason;
    EXPECT_EQ(undone.message, kNoSavedGameMessage);
    EXPECT_FALSE(undone.netMessage.has_value());
    EXPECT_FALSE(undone.redrawWholeTable);
    EXPECT_EQ(*state_, *Restored(*beforeSecondMove));
    EXPECT_EQ(SnapshotMenuState(*state_, kNoNetRole), (SnapshotMenu{false, false, true, true}));

    // The next move makes undo possible again, and it returns to the position after the undo.
    const auto afterUndo = std::make_unique<GameState>(*state_);
    UserMove();
    EXPECT_TRUE(SnapshotMenuState(*state_, kNoNetRole).undo);
    ASSERT_TRUE(LoadSnapshot(*state_, SnapshotSource::Undo, Places()).ok);
    EXPECT_EQ(*state_, *Restored(*afterUndo));
}

TEST_F(SavedGamesTest, RestartReturnsToTheDealtPosition)
{
    Deal(12);
    const auto dealt = std::make_unique<GameState>(*state_);
    UserMove();
    UserMove();
    state_->GameOnTable = false;

    const LoadResult restarted = LoadSnapshot(*state_, SnapshotSource::Restart, Places());
    ASSERT_TRUE(restarted.ok) << restarted.reason;
    EXPECT_TRUE(restarted.redrawWholeTable);
    EXPECT_EQ(*state_, *Restored(*dealt));
    EXPECT_FALSE(SnapshotMenuState(*state_, kNoNetRole).restart);
}

TEST_F(SavedGamesTest, TheUndoHookSavesThePositionItIsHandedAndSetsTheFlag)
{
    Deal(13);
    const std::function<void(const GameState&)> hook = UndoHook(*state_, Places());
    hook(*state_);
    EXPECT_TRUE(state_->UndoAvailable);
    SnapshotBytes expected = WriteSnapshot(*state_);
    expected[snapshot::kUndoAvailable] = 1;
    EXPECT_EQ(Slot(SnapshotSlot::Undo), expected);
}

TEST_F(SavedGamesTest, AnUndoSnapshotThatCannotBeWrittenLeavesUndoDisabled)
{
    Deal(14);
    WriteBytes(root_ / "plain-file", {1, 2, 3});
    const SettingsStore broken(root_ / "plain-file" / "data");
    const SaveResult saved = SaveUndo(*state_, {broken, memory_});
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message, kMessageCannotCreate);
    EXPECT_FALSE(state_->UndoAvailable);
}

TEST_F(SavedGamesTest, SaveThenOpenGivesTheSameRecordByteForByte)
{
    Deal(21);
    UserMove();
    state_->UndoAvailable = false;
    state_->TurnPlayer = kTurnUndecided;
    state_->PlayerTrump[3] = kNoTrump;
    const fs::path file = root_ / "game.sav";
    const SaveResult saved = SaveSnapshot(*state_, SnapshotTarget::ChosenFile, Places(), file);
    ASSERT_TRUE(saved.ok) << saved.reason;
    EXPECT_EQ(saved.path, file);
    const std::vector<std::uint8_t> written = FileBytes(file);
    EXPECT_EQ(written, RecordBytes(*state_));

    Deal(22);
    const LoadResult opened =
        LoadSnapshot(*state_, SnapshotSource::ChosenFile, Places(), {.chosenFile = file});
    ASSERT_TRUE(opened.ok) << opened.reason;
    EXPECT_EQ(RecordBytes(*state_), written);
    EXPECT_EQ(state_->TurnPlayer, kTurnUndecided);
    EXPECT_EQ(state_->PlayerTrump[3], kNoTrump);
}

TEST_F(SavedGamesTest, AnOpenedGameBecomesTheRestartPoint)
{
    Deal(31);
    const fs::path file = root_ / "game.sav";
    ASSERT_TRUE(SaveSnapshot(*state_, SnapshotTarget::ChosenFile, Places(), file).ok);
    const auto opened = std::make_unique<GameState>(*state_);

    Deal(32);
    ASSERT_TRUE(LoadSnapshot(*state_, SnapshotSource::ChosenFile, Places(), {.chosenFile = file}).ok);
    UserMove();
    ASSERT_TRUE(LoadSnapshot(*state_, SnapshotSource::Restart, Places()).ok);
    EXPECT_EQ(RecordBytes(*state_), RecordBytes(*Restored(*opened)));
}

TEST_F(SavedGamesTest, AReadOnlyFileOpens)
{
    Deal(41);
    const fs::path file = root_ / "kept.sav";
    ASSERT_TRUE(SaveSnapshot(*state_, SnapshotTarget::ChosenFile, Places(), file).ok);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    Deal(42);
    const LoadResult opened =
        LoadSnapshot(*state_, SnapshotSource::ChosenFile, Places(), {.chosenFile = file});
    EXPECT_TRUE(opened.ok) << opened.reason;
}

TEST_F(SavedGamesTest, AReadOnlyTargetIsNotOverwritten)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    Deal(43);
    const fs::path file = root_ / "kept.sav";
    WriteBytes(file, std::vector<std::uint8_t>(kSnapshotBytes, 0));
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    const SaveResult saved = SaveSnapshot(*state_, SnapshotTarget::ChosenFile, Places(), file);
    EXPECT_EQ(saved.message, kMessageCannotCreate);
    EXPECT_EQ(FileBytes(file), std::vector<std::uint8_t>(kSnapshotBytes, 0));
}

TEST_F(SavedGamesTest, AFileThatCannotBeCreatedGivesMessageSevenAndLeavesNothingBehind)
{
    Deal(44);
    const fs::path file = root_ / "missing-folder" / "game.sav";
    const SaveResult saved = SaveSnapshot(*state_, SnapshotTarget::ChosenFile, Places(), file);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message, kMessageCannotCreate);
    EXPECT_FALSE(fs::exists(file));

    // A successful save leaves only the file itself: the temporary file is renamed away.
    ASSERT_TRUE(SaveSnapshot(*state_, SnapshotTarget::ChosenFile, Places(), root_ / "game.sav").ok);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"data", "game.sav"}));
}

// ---- Refusals: message 9, and neither the game on the table nor the restart point changes ----

struct RefusalCase {
    const char* name;
    // Makes the file to open inside `folder` from a valid record and returns its path.
    std::function<fs::path(const fs::path& folder, const SettingsStore& store,
                           std::vector<std::uint8_t> record)>
        make;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class SavedGameRefusalTest : public SavedGamesTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SavedGameRefusalTest, ShowsMessageNineAndChangesNothing)
{
    Deal(51);
    std::vector<std::uint8_t> record = RecordBytes(*state_);
    Deal(52);
    UserMove();
    const auto before = std::make_unique<GameState>(*state_);
    const SnapshotBytes restartBefore = Slot(SnapshotSlot::Restart);

    const fs::path file = GetParam().make(root_, *store_, std::move(record));
    const LoadResult result =
        LoadSnapshot(*state_, SnapshotSource::ChosenFile, Places(), {.chosenFile = file});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, kMessageCannotOpen);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(*state_, *before);
    EXPECT_EQ(Slot(SnapshotSlot::Restart), restartBefore);
}

fs::path Written(const fs::path& folder, std::vector<std::uint8_t> bytes)
{
    const fs::path path = folder / "refused.sav";
    WriteBytes(path, bytes);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavedGameRefusalTest,
    ::testing::Values(RefusalCase{"one byte short",
                                  [](const fs::path& f, const SettingsStore&, std::vector<std::uint8_t> r) {
                                      r.pop_back();
                                      return Written(f, r);
                                  }},
                      RefusalCase{"one byte long",
                                  [](const fs::path& f, const SettingsStore&, std::vector<std::uint8_t> r) {
                                      r.push_back(0);
                                      return Written(f, r);
                                  }},
                      RefusalCase{"empty", [](const fs::path& f, const SettingsStore&,
                                              std::vector<std::uint8_t>) { return Written(f, {}); }},
                      RefusalCase{"settings store",
                                  [](const fs::path&, const SettingsStore& store, std::vector<std::uint8_t>) {
                                      return store.File().DataPath();
                                  }},
                      RefusalCase{"game id out of range",
                                  [](const fs::path& f, const SettingsStore&, std::vector<std::uint8_t> r) {
                                      r[snapshot::kGameId] = 120;
                                      return Written(f, r);
                                  }},
                      RefusalCase{"pile count above 52",
                                  [](const fs::path& f, const SettingsStore&, std::vector<std::uint8_t> r) {
                                      r[snapshot::kPileCount + 3] = 53;
                                      return Written(f, r);
                                  }},
                      RefusalCase{"a count above the cards of its pile",
                                  [](const fs::path& f, const SettingsStore&, std::vector<std::uint8_t> r) {
                                      // The dealt position has no discard yet; the file claims a full one.
                                      r[snapshot::kPileCount + 11] = 52;
                                      return Written(f, r);
                                  }},
                      RefusalCase{"a card twice",
                                  [](const fs::path& f, const SettingsStore&, std::vector<std::uint8_t> r) {
                                      // The user's second card becomes a copy of his first.
                                      std::copy_n(r.begin() + snapshot::kCards, 3,
                                                  r.begin() + snapshot::kCards + 3);
                                      return Written(f, r);
                                  }},
                      RefusalCase{"card suit out of range",
                                  [](const fs::path& f, const SettingsStore&, std::vector<std::uint8_t> r) {
                                      r.back() = 0;
                                      r[snapshot::kCards] = 4;
                                      return Written(f, r);
                                  }},
                      RefusalCase{"missing file",
                                  [](const fs::path& f, const SettingsStore&, std::vector<std::uint8_t>) {
                                      return f / "no-such.sav";
                                  }},
                      RefusalCase{"a folder", [](const fs::path& f, const SettingsStore&,
                                                 std::vector<std::uint8_t>) { return f; }}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(SavedGamesTest, ADamagedUndoSlotIsRefusedWithoutChangingTheTable)
{
    Deal(53);
    UserMove();
    const auto before = std::make_unique<GameState>(*state_);
    SnapshotBytes damaged = Slot(SnapshotSlot::Undo);
    damaged[snapshot::kExtraPlayers] = 9;
    ASSERT_TRUE(store_->WriteSnapshotSlot(memory_, SnapshotSlot::Undo, damaged).Ok());
    const LoadResult result = LoadSnapshot(*state_, SnapshotSource::Undo, Places());
    EXPECT_EQ(result.message, kMessageCannotOpen);
    EXPECT_EQ(*state_, *before);
}

// ---- What a restore sets up around the position ----

TEST_F(SavedGamesTest, TheKeySlotIsTakenOverOnlyWhileTheKeyboardPlayIsOn)
{
    Deal(61);
    state_->KeySlot = 3;
    UserMove();
    state_->KeySlot = kNoSlot;
    ASSERT_TRUE(LoadSnapshot(*state_, SnapshotSource::Undo, Places()).ok);
    EXPECT_EQ(state_->KeySlot, kNoSlot);

    UserMove();
    state_->KeySlot = 1;
    const LoadResult result = LoadSnapshot(*state_, SnapshotSource::Undo, Places());
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(state_->KeySlot, kNoSlot);
    EXPECT_FALSE(result.placePointer);
}

TEST_F(SavedGamesTest, ADurakRestoreDropsTheLeftoverCardsOfPileFourteen)
{
    Deal(62);
    for (int slot = 0; slot < 6; ++slot)
        PileSlot(*state_, 14, slot) = {kSuitHearts, static_cast<std::uint8_t>(kRankSix + slot), 1};
    UserMove();
    ASSERT_TRUE(LoadSnapshot(*state_, SnapshotSource::Undo, Places()).ok);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_FALSE(SlotPresent(*state_, 14, slot)) << slot;
    EXPECT_TRUE(SlotPresent(*state_, 14, 5));
}

struct NetCase {
    const char* name;
    int netRole;
    SnapshotSource source;
    std::optional<int> message;
};

void PrintTo(const NetCase& c, std::ostream* os)
{
    *os << c.name;
}

class SavedGameNetTest : public SavedGamesTest, public ::testing::WithParamInterface<NetCase> {};

TEST_P(SavedGameNetTest, TellsThePartnerOnlyWhatTheServingSideRestored)
{
    Deal(71);
    const fs::path file = root_ / "net.sav";
    ASSERT_TRUE(SaveSnapshot(*state_, SnapshotTarget::ChosenFile, Places(), file).ok);
    UserMove();
    const LoadResult result = LoadSnapshot(*state_, GetParam().source, Places(),
                                           {.netRole = GetParam().netRole, .chosenFile = file});
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(result.netMessage, GetParam().message);
    EXPECT_FALSE(result.redrawWholeTable);
}

INSTANTIATE_TEST_SUITE_P(
    Roles, SavedGameNetTest,
    ::testing::Values(NetCase{"ServerRestart", kNetLeader, SnapshotSource::Restart, kNetMessageRestarted},
                      NetCase{"ServerOpen", kNetLeader, SnapshotSource::ChosenFile, kNetMessageOpened},
                      NetCase{"ServerUndo", kNetLeader, SnapshotSource::Undo, std::nullopt},
                      NetCase{"FollowerRestart", kNetFollower, SnapshotSource::Restart, std::nullopt}),
    [](const ::testing::TestParamInfo<NetCase>& info) { return std::string(info.param.name); });

TEST_F(SavedGamesTest, APokerGameReopensWithItsButtons)
{
    state_->GameId = kPoker;
    state_->GameVariant = 0;
    PokerButtons buttons;
    buttons.enabled = {true, false, true, false, false, true};
    buttons.visible = {true, true, true, false, true, false};
    cards::KeepPokerButtons(*state_, buttons);
    const fs::path file = root_ / "poker.sav";
    ASSERT_TRUE(SaveSnapshot(*state_, SnapshotTarget::ChosenFile, Places(), file).ok);
    const std::vector<std::uint8_t> bytes = FileBytes(file);
    EXPECT_EQ(bytes[55], 1);
    EXPECT_EQ(bytes[55 + 8], 0);
    EXPECT_EQ(bytes[59 + 8 * 3], 0);
    EXPECT_EQ(bytes[59 + 8 * 4], 1);

    Deal(72);
    const LoadResult result =
        LoadSnapshot(*state_, SnapshotSource::ChosenFile, Places(), {.chosenFile = file});
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(result.refresh.refresh, RestoreRefresh::PokerButtons);
    EXPECT_EQ(result.refresh.poker, buttons);
}

TEST_F(SavedGamesTest, NineEnablesItsPassButtonOnlyWithoutAPlayableCard)
{
    GameState& s = *state_;
    s.GameId = kNine;
    s.FirstBoutDone = 1;
    PileSlot(s, nine::RowOf(kSuitClubs), nine::kNinePlace) = {kSuitClubs, kRankNine, 1};
    PileSlot(s, nine::kUserHand, 0) = {kSuitSpades, kRankSix, 1};
    RecountPiles(s);
    EXPECT_TRUE(RefreshAfterRestore(s).moveButtonEnabled);

    PileSlot(s, nine::kUserHand, 1) = {kSuitClubs, kRankTen, 1};
    const AfterRestore after = RefreshAfterRestore(s);
    EXPECT_EQ(after.refresh, RestoreRefresh::NineMoveButton);
    EXPECT_FALSE(after.moveButtonEnabled);
}

TEST(NineRulesTest, TheNineOfDiamondsOpensAndOtherNinesFollow)
{
    auto s = std::make_unique<GameState>();
    s->GameId = kNine;
    EXPECT_TRUE(nine::CardPlayable(*s, {kSuitDiamonds, kRankNine, 1}));
    EXPECT_FALSE(nine::CardPlayable(*s, {kSuitClubs, kRankNine, 1}));
    s->FirstBoutDone = 1;
    EXPECT_TRUE(nine::CardPlayable(*s, {kSuitClubs, kRankNine, 1}));
    EXPECT_FALSE(nine::CardPlayable(*s, {kSuitClubs, kRankTen, 1}));
    // The ace's place is not looked at: a king needs the queen.
    PileSlot(*s, nine::RowOf(kSuitHearts), kRankAce - nine::kPlaceOfRank) = {kSuitHearts, kRankAce, 1};
    EXPECT_FALSE(nine::CardPlayable(*s, {kSuitHearts, kRankKing, 1}));
    PileSlot(*s, nine::RowOf(kSuitHearts), kRankQueen - nine::kPlaceOfRank) = {kSuitHearts, kRankQueen, 1};
    EXPECT_TRUE(nine::CardPlayable(*s, {kSuitHearts, kRankKing, 1}));
}

TEST_F(SavedGamesTest, APatienceForgetsItsSelection)
{
    state_->GameId = kSpider;
    state_->SelectedPile = 3;
    state_->SelectedSlot = 7;
    EXPECT_EQ(RefreshAfterRestore(*state_).refresh, RestoreRefresh::ForgetSelection);
    EXPECT_EQ(state_->SelectedPile, kNoSlot);
    EXPECT_EQ(state_->SelectedSlot, kNoSlot);
}

TEST_F(SavedGamesTest, ThePointerLandsOnTheKeySlotCard)
{
    Deal(81);
    TableLayout layout;
    LayoutTable(*state_, layout, {});
    state_->KeySlot = 2;
    const std::optional<TablePoint> point = KeySlotPointer(*state_, layout);
    ASSERT_TRUE(point.has_value());
    const HandSpreadEntry spread = state_->HandSpread[static_cast<std::size_t>(state_->PileCount[0])];
    const int left = spread.start + 2 * spread.step;
    EXPECT_GE(point->x, left);
    EXPECT_LT(point->x, left + kCardWidth);
    EXPECT_GT(point->y, layout.userRowY);
    EXPECT_LT(point->y, layout.userRowY + kCardHeight);

    state_->KeySlot = state_->PileCount[0];
    EXPECT_FALSE(KeySlotPointer(*state_, layout).has_value());
    state_->KeySlot = 0;
    state_->GameId = kPoker;
    EXPECT_FALSE(KeySlotPointer(*state_, layout).has_value());
}

// ---- The automatic files ----

TEST_F(SavedGamesTest, TheExitSaveIsWrittenOnlyWithSaveGameOn)
{
    Deal(91);
    const fs::path exitFile = folder_ / "exit_Player.sav";
    memory_.settings.SaveGame = false;
    const SaveResult off = SaveAtExit(*state_, Places());
    EXPECT_TRUE(off.ok);
    EXPECT_TRUE(off.path.empty());
    EXPECT_FALSE(fs::exists(exitFile));

    memory_.settings.SaveGame = true;
    const SaveResult on = SaveAtExit(*state_, Places());
    ASSERT_TRUE(on.ok) << on.reason;
    EXPECT_EQ(on.path, exitFile);
    EXPECT_EQ(FileBytes(exitFile), RecordBytes(*state_));

    const SaveResult net = SaveSnapshot(*state_, SnapshotTarget::NetFile, Places());
    ASSERT_TRUE(net.ok) << net.reason;
    EXPECT_EQ(net.path, folder_ / "net_Player.sav");
    ASSERT_TRUE(LoadSnapshot(*state_, SnapshotSource::ChosenFile, Places(), {.chosenFile = net.path}).ok);
}

struct NameCase {
    const char* name;
    std::string player;
    std::string fileName;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class AutoSaveNameTest : public SavedGamesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(AutoSaveNameTest, StaysInTheDataFolder)
{
    memory_.players[0].name = GetParam().player;
    const SaveResult saved = SaveSnapshot(*state_, SnapshotTarget::ExitFile, Places());
    ASSERT_TRUE(saved.ok) << saved.reason;
    EXPECT_EQ(saved.path, folder_ / GetParam().fileName);
    EXPECT_TRUE(fs::is_regular_file(folder_ / GetParam().fileName));
    // Nothing was written beside the data folder.
    std::vector<std::string> outside;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_))
        outside.push_back(entry.path().filename().string());
    EXPECT_EQ(outside, std::vector<std::string>{"data"});
}

INSTANTIATE_TEST_SUITE_P(
    Names, AutoSaveNameTest,
    ::testing::Values(NameCase{"Plain", "Ann", "exit_Ann.sav"},
                      NameCase{"TrailingSpaces", "Ann  ", "exit_Ann  .sav"},
                      NameCase{"Cyrillic", "\xC8\xE2\xE0\xED", "exit_\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD.sav"},
                      NameCase{"ParentFolder", "../../x", "exit_______x.sav"},
                      NameCase{"Dots", "..", "exit___.sav"}, NameCase{"OneDot", "a.b", "exit_a.b.sav"},
                      NameCase{"Separators", "a/b\\c", "exit_a_b_c.sav"},
                      NameCase{"ControlCharacters", std::string("a\nb\x01", 4), "exit_a_b_.sav"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvolint
