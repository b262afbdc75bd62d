// The Durak deal step by step on positions written with card names, and whole deals of the
// variants that change it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/durak/deal.h"
#include "core/games/durak/pile_roles.h"
#include "core/table/card_names.h"

namespace karvolint::durak {
namespace {

// Game ids that MakeDurakRules and the deal functions use to choose a variant.
constexpr GameId kPlain = 0;
constexpr GameId kJapanese = 1;
constexpr GameId kMagadan = 6;
constexpr GameId kTwoTrump = 8;
constexpr GameId kAlbanian = 11;
constexpr GameId kBig = 14;
constexpr GameId kWithoutTrump = 17;
constexpr GameId kChukcha = 21;
constexpr GameId kPiled = 22;

// A position: piles filled with named cards from slot 0, counts set, nothing sorted.
class DealPosition {
public:
    // ExtraPlayers is set on both the options and the state. rules_ is built from options_ here,
    // so Stash and Limit later edit rules_.options directly instead of rebuilding it.
    explicit DealPosition(GameId game, int players = 2) : state_(std::make_unique<GameState>())
    {
        options_.ExtraPlayers = players - 2;
        state_->GameId = game;
        state_->ExtraPlayers = players - 2;
        rules_ = MakeDurakRules(game, kThrowIn, options_);
    }
    DealPosition& Pile(int pile, std::string_view names)
    {
        // Cards go to slots 0..n-1 and the count becomes n. Slots above n keep whatever they held,
        // which the talon-search test relies on. An empty string empties the pile.
        const std::vector<CardSlot> cards = CardsFromNames(names);
        for (std::size_t i = 0; i < cards.size(); ++i)
            PileSlot(*state_, pile, static_cast<int>(i)) = cards[i];
        PileCountOf(*state_, pile) = static_cast<int>(cards.size());
        return *this;
    }
    DealPosition& Hand(int player, std::string_view names) { return Pile(HandPile(player), names); }
    DealPosition& TalonCards(std::string_view names) { return Pile(Talon, names); }
    DealPosition& Stash(int reserve)
    {
        // The rules already exist, so the stash size is written straight into their options, where
        // DealStash reads it.
        rules_.options.Zanachka = reserve;
        return *this;
    }
    DealPosition& Limit(int trumps)
    {
        // DurakTrumpsCardsMax is the number of trumps a hand may keep before LimitTrumps exchanges
        // the rest.
        rules_.options.DurakTrumpsCardsMax = trumps;
        return *this;
    }
    DealPosition& Trump(int suit)
    {
        // Every entry is filled, absent players' included, so code that reads any player's trump
        // sees the same suit.
        state_->PlayerTrump.fill(suit);
        return *this;
    }

    // The pile is read up to its count, with "-" for an empty slot inside it. An empty pile gives
    // "", which the talon expectations compare against.
    std::string Names(int pile) const
    {
        std::string names;
        for (int slot = 0; slot < state_->PileCount[static_cast<std::size_t>(pile)]; ++slot) {
            if (!names.empty())
                names += ' ';
            names += SlotPresent(*state_, pile, slot) ? CardName(PileSlot(*state_, pile, slot)) : "-";
        }
        return names;
    }

