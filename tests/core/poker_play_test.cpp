// Poker played through its engine, positions written with card names: the buttons over a betting
// round, the computer's opening, folds, split pots, the exchange and its joker rule, the end of a
// match, and a deal saved in the middle that plays on alike after it is opened.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/cards/poker/betting.h"
#include "core/games/cards/poker/engine.h"
#include "core/games/cards/poker/hands.h"
#include "core/games/cards/poker/poker.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/table/card_names.h"

namespace karvolint::cards::poker {
namespace {

// Collects the indices of the set entries as digits in rising order, so entries 0 and 2 set give
// "02" and none set gives an empty string, which is how the tests write button sets.
std::string Seats(const std::array<bool, kPokerButtonCount>& seats)
{
    std::string text;
    for (int i = 0; i < kPokerButtonCount; ++i) {
        if (seats[static_cast<std::size_t>(i)])
            text += std::to_string(i);
    }
    return text;
}

// Holds one poker position and builds the engine over it only on the first Engine() call, so a
// test can lay cards, money, turn and settings first and the engine starts from them.
class PokerTable : public ::testing::Test {
protected:
    // The stage draws nothing, but it still keeps its cues, which Sounds counts; the game id is
    // set before any card is laid.
    PokerTable() : stage_([](const GameState&, Scene&) {}) { state_->GameId = kPoker; }

    // The two hands as written, the talon's top cards last; every other card lies below them.
    void Deal(std::string_view user, std::string_view computer, std::string_view talonTop = "")
    {
        // Bit n stands for card code n, so every code must be below 64 for the shifts to hold.
        std::uint64_t used = 0;
        auto lay = [&](int pile, const std::vector<CardSlot>& cards, int from) {
            for (std::size_t i = 0; i < cards.size(); ++i) {
                PileSlot(*state_, pile, from + static_cast<int>(i)) = cards[i];
                used |= std::uint64_t{1} << CardCode(cards[i]);
            }
        };
        // Both hands are laid from slot 0 in the order written.
        lay(kUserHandPile, CardsFromNames(user), 0);
        lay(kComputerHandPile, CardsFromNames(computer), 0);
        // The chosen top cards are marked as used now so they are left out of the filler below and
        // can be placed last.
        const std::vector<CardSlot> top = CardsFromNames(talonTop);
        for (const CardSlot& card : top)
            used |= std::uint64_t{1} << CardCode(card);
        int talon = 0;
        // The talon is filled first with every unused card in code order, then with the chosen top
        // cards, so the last name in `talonTop` lies highest; with "7H" the user's one exchanged
        // card comes back as 7H.
        for (int code = 0; code < kDeckSize; ++code) {
            if ((used & (std::uint64_t{1} << code)) == 0)
                PileSlot(*state_, kTalonPile, talon++) = CardFromCode(code);
        }
        for (const CardSlot& card : top)
            PileSlot(*state_, kTalonPile, talon++) = card;
        // The slots were written directly, so the piles are recounted once every card is in place.
        RecountPiles(*state_);
        // With the joker rule on, a 2C dealt into a hand records its slot as that seat's joker;
        // cards in the talon are never marked here, and with the rule off JokerSlot is left as it
        // was.
        for (int seat = 0; seat < kJokerHands; ++seat) {
            for (int i = 0; i < kHandCards && settings_.PokerJokerZamenyaet != 0; ++i) {
                if (SameCard(PileSlot(*state_, seat, i), CardFromName("2C")))
                    state_->JokerSlot[static_cast<std::size_t>(seat)] = i;
            }
        }
    }
    // Writes both players' money directly, leaving the pot untouched.
    void Money(int user, int computer)
    {
        state_->PlayerScore[kUser] = user;
        state_->PlayerScore[kComputer] = computer;
    }

