// Donkey played through its engine on hands written with card names: the marks of complete fours
// after every move, which card may be passed, the computer's random choice among its unmarked
// cards, the exchange through the table place, the partner's cards through the same check, the end
// when a hand holds four fours, and a deal saved in the middle that plays on identically once loaded.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/games/cards/donkey/donkey_rules.h"
#include "core/games/cards/donkey/engine.h"
#include "core/games/cards/small/two_seat_engine.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "tests/core/saved_midway.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::cards::donkey {
namespace {

using karvolint::testing::LayCards;
using karvolint::testing::NamesIn;
using karvolint::testing::PauseLengths;

// Three fours of low cards and six odd cards each; between them the hands hold the 36 cards.
constexpr const char* kUserCards = "6C 6S 6D 6H 7C 7S 7D 7H 8C 8S 8D 8H 9C 10C JC QC KC AC";
constexpr const char* kComputerCards = "9S 9D 9H 10S 10D 10H JS JD JH QS QD QH KS KD KH AS AD AH";

class DonkeyTable : public karvolint::testing::EngineTable {
public:
    DonkeyTable() : EngineTable(kDonkey, MakeDonkeyEngine) {}

    void Hands(const char* user, const char* computer)
    {
        LayCards(*state_, kUserHand, user);
        LayCards(*state_, kComputerHand, computer);
        LayCards(*state_, kTablePile, "");
        state_->TurnPlayer = kUser;
        SortAndMark(*state_, SortOptionsFrom(settings_));
    }
    int SlotOf(int pile, const char* name) const
    {
        for (int i = 0; i < state_->PileCount[static_cast<std::size_t>(pile)]; ++i) {
            if (SameCard(PileSlot(*state_, pile, i), CardFromName(name)))
                return i;
        }
        return kNoSlot;
    }
    void Click(const char* name)
    {
        const int slot = SlotOf(kUserHand, name);
        ASSERT_NE(slot, kNoSlot) << name << " is not in the user's hand";
        Engine().PlaySlot(slot, false);
    }
    // The marked cards of a hand, by name.
    std::set<std::string> Marked(int pile) const
    {
        std::set<std::string> names;
        for (int i = 0; i < state_->PileCount[static_cast<std::size_t>(pile)]; ++i) {
            if (state_->SlotMark[static_cast<std::size_t>(pile)][static_cast<std::size_t>(i)] != 0)
                names.insert(CardName(PileSlot(*state_, pile, i)));
        }
        return names;
    }
};

// ---- Which card may be passed ----

struct PassCase {
    const char* name;
    const char* card;
    int turn;
    bool allowed;
};

class DonkeyPassTest : public DonkeyTable, public ::testing::WithParamInterface<PassCase> {};

TEST_P(DonkeyPassTest, OnlyAnUnmarkedCardOfThePlayerToMove)
{
    const PassCase& c = GetParam();
    Hands(kUserCards, kComputerCards);
    state_->TurnPlayer = c.turn;
    EXPECT_EQ(MayPass(*state_, kUser, SlotOf(kUserHand, c.card)), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, DonkeyPassTest,
                         ::testing::Values(PassCase{"AnOddCard", "KC", kUser, true},
                                           PassCase{"ACardOfACompleteFour", "7D", kUser, false},
                                           PassCase{"AnIncompleteFour", "9C", kUser, true},
                                           PassCase{"NotOnTheComputersTurn", "KC", kOtherSeat, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DonkeyTable, TheCardsOfCompleteFoursAreMarked)
{
    Hands(kUserCards, kComputerCards);
    EXPECT_EQ(MarkedCards(*state_, kUserHand), 12);
    EXPECT_EQ(Marked(kUserHand).count("8H"), 1u);
    EXPECT_EQ(Marked(kUserHand).count("9C"), 0u);
    EXPECT_EQ(MarkedCards(*state_, kComputerHand), 0) << "three of each rank make no four";
}

// ---- The computer's choice ----

TEST_F(DonkeyTable, TheComputerChoosesAmongItsUnmarkedCardsAtRandom)
{
    // The user's hand in the computer's seat: six unmarked cards to choose from.
    Hands(kComputerCards, kUserCards);
    state_->TurnPlayer = kOtherSeat;
    std::set<std::string> chosen;
    Rng rng(7);
    for (int draw = 0; draw < 200; ++draw) {
        const int slot = ComputerCardSlot(*state_, kOtherSeat, [&rng](int n) { return rng.Below(n); });
        ASSERT_TRUE(MayPass(*state_, kOtherSeat, slot));
        chosen.insert(CardName(PileSlot(*state_, kComputerHand, slot)));
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"9C", "10C", "JC", "QC", "KC", "AC"}));
}

// ---- The exchange ----

TEST_F(DonkeyTable, TheUsersCardIsAnsweredByTheComputersAndBothHandsAreMarkedAgain)
{
    Hands(kUserCards, kComputerCards);
    Click("KC");
    EXPECT_EQ(state_->PileCount[kTablePile], 0);
    EXPECT_EQ(state_->PileCount[kUserHand], kHandPlaces);
    EXPECT_EQ(state_->PileCount[kComputerHand], kHandPlaces);
    EXPECT_EQ(SlotOf(kComputerHand, "KC") != kNoSlot, true) << "the computer took the user's card";
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kTakeMs}));
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_EQ(snapshots_, 1);
    // Both hands sorted and their marks true to their cards again.
    EXPECT_EQ(CheckDonkeyPosition(*state_), "");
    EXPECT_EQ(MarkedCards(*state_, kUserHand), 12);
}