    GameState& state() { return *state_; }
    const DurakRules& rules() const { return rules_; }
    DurakRules& rules() { return rules_; }

private:
    std::unique_ptr<GameState> state_;
    DurakOptions options_;
    DurakRules rules_;
};

// Cases of the tables below carry their name, for the test's name and its messages.
template <typename Case>
requires requires(const Case& c)
{
    // The constraint limits this PrintTo to case types with a name member, which every table row
    // below has.
    c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}
// A test-name generator shared by the parameterised suites, naming each instance after its case.
constexpr auto CaseName = [](const auto& info) { return std::string(info.param.name); };

// ---- Variant adjustments ----

class AdjustTest : public ::testing::Test {
protected:
    // Default Settings, a default Rng and seed 1 make up the DealContext that AdjustForVariant
    // receives.
    void Adjust(DealPosition& position)
    {
        Settings settings;
        Rng rng;
        DealContext context{settings, rng, 1};
        AdjustForVariant(position.state(), position.rules(), context);
    }
};

TEST_F(AdjustTest, JapaneseTurnsUpTheFirstDiamond)
{
    DealPosition p(kJapanese);
    p.TalonCards("6S 7C 9D 10H 8D");
    Adjust(p);
    // 9D, the first diamond, at slot 2, changes places with slot 0, which sends 6S to slot 2. The
    // later 8D stays where it was.
    EXPECT_EQ(p.Names(Talon), "9D 7C 6S 10H 8D");
    SetDealTrumps(p.state(), p.rules());
    // SetDealTrumps takes the trump from slot 0, now the diamond.
    EXPECT_EQ(p.state().PlayerTrump[0], kSuitDiamonds);
}

TEST_F(AdjustTest, JapaneseWithoutADiamondKeepsTheBottomCardAsTrump)
{
    DealPosition p(kJapanese);
    p.TalonCards("6S 7C 10H");
    Adjust(p);
    EXPECT_EQ(p.Names(Talon), "6S 7C 10H");
    SetDealTrumps(p.state(), p.rules());
    // With no diamond, slot 0 keeps 6S, and spades are trump.
    EXPECT_EQ(p.state().PlayerTrump[1], kSuitSpades);
}

TEST_F(AdjustTest, MagadanClosesAllButTheLastCardOfEveryDealtHand)
{
    DealPosition p(kMagadan, 3);
    p.Hand(0, "6S 7S 8S").Hand(1, "6C 7C 8C").Hand(2, "6H 7H 8H");
    Adjust(p);
    for (int player = 0; player < 3; ++player) {
        // In each three-card hand, slots 0 and 1 get mark 1 and the last slot keeps 0.
        EXPECT_EQ(SlotMarkAt(p.state(), player, 0), 1);
        EXPECT_EQ(SlotMarkAt(p.state(), player, 1), 1);
        EXPECT_EQ(SlotMarkAt(p.state(), player, 2), 0);
    }
    EXPECT_EQ(SlotMarkAt(p.state(), 3, 0), 0) << "no marks on the hands of absent players";
}

TEST_F(AdjustTest, TwoTrumpMakesTheSecondTalonCardAnotherSuit)
{
    DealPosition p(kTwoTrump);
    p.Hand(0, "6S").Hand(1, "7S").TalonCards("6H 7H 8H 9C 10C");
    Adjust(p);
    // 9C, the first card not of slot 0's suit, changes places with slot 1, so 7H moves to slot 3.
    EXPECT_EQ(p.Names(Talon), "6H 9C 8H 7H 10C");
    SetDealTrumps(p.state(), p.rules());
    // The user's trump comes from slot 1 and the computers' from slot 0.
    EXPECT_EQ(p.state().PlayerTrump[0], kSuitClubs);
    EXPECT_EQ(p.state().PlayerTrump[1], kSuitHearts);
}

TEST_F(AdjustTest, AlbanianOrdersTheTalonByRankKeepingTheOrderWithinARank)
{
    DealPosition p(kAlbanian);
    p.TalonCards("AS 6H QC 6C 10D AH 7S");
    Adjust(p);
    // Cards of equal rank keep their written order: 6H before 6C, AS before AH.
    EXPECT_EQ(p.Names(Talon), "6H 6C 7S 10D QC AS AH");
}

// ---- Trumps when the talon is short ----

struct ShortTalonCase {
    const char* name;
    const char* user;
    const char* computer;
    const char* talon;
    int userTrump;
    int computersTrump;
};

class TwoTrumpShortTalonTest : public ::testing::TestWithParam<ShortTalonCase> {};

TEST_P(TwoTrumpShortTalonTest, TrumpsComeFromCardsThatExistAndDiffer)
{
    const ShortTalonCase& c = GetParam();
    DealPosition p(kTwoTrump);
    p.Hand(0, c.user).Hand(1, c.computer).TalonCards(c.talon);
    SetDealTrumps(p.state(), p.rules());
    EXPECT_EQ(p.state().PlayerTrump[0], c.userTrump);
    // The loop runs over all kPlayers seats, so absent players must carry the computers' trump
    // too.
    for (int player = 1; player < kPlayers; ++player)
        EXPECT_EQ(p.state().PlayerTrump[static_cast<std::size_t>(player)], c.computersTrump);
}

// Traced examples. With one talon card 6H, the computers get hearts and the user the suit of his
// first card, 7C. When that card is a heart, his next card, 8S, gives spades. With an empty talon
// the computers' suit comes from their hand. When only diamonds exist, both get diamonds.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoTrumpShortTalonTest,
    ::testing::Values(
        ShortTalonCase{"OneTalonCard", "7C 8S", "9D", "6H", kSuitClubs, kSuitHearts},
        ShortTalonCase{"OneTalonCardSameSuitFirst", "7H 8S", "9D", "6H", kSuitSpades, kSuitHearts},
        ShortTalonCase{"EmptyTalon", "7C 8S", "9D 10D", "", kSuitClubs, kSuitDiamonds},
        ShortTalonCase{"EmptyTalonSameSuits", "7D 8D", "9D 10S", "", kSuitSpades, kSuitDiamonds},
        ShortTalonCase{"OnlyOneSuitAnywhere", "7D", "9D", "", kSuitDiamonds, kSuitDiamonds}),
    CaseName);

// ---- Stash ----

TEST(StashTest, TakesOneCardPerPlayerPerRoundFromTheTopOfTheTalon)
{
    DealPosition p(kPlain);
    p.Hand(0, "6S").Hand(1, "7S").TalonCards("6H 7H 8H 9H 10H").Stash(2);
    // Two players and a stash of 2 take four cards off the top, alternating seats: 10H to (0,0),
    // 9H to (1,0), 8H to (0,1), 7H to (1,1). Only 6H is left in the talon.
    DealStash(p.state(), p.rules());
    EXPECT_EQ(p.Names(Talon), "6H");
    EXPECT_EQ(CardName(PileSlot(p.state(), Stash, StashSlot(0, 0))), "10H");
    EXPECT_EQ(CardName(PileSlot(p.state(), Stash, StashSlot(1, 0))), "9H");
    EXPECT_EQ(CardName(PileSlot(p.state(), Stash, StashSlot(0, 1))), "8H");
    EXPECT_EQ(CardName(PileSlot(p.state(), Stash, StashSlot(1, 1))), "7H");
    EXPECT_EQ(p.state().PileCount[Stash], 4);
}

TEST(StashTest, TakesCardsOnlyWhileTheTalonHasThem)
{
    DealPosition p(kPlain, 3);
    p.Hand(0, "6S").Hand(1, "7S").Hand(2, "8S").TalonCards("6H 7H").Stash(3);
    // Only 6H and 7H exist, so players 0 and 1 get one card each and player 2 none. Player 2's
    // hand is not used to make up the shortfall.
    DealStash(p.state(), p.rules());
    EXPECT_EQ(p.state().PileCount[Talon], 0);
    EXPECT_EQ(p.state().PileCount[Stash], 2);
    EXPECT_FALSE(SlotPresent(p.state(), Stash, StashSlot(2, 0)));
    EXPECT_EQ(CountPresent(p.state().Piles[HandPile(2)]), 1);
}

TEST(StashTest, PiledDurakStashesTheLastCardsOfEachHand)
{
    DealPosition p(kPiled);
    p.Hand(0, "6S 7S 8S 9S").Hand(1, "6C 7C 8C 9C").Stash(2);
    // The talon is empty here. The stash comes from the end of each hand, 8S and 9S from the user,
    // and leaves two cards in each hand.
    DealStash(p.state(), p.rules());
    EXPECT_EQ(p.Names(HandPile(0)), "6S 7S");
    EXPECT_EQ(p.Names(HandPile(1)), "6C 7C");
    EXPECT_EQ(CardName(PileSlot(p.state(), Stash, StashSlot(0, 0))), "8S");
    EXPECT_EQ(CardName(PileSlot(p.state(), Stash, StashSlot(1, 1))), "9C");
}

// ---- Suit spread ----

TEST(SuitSpreadTest, GivesTheUserAndPlayerOneACardOfEachSuitFromAbovePlayersSlots)
{
    DealPosition p(kPlain);
    p.Hand(0, "AS AC AD AH 6S").Hand(1, "KS KC KD KH 7S");
    // Talon slots 0 and 1 are below the search; clubs are found at 2 and 3.
    p.TalonCards("6C 7C 8C 9C 10S JS QD QH");
    SpreadSuits(p.state(), p.rules());
    // Each exchange puts the hand's card where the talon's was, so a later suit may find it again.
    EXPECT_EQ(p.Names(HandPile(0)), "AS 8C 10S AD AH");
    EXPECT_EQ(p.Names(HandPile(1)), "KS 9C JS KD KH");
    // The talon's first two slots are kept. Slots 2 to 5 now hold the cards the hands gave up: AC
    // and 6S from the user, KC and 7S from player 1.
    EXPECT_EQ(p.Names(Talon), "6C 7C AC KC 6S 7S QD QH");
}

TEST(SuitSpreadTest, ChangesNothingWhenTheTalonHoldsNoMoreThanThePlayers)
{
    DealPosition p(kPlain, 3);
    p.Hand(0, "AS AC AD AH 6S").Hand(1, "KS KC KD KH 7S").TalonCards("6C 7C 8C");
    // The talon holds three cards for three players, so no exchange happens.
    SpreadSuits(p.state(), p.rules());
    EXPECT_EQ(p.Names(HandPile(0)), "AS AC AD AH 6S");
}

TEST(SuitSpreadTest, LeavesCzechAlone)
{
    DealPosition p(kCzech);
    p.Hand(0, "AS AC AD AH").Hand(1, "KS KC KD KH").TalonCards("6C 7C 8C 9C 10S JS QD QH");
    SpreadSuits(p.state(), p.rules());
    EXPECT_EQ(p.Names(HandPile(0)), "AS AC AD AH");
    // The hand stays at four cards, so the spread must not add a fifth.
    EXPECT_FALSE(SlotPresent(p.state(), HandPile(0), 4));
}

// ---- Trump limit ----

struct LimitCase {
    // One trump-limit row. sortRightToLeft goes into SortOptions::TrumpLeftOrRight, which decides
    // which end of the hand counts as its first trumps. handAfter is compared as a multiset,
    // talonAfter in slot order.
    const char* name;
    int sortRightToLeft;
    int limit;
    const char* hand;
    const char* talon;
    const char* handAfter;
    const char* talonAfter;
};

class TrumpLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TrumpLimitTest, ExchangesTrumpsBeyondTheLimitWithTheTalonsNonTrumps)
{
    const LimitCase& c = GetParam();
    DealPosition p(kPlain);
    p.Hand(0, c.hand).Hand(1, "6C").TalonCards(c.talon).Trump(kSuitHearts).Limit(c.limit);
    SortOptions sort;
    sort.TrumpLeftOrRight = c.sortRightToLeft;
    // Keep the slots as written: the hand's order is the sorted order of the case.
    p.state().GameId = kPlain;
    // LimitTrumps gets the sort order so it knows which trumps are kept: the first ones from the
    // left or from the right.
    LimitTrumps(p.state(), p.rules(), sort);
    EXPECT_EQ(p.Names(Talon), c.talonAfter);
    // The hand's order after the exchange is not checked, only which cards it holds.
    std::multiset<std::string> expected, actual;
    for (const CardSlot& card : CardsFromNames(c.handAfter))
        expected.insert(CardName(card));
    for (int slot = 0; slot < p.state().PileCount[0]; ++slot)
        actual.insert(CardName(PileSlot(p.state(), 0, slot)));
    EXPECT_EQ(actual, expected);
}

