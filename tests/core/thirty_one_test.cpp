// "31" played through its engine on positions written with card names: the row the deal lays out,
// which place may be taken, the end of a deal at 31 and over it, the computer's card at random among
// the places left, its opening, the network partner in its seat, who begins the next deal, and a
// deal saved in the middle that plays on identically once loaded.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/games/cards/thirty_one/engine.h"
#include "core/games/cards/thirty_one/rules.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::cards::thirty_one {
namespace {

using karvolint::testing::CuesOf;
using karvolint::testing::LayCards;
using karvolint::testing::NamesIn;
using karvolint::testing::PauseLengths;

// Every low card (two to six) of the pack, in pack order; the row of a test takes its cards from the
// front of what the hands leave.
constexpr const char* kLowCards = "2C 3C 4C 5C 6C 2S 3S 4S 5S 6S 2D 3D 4D 5D 6D 2H 3H 4H 5H 6H";

class ThirtyOneTable : public karvolint::testing::EngineTable {
public:
    ThirtyOneTable() : EngineTable(kThirtyOne, MakeThirtyOneEngine) {}

    // The hands as written, the row with the named cards in its first places and the other low cards
    // after them, the 32 high cards put aside; the user to take.
    ThirtyOneTable& Position(const char* user, const char* computer, const char* row)
    {
        LayCards(*state_, kUserHand, user);
        LayCards(*state_, kComputerHand, computer);
        std::vector<CardSlot> rowCards = CardsFromNames(row);
        const std::vector<CardSlot> taken = CardsFromNames(std::string(user) + " " + computer);
        for (const CardSlot& card : CardsFromNames(kLowCards)) {
            bool used = false;
            for (const CardSlot& other : taken)
                used = used || SameCard(card, other);
            for (const CardSlot& other : CardsFromNames(row))
                used = used || SameCard(card, other);
            if (!used && rowCards.size() + taken.size() < static_cast<std::size_t>(kRowPlaces))
                rowCards.push_back(card);
        }
        state_->Piles[kRow].fill(CardSlot{});
        for (std::size_t i = 0; i < rowCards.size(); ++i)
            state_->Piles[kRow][i] = rowCards[i];
        state_->PileCount[kRow] = static_cast<int>(rowCards.size());
        state_->Piles[kPutAside].fill(CardSlot{});
        int aside = 0;
        for (int suit = 0; suit < kSuits; ++suit) {
            for (int rank = kHighestRank + 1; rank < kRanks; ++rank)
                state_->Piles[kPutAside][static_cast<std::size_t>(aside++)] =
                    CardFromCode(CardCode(suit, rank));
        }
        state_->PileCount[kPutAside] = aside;
        state_->PlayerScore[kUser] = HandSum(*state_, kUser);
        state_->PlayerScore[kComputer] = HandSum(*state_, kComputer);
        state_->TurnPlayer = kUser;
        return *this;
    }
    // The place of the row that holds the named card.
    int PlaceOf(const char* name) const
    {
        const CardSlot card = CardFromName(name);
        for (int place = 0; place < kRowPlaces; ++place) {
            if (SlotPresent(*state_, kRow, place) && SameCard(PileSlot(*state_, kRow, place), card))
                return place;
        }
        return kNoSlot;
    }
    // The user clicks the named face-down card of the row.
    void Click(const char* name)
    {
        const int place = PlaceOf(name);
        ASSERT_NE(place, kNoSlot) << name << " is not in the row";
        ClickPlace(place);
    }
    void ClickPlace(int place)
    {
        state_->SelectedPile = kRow;
        state_->SelectedSlot = place;
        Engine().PointerRelease(PointerEvent{}, kRow);
    }
    std::string Problem() { return Engine().CheckPosition(); }
};

// ---- The deal ----

TEST(ThirtyOneDealTest, TheRowHoldsTheTwentyLowCardsInTheirShuffledOrderAndTheRestLiesAside)
{
    const Settings settings;
    for (int seed : {1, 2, 77}) {
        const auto state = karvolint::testing::DealtPosition(kThirtyOne, settings, seed);
        ASSERT_EQ(state->PileCount[kRow], kRowPlaces);
        EXPECT_EQ(state->PileCount[kPutAside], kDeckSize - kRowPlaces);
        EXPECT_EQ(state->PileCount[kUserHand] + state->PileCount[kComputerHand], 0);
        for (int place = 0; place < kRowPlaces; ++place)
            EXPECT_LE(SlotRank(*state, kRow, place), kHighestRank);
        for (int slot = 0; slot < state->PileCount[kPutAside]; ++slot)
            EXPECT_GT(SlotRank(*state, kPutAside, slot), kHighestRank);
        EXPECT_EQ(state->TurnPlayer, kUser);
    }
    // Two seeds lay two different rows: the order is the pack's.
    EXPECT_NE(NamesIn(*karvolint::testing::DealtPosition(kThirtyOne, settings, 1), kRow),
              NamesIn(*karvolint::testing::DealtPosition(kThirtyOne, settings, 2), kRow));
}

// ---- The end of a deal ----

struct EndCase {
    const char* name;
    const char* user;
    const char* computer;
    const char* row;
    // The card the user takes; the computer's answer is left to chance unless the deal ends.
    const char* click;
    bool over;
    int result;
    int effect;
};

class ThirtyOneEndTest : public ThirtyOneTable, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ThirtyOneEndTest, ExactlyThirtyOneWinsAndMoreLoses)
{
    const EndCase& c = GetParam();
    Position(c.user, c.computer, c.row);
    Engine().Resume();
    const int computerCards = state_->PileCount[kComputerHand];
    Click(c.click);
    EXPECT_EQ(Engine().DealOver(), c.over);
    const DealFinding finding = GameRow(kThirtyOne).ops->dealEnd(*state_, {&settings_});
    EXPECT_EQ(finding.over, c.over);
    if (!c.over) {
        EXPECT_EQ(state_->PileCount[kComputerHand], computerCards + 1) << "the computer took its card";
        return;
    }
    EXPECT_EQ(Engine().Outcome().result, c.result);
    EXPECT_EQ(finding.result, c.result);
    EXPECT_EQ(finding.message, -1) << "message 4 or 5 by the result";
    EXPECT_EQ(finding.effect, c.effect);
    EXPECT_TRUE(CuesOf<PauseCue>(stage_).empty()) << "the computer takes nothing after the end";
}