    GameEngine& Engine()
    {
        if (!engine_) {
            EngineDeps deps{*state_, settings_, rng_, stage_, run_};
            // Reads `minutes_` at each call, so a test may change it after the engine exists.
            deps.minutesRunning = [this] { return minutes_; };
            engine_ = MakePokerEngine(deps);
        }
        return *engine_;
    }
    void Start() { Engine().StartDeal(); }
    // Buttons without a menu take `kNoSlot` as their item; for a stake button the item is the
    // index into the seven stakes.
    void Press(int button, int item = kNoSlot) { Engine().PressPanelButton(button, item); }
    // Plays the first user slot holding the named card; if the card is missing, the failure is
    // recorded and nothing is played.
    void Click(const char* name)
    {
        for (int i = 0; i < kHandCards; ++i) {
            if (SameCard(PileSlot(*state_, kUserHandPile, i), CardFromName(name))) {
                Engine().PlaySlot(i, false);
                return;
            }
        }
        ADD_FAILURE() << name << " is not in the user's hand";
    }
    // Puts the buttons in state `number`, as a step of the deal would have.
    void Buttons(int number)
    {
        // Lets a test jump straight to the exchange (1) or the showdown (4) without betting; the
        // state is worked out from whose turn it is, the user's money and the current stake.
        KeepPokerButtons(*state_, ButtonsForState(number, state_->TurnPlayer == kComputer,
                                                  state_->PlayerScore[kUser], StakeOf(*state_)));
    }
    std::string Enabled() const { return Seats(PokerButtonsOf(*state_).enabled); }
    std::string Visible() const { return Seats(PokerButtonsOf(*state_).visible); }
    // Sorts by card code, not by slot or rank, so expected hands must be written in code order.
    std::string Hand(int seat) const
    {
        std::vector<CardSlot> cards;
        for (int i = 0; i < state_->PileCount[static_cast<std::size_t>(seat)]; ++i)
            cards.push_back(PileSlot(*state_, seat, i));
        std::sort(cards.begin(), cards.end(),
                  [](CardSlot a, CardSlot b) { return CardCode(a) < CardCode(b); });
        std::string names;
        for (const CardSlot& card : cards)
            names += (names.empty() ? "" : " ") + CardName(card);
        return names;
    }
    // Counts every sound cue with this effect since the fixture was made, across the whole deal.
    int Sounds(int effect) const
    {
        return static_cast<int>(
            std::count_if(stage_.Cues().begin(), stage_.Cues().end(), [effect](const Cue& cue) {
                return cue.Kind() == CueKind::Sound && cue.As<SoundCue>().effect == effect;
            }));
    }
    DealFinding Finding() const
    {
        // Only the settings are filled in; the deal-end branch reads the rest from the state.
        DealEndInput input;
        input.settings = &settings_;
        return DealEndBranchOf(kPoker)(*state_, input);
    }

