// Believe's unchecked covers and their challenges, and Pokerfool's exchange with the talon, played
// through the round flow on positions written with card names.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/games/durak/engine.h"
#include "core/games/durak/flow.h"
#include "core/games/simulate.h"
#include "core/table/card_names.h"
#include "tests/core/durak_flow_fixture.h"
#include "tests/core/durak_position.h"

namespace karvolint::durak {
namespace {

using testing::DurakPosition;
using testing::PileNames;

constexpr GameId kBelieveGame = 10;
constexpr GameId kPokerfoolGame = 19;
constexpr int D = kSuitDiamonds;

// The drop-down commands' positions start with no bluffing or choosing under way.
class DropDownFlow : public testing::DurakFlowFixture {
protected:
    DurakPosition& Position(GameId game, int players = 2)
    {
        DurakPosition& position = DurakFlowFixture::Position(game, kThrowIn, players);
        position.State().ChoiceState = -1;
        return position;
    }

    void ClickSlot(int slot) { TableRelease(Flow(), TableClick{slot, false, false, false}); }
    void ClickCover(int slot)
    {
        TableRelease(Flow(), TableClick{kNoSlot, false, false, true, CoverRow, slot});
    }
};

// ---- Believe ----

TEST_F(DropDownFlow, BelieveChoiceIsOpenOnlyToTheUserDefendingAgainstAComputer)
{
    Position(kBelieveGame).Trump(D).Turn(1, 0).Hand(kUser, "6C 7H").Hand(1, "10C JC").Attack("9S");
    EXPECT_TRUE(ChooseItemEnabled(Flow()));
    EXPECT_FALSE(ChangeItemEnabled(Flow()));
    ChooseItem(Flow());
    EXPECT_EQ(State().ChoiceState, 1);
    EXPECT_FALSE(ChooseItemEnabled(Flow()));
    EXPECT_TRUE(ChangeItemEnabled(Flow()));
    ChangeItem(Flow());
    EXPECT_EQ(State().ChoiceState, -1);

    // As attacker the user has nothing to lay unchecked.
    State().TurnPlayer = kUser;
    EXPECT_FALSE(ChooseItemEnabled(Flow()));
    // Plain Durak has no drop-down commands at all.
    Position(0).Trump(D).Turn(1, 0).Hand(kUser, "6C 7H").Hand(1, "10C JC").Attack("9S");
    flow_.reset();
    EXPECT_FALSE(ChooseItemEnabled(Flow()));
}

TEST_F(DropDownFlow, BelieveUncheckedCoverIsLaidFaceDown)
{
    Position(kBelieveGame).Trump(D).Turn(1, 0).Hand(kUser, "6C 7H 8C").Hand(1, "10C JC QS").Attack("9S 9H");
    ChooseItem(Flow());
    Click("6C");
    EXPECT_EQ(Row(CoverRow), "6C");
    EXPECT_NE(SlotMarkAt(State(), CoverRow, 0), 0);
    // Without the choice a card that does not beat is refused as ever.
    ChangeItem(Flow());
    Click("8C");
    EXPECT_EQ(Row(CoverRow), "6C");
}

struct ComputerChallengeCase {
    const char* name;
    // The user's cover of 9S, laid unchecked.
    const char* cover;
    bool lie;
};

void PrintTo(const ComputerChallengeCase& c, std::ostream* os)
{
    *os << c.name;
}

class BelieveComputerChallenge : public DropDownFlow,
                                 public ::testing::WithParamInterface<ComputerChallengeCase> {};

// The computer challenges one time in two: over many seeds both happen, and each ends as it must.
TEST_P(BelieveComputerChallenge, EndsTheBoutByWhatTheCoversShow)
{
    const ComputerChallengeCase& c = GetParam();
    int challenged = 0;
    int passed = 0;
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        rng_ = Rng(seed);
        stage_ = Stage([](const GameState&, Scene&) {});
        flow_.reset();
        // The computer holds a nine to throw in, which it must not while the covers are unchecked.
        Position(kBelieveGame)
            .Trump(D)
            .Turn(1, 0)
            .Hand(kUser, "6C 7H KD JS")
            .Hand(1, "9H 10C JC QS")
            .Attack("9S")
            .TalonCards("AD 8H 8S 7C 10H 6S");
        ChooseItem(Flow());
        Click(c.cover);
        if (CountCues(CueKind::Caption, 42) > 0) {
            ++challenged;
            EXPECT_EQ(CountCues(CueKind::Pause, 1400), 2);
            EXPECT_EQ(SlotMarkAt(State(), CoverRow, 0), 0);
            if (c.lie) {
                // The user takes; the computer leads at once and the choice is over.
                EXPECT_NE(Hand(kUser).find("9S"), std::string::npos);
                EXPECT_EQ(State().ChoiceState, -1);
                EXPECT_EQ(State().TurnPlayer, 1);
                EXPECT_EQ(RowCount(State(), AttackRow), 1);
                EXPECT_EQ(State().StatusCode, 1);
            } else {
                // The computer takes, the user leads, and his covers stay unchecked.
                EXPECT_NE(Hand(1).find("9S"), std::string::npos);
                EXPECT_NE(Hand(1).find(c.cover), std::string::npos);
                EXPECT_EQ(State().ChoiceState, 1);
                EXPECT_EQ(State().TurnPlayer, kUser);
                EXPECT_EQ(RowCount(State(), AttackRow), 0);
            }
        } else {
            ++passed;
            // Nothing was thrown in: the table went to the discard, which ends the choice.
            EXPECT_EQ(Row(BeatenAttack), "9S");
            EXPECT_EQ(Row(BeatenCover), c.cover);
            EXPECT_EQ(State().ChoiceState, -1);
            EXPECT_EQ(State().TurnPlayer, kUser);
        }
    }
    EXPECT_GT(challenged, 0);
    EXPECT_GT(passed, 0);
}

INSTANTIATE_TEST_SUITE_P(Covers, BelieveComputerChallenge,
                         ::testing::Values(ComputerChallengeCase{"LieFound", "6C", true},
                                           ComputerChallengeCase{"NoLie", "KD", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UserChallengeCase {
    const char* name;
    const char* attack;
    const char* cover;
    // The covers laid unchecked, and the one the user clicks.
    std::vector<int> bluffs;
    int clicked;
    // Who ends up with the table: "user", "computer" or "" for the discard.
    const char* taker;
    int nextAttacker;
};

void PrintTo(const UserChallengeCase& c, std::ostream* os)
{
    *os << c.name;
}

class BelieveUserChallenge : public DropDownFlow, public ::testing::WithParamInterface<UserChallengeCase> {};

TEST_P(BelieveUserChallenge, OnlyTheLastCoverCounts)
{
    const UserChallengeCase& c = GetParam();
    Position(kBelieveGame)
        .Trump(D)
        .Turn(0, 1)
        .Hand(kUser, "7C 8H QH")
        .Hand(1, "JC QS KS AC")
        .Attack(c.attack)
        .Cover(c.cover)
        .TalonCards("AD 8C 6S 7S 10D 6H");
    for (int slot : c.bluffs)
        SlotMarkAt(State(), CoverRow, slot) = 1;
    const std::string attack = Row(AttackRow);
    const std::string cover = Row(CoverRow);
    ClickCover(c.clicked);

    EXPECT_EQ(CountCues(CueKind::Sound, 1), 1);
    EXPECT_EQ(CountCues(CueKind::Pause, 600), 1);
    EXPECT_EQ(State().SlotMark[ChallengeMarks], PileMarks{});
    const std::string taker = c.taker;
    const int takerHand = taker == "user" ? kUser : 1;
    if (taker.empty()) {
        EXPECT_EQ(Row(BeatenAttack), attack);
        EXPECT_EQ(Row(BeatenCover), cover);
    } else {
        for (const std::string& card : {attack, cover})
            EXPECT_NE(Hand(takerHand).find(card.substr(0, card.find(' '))), std::string::npos) << card;
        EXPECT_EQ(RowCount(State(), BeatenAttack), 0);
    }
    EXPECT_EQ(State().TurnPlayer, c.nextAttacker);
    // The computer that leads lays its card at once.
    EXPECT_EQ(RowCount(State(), AttackRow), c.nextAttacker == kUser ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Challenges, BelieveUserChallenge,
    ::testing::Values(UserChallengeCase{"LastCoverLies", "9S", "6C", {0}, 0, "computer", kUser},
                      UserChallengeCase{"LastCoverBeats", "9S", "10S", {0}, 0, "user", 1},
                      UserChallengeCase{"SecondToLastIsSpent", "9S 9H", "6C 10H", {0, 1}, 0, "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropDownFlow, BelieveClickOnACheckedCoverOnlyPressesTheButton)
{
    Position(kBelieveGame)
        .Trump(D)
        .Turn(0, 1)
        .Hand(kUser, "7C 8H")
        .Hand(1, "JC QS")
        .Attack("9S")
        .Cover("6C")
        .TalonCards("AD 8C 6S");
    ClickCover(0);
    EXPECT_EQ(CountCues(CueKind::Pause, 600), 0);
    // A cover that was not laid unchecked cannot be challenged: the table is discarded.
    EXPECT_EQ(Row(BeatenCover), "6C");
}

// ---- Pokerfool ----

struct ChooseCase {
    const char* name;
    int attacker;
    const char* user;
    const char* talon;
    int choiceState;
    bool network;
    int button;
    bool enabled;
};

void PrintTo(const ChooseCase& c, std::ostream* os)
{
    *os << c.name;
}

class PokerfoolChoose : public DropDownFlow, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(PokerfoolChoose, EnablingRule)
{
    const ChooseCase& c = GetParam();
    Position(kPokerfoolGame)
        .Trump(D)
        .Turn(c.attacker, c.attacker == kUser ? 1 : kUser)
        .Hand(kUser, c.user)
        .Hand(1, "JC QS KS AC")
        .TalonCards(c.talon);
    State().ChoiceState = c.choiceState;
    State().ButtonCode = c.button;
    Flow().network = c.network;
    EXPECT_EQ(ChooseItemEnabled(Flow()), c.enabled);
    ChooseItem(Flow());
    EXPECT_EQ(State().ChoiceState, c.enabled ? 1 : c.choiceState);
    EXPECT_EQ(ChangeItemEnabled(Flow()), State().ChoiceState == 1);
}

constexpr const char* kSix = "6C 7C 8C 9C 10C JC";
constexpr const char* kSeven = "6C 7C 8C 9C 10C JC QC";
constexpr const char* kFiveInTalon = "AD 8H 8S 7H 10H";
constexpr const char* kFourInTalon = "AD 8H 8S 7H";

INSTANTIATE_TEST_SUITE_P(
    Rows, PokerfoolChoose,
    ::testing::Values(ChooseCase{"ComputerAttacks", 1, kSix, kFiveInTalon, -1, false, 0, true},
                      ChooseCase{"UserAttacks", kUser, kSix, kFiveInTalon, -1, false, 0, false},
                      ChooseCase{"TalonOfFour", 1, kSix, kFourInTalon, -1, false, 0, false},
                      ChooseCase{"SevenInHand", 1, kSeven, kFiveInTalon, -1, false, 0, false},
                      ChooseCase{"ExchangeDoneThisBout", 1, kSix, kFiveInTalon, -10, false, 0, false},
                      ChooseCase{"PartnerAttacks", 1, kSix, kFiveInTalon, -1, true, 1, true},
                      ChooseCase{"WaitingForPartner", 1, kSix, kFiveInTalon, -1, true, 6, false}),
    [](const auto& info) { return std::string(info.param.name); });

class PokerfoolExchange : public DropDownFlow {
protected:
    void SetUp() override
    {
        Position(kPokerfoolGame)
            .Trump(D)
            .Turn(1, 0)
            .Hand(kUser, "6C 7C 8C 9C 10C JC")
            .Hand(1, "JS QS KS AC")
            .Attack("6S")
            .TalonCards("AD 8H 8S 7H 10H QH AH");
        ChooseItem(Flow());
    }

    std::vector<int> Chosen()
    {
        std::vector<int> slots;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (SlotMarkAt(State(), ChallengeMarks, slot) != 0)
                slots.push_back(slot);
        }
        return slots;
    }
};

TEST_F(PokerfoolExchange, ThreeChosenCardsAreFinal)
{
    ClickSlot(0);
    ClickSlot(1);
    ClickSlot(1);
    EXPECT_EQ(Chosen(), (std::vector<int>{0}));
    ClickSlot(2);
    ClickSlot(5);
    EXPECT_EQ(Chosen(), (std::vector<int>{0, 2, 5}));
    // Nothing changes once three are chosen: no fourth card, and none given back.
    ClickSlot(3);
    ClickSlot(0);
    EXPECT_EQ(Chosen(), (std::vector<int>{0, 2, 5}));
    // Each choice raised or lowered its card, and no click laid a card.
    EXPECT_EQ(CountCues(CueKind::Lift, HandPile(kUser)), 5);
    EXPECT_NE(SlotMarkAt(State(), HandPile(kUser), 5), 0);
    EXPECT_EQ(RowCount(State(), CoverRow), 0);
    // The action button is ignored while cards are chosen.
    const GameState before = State();
    PressMove(Flow());
    EXPECT_EQ(State(), before);
}

TEST_F(PokerfoolExchange, ChangeReplacesEveryChosenCardFromTheTalon)
{
    ClickSlot(0);
    ClickSlot(2);
    ClickSlot(5);
    ChangeItem(Flow());
    EXPECT_EQ(snapshots_, 1);
    // 6C, 8C and JC have left the game; the three top talon cards took their places.
    const std::string hand = Hand(kUser);
    for (const char* gone : {"6C", "8C", "JC"})
        EXPECT_EQ(hand.find(gone), std::string::npos) << gone;
    for (const char* drawn : {"10H", "QH", "AH", "7C", "9C", "10C"})
        EXPECT_NE(hand.find(drawn), std::string::npos) << drawn;
    EXPECT_EQ(HandCount(State(), kUser), 6);
    EXPECT_EQ(Row(Talon), "AD 8H 8S 7H");
    EXPECT_EQ(CardsOnTable(State()), 6 + 4 + 1 + 4);
    EXPECT_EQ(CountCues(CueKind::Pause, 200), 3);
    EXPECT_EQ(State().SlotMark[ChallengeMarks], PileMarks{});
    EXPECT_EQ(State().SlotMark[HandPile(kUser)], PileMarks{});

    // No second exchange until the bout ends; the button ends it.
    EXPECT_EQ(State().ChoiceState, -10);
    EXPECT_FALSE(ChooseItemEnabled(Flow()));
    EXPECT_FALSE(ChangeItemEnabled(Flow()));
    PressMove(Flow());
    EXPECT_EQ(State().ChoiceState, -1);
    EXPECT_NE(Hand(kUser).find("6S"), std::string::npos);
}

TEST_F(PokerfoolExchange, ButtonWorksWhileNothingIsChosen)
{
    PressMove(Flow());
    EXPECT_EQ(State().ChoiceState, -1);
    EXPECT_NE(Hand(kUser).find("6S"), std::string::npos);
}

TEST_F(PokerfoolExchange, NetworkExchangeIsReplayedByThePartner)
{
    Flow().network = true;
    State().ButtonCode = 1;
    ClickSlot(1);
    ClickSlot(3);
    ClickSlot(4);
    ChangeItem(Flow());
    const std::vector<NetMove> sent = Flow().outbox;
    ASSERT_EQ(sent.size(), 3u);
    for (const NetMove& move : sent)
        EXPECT_EQ(move.kind, static_cast<int>(MoveKind::ExchangeDone));

    // The partner's copy of the position: the hands change seats, the user attacks.
    DurakPosition mirror(kPokerfoolGame, kThrowIn, 2);
    mirror.Trump(D)
        .Turn(kUser, 1)
        .Hand(kUser, "JS QS KS AC")
        .Hand(1, "6C 7C 8C 9C 10C JC")
        .Attack("6S")
        .TalonCards("AD 8H 8S 7H 10H QH AH");
    mirror.State().ChoiceState = -1;
    Rng rng(5);
    Stage stage;
    DiscardCounter discards;
    FlowContext partner = MakeFlowContext(mirror.State(), settings_, rng, stage, discards);
    partner.rules = mirror.Rules();
    partner.network = true;

    // A card the partner does not hold is refused and changes nothing.
    const GameState before = mirror.State();
    EXPECT_FALSE(NetReceived(partner, NetMove{CardCode(*ParseCardName("AH")), 9}));
    EXPECT_EQ(mirror.State(), before);
    for (const NetMove& move : sent)
        EXPECT_TRUE(NetReceived(partner, move));

    const auto sorted = [](const GameState& state, int pile) {
        std::vector<int> codes;
        for (int i = 0; i < state.PileCount[static_cast<std::size_t>(pile)]; ++i)
            codes.push_back(SlotCardCode(state, pile, i));
        std::sort(codes.begin(), codes.end());
        return codes;
    };
    EXPECT_EQ(sorted(mirror.State(), HandPile(1)), sorted(State(), HandPile(kUser)));
    EXPECT_EQ(PileNames(mirror.State(), Talon), Row(Talon));
    EXPECT_EQ(mirror.State().ChoiceState, -10);
    EXPECT_EQ(mirror.State().ButtonCode, 6);
    // A fourth card would be more than one exchange holds.
    EXPECT_FALSE(NetReceived(partner, NetMove{SlotCardCode(mirror.State(), HandPile(1), 0), 9}));
}

// ---- Whole deals ----

struct SweepCase {
    GameId game;
    int players;
};

void PrintTo(const SweepCase& c, std::ostream* os)
{
    *os << "game" << c.game << "_" << c.players << "players";
}

class DropDownSweep : public ::testing::TestWithParam<SweepCase> {};

// The random player uses the drop-down commands now and then; no card may be lost or doubled, and an
// exchanged card must never come back.
TEST_P(DropDownSweep, RandomPlayKeepsEveryInvariant)
{
    SimulationOptions options;
    options.game = GetParam().game;
    options.players = GetParam().players;
    options.deals = 60;
    options.seed = 3;
    options.variant = kThrowIn;
    options.policy = SeatPolicy::Random;
    const SimulationReport report = Simulate(options);
    EXPECT_EQ(report.violations, 0) << (report.problems.empty() ? "" : report.problems.front());
    EXPECT_EQ(report.deals, options.deals);
}

INSTANTIATE_TEST_SUITE_P(Games, DropDownSweep,
                         ::testing::Values(SweepCase{kBelieveGame, 2}, SweepCase{kBelieveGame, 3},
                                           SweepCase{kPokerfoolGame, 2}, SweepCase{kPokerfoolGame, 4}),
                         [](const auto& info) {
                             return "Game" + std::to_string(info.param.game) + "Players" +
                                    std::to_string(info.param.players);
                         });

}  // namespace
}  // namespace karvolint::durak