INSTANTIATE_TEST_SUITE_P(Cases, ThirtyOneEndTest,
                         ::testing::Values(
                             // 5 + 5 + 5 + 5 + 4 + 3 = 27.
                             EndCase{"ASixAtTwentySevenLosesAtThirtyThree", "5C 5S 5D 5H 4C 3C", "2C 2S",
                                     "6C", "6C", true, kResultLost, kEffectLost},
                             EndCase{"AFourAtTwentySevenWins", "5C 5S 5D 5H 4C 3C", "2C 2S", "4D", "4D", true,
                                     kResultWon, kEffectWon},
                             EndCase{"BelowThirtyOnePlayGoesOn", "5C 5S 5D 5H 4C 3C", "2C 2S", "2D", "2D",
                                     false, 0, 0},
                             EndCase{"AFirstCardEndsNothing", "", "", "6H", "6H", false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The computer's hand is judged the same way after its card: at 27, any card it takes decides.
struct ComputerEndCase {
    const char* name;
    // The only two cards left in the row: the user takes the first, the computer must take the other.
    const char* row;
    int result;
};

class ThirtyOneComputerEndTest : public ThirtyOneTable,
                                 public ::testing::WithParamInterface<ComputerEndCase> {};

TEST_P(ThirtyOneComputerEndTest, TheComputersHandDecidesToo)
{
    const ComputerEndCase& c = GetParam();
    // The user at 2 + 2 + 2 + 3 + 3 + 3 + 4 + 4 = 23 takes a two (25); the computer at 27 takes the
    // other card.
    Position("2C 2S 2H 3S 3D 3H 4S 4H", "5C 5S 5D 5H 4C 3C", c.row);
    state_->PileCount[kRow] = 2;
    for (int place = 2; place < kRowPlaces; ++place)
        state_->Piles[kRow][static_cast<std::size_t>(place)] = CardSlot{};
    Engine().Resume();
    Click("2D");
    ASSERT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, c.result);
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kComputerCardMs}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ThirtyOneComputerEndTest,
                         ::testing::Values(ComputerEndCase{"ItsFourWinsForIt", "2D 4D", kResultLost},
                                           ComputerEndCase{"ItsSixTakesItOver", "2D 6D", kResultWon}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The user's moves and the computer's answer ----

class ThirtyOnePlayTest : public ThirtyOneTable {};

TEST_F(ThirtyOnePlayTest, ATakenCardFliesFaceUpIntoTheHandAndTheComputerAnswersAfterItsPause)
{
    Position("", "", "");
    Engine().Resume();
    const int place = PlaceOf("4S");
    Click("4S");
    EXPECT_EQ(NamesIn(*state_, kUserHand), "4S");
    EXPECT_FALSE(SlotPresent(*state_, kRow, place)) << "the place stays empty";
    EXPECT_EQ(state_->PileCount[kRow], kRowPlaces - 2);
    EXPECT_EQ(state_->PileCount[kComputerHand], 1);
    EXPECT_EQ(state_->PlayerScore[kUser], 4);
    EXPECT_EQ(state_->PlayerScore[kComputer], HandSum(*state_, kComputer));
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kComputerCardMs}));
    const std::vector<SoundCue> sounds = CuesOf<SoundCue>(stage_);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].effect, kEffectUserCard);
    EXPECT_EQ(sounds[1].effect, kEffectComputerCard);
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourMove, kNoCaption}));
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_EQ(snapshots_, 1);
    EXPECT_EQ(Problem(), "");
}