// Traced: with a limit of 2, "AH KH QH 9S" keeps AH and KH. QH goes to talon slot 3 for 8C, the
// first non-trump above slot 1; 8H is skipped as a trump. Talon slots 0 and 1 never take part, so
// a two-card talon moves nothing. A limit of 0 stops once the talon has no non-trump left.
INSTANTIATE_TEST_SUITE_P(Cases, TrumpLimitTest,
                         ::testing::Values(LimitCase{"LeftToRightKeepsTheFirstTwo", 0, 2, "AH KH QH 9S",
                                                     "6S 7S 8H 8C 9C", "AH KH 8C 9S", "6S 7S 8H QH 9C"},
                                           LimitCase{"RightToLeftCountsFromTheRightEnd", 1, 2, "9S QH KH AH",
                                                     "6S 7S 8C 9C", "9S 8C KH AH", "6S 7S QH 9C"},
                                           LimitCase{"LimitZeroGivesAwayEveryTrump", 0, 0, "AH 9S",
                                                     "6S 7S 8C", "8C 9S", "6S 7S AH"},
                                           LimitCase{"StopsAtTheTalonsCount", 0, 0, "AH KH 9S", "6S 7S 8C",
                                                     "8C KH 9S", "6S 7S AH"},
                                           LimitCase{"ShortTalonMovesNothing", 0, 0, "AH KH 9S", "6S 7S",
                                                     "AH KH 9S", "6S 7S"}),
                         CaseName);

