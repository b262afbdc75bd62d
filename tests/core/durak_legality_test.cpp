// Which card beats which, and what may be led, thrown in, covered with or transferred, in the
// variants and sub-variants whose rules differ.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/core/durak_position.h"

namespace karvolint::durak {
namespace {

using testing::DurakPosition;

// One row of the beats table: a position for `game` with the user's trump, every computer seat's
// trump and the seat whose cover is judged, then the attacked and covering card names and whether
// BeatsFor must accept the cover.
struct BeatsCase {
    const char* name;
    GameId game;
    // The user's trump; the computers' too, unless computerTrump says otherwise.
    int trump;
    // Written into PlayerTrump for every seat from 1 up; it differs from trump only in the
    // TwoTrump rows, where seat 1 is refused 6H on AS but may cover it with 6C.
    int computerTrump;
    // The seat BeatsFor judges for: seat 0 keeps `trump`, any higher seat has `computerTrump`.
    int player;
    const char* attack;
    const char* cover;
    bool beats;
};

// gtest prints a failing parameter through PrintTo; printing only the name keeps the output to the
// row's label.
void PrintTo(const BeatsCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakBeats : public ::testing::TestWithParam<BeatsCase> {};

TEST_P(DurakBeats, FollowsTheGamesRule)
{
    const BeatsCase& c = GetParam();
    DurakPosition position(c.game);
    // Trump fills every seat, so it must come before the loop below; called after it, it would
    // overwrite computerTrump.
    position.Trump(c.trump);
    // Starts at 1 so the user's seat keeps c.trump; it writes all kPlayers entries even though the
    // position has two players.
    for (std::size_t p = 1; p < kPlayers; ++p)
        position.State().PlayerTrump[p] = c.computerTrump;
    // Rules() reads only the game, sub-variant and options, so the trump edits above do not change
    // it; the trumps reach BeatsFor through the state.
    const DurakRules rules = position.Rules();
    EXPECT_EQ(BeatsFor(rules, position.State(), c.player, CardFromName(c.attack), CardFromName(c.cover)),
              c.beats);
}

// One-letter suit aliases keep each table row on a single line.
constexpr int H = kSuitHearts;
constexpr int D = kSuitDiamonds;
constexpr int C = kSuitClubs;

// The lambda names each test after its row, so every name must be unique and made of letters and
// digits only. A worked pair: RoyalTrumpSixOnlyByTrumpAce refuses KH on the trump 6H, the next row
// lets AH beat it, and RoyalSevenAsUsual shows a seven is covered the usual way.
INSTANTIATE_TEST_SUITE_P(
    Variants, DurakBeats,
    ::testing::Values(BeatsCase{"PlainHigherSameSuit", 0, H, H, 0, "6S", "7S", true},
                      BeatsCase{"PlainLowerSameSuit", 0, H, H, 0, "7S", "6S", false},
                      BeatsCase{"PlainTrumpOnOtherSuit", 0, H, H, 0, "AS", "6H", true},
                      BeatsCase{"PlainOtherSuitOnTrump", 0, H, H, 0, "6H", "AS", false},
                      BeatsCase{"PlainHigherTrumpOnTrump", 0, H, H, 0, "6H", "7H", true},
                      BeatsCase{"PlainOtherSuit", 0, H, H, 0, "6S", "AC", false},
                      BeatsCase{"JapaneseTrumpOnSpadeRefused", 1, D, D, 0, "6S", "AD", false},
                      BeatsCase{"JapaneseSpadeOnSpade", 1, D, D, 1, "6S", "7S", true},
                      BeatsCase{"JapaneseTrumpOnClub", 1, D, D, 0, "AC", "6D", true},
                      BeatsCase{"RoyalSixByAceOfItsSuit", 12, H, H, 0, "6S", "AS", true},
                      BeatsCase{"RoyalSixNotByKing", 12, H, H, 0, "6S", "KS", false},
                      BeatsCase{"RoyalSixNotByLowTrump", 12, H, H, 0, "6S", "7H", false},
                      BeatsCase{"RoyalSixByTrumpAce", 12, H, H, 0, "6S", "AH", true},
                      BeatsCase{"RoyalTrumpSixOnlyByTrumpAce", 12, H, H, 0, "6H", "KH", false},
                      BeatsCase{"RoyalTrumpSixByTrumpAce", 12, H, H, 0, "6H", "AH", true},
                      BeatsCase{"RoyalSevenAsUsual", 12, H, H, 0, "7S", "8S", true},
                      BeatsCase{"WithoutTrumpNoTrump", 17, H, H, 0, "6S", "6H", false},
                      BeatsCase{"WithoutTrumpSuit", 17, H, H, 0, "6S", "7S", true},
                      BeatsCase{"TwoTrumpUsersTrump", 8, H, C, 0, "AS", "6H", true},
                      BeatsCase{"TwoTrumpUsersTrumpNotTheComputers", 8, H, C, 1, "AS", "6H", false},
                      BeatsCase{"TwoTrumpComputersTrump", 8, H, C, 1, "AS", "6C", true},
                      BeatsCase{"TwoTrumpComputersTrumpNotTheUsers", 8, H, C, 0, "AS", "6C", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Selects which legality function a row calls; Cover, Transfer and Travel also make the user the
// defender, while Lead and ThrowIn leave him the attacker.
enum class Check { Lead, ThrowIn, Cover, Transfer, Travel };

struct LegalityCase {
    const char* name;
    Check check;
    GameId game;
    // Passed to the position and, through it, to the rules; the rows use kPlain, kThrowIn,
    // kTransfer and kTransferAfterCovers.
    int subVariant;
    // Table rows in slot order; cover slot i lies on attack slot i, so a shorter cover row leaves
    // the later attack cards uncovered, as in CoverTheFirstUncovered, where 8C must beat 7C.
    const char* attack;
    const char* cover;
    // The hand of the player who acts (slot 0 is tested) and of the other player.
    const char* hand;
    // Player 1's hand: the defender's when the user throws in, whose size the DefenderFull and
    // DefenderHasNoCards rows test, and the next player's when the user transfers, tested by
    // NextPlayerFull.
    const char* otherHand;
    Refusal expected;
    // True puts the position back into the first bout; the constructor otherwise marks it done.
    bool firstBout = false;
    // Bottom card first; the rows that need an empty talon pass an empty string.
    const char* talon = "6H 9C";
    bool throwUpMore6 = false;
    bool firstDiscardTransfer = false;
    // Index into the acting player's hand, or kTalonTopSlot for the talon's top card.
    int slot = 0;
};

void PrintTo(const LegalityCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakLegality : public ::testing::TestWithParam<LegalityCase> {};

TEST_P(DurakLegality, AcceptsOrRefusesTheCard)
{
    const LegalityCase& c = GetParam();
    DurakPosition position(c.game, c.subVariant);
    // Every seat gets hearts as trump; each pile call rewrites its pile in full.
    position.Trump(H).Attack(c.attack).Cover(c.cover).TalonCards(c.talon);
    position.Options().ThrowUpMore6Cards = c.throwUpMore6;
    position.Options().FirstDiscardTransfer = c.firstDiscardTransfer;
    // Travel is on only for Travel rows, so Transfer rows run with it off.
    position.Options().Travel = c.check == Check::Travel;
    if (c.firstBout)
        position.FirstBout();
    // The user attacks player 1, except when he is the defender who covers or transfers.
    const bool userDefends =
        c.check == Check::Cover || c.check == Check::Transfer || c.check == Check::Travel;
    // The actor is always the user; only the turn decides whether he attacks or defends.
    const int actor = kUser;
    // Player 1 attacks the user; without this the constructor's TurnPlayer 0 and Defender 1 stand.
    if (userDefends)
        position.Turn(1, 0);
    position.Hand(actor, c.hand).Hand(1, c.otherHand);
    // Built only after the options above are written, since Rules() reads options_ when it is
    // called.
    const DurakRules rules = position.Rules();
    const GameState& state = position.State();
    // Every Check value has a case below, so verdict is always assigned before the comparison.
    Verdict verdict;
    switch (c.check) {
        case Check::Lead:
            verdict = MayLead(rules, state, actor, c.slot);
            break;
        case Check::ThrowIn:
            verdict = MayThrowIn(rules, state, actor, c.slot);
            break;
        case Check::Cover:
            verdict = MayCover(rules, state, actor, c.slot);
            break;
        case Check::Transfer:
            verdict = MayTransfer(rules, state, actor, c.slot);
            break;
        case Check::Travel:
            verdict = MayTravel(rules, state, actor, c.slot);
            break;
    }
    // Compared as ints so that a mismatch prints both reasons as numbers.
    EXPECT_EQ(static_cast<int>(verdict.reason), static_cast<int>(c.expected));
}

constexpr Refusal kOk = Refusal::None;

// Trailing fields are given positionally in the order firstBout, talon, throwUpMore6,
// firstDiscardTransfer, slot. FirstBoutFiveCards and LaterBoutSixthCard hold the same five
// attacks: a sixth card is refused as TableFull only in the first bout, and six attacks are full
// later too unless ThrowUpMore6 is set. TediousLeadsItsHighestRank leads slot 1 of AS AC 7H, an
// ace, while slot 2, the seven, is NotHighestRank. TransferNextPlayerTooFewCards: two attacks plus
// the transferred 7C make three, too many for a next player holding two.
INSTANTIATE_TEST_SUITE_P(
    SubVariants, DurakLegality,
    ::testing::Values(
        LegalityCase{"PlainNothingAdded", Check::ThrowIn, 0, kPlain, "7S", "8S", "7H", "6C 6D 6S",
                     Refusal::NoThrowInVariant},
        LegalityCase{"ThrowInTableRank", Check::ThrowIn, 0, kThrowIn, "7S", "8S", "8H", "6C 6D 6S", kOk},
        LegalityCase{"ThrowInOtherRank", Check::ThrowIn, 0, kThrowIn, "7S", "8S", "9H", "6C 6D 6S",
                     Refusal::RankNotOnTable},
        LegalityCase{"TransferSubVariantThrowsIn", Check::ThrowIn, 0, kTransfer, "7S", "8S", "7H", "6C 6D 6S",
                     kOk},
        LegalityCase{"ReverseOtherRankIsTheFlowsToLay", Check::ThrowIn, 2, kThrowIn, "7S", "8S", "9H",
                     "6C 6D 6S", Refusal::RankNotOnTable},
        LegalityCase{"FirstBoutFiveCards", Check::ThrowIn, 0, kThrowIn, "7S 7C 7D 8C 8D", "8S 9C 9D 10C 10D",
                     "7H", "6C 6D 6S", Refusal::TableFull, true},
        LegalityCase{"LaterBoutSixthCard", Check::ThrowIn, 0, kThrowIn, "7S 7C 7D 8C 8D", "8S 9C 9D 10C 10D",
                     "7H", "6C 6D 6S", kOk},
        LegalityCase{"LaterBoutSixCardsFull", Check::ThrowIn, 0, kThrowIn, "7S 7C 7D 8C 8D 9S",
                     "8S 9C 9D 10C 10D 10S", "7H", "6C 6D 6S", Refusal::TableFull},
        LegalityCase{"HalfTheDeckWithMoreThanSix", Check::ThrowIn, 0, kThrowIn, "7S 7C 7D 8C 8D 9S",
                     "8S 9C 9D 10C 10D 10S", "7H", "6C 6D 6S", kOk, false, "6H 9C", true},
        LegalityCase{"DefenderLimitCountsTheNewCard", Check::ThrowIn, 0, kThrowIn, "7S 7C", "", "7H", "6C 6D",
                     Refusal::DefenderFull},
        LegalityCase{"DefenderLimitRoomForOneMore", Check::ThrowIn, 0, kThrowIn, "7S 7C", "", "7H",
                     "6C 6D 6S", kOk},
        LegalityCase{"AllCoveredDefenderEmpty", Check::ThrowIn, 0, kThrowIn, "7S", "8S", "7H", "",
                     Refusal::DefenderHasNoCards},
        LegalityCase{"RoadBeatsTheLastCover", Check::ThrowIn, 23, kThrowIn, "7S", "9S", "10S", "6C 6D 6S",
                     kOk},
        LegalityCase{"RoadTableRankIsNotEnough", Check::ThrowIn, 23, kThrowIn, "7S", "9S", "7C", "6C 6D 6S",
                     Refusal::DoesNotBeatLastCover},
        LegalityCase{"ThreeOpensWithAnyRank", Check::ThrowIn, 15, kThrowIn, "7S", "", "QC", "6C 6D 6S", kOk},
        LegalityCase{"ThreeOpensWithTwoAgainstTwoCards", Check::ThrowIn, 15, kThrowIn, "7S 9D", "", "QC",
                     "6C 6D", Refusal::DefenderFull},
        LegalityCase{"ThreeWithoutTalonOpensWithOne", Check::ThrowIn, 15, kThrowIn, "7S", "", "QC",
                     "6C 6D 6S", Refusal::RankNotOnTable, false, ""},
        LegalityCase{"TediousLeadsItsHighestRank", Check::Lead, 13, kThrowIn, "", "", "AS AC 7H", "6C", kOk,
                     false, "6H 9C", false, false, 1},
        LegalityCase{"TediousRefusesALowerRank", Check::Lead, 13, kThrowIn, "", "", "AS AC 7H", "6C",
                     Refusal::NotHighestRank, false, "6H 9C", false, false, 2},
        LegalityCase{"ArmenianLeadsTheTalon", Check::Lead, 3, kThrowIn, "", "", "7H", "6C", kOk, false,
                     "6H 9C", false, false, kTalonTopSlot},
        LegalityCase{"ArmenianEmptyTalon", Check::Lead, 3, kThrowIn, "", "", "7H", "6C", Refusal::TalonEmpty,
                     false, "", false, false, kTalonTopSlot},
        LegalityCase{"PlainCannotLeadTheTalon", Check::Lead, 0, kThrowIn, "", "", "7H", "6C", Refusal::NoCard,
                     false, "6H 9C", false, false, kTalonTopSlot},
        LegalityCase{"CoverTheFirstUncovered", Check::Cover, 0, kThrowIn, "7S 7C", "8S", "8C", "6D", kOk},
        LegalityCase{"CoverDoesNotBeat", Check::Cover, 0, kThrowIn, "7S 7C", "8S", "8D", "6D",
                     Refusal::DoesNotBeat},
        LegalityCase{"NothingLeftToCover", Check::Cover, 0, kThrowIn, "7S", "8S", "8D", "6D",
                     Refusal::NothingToCover},
        LegalityCase{"TransferInPlainThrowIn", Check::Transfer, 0, kThrowIn, "7S", "", "7C", "6D 6C",
                     Refusal::NoTransferVariant},
        LegalityCase{"TransferBeforeCovers", Check::Transfer, 0, kTransfer, "7S", "", "7C", "6D 6C", kOk},
        LegalityCase{"TransferAfterCoversInTwo", Check::Transfer, 0, kTransfer, "7S 7D", "8S", "7C", "6D 6C",
                     Refusal::CoversLie},
        LegalityCase{"TransferAfterCoversInThree", Check::Transfer, 0, kTransferAfterCovers, "7S 7D", "8S",
                     "7C", "6D 6C", kOk},
        LegalityCase{"TransferNeedsTheLastRank", Check::Transfer, 0, kTransferAfterCovers, "7S 8D", "", "7C",
                     "6D 6C 6S", Refusal::NotLastAttackRank},
        LegalityCase{"TransferOfFiveCards", Check::Transfer, 0, kTransferAfterCovers, "7S 7D 8S 8D 8C",
                     "9S 9D 9C 10S 10D", "8H", "6D 6C 6S", Refusal::TransferCount},
        LegalityCase{"TransferNextPlayerTooFewCards", Check::Transfer, 0, kTransfer, "7S 7D", "", "7C",
                     "6D 6C", Refusal::NextPlayerFull},
        LegalityCase{"TransferNextPlayerJustEnough", Check::Transfer, 0, kTransfer, "7S 7D", "", "7C",
                     "6D 6C 6S", kOk},
        LegalityCase{"TransferInTheFirstBoutWithTheSetting", Check::Transfer, 0, kTransfer, "7S", "", "7C",
                     "6D 6C", Refusal::FirstBout, true, "6H 9C", false, true},
        LegalityCase{"TransferInTheFirstBoutWithoutIt", Check::Transfer, 0, kTransfer, "7S", "", "7C",
                     "6D 6C", kOk, true},
        LegalityCase{"TravelIgnoresTheOtherConditions", Check::Travel, 0, kTransfer, "7S 7D 8S 8D 7C", "9S",
                     "7H", "", kOk},
        LegalityCase{"TravelInTheFirstBoutWithTheSetting", Check::Travel, 0, kTransfer, "7S", "", "7C", "6D",
                     Refusal::FirstBout, true, "6H 9C", false, true},
        LegalityCase{"TravelNeedsATransferVariant", Check::Travel, 0, kThrowIn, "7S", "", "7C", "6D",
                     Refusal::NoTransferVariant}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DurakLegalityMarks, MagadanClosedCardsCannotBePlayed)
{
    DurakPosition position(6, kThrowIn);
    // Closed marks the user's slot 0, the 8S; MayCover refuses it as ClosedCard, while slot 1, the
    // 9S, covers 7S.
    position.Trump(H).Turn(1, 0).Attack("7S").Hand(0, "8S 9S").Hand(1, "6D").Closed(0, 0);
    const DurakRules rules = position.Rules();
    EXPECT_EQ(MayCover(rules, position.State(), 0, 0).reason, Refusal::ClosedCard);
    // A Verdict is tested for truth directly; it is true when the move is allowed.
    EXPECT_TRUE(MayCover(rules, position.State(), 0, 1));
}

TEST(DurakLegalityMarks, BelieveAcceptsAnyCoverOnlyWhileTheUserBluffs)
{
    DurakPosition position(10, kThrowIn);
    position.Trump(H).Turn(1, 0).Attack("7S").Hand(0, "6C").Hand(1, "6D");
    const DurakRules rules = position.Rules();
    EXPECT_EQ(MayCover(rules, position.State(), 0, 0).reason, Refusal::DoesNotBeat);
    // Only the state changes: the rules built before are reused, and with ChoiceState set to 1 the
    // same 6C on 7S is accepted.
    position.State().ChoiceState = 1;
    EXPECT_TRUE(MayCover(rules, position.State(), 0, 0));
}

TEST(DurakSeats, NextPlayerSkipsEmptyHands)
{
    // Four players: DurakPosition turns the count into two extra players.
    DurakPosition position(0, kThrowIn, 4);
    position.Hand(0, "6S").Hand(1, "").Hand(2, "7S").Hand(3, "");
    const DurakRules rules = position.Rules();
    // From seat 0 the empty seat 1 is skipped; from seat 1 itself the answer is the same.
    EXPECT_EQ(NextPlayer(rules, position.State(), 0), 2);
    EXPECT_EQ(NextPlayer(rules, position.State(), 1), 2);
    // Nobody after player 2 holds a card: back to the user, whatever his hand.
    EXPECT_EQ(NextPlayer(rules, position.State(), 2), 0);
    // Now every hand is empty, and NextPlayer returns the following seat, wrapping from 3 to 0.
    position.Hand(0, "").Hand(2, "");
    EXPECT_EQ(NextPlayer(rules, position.State(), 0), 1);
    EXPECT_EQ(NextPlayer(rules, position.State(), 3), 0);
}

}  // namespace
}  // namespace karvolint::durak