    std::unique_ptr<GameState> state_ = std::make_unique<GameState>();
    Settings settings_;
    Rng rng_{7};
    Stage stage_;
    RunMemory run_;
    int minutes_ = 0;
    std::unique_ptr<GameEngine> engine_;
};

// The user bets by default, since TurnPlayer is not set here.
TEST_F(PokerTable, TheButtonsFollowTheStateTableOverAWholeDeal)
{
    // Both hold nothing; the computer can just pay the bet, so it calls.
    Deal("AH KD 9S 5C 3D", "KH QD 8S 6C 4D", "7H");
    Money(1000, 10);
    Start();
    EXPECT_EQ(Enabled(), "02");
    EXPECT_EQ(Visible(), "0123");
    EXPECT_EQ(state_->StatusCode, kCommentYourMove);

    // Item 0 is the 5 stake: the user pays 5 and the computer calls with its 5, giving a pot of 10
    // and one stake sound for each.
    Press(kBet, 0);
    EXPECT_EQ(state_->PlayerScore[kUser], 995);
    EXPECT_EQ(state_->PlayerScore[kComputer], 5);
    EXPECT_EQ(PotOf(*state_), 10);
    EXPECT_EQ(Enabled(), "1");
    EXPECT_EQ(Visible(), "0123");
    // The computer's call may take any of `kCommentWordings` wordings that start at
    // `kCommentComputerCalls`.
    EXPECT_GE(state_->StatusCode, kCommentComputerCalls);
    EXPECT_LT(state_->StatusCode, kCommentComputerCalls + kCommentWordings);
    EXPECT_EQ(Sounds(kStakeEffect), 2);

    Click("3D");
    Press(kExchange);
    // The marked 3D went out and the talon's top card 7H came in.
    EXPECT_EQ(Hand(kUser), "5C 9S KD 7H AH");
    EXPECT_EQ(CardsExchanged(*state_), 1);
    EXPECT_EQ(Enabled(), "023");
    EXPECT_EQ(Visible(), "0123");
    EXPECT_EQ(Engine().CheckPosition(), "");

    Press(kShow);
    EXPECT_TRUE(Engine().DealOver());
    EXPECT_EQ(Enabled(), "");
    EXPECT_EQ(Visible(), "0123");
    // The pot goes back to the players whole, so the total of 1000 + 10 is kept.
    EXPECT_EQ(state_->PlayerScore[kUser] + state_->PlayerScore[kComputer], 1010);
    // The computer's last five leave it unable to stake: the deal ends the match and counts.
    EXPECT_TRUE(Finding().over);
    EXPECT_TRUE(Finding().count);
    EXPECT_FALSE(Finding().nextDealAtOnce);
    EXPECT_EQ(Engine().CheckPosition(), "");
}

TEST_F(PokerTable, TheComputerOpensWithAStakeTheUserMayRaiseCallOrFold)
{
    Deal("AH KD 9S 5C 3D", "KH QD 8S 6C 4D");
    Money(1000, 1000);
    state_->TurnPlayer = kComputer;
    Start();
    const int due = CallDueOf(*state_);
    // The computer's opening stake is drawn from the engine's random source, so only the three
    // possible values are checked.
    EXPECT_TRUE(due == 15 || due == 20 || due == 25) << due;
    EXPECT_EQ(PotOf(*state_), due);
    EXPECT_EQ(state_->PlayerScore[kComputer], 1000 - due);
    EXPECT_EQ(Enabled(), "245");
    EXPECT_EQ(Visible(), "2345");

    const std::vector<PanelItem> raises = Engine().PanelMenu(kRaise);
    ASSERT_EQ(raises.size(), 7u);
    // Captions are padded on the left to seven characters.
    EXPECT_EQ(raises[0].caption, "     5$");
    EXPECT_EQ(raises[6].caption, "   105$");
    EXPECT_TRUE(Engine().PanelMenu(kCall).empty());

    // The call matches the computer's stake, so the pot doubles, the first round closes and only
    // the exchange is enabled.
    Press(kCall);
    EXPECT_EQ(state_->PlayerScore[kUser], 1000 - due);
    EXPECT_EQ(PotOf(*state_), 2 * due);
    EXPECT_EQ(Enabled(), "1");
    EXPECT_EQ(Visible(), "1234");
    EXPECT_TRUE(Flag(*state_, DealFlag::FirstRoundOver));
}

TEST_F(PokerTable, AStakeTheUserCannotPayIsRefusedAndChangesNothing)
{
    Deal("AH KD 9S 5C 3D", "KH QD 8S 6C 4D");
    Money(20, 1000);
    Start();
    const std::vector<PanelItem> bets = Engine().PanelMenu(kBet);
    // With 20 to spend, only the stakes up to 20 are offered as enabled.
    EXPECT_TRUE(bets[1].enabled);   // 15
    EXPECT_TRUE(bets[2].enabled);   // 20
    EXPECT_FALSE(bets[3].enabled);  // 25
    const SnapshotBytes before = WriteSnapshot(*state_);
    // An unaffordable stake, a call with nothing to call and an item past the seven stakes must
    // each leave the saved bytes unchanged.
    Press(kBet, 3);
    Press(kCall);
    Press(kBet, 9);
    EXPECT_EQ(WriteSnapshot(*state_), before);
}

TEST_F(PokerTable, AFoldGivesThePotToTheOtherSideWithoutCountingTheDeal)
{
    Deal("AH KD 9S 5C 3D", "KH QD 8S 6C 4D");
    Money(1000, 1000);
    state_->TurnPlayer = kComputer;
    Start();
    // The user folds before paying anything, so the computer simply takes back its own stake and
    // both stay at 1000.
    Press(kFold);
    EXPECT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultLost);
    EXPECT_EQ(state_->PlayerScore[kUser], 1000);
    EXPECT_EQ(state_->PlayerScore[kComputer], 1000);
    EXPECT_EQ(state_->TurnPlayer, kComputer);
    // No showdown sound plays on a fold.
    EXPECT_EQ(Sounds(kFirstShowdownEffect + 1), 0);
    const DealFinding finding = Finding();
    EXPECT_TRUE(finding.over);
    EXPECT_FALSE(finding.count);
    EXPECT_TRUE(finding.keepScores);
    EXPECT_TRUE(finding.nextDealAtOnce);
}

TEST_F(PokerTable, ATieSplitsThePotAndAnOddUnitIsLost)
{
    Deal("AH KD 9S 5C 3D", "AS KC 9H 5D 3C");
    Money(100, 100);
    Start();
    // The pot is forced to an odd 11 after the start; each side gets 11 / 2 = 5, which takes 100
    // to 105, and the remaining unit goes to nobody.
    Pot(*state_) = 11;
    Buttons(4);
    Press(kShow);
    EXPECT_EQ(Engine().Outcome().result, kResultDrawn);
    EXPECT_EQ(state_->PlayerScore[kUser], 105);
    EXPECT_EQ(state_->PlayerScore[kComputer], 105);
    // After the showdown the turn passes to the computer.
    EXPECT_EQ(state_->TurnPlayer, kComputer);
    EXPECT_EQ(Sounds(kFirstShowdownEffect + kTie), 1);
}

TEST_F(PokerTable, TheShowdownMarksTheCardsThatCount)
{
    Deal("AH AD 9S 5C 3D", "KH QD 8S 6C 4D");
    Money(100, 100);
    Start();
    Buttons(4);
    Press(kShow);
    EXPECT_EQ(Engine().Outcome().result, kResultWon);
    for (int i = 0; i < kHandCards; ++i) {
        // Only the pair of aces counts for the winner, so only those slots are marked, and the
        // loser's hand shows no marks.
        const bool ace = SlotRank(*state_, kUserHandPile, i) == kRankAce;
        EXPECT_EQ(SlotMarkAt(*state_, kUserShownMarks, i) != 0, ace) << i;
        EXPECT_EQ(SlotMarkAt(*state_, kComputerShownMarks, i), 0) << i;
    }
}

TEST_F(PokerTable, ATwoOfClubsDrawnAtTheExchangeIsNoJoker)
{
    settings_.PokerJokerZamenyaet = 1;
    Deal("AH KD 9S 5D 3D", "KH QD 8S 6C 4D", "2C");
    Money(100, 100);
    Start();
    Buttons(1);
    Click("3D");
    Press(kExchange);
    // The 2C came from the talon top, so the Deal helper never marked it and the exchange gives it
    // no joker slot.
    EXPECT_EQ(Hand(kUser), "2C 9S 5D KD AH");
    EXPECT_EQ(state_->JokerSlot[kUser], kNoSlot);

    // Saved and opened, the card is still an ordinary two.
    GameState opened;
    ASSERT_EQ(ReadSnapshot(WriteSnapshot(*state_), opened), std::nullopt);
    EngineDeps deps{opened, settings_, rng_, stage_, run_};
    // Resume must not make a joker out of the saved hand either.
    MakePokerEngine(deps)->Resume();
    EXPECT_EQ(opened.JokerSlot[kUser], kNoSlot);
}

TEST_F(PokerTable, ADealtJokerFollowsItsCardThroughTheExchangeAndASave)
{
    settings_.PokerJokerZamenyaet = 1;
    Deal("AH KD 9S 5D 2C", "KH QD 8S 6C 4D", "3H");
    Money(100, 100);
    Start();
    // The dealt 2C in slot 4 is the user's joker before any exchange.
    ASSERT_EQ(state_->JokerSlot[kUser], 4);
    Buttons(1);
    Click("AH");
    Press(kExchange);
    // After AH is exchanged, the joker slot must point to wherever the 2C now lies.
    const int joker = state_->JokerSlot[kUser];
    ASSERT_NE(joker, kNoSlot);
    EXPECT_TRUE(SameCard(PileSlot(*state_, kUserHandPile, joker), CardFromName("2C")));

    GameState opened;
    ASSERT_EQ(ReadSnapshot(WriteSnapshot(*state_), opened), std::nullopt);
    EngineDeps deps{opened, settings_, rng_, stage_, run_};
    MakePokerEngine(deps)->Resume();
    EXPECT_EQ(opened.JokerSlot[kUser], joker);
}

TEST_F(PokerTable, WithOneCardToExchangeASecondMarkWaitsForTheFirstToGo)
{
    // A value of 0 here allows a single card to be exchanged.
    settings_.PokerChangeCards = 0;
    Deal("AH KD 9S 5C 3D", "KH QD 8S 6C 4D");
    Money(100, 100);
    Start();
    Click("3D");  // the exchange is not open yet: nothing is marked
    EXPECT_EQ(SlotMarkAt(*state_, kUserChosenMarks, 4), 0);
    Buttons(1);
    // Once the exchange is open, the first click marks 3D (slot 4), and a second mark on 5C (slot
    // 3) is ignored while 3D stays marked.
    Click("3D");
    Click("5C");
    EXPECT_EQ(SlotMarkAt(*state_, kUserChosenMarks, 4), 1);
    EXPECT_EQ(SlotMarkAt(*state_, kUserChosenMarks, 3), 0);
    // Unmarking 3D frees the single mark, so 5C can then take it, and its hand slot shows the mark
    // too.
    Click("3D");
    Click("5C");
    EXPECT_EQ(SlotMarkAt(*state_, kUserChosenMarks, 4), 0);
    EXPECT_EQ(SlotMarkAt(*state_, kUserChosenMarks, 3), 1);
    EXPECT_EQ(SlotMarkAt(*state_, kUserHandPile, 3), 1);
}

TEST_F(PokerTable, ADealSavedInTheMiddlePlaysOnAlikeAfterItIsOpened)
{
    Deal("AH AD 9S 5C 3D", "KH QD 8S 6C 4D");
    Money(1000, 1000);
    Start();
    Press(kBet, 1);
    ASSERT_FALSE(Engine().DealOver());

    // The copy gets the same random state and its own stage, so it can only stay equal to the
    // original if the engine depends on nothing else.
    auto opened = std::make_unique<GameState>();
    ASSERT_EQ(ReadSnapshot(WriteSnapshot(*state_), *opened), std::nullopt);
    Rng openedRng;
    openedRng.SetState(rng_.State());
    Stage openedStage;
    const std::unique_ptr<GameEngine> other =
        MakePokerEngine(EngineDeps{*opened, settings_, openedRng, openedStage, run_});
    other->Resume();
    EXPECT_EQ(PokerButtonsOf(*opened), PokerButtonsOf(*state_));

    Rng chooser(3);
    // Each action is chosen on the original, applied to both, and the saved bytes must match after
    // each step; 40 steps is the limit for reaching the end of the deal.
    for (int step = 0; step < 40 && !Engine().DealOver(); ++step) {
        const std::optional<Action> action = Engine().ComputerChoice(chooser);
        ASSERT_TRUE(action.has_value());
        Engine().Apply(*action);
        other->Apply(*action);
        ASSERT_EQ(WriteSnapshot(*opened), WriteSnapshot(*state_)) << "step " << step;
    }
    EXPECT_TRUE(Engine().DealOver());
    EXPECT_TRUE(other->DealOver());
}

TEST_F(PokerTable, MoneyNearTheLimitIsKeptAndNeverWrapsInASave)
{
    // A starting sum of 30000 is held to 16383 at the start of the match.
    settings_.PokerNachSumma = 30000;
    StartMatch(*state_, settings_);
    EXPECT_EQ(state_->PlayerScore[kUser], 16383);

    // The computer cannot pay the bet and a raise of the same: it folds, and the user's money
    // comes back to the top of what a saved game holds.
    Deal("AH KD 9S 5C 3D", "KH QD 8S 6C 4D");
    Money(32767, 6);
    Start();
    // The user stakes 5 and the computer, with 6, folds; the 5 comes back, so the user is at 32767
    // again and the save keeps it exactly.
    Press(kBet, 0);
    ASSERT_TRUE(Engine().DealOver());
    EXPECT_EQ(state_->PlayerScore[kUser], 32767);
    GameState opened;
    ASSERT_EQ(ReadSnapshot(WriteSnapshot(*state_), opened), std::nullopt);
    EXPECT_EQ(opened.PlayerScore[kUser], 32767);
    EXPECT_EQ(opened.PlayerScore[kComputer], 6);

    // Money beyond 16 bits stays whole in play; the saved game holds the largest value that fits.
    state_->PlayerScore[kUser] = 40000;
    ASSERT_EQ(ReadSnapshot(WriteSnapshot(*state_), opened), std::nullopt);
    EXPECT_EQ(opened.PlayerScore[kUser], 32767);
}

struct MatchCase {
    int user;
    int computer;
    bool over;
};

// Names each case by its two sums in gtest's failure output.
void PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << c.user << " against " << c.computer;
}