// ---- First attacker ----

struct FirstMoveCase {
    // firstMove is the rule code 0 to 3 passed to ChooseFirstAttacker. keepLeader and turnPlayer
    // are written into the state before the choice. expected is both the returned player and the
    // new TurnPlayer.
    const char* name;
    int firstMove;
    int keepLeader;
    int turnPlayer;
    int expected;
};

class FirstMoveTest : public ::testing::TestWithParam<FirstMoveCase> {};

TEST_P(FirstMoveTest, ChoosesTheAttacker)
{
    const FirstMoveCase& c = GetParam();
    DealPosition p(kPlain, 3);
    // Player 2 holds the lowest trump (7H), player 1 a higher one.
    p.Hand(0, "AS KS").Hand(1, "AH 6C").Hand(2, "7H 6S").TalonCards("6H 8C 9C").Trump(kSuitHearts);
    p.state().KeepLeader = c.keepLeader;
    p.state().TurnPlayer = c.turnPlayer;
    EXPECT_EQ(ChooseFirstAttacker(p.state(), p.rules(), c.firstMove).player, c.expected);
    // ChooseFirstAttacker also writes its choice into TurnPlayer.
    EXPECT_EQ(p.state().TurnPlayer, c.expected);
}

// With three players, seat 4 is off the table and is forgotten like an undecided 6. Code 3 picks
// the last computer, seat 2. Code 1 ignores a kept leader and looks for the lowest trump.
INSTANTIATE_TEST_SUITE_P(Cases, FirstMoveTest,
                         ::testing::Values(FirstMoveCase{"TraditionalUndecidedTakesTheLowestTrump", 0, 0, 6,
                                                         2},
                                           FirstMoveCase{"TraditionalKeepsAKeptLeader", 0, 1, 1, 1},
                                           FirstMoveCase{"TraditionalForgetsALeaderNotKept", 0, 0, 1, 2},
                                           FirstMoveCase{"KeptLeaderOutsideTheTableIsForgotten", 0, 1, 4, 2},
                                           FirstMoveCase{"LowestTrumpIgnoresAKeptLeader", 1, 1, 1, 2},
                                           FirstMoveCase{"AlwaysTheUser", 2, 0, 6, 0},
                                           FirstMoveCase{"AlwaysTheLastComputer", 3, 0, 6, 2}),
                         CaseName);

