// Loto played through its engine on positions written with card names: a barrel drawn and the cards
// it marks, the end when a lotto card is complete, the two sides of a network game drawing in turn,
// and a deal saved in the middle that plays on identically once loaded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/games/cards/loto/engine.h"
#include "core/games/cards/loto/rules.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::cards::loto {
namespace {

using karvolint::testing::CuesOf;
using karvolint::testing::LayCards;
using karvolint::testing::NamesIn;

// The user's and the computer's lotto cards and the twelve cards set aside: the 36-card pack.
constexpr const char* kUserCard = "6C 7C 8C 9C 10C JC QC KC AC 6S 7S 8S";
constexpr const char* kComputerCard = "6D 7D 8D 9D 10D JD QD KD AD 6H 7H 8H";
constexpr const char* kAside = "9S 10S JS QS KS AS 9H 10H JH QH KH AH";

class LotoTable : public karvolint::testing::EngineTable {
public:
    LotoTable() : EngineTable(kLoto, MakeLotoEngine) {}

    // The two lotto cards and the cards set aside as above; the bag with the barrel drawn next last
    // (the rest of the second pack below it), nothing drawn yet.
    LotoTable& Position(const char* bagTop)
    {
        LayCards(*state_, kUserHand, kUserCard);
        LayCards(*state_, kComputerHand, kComputerCard);
        LayCards(*state_, kAsideAndDrawn, kAside);
        LayCards(*state_, kBarrel, "");
        std::string bag;
        const std::vector<CardSlot> top = CardsFromNames(bagTop);
        for (const char* names : {kUserCard, kComputerCard, kAside}) {
            for (const CardSlot& card : CardsFromNames(names)) {
                bool onTop = false;
                for (const CardSlot& other : top)
                    onTop = onTop || SameCard(card, other);
                if (!onTop)
                    bag.append(CardName(card)).append(" ");
            }
        }
        // The named barrels come out in the order written: the first named is the bag's last card.
        for (auto it = top.rbegin(); it != top.rend(); ++it)
            bag.append(CardName(*it)).append(" ");
        LayCards(*state_, kBag, bag);
        for (auto& marks : state_->SlotMark)
            marks.fill(0);
        state_->TurnPlayer = kUser;
        return *this;
    }
    void Draw() { Engine().PressButton(); }
};

TEST_F(LotoTable, ABarrelMarksTheEqualCardAndTheNextPushesItToTheDrawnBarrels)
{
    Position("7C 9H 8D");
    Engine().Resume();
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourMove, kButtonDrawBarrel}));
    Draw();
    EXPECT_EQ(NamesIn(*state_, kBarrel), "7C");
    EXPECT_EQ(MarkedPlaces(*state_, kUser), 1);
    EXPECT_EQ(SlotMarkAt(*state_, kUserHand, 1), 1);
    EXPECT_EQ(MarkedPlaces(*state_, kComputer), 0);
    std::vector<int> effects;
    for (const SoundCue& sound : CuesOf<SoundCue>(stage_))
        effects.push_back(sound.effect);
    EXPECT_EQ(effects, (std::vector<int>{kEffectBarrel, kEffectMarked}));

    // A barrel that lies aside marks nothing and makes no marking sound.
    Draw();
    EXPECT_EQ(NamesIn(*state_, kBarrel), "9H");
    EXPECT_EQ(state_->PileCount[kAsideAndDrawn], kFirstDrawnSlot + 1);
    EXPECT_EQ(CuesOf<SoundCue>(stage_).size(), 3u);
    Draw();
    EXPECT_EQ(SlotMarkAt(*state_, kComputerHand, 2), 1);
    EXPECT_EQ(snapshots_, 3);
    EXPECT_EQ(Engine().CheckPosition(), "");
    EXPECT_EQ(Engine().LegalActions(), (std::vector<Action>{Action{ActionKind::PressButton}}));
}

struct EndCase {
    const char* name;
    // The barrels drawn, the last one deciding.
    const char* barrels;
    int result;
    int effect;
};

class LotoEndTest : public LotoTable, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LotoEndTest, TheFirstCompleteLottoCardDecides)
{
    const EndCase& c = GetParam();
    Position(c.barrels);
    Engine().Resume();
    const int draws = static_cast<int>(CardsFromNames(c.barrels).size());
    for (int i = 0; i < draws; ++i) {
        EXPECT_FALSE(Engine().DealOver()) << "after " << i << " barrels";
        Draw();
    }
    ASSERT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, c.result);
    const DealFinding finding = GameRow(kLoto).ops->dealEnd(*state_, {&settings_});
    EXPECT_EQ(finding.result, c.result);
    EXPECT_EQ(finding.effect, c.effect);
    EXPECT_EQ(state_->ButtonCode, kNoCaption);
    // Nothing more is drawn.
    Draw();
    EXPECT_EQ(state_->PileCount[kBag], kBarrels - draws);
    EXPECT_TRUE(Engine().LegalActions().empty());
    EXPECT_EQ(Engine().CheckPosition(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LotoEndTest,
    ::testing::Values(EndCase{"TheUsersCardFirst", "6C 7C 6D 8C 9C 10C JC QC KC AC 6S 7S 8S", kResultWon,
                              kEffectWon},
                      EndCase{"TheComputersCardFirst", "6D 7D 8D 9D 10D JD QD KD 9S AD 6H 7H 8H", kResultLost,
                              kEffectLost}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LotoTable, InANetworkGameTheSidesDrawInTurnTheSameBarrels)
{
    network_ = true;
    Position("7C 9H 8D");
    Engine().Resume();
    Draw();
    EXPECT_EQ(Engine().TakeOutbox(), (std::vector<NetMove>{{CardCode(CardFromName("7C")), 0}}));
    EXPECT_EQ(LastCaption(), (std::pair{kCommentWaitPartner, kButtonWaitPartner}));
    Draw();
    EXPECT_EQ(NamesIn(*state_, kBarrel), "7C") << "the user waits for the partner's draw";
    // The partner's barrel must be the one on top of the bag.
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("8D")), 0}));
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("9H")), 1}));
    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("9H")), 0}));
    EXPECT_EQ(NamesIn(*state_, kBarrel), "9H");
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourMove, kButtonDrawBarrel}));
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("8D")), 0})) << "the user's turn";
}

TEST(LotoSnapshotTest, ADealSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    karvolint::testing::ExpectDealsPlayOnOnceReopened(kLoto, MakeLotoEngine, 4, 5);
}

}  // namespace
}  // namespace karvolint::cards::loto