class PokerMatchEnd : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PokerMatchEnd, EndsWhenASideCannotPayTheSmallestStake)
{
    GameState state;
    state.PlayerScore[kUser] = GetParam().user;
    state.PlayerScore[kComputer] = GetParam().computer;
    EXPECT_EQ(MatchOver(state, Settings{}), GetParam().over);
}

// The cases show that a side with 6 keeps the match going, while 5 or less, zero or a negative sum
// ends it, whichever side holds it.
INSTANTIATE_TEST_SUITE_P(Money, PokerMatchEnd,
                         ::testing::Values(MatchCase{1000, 1000, false}, MatchCase{6, 1000, false},
                                           MatchCase{5, 1000, true}, MatchCase{3, 1000, true},
                                           MatchCase{0, 1000, true}, MatchCase{1000, 5, true},
                                           MatchCase{1000, -20, true}));

TEST(PokerStakes, TheDefaultSettingsOfferSevenStakes)
{
    // Captions use the same seven-character, left-padded form as the raise menu.
    EXPECT_EQ(StakeOptions(Settings{}), (std::array<int, kStakeOptions>{5, 15, 20, 25, 30, 55, 105}));
    EXPECT_EQ(StakeCaption(105), "   105$");
}

struct BetCase {
    BetPosition position;
    BetAnswer answer;
};