TEST(FirstAttackerTest, EachPlayerSeeksHisOwnTrumpAndTheComputersIsShown)
{
    DealPosition p(kTwoTrump, 3);
    p.Hand(0, "AS 8C").Hand(1, "AH 7H").Hand(2, "7C 6S").TalonCards("6H 8C 9C");
    p.state().PlayerTrump = {kSuitClubs, kSuitHearts, kSuitHearts, kSuitHearts, kSuitHearts, kSuitHearts};
    const FirstAttacker first = ChooseFirstAttacker(p.state(), p.rules(), kFirstMoveTraditional);
    // The user's lowest club, 8C, loses to player 1's 7H. Player 2's 7C is no trump for a player
    // whose trump is hearts.
    EXPECT_EQ(first.player, 1);
    EXPECT_EQ(first.shownSlot, 1);
}

TEST(FirstAttackerTest, TiesGoToTheLowerSeatAndTheUsersTrumpIsNotShown)
{
    DealPosition p(kTwoTrump, 3);
    p.Hand(0, "AS 7C").Hand(1, "AH 7H").Hand(2, "7S 6S").TalonCards("6H 8C 9C");
    p.state().PlayerTrump = {kSuitClubs, kSuitHearts, kSuitHearts, kSuitHearts, kSuitHearts, kSuitHearts};
    const FirstAttacker first = ChooseFirstAttacker(p.state(), p.rules(), kFirstMoveTraditional);
    // 7C and 7H are equal ranks, so the lower seat, 0, leads, and no slot is shown.
    EXPECT_EQ(first.player, 0);
    EXPECT_EQ(first.shownSlot, kNoSlot);
}