TEST_F(DonkeyTable, AMarkedCardIsIgnored)
{
    Hands(kUserCards, kComputerCards);
    Click("6H");
    EXPECT_EQ(state_->PileCount[kTablePile], 0);
    EXPECT_EQ(state_->PileCount[kUserHand], kHandPlaces);
    EXPECT_EQ(snapshots_, 0);
}

// ---- The network partner in the computer's seat ----

TEST_F(DonkeyTable, ThePartnersCardMustBeAnUnmarkedCardOfHisOwn)
{
    network_ = true;
    Hands("6C 6S 6D 6H 7C 7S 7D 7H 8C 8S 8D 9C 9D 9H 10C QC KC AC",
          "8H 9S 10S 10D 10H JC JS JD JH QS QD QH KS KD KH AS AD AH");
    Click("AC");
    const int aceOfClubs = CardCode(CardFromName("AC"));
    EXPECT_EQ(Engine().TakeOutbox(),
              (std::vector<NetMove>{{aceOfClubs, static_cast<int>(DonkeyMove::Pass)}}));
    EXPECT_EQ(NamesIn(*state_, kTablePile), "AC");
    EXPECT_EQ(LastCaption(), (std::pair{kCommentWaitPartner, kButtonWaitPartner}));
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("6C")), 0})) << "not his card";
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("9S")), 1})) << "no such move";
    EXPECT_FALSE(Engine().NetReceived({kDeckSize, 0}));
    // He gives the nine of spades: with the user's three nines it makes a four, marked at once.
    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("9S")), 0}));
    EXPECT_EQ(Marked(kUserHand).count("9S"), 1u);
    EXPECT_EQ(MarkedCards(*state_, kUserHand), 12);
    EXPECT_FALSE(Engine().DealOver());
    EXPECT_EQ(SlotOf(kComputerHand, "AC") != kNoSlot, true);
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_EQ(CheckDonkeyPosition(*state_), "");
}

// ---- The end of a deal ----

TEST_F(DonkeyTable, FourCompleteFoursWinAndTheUsersHandIsLookedAtFirst)
{
    network_ = true;
    Hands("6C 6S 6D 6H 7C 7S 7D 7H 8C 8S 8D 8H 9C 9S 9D QC KC AC",
          "9H 10C 10S 10D 10H JC JS JD JH QS QD QH KS KD KH AS AD AH");
    ASSERT_EQ(MarkedCards(*state_, kComputerHand), 8);
    state_->PlayerScore = {0, 0};
    Click("AC");
    EXPECT_FALSE(Engine().DealOver());
    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("9H")), 0}));
    EXPECT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultWon);
    EXPECT_EQ(state_->PlayerScore[kUser], 1);
    const DealFinding finding = GameRow(kDonkey).ops->dealEnd(*state_, {&settings_});
    EXPECT_TRUE(finding.over);
    EXPECT_EQ(finding.result, kResultWon);
}

// ---- Saved in the middle, loaded, played on ----

TEST(DonkeySnapshotTest, ADealSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    karvolint::testing::ExpectPlaysOnIdenticallyOnceLoaded(kDonkey, MakeDonkeyEngine, 3, 100);
}

}  // namespace
}  // namespace karvolint::cards::donkey