TEST_F(ThirtyOnePlayTest, AnEmptyPlaceAHandCardAndAClickAfterTheEndAreIgnored)
{
    Position("5C 5S 5D 5H 4C 3C", "2C 2S", "4D");
    Engine().Resume();
    const int place = PlaceOf("4D");
    state_->Piles[kRow][static_cast<std::size_t>(place)] = CardSlot{};
    --state_->PileCount[kRow];
    ClickPlace(place);
    state_->SelectedPile = kUserHand;
    state_->SelectedSlot = 0;
    Engine().PointerRelease(PointerEvent{}, 0);
    EXPECT_EQ(snapshots_, 0);
    EXPECT_EQ(state_->PileCount[kUserHand], 6);
    // Now 4C's place: 31, the end; a further click takes nothing.
    Position("5C 5S 5D 5H 4C 3C", "2C 2S", "4D");
    Click("4D");
    ASSERT_TRUE(Engine().DealOver());
    ClickPlace(PlaceOf("2D"));
    EXPECT_EQ(state_->PileCount[kUserHand], 7);
    EXPECT_TRUE(Engine().LegalActions().empty());
}

TEST_F(ThirtyOnePlayTest, EveryPlaceLeftIsLegalAndTheComputerTakesEachAsOftenAsTheOthers)
{
    Position("", "", "");
    Engine().Resume();
    for (int place = 3; place < kRowPlaces; ++place) {
        state_->Piles[kRow][static_cast<std::size_t>(place)] = CardSlot{};
    }
    state_->PileCount[kRow] = 3;
    ASSERT_EQ(Engine().LegalActions().size(), 3u);
    std::vector<int> times(3, 0);
    Rng rng(5);
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        const int place = ComputerPlace(*state_, rng);
        ASSERT_TRUE(place >= 0 && place < 3);
        ++times[static_cast<std::size_t>(place)];
    }
    for (int count : times)
        EXPECT_NEAR(count, kDraws / 3, kDraws / 15);
    // The computer in the user's seat chooses the same way, and only places with a card.
    state_->Piles[kRow][1] = CardSlot{};
    state_->PileCount[kRow] = 2;
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(Engine().ComputerChoice(rng)->slot, 1);
}

TEST_F(ThirtyOnePlayTest, TheComputerTakesItsFirstCardAtOnceWhenItBegins)
{
    Position("", "", "");
    state_->TurnPlayer = kComputer;
    Engine().StartDeal();
    EXPECT_EQ(state_->PileCount[kComputerHand], 1);
    EXPECT_EQ(state_->PileCount[kUserHand], 0);
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourMove, kNoCaption}));
}

TEST_F(ThirtyOnePlayTest, TheLoserOfADealBeginsTheNext)
{
    for (const auto& [result, first] : {std::pair{kResultWon, kComputer}, std::pair{kResultLost, kUser}}) {
        DealFinding finding;
        finding.over = true;
        finding.result = result;
        GameRow(kThirtyOne).ops->beforeNextDeal(*state_, stage_, finding, NextDealInput{});
        EXPECT_EQ(state_->TurnPlayer, first);
        const auto dealt = karvolint::testing::DealtPosition(kThirtyOne, settings_, 3);
        EXPECT_EQ(dealt->TurnPlayer, kUser) << "a fresh table begins with the user";
    }
}

// ---- The network partner in the computer's seat ----

TEST_F(ThirtyOnePlayTest, TheUsersCardGoesToThePartnerAndHisComesBackThroughTheSameCheck)
{
    network_ = true;
    Position("", "", "3H 5D 6C");
    Engine().Resume();
    Click("3H");
    EXPECT_EQ(Engine().TakeOutbox(),
              (std::vector<NetMove>{{CardCode(CardFromName("3H")), static_cast<int>(ThirtyOneMove::Take)}}));
    EXPECT_EQ(state_->TurnPlayer, kComputer);
    EXPECT_EQ(LastCaption(), (std::pair{kCommentWaitPartner, kNoCaption}));
    EXPECT_TRUE(Engine().LegalActions().empty());
    EXPECT_TRUE(CuesOf<PauseCue>(stage_).empty()) << "no computer takes for the partner";
    Click("5D");
    EXPECT_EQ(state_->PileCount[kUserHand], 1) << "the user waits for the partner";

    // A card already taken, a high card, a kind the game does not know: refused, nothing changes.
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("3H")), 0}));
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("AS")), 0}));
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("5D")), 3}));
    EXPECT_FALSE(Engine().NetReceived({-1, 0}));
    EXPECT_EQ(state_->PileCount[kComputerHand], 0);

    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("6C")), 0}));
    EXPECT_EQ(NamesIn(*state_, kComputerHand), "6C");
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourMove, kNoCaption}));
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("5D")), 0})) << "not the partner's turn";
    EXPECT_EQ(Problem(), "");
}

// ---- Saved in the middle, loaded, played on ----

TEST(ThirtyOneSnapshotTest, ADealSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    karvolint::testing::ExpectDealsPlayOnOnceReopened(kThirtyOne, MakeThirtyOneEngine, 8, 2);
}

}  // namespace
}  // namespace karvolint::cards::thirty_one