TEST(FirstAttackerTest, MagadanSkipsTheClosedCards)
{
    DealPosition p(kMagadan);
    p.Hand(0, "6H AS KS").Hand(1, "QS 8H 9C").TalonCards("7C").Trump(kSuitHearts);
    SlotMarkAt(p.state(), 0, 0) = 1;
    // The user's 6H at slot 0 is marked closed, so it does not count, and player 1's 8H is the
    // lowest open trump.
    EXPECT_EQ(ChooseFirstAttacker(p.state(), p.rules(), kFirstMoveTraditional).player, 1);
}

TEST(FirstAttackerTest, WithoutTrumpsInHandTheUserGetsTheTalonsTrump)
{
    DealPosition p(kPlain);
    p.Hand(0, "AS KS").Hand(1, "QS JS").TalonCards("6H 7C 9H 8C").Trump(kSuitHearts).Limit(3);
    EXPECT_EQ(ChooseFirstAttacker(p.state(), p.rules(), kFirstMoveTraditional).player, 0);
    // Neither hand holds a heart. 9H from talon slot 2 changes places with the user's AS at slot
    // 0, while 6H at slot 0 of the talon is left alone.
    EXPECT_EQ(p.Names(HandPile(0)), "9H KS");
    EXPECT_EQ(p.Names(Talon), "6H 7C AS 8C");
}

TEST(FirstAttackerTest, TheTalonSearchStopsAtItsCount)
{
    DealPosition p(kPlain);
    p.Hand(0, "AS KS").Hand(1, "QS JS").TalonCards("6H 7C").Trump(kSuitHearts).Limit(3);
    // A stale heart above the talon's cards must not be taken.
    PileSlot(p.state(), Talon, 2) = {kSuitHearts, kRankAce, 1};
    EXPECT_EQ(ChooseFirstAttacker(p.state(), p.rules(), kFirstMoveTraditional).player, 0);
    EXPECT_EQ(p.Names(HandPile(0)), "AS KS");
}

struct CompareCase {
    const char* name;
    const char* user;
    const char* computer;
    int expected;
};

class HandComparisonTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(HandComparisonTest, TheLowerRankFromTheLastSlotDownLeads)
{
    const CompareCase& c = GetParam();
    DealPosition p(kPlain);
    // Limit(0) with a two-card talon exchanges nothing, so with no trumps anywhere in the hands
    // the hands are compared.
    p.Hand(0, c.user).Hand(1, c.computer).TalonCards("6H 7C").Trump(kSuitHearts).Limit(0);
    EXPECT_EQ(ChooseFirstAttacker(p.state(), p.rules(), kFirstMoveTraditional).player, c.expected);
}

// Traced: "AS 6C" against "KS 7C" is decided at the last slot, 6 below 7. With 7 against 7, the
// next slot down decides, K below A. When every slot ties, the user leads.
INSTANTIATE_TEST_SUITE_P(Cases, HandComparisonTest,
                         ::testing::Values(CompareCase{"LastSlotDecides", "AS 6C", "KS 7C", 0},
                                           CompareCase{"ComputerLowerAtTheLastSlot", "AS 8C", "KS 7S", 1},
                                           CompareCase{"EqualLastSlotGoesOn", "KS 7C", "AS 7S", 0},
                                           CompareCase{"AllEqualTheUserLeads", "KS 7C", "KC 7S", 0}),
                         CaseName);