class PokerComputerBet : public ::testing::TestWithParam<BetCase> {};

TEST_P(PokerComputerBet, AnswersTheBetByBothHands)
{
    // A fixed seed makes any random part of the decision repeat from run to run.
    Rng rng(5);
    EXPECT_EQ(ComputerBetDecision(GetParam().position, rng), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PokerComputerBet,
    ::testing::Values(
        // It cannot pay the bet and a raise of the same: it calls with exactly the bet, else folds.
        BetCase{{kFlush, kHighCard, 5, 5, 5, false}, BetAnswer::Call},
        BetCase{{kFlush, kHighCard, 8, 5, 5, false}, BetAnswer::Fold},
        // A better hand raises while it has more than the bet, calls with exactly the bet.
        BetCase{{kOnePair, kFlush, 100, 5, 5, false}, BetAnswer::Raise},
        BetCase{{kOnePair, kFlush, 10, 5, 0, false}, BetAnswer::Raise},
        BetCase{{kOnePair, kFlush, 10, 5, 5, false}, BetAnswer::Call},
        // An equal hand raises only with room to spare.
        BetCase{{kOnePair, kOnePair, 100, 5, 5, false}, BetAnswer::Raise},
        BetCase{{kOnePair, kOnePair, 10, 5, 5, false}, BetAnswer::Call}));

}  // namespace
}  // namespace karvolint::cards::poker