// ---- Whole deals ----

class WholeDealTest : public ::testing::Test {
protected:
    std::unique_ptr<GameState> Deal(GameId game, int players, int deckSize, int seed = 7, int stash = 0)
    {
        auto state = std::make_unique<GameState>();
        state->GameId = game;
        // Czech is dealt as variant 0 and every other game as variant 1. TurnPlayer starts
        // undecided so the deal chooses the first attacker.
        state->GameVariant = game == kCzech ? 0 : 1;
        state->TurnPlayer = kTurnUndecided;
        Settings settings;
        settings.ExtraPlayers = static_cast<std::int16_t>(players - 2);
        settings.DeckSize = static_cast<std::int16_t>(deckSize);
        settings.Zanachka = static_cast<std::int16_t>(stash);
        settings.ShufflePasses = 50;
        Rng rng;
        // The seed travels in the context, so each test seed gives a repeatable shuffle through
        // ShuffleWithSettings.
        DealContext context{settings, rng, seed};
        ShuffleWithSettings(*state, context);
        DealDurak(*state, DurakDealOptionsFrom(settings, game, state->GameVariant), context);
        return state;
    }

    static std::map<int, int> Census(const GameState& state)
    {
        std::map<int, int> copies;
        for (int pile = 0; pile < kPiles; ++pile) {
            for (int slot = 0; slot < kSlots; ++slot) {
                if (SlotPresent(state, pile, slot))
                    ++copies[SlotCardCode(state, pile, slot)];
            }
        }
        return copies;
    }
};

TEST_F(WholeDealTest, SixPlayersWithThirtySixCardsLeaveNoTalonAndTheUsersSuitIsTrump)
{
    // Six hands of six use all 36 cards, and a trump is still set for the user.
    const auto state = Deal(kPlain, 6, 36);
    for (int player = 0; player < 6; ++player)
        EXPECT_EQ(state->PileCount[static_cast<std::size_t>(player)], 6);
    EXPECT_EQ(state->PileCount[Talon], 0);
    EXPECT_NE(state->PlayerTrump[0], kNoTrump);
}

TEST_F(WholeDealTest, SixPlayersWithTwentyCardsDealThreeEachAndATalonOfTwo)
{
    // 20 cards go round six players three at a time: 18 dealt, 2 left in the talon.
    const auto state = Deal(kPlain, 6, 20);
    EXPECT_EQ(state->PileCount[0], 3);
    EXPECT_EQ(state->PileCount[Talon], 2);
}

TEST_F(WholeDealTest, ChukchaLeavesTheRestOfTheDeckOut)
{
    const auto state = Deal(kChukcha, 2, 36);
    EXPECT_EQ(state->PileCount[Talon], 0);
    // Twelve different cards are left, six for each of the two hands, and no talon.
    EXPECT_EQ(Census(*state).size(), 12u);
    EXPECT_EQ(state->PlayerTrump[1], state->PlayerTrump[0]);
}

TEST_F(WholeDealTest, PiledDurakWithFivePlayersDealsSevenEachAndATalonOfOne)
{
    // Five hands of seven use 35 cards, leaving one in the talon.
    const auto state = Deal(kPiled, 5, 36);
    EXPECT_EQ(state->PileCount[0], 7);
    EXPECT_EQ(state->PileCount[Talon], 1);
}

TEST_F(WholeDealTest, WithoutTrumpEndsWithNoTrumpAtAll)
{
    const auto state = Deal(kWithoutTrump, 3, 36);
    // Every entry is checked, absent seats included.
    for (int trump : state->PlayerTrump)
        EXPECT_EQ(trump, kNoTrump);
}

struct BigCase {
    int players;
    int deck;
};

class BigDurakTest : public WholeDealTest, public ::testing::WithParamInterface<BigCase> {};

TEST_P(BigDurakTest, TheSecondDeckIsAWholeDeckAndTheTalonHoldsAtMost52)
{
    const BigCase c = GetParam();
    const auto state = Deal(kBig, c.players, c.deck, 11, 1);
    const std::map<int, int> copies = Census(*state);
    // Each of the deck's cards appears exactly twice, once from each deck, and no other card
    // appears.
    EXPECT_EQ(copies.size(), static_cast<std::size_t>(c.deck));
    for (const auto& [code, count] : copies)
        EXPECT_EQ(count, 2) << CardName(CardFromCode(code));
    EXPECT_LE(state->PileCount[Talon], kSlots);
    // The second deck and the talon must have no holes below their counts.
    EXPECT_EQ(state->PileCount[SecondDeck], CountPresent(state->Piles[SecondDeck]));
    for (int slot = 0; slot < state->PileCount[SecondDeck]; ++slot)
        EXPECT_TRUE(SlotPresent(*state, SecondDeck, slot));
    for (int slot = 0; slot < state->PileCount[Talon]; ++slot)
        EXPECT_TRUE(SlotPresent(*state, Talon, slot));
}

// Instances are named like "2Players36Cards". Each deal uses seed 11 and a stash of 1.
INSTANTIATE_TEST_SUITE_P(Cases, BigDurakTest,
                         ::testing::Values(BigCase{2, 36}, BigCase{4, 36}, BigCase{6, 52}, BigCase{2, 52},
                                           BigCase{3, 20}),
                         [](const ::testing::TestParamInfo<BigCase>& info) {
                             return std::to_string(info.param.players) + "Players" +
                                    std::to_string(info.param.deck) + "Cards";
                         });

TEST_F(WholeDealTest, JapaneseAlwaysShowsADiamondWhenTheTalonHasOne)
{
    for (int seed = 1; seed <= 20; ++seed) {
        const auto state = Deal(kJapanese, 2, 36, seed);
        // Talon slot 0, the card SetDealTrumps reads, holds a diamond for every one of the 20
        // seeds.
        EXPECT_EQ(SlotSuit(*state, Talon, 0), kSuitDiamonds) << seed;
        EXPECT_EQ(state->PlayerTrump[0], kSuitDiamonds);
    }
}

TEST_F(WholeDealTest, TwoTrumpNeverStartsWithEqualTrumps)
{
    for (int seed = 1; seed <= 20; ++seed) {
        for (int players : {2, 6}) {
            // With six players and 36 cards the talon is empty, so the trumps must differ without
            // a talon card to turn up.
            const auto state = Deal(kTwoTrump, players, 36, seed);
            EXPECT_NE(state->PlayerTrump[0], state->PlayerTrump[1]) << seed << " " << players;
        }
    }
}

TEST_F(WholeDealTest, TrumpLimitZeroLeavesNoExchangeableTrumpInComputerHands)
{
    for (int seed = 1; seed <= 20; ++seed) {
        auto state = std::make_unique<GameState>();
        Settings settings;
        settings.DurakTrumpsCardsMax = 0;
        settings.ShufflePasses = 50;
        Rng rng;
        DealContext context{settings, rng, seed};
        ShuffleWithSettings(*state, context);
        DealDurak(*state, DurakDealOptionsFrom(settings, kPlain, 1), context);
        // Player 1 is the computer whose hand is checked against its own trump.
        const int trump = state->PlayerTrump[1];
        int trumpsInHand = 0;
        for (int slot = 0; slot < state->PileCount[1]; ++slot)
            trumpsInHand += SlotSuit(*state, 1, slot) == trump ? 1 : 0;
        int nonTrumpsAbove = 0;
        // The count starts at slot 2 because the limit never exchanges with talon slots 0 and 1.
        for (int slot = 2; slot < state->PileCount[Talon]; ++slot)
            nonTrumpsAbove += SlotSuit(*state, Talon, slot) != trump ? 1 : 0;
        // Either the computer kept no trump, or the talon had no non-trump it could have been
        // exchanged for.
        EXPECT_TRUE(trumpsInHand == 0 || nonTrumpsAbove == 0) << seed;
    }
}

}  // namespace
}  // namespace karvolint::durak
