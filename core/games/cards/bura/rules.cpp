/*
 * Holds the rules of Bura and Burkozel as free functions over GameState. BuraRulesOf turns the
 * settings into BuraRules. Card values come from CardPoints, Outranks and Beats, and the engine
 * asks MayLead, MayAnswer and MayFinishLead before laying a card. CombinationOf, HeldCombination
 * and CompareCombinations find and rank the combinations that pick the leader and end a game
 * early. Taker settles a trick, and JudgeBura decides whether and how the game ended. The
 * accessors read the phase from BoutResult, the leader from TurnPlayer, the trump from
 * PlayerTrump[0] and the shown target from AuxState2.
 */
#include "core/games/cards/bura/rules.h"

#include <algorithm>
#include <functional>

#include "core/games/game_ids.h"
#include "core/persist/statistics.h"

namespace karvolint::cards::bura {

namespace {

constexpr int kBuraTarget = 31;
constexpr int kOvershootTarget = 50;
constexpr int kBurkozelTarget = 61;

// Two to five never come into play; six to nine count nothing.
constexpr std::array<int, kRanks> kCardPoints = {0, 0, 0, 0, 0, 0, 0, 0, 10, 2, 3, 4, 11};

constexpr int kCombinationKinds = 3;
constexpr int kSeniorityOrders = 6;
// The six orders of seniority, the most senior first.
constexpr std::array<std::array<Combination, kCombinationKinds>, kSeniorityOrders> kSeniority = {{
    {Combination::Bura, Combination::Molodka, Combination::Moscow},
    {Combination::Bura, Combination::Moscow, Combination::Molodka},
    {Combination::Moscow, Combination::Bura, Combination::Molodka},
    {Combination::Moscow, Combination::Molodka, Combination::Bura},
    {Combination::Molodka, Combination::Bura, Combination::Moscow},
    {Combination::Molodka, Combination::Moscow, Combination::Bura},
}};

// Both hands hold the same combination: the higher ranks, compared from the top, decide.
int CompareRanks(const GameState& state)
{
    // Each hand's ranks are sorted from high to low and compared place by place. Ranks 12, 8, 5
    // against 12, 9, 6 are decided at the second place, for the second hand; equal ranks
    // throughout give kNoSlot.
    std::array<std::vector<int>, kSides> ranks;
    for (int player = 0; player < kSides; ++player) {
        for (const CardSlot& card : CardsOf(state, HandOf(player)))
            ranks[static_cast<std::size_t>(player)].push_back(card.rank);
        std::sort(ranks[static_cast<std::size_t>(player)].begin(),
                  ranks[static_cast<std::size_t>(player)].end(), std::greater<>());
    }
    const std::vector<int>& user = ranks[kUser];
    const std::vector<int>& computer = ranks[kComputer];
    for (std::size_t i = 0; i < user.size() && i < computer.size(); ++i) {
        if (user[i] != computer[i])
            return user[i] > computer[i] ? kUser : kComputer;
    }
    return kNoSlot;
}

// The rows are tested as well, so this holds only when every card has gone to the taken piles.
bool HandsAndTalonEmpty(const GameState& state)
{
    return Count(state, kUserHand) == 0 && Count(state, kComputerHand) == 0 && Count(state, kTalon) == 0 &&
           Count(state, kLeadRow) == 0 && Count(state, kAnswerRow) == 0;
}

constexpr PositionRules BuraPositions()
{
    PositionRules rules;
    rules.kinds.fill(PileKind::Cards);
    // Every pile defaults to the Cards kind; the game's seven piles are Packed, and the answer row
    // is paired as the cover of the lead row.
    for (int pile : {kUserHand, kComputerHand, kLeadRow, kAnswerRow, kTalon, kTaken, kTakenMore})
        rules.kinds[static_cast<std::size_t>(pile)] = PileKind::Packed;
    rules.coverRow = kAnswerRow;
    rules.coveredRow = kLeadRow;
    return rules;
}

}  // namespace

const PositionRules kBuraPositionRules = BuraPositions();

// Burkozel always plays to 61; Bura plays to 50 with the overshoot and to 31 without it.
int BuraRules::Target() const
{
    if (hand == kBurkozelHand)
        return kBurkozelTarget;
    return overshoot ? kOvershootTarget : kBuraTarget;
}

namespace {

// Each game's settings, in the order the rules read them.
struct GameSettings {
    // Both tables list their settings in the same field order, so BuraRulesOf reads either through
    // one code path.
    SettingId closed, end, byRank, combinations, withoutTrump, moscow, seniority, seniorWins, level;
};
constexpr GameSettings kBuraSettings = {SettingId::BuraGame,
                                        SettingId::BuraEnd,
                                        SettingId::BuraRang,
                                        SettingId::BuraCombinations,
                                        SettingId::BuraWithoutTrump,
                                        SettingId::BuraKartyMoskvy,
                                        SettingId::BuraStarshinstvoKombinasy,
                                        SettingId::BuraPobedaStarsheiKombinasy,
                                        SettingId::BuraLevel};
constexpr GameSettings kBurkozelSettings = {SettingId::BurkozelGame,
                                            SettingId::BurkozelEnd,
                                            SettingId::BurkozelRang,
                                            SettingId::BurkozelCombinations,
                                            SettingId::BurkozelWithoutTrump,
                                            SettingId::BurkozelKartyMoskvy,
                                            SettingId::BurkozelStarshinstvoKombinasy,
                                            SettingId::BurkozelPobedaStarsheiKombinasy,
                                            SettingId::BurkozelLevel};

}  // namespace

BuraRules BuraRulesOf(int game, const Settings& s)
{
    const bool burkozel = game == kBurkozel;
    const GameSettings& id = burkozel ? kBurkozelSettings : kBuraSettings;
    // Each stored value is clamped into its range, so a stored level of 7 reads as 3, and a
    // negative value reads as 0.
    const auto value = [&s](SettingId setting, int most) {
        return std::clamp(GetSetting(s, setting), 0, most);
    };
    BuraRules rules;
    rules.hand = burkozel ? kBurkozelHand : kBuraHand;
    rules.closed = value(id.closed, 1) != 0;
    rules.toEndOfTalon = value(id.end, 1) != 0;
    rules.byRank = value(id.byRank, 1) != 0;
    rules.combinations = static_cast<CombinationSet>(value(id.combinations, 2));
    rules.withoutTrump = value(id.withoutTrump, 1) != 0;
    // Bura clamps to the first two Moscow variants; Burkozel may also use the third.
    rules.moscow = static_cast<MoscowCards>(value(id.moscow, burkozel ? 2 : 1));
    rules.seniority = value(id.seniority, kSeniorityOrders - 1);
    rules.seniorWins = value(id.seniorWins, 1) != 0;
    rules.level = value(id.level, 3);
    // Only Bura has the overshoot, and only when it goes to points; only Bura is played over the
    // network.
    rules.overshoot = !burkozel && s.BuraPerebor != 0 && !rules.toEndOfTalon;
    rules.network = !burkozel;
    return rules;
}

int CardPoints(CardSlot card)
{
    // A rank beyond the table counts no points.
    return card.rank < kRanks ? kCardPoints[card.rank] : 0;
}

bool Outranks(CardSlot a, CardSlot b)
{
    const int pa = CardPoints(a);
    const int pb = CardPoints(b);
    // Points decide first and rank breaks ties: a 10-point card outranks a 4-point card whatever
    // their ranks, and two 0-point cards are compared by rank.
    return pa != pb ? pa > pb : a.rank > b.rank;
}

bool Beats(const BuraRules& rules, int trump, CardSlot lead, CardSlot answer)
{
    // In the led suit, the answer must outrank the lead. A card of another suit beats only as a
    // trump, and only when trumps are in use; so a led trump is beaten only by a higher trump.
    if (answer.suit == lead.suit)
        return Outranks(answer, lead);
    return !rules.withoutTrump && trump != kNoTrump && answer.suit == trump;
}

int TrumpOf(const GameState& state)
{
    return state.PlayerTrump[0];
}

Phase PhaseOf(const GameState& state)
{
    // A stored value outside the phases is clamped into 0 through Phase::Over.
    return static_cast<Phase>(std::clamp(state.BoutResult, 0, static_cast<int>(Phase::Over)));
}

void SetPhase(GameState& state, Phase phase)
{
    state.BoutResult = static_cast<int>(phase);
}

int Leader(const GameState& state)
{
    // Any TurnPlayer other than the computer counts as the user.
    return state.TurnPlayer == kComputer ? kComputer : kUser;
}

int Count(const GameState& state, int pile)
{
    // The count is clamped into 0 through kSlots, so loops over slots stay inside the pile even
    // for a damaged position.
    return std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
}

std::vector<CardSlot> CardsOf(const GameState& state, int pile)
{
    // Absent slots are skipped, so the result can be shorter than Count.
    std::vector<CardSlot> cards;
    for (int slot = 0; slot < Count(state, pile); ++slot) {
        if (SlotPresent(state, pile, slot))
            cards.push_back(PileSlot(state, pile, slot));
    }
    return cards;
}

bool MayLead(const BuraRules& rules, const GameState& state, int player, int slot)
{
    const int hand = HandOf(player);
    // Only the leader may lead, only in the lead phase, and only with a present card of its hand.
    if (PhaseOf(state) != Phase::Lead || Leader(state) != player || slot < 0 || slot >= Count(state, hand) ||
        !SlotPresent(state, hand, slot))
        return false;
    const int led = Count(state, kLeadRow);
    if (led == 0)
        return true;
    // The lead is capped at a full hand.
    if (led >= rules.hand)
        return false;
    // The whole row is of one suit, or, leading by ranks, of one rank.
    const CardSlot card = PileSlot(state, hand, slot);
    bool suit = true;
    // The rank test starts false unless leading by ranks is allowed. A row of one suit accepts a
    // card of that suit; a row of two equal ranks in different suits accepts only a third card of
    // that rank.
    bool rank = rules.byRank;
    for (const CardSlot& row : CardsOf(state, kLeadRow)) {
        suit = suit && row.suit == card.suit;
        rank = rank && row.rank == card.rank;
    }
    return suit || rank;
}

bool MayAnswer(const GameState& state, int player, int slot)
{
    const int hand = HandOf(player);
    // Any present card may answer, whether it beats or not; beating matters only to Taker. The
    // answer row must still be shorter than the lead row.
    return PhaseOf(state) == Phase::Answer && Leader(state) == Opponent(player) && slot >= 0 &&
           slot < Count(state, hand) && SlotPresent(state, hand, slot) &&
           Count(state, kAnswerRow) < Count(state, kLeadRow);
}

bool MayFinishLead(const GameState& state, int player)
{
    return PhaseOf(state) == Phase::Lead && Leader(state) == player && Count(state, kLeadRow) > 0;
}

Combination CombinationOf(const BuraRules& rules, int trump, const std::vector<CardSlot>& cards)
{
    // Only exactly a full hand of cards can form a combination.
    if (static_cast<int>(cards.size()) != rules.hand)
        return Combination::None;
    const auto all = [&cards](auto test) { return std::all_of(cards.begin(), cards.end(), test); };
    // All trumps are tested before all of one suit, so a full trump hand counts as Bura and never
    // as Molodka.
    if (all([trump](CardSlot c) { return c.suit == trump; }))
        return Combination::Bura;
    if (rules.combinations != CombinationSet::BuraOnly) {
        const int suit = cards.front().suit;
        if (all([suit](CardSlot c) { return c.suit == suit; }))
            return Combination::Molodka;
    }
    if (rules.combinations == CombinationSet::All) {
        const auto aces =
            std::count_if(cards.begin(), cards.end(), [](CardSlot c) { return c.rank == kRankAce; });
        const bool trumpAce = std::any_of(cards.begin(), cards.end(), [trump](CardSlot c) {
            return c.rank == kRankAce && c.suit == trump;
        });
        // The Moscow variants count aces: AnyThree needs at least three, TwoAndTrumpAce needs
        // three including the trump ace or all four, and FourAces needs all four.
        switch (rules.moscow) {
            case MoscowCards::AnyThree:
                if (aces >= 3)
                    return Combination::Moscow;
                break;
            case MoscowCards::TwoAndTrumpAce:
                if (aces == 4 || (aces == 3 && trumpAce))
                    return Combination::Moscow;
                break;
            case MoscowCards::FourAces:
                if (aces == 4)
                    return Combination::Moscow;
                break;
        }
    }
    return Combination::None;
}

Combination HeldCombination(const BuraRules& rules, const GameState& state, int player)
{
    // The hand is checked first, then the combination that Lay recorded for the player's full row;
    // a recorded value outside the known kinds counts as none.
    const Combination hand = CombinationOf(rules, TrumpOf(state), CardsOf(state, HandOf(player)));
    if (hand != Combination::None)
        return hand;
    const int row = state.AuxCounter[static_cast<std::size_t>(player)];
    if (row < static_cast<int>(Combination::None) || row > static_cast<int>(Combination::Moscow))
        return Combination::None;
    return static_cast<Combination>(row);
}

int Seniority(int order, Combination combination)
{
    // The order is clamped into the table's range. A lower result is more senior, and a
    // combination missing from the row, such as None, returns kCombinationKinds, below every real
    // kind.
    const auto& row = kSeniority[static_cast<std::size_t>(std::clamp(order, 0, kSeniorityOrders - 1))];
    for (int i = 0; i < kCombinationKinds; ++i) {
        if (row[static_cast<std::size_t>(i)] == combination)
            return i;
    }
    return kCombinationKinds;
}

int CompareCombinations(const BuraRules& rules, const GameState& state)
{
    const Combination user = HeldCombination(rules, state, kUser);
    const Combination computer = HeldCombination(rules, state, kComputer);
    // Both sides must hold a combination; equal kinds go to the ranks, and different kinds go to
    // seniority.
    if (user == Combination::None || computer == Combination::None)
        return kNoSlot;
    if (user == computer)
        return CompareRanks(state);
    return Seniority(rules.seniority, user) < Seniority(rules.seniority, computer) ? kUser : kComputer;
}

int Taker(const BuraRules& rules, const GameState& state)
{
    const int leader = Leader(state);
    const int led = Count(state, kLeadRow);
    // The leader takes an empty or unfinished trick.
    if (led == 0 || Count(state, kAnswerRow) != led)
        return leader;
    // Each answer card must beat the lead card in the same slot. If a two-card lead has only its
    // first card beaten, the leader still takes the trick.
    for (int slot = 0; slot < led; ++slot) {
        if (!Beats(rules, TrumpOf(state), PileSlot(state, kLeadRow, slot), PileSlot(state, kAnswerRow, slot)))
            return leader;
    }
    return Opponent(leader);
}

int TargetShown(const GameState& state)
{
    return state.AuxState2;
}

void ShowTarget(const BuraRules& rules, GameState& state)
{
    // Playing to the end of the talon has no target, and 0 is shown.
    state.AuxState2 = rules.toEndOfTalon ? 0 : rules.Target();
}

int TotalPoints(const GameState& state, int player)
{
    return state.PlayerScore[static_cast<std::size_t>(player)] +
           state.PlayerScore[static_cast<std::size_t>(kHiddenScore + player)];
}

BuraJudgement JudgeBura(const BuraRules& rules, const GameState& state)
{
    // A finished game returns the result that EndIfOver stored in AuxState1.
    if (PhaseOf(state) == Phase::Over)
        return {true, state.AuxState1, false, kNoSlot};
    const Combination user = HeldCombination(rules, state, kUser);
    const Combination computer = HeldCombination(rules, state, kComputer);
    const int winner = CompareCombinations(rules, state);
    const auto won = [](int side) { return side == kUser ? kResultWon : kResultLost; };
    // Without Moscow among the combinations, a Bura held alone wins the game at once.
    if (rules.combinations != CombinationSet::All &&
        (user == Combination::Bura) != (computer == Combination::Bura))
        return {true, won(user == Combination::Bura ? kUser : kComputer), true, winner};
    // When the most senior combination wins, one side holding it ends the game. If both hold it,
    // the ranks decide, and a tie falls through to the point tests.
    if (rules.seniorWins) {
        const Combination senior = kSeniority[static_cast<std::size_t>(rules.seniority)][0];
        const bool userHolds = user == senior;
        const bool computerHolds = computer == senior;
        if (userHolds != computerHolds)
            return {true, won(userHolds ? kUser : kComputer), true, kNoSlot};
        if (userHolds && winner != kNoSlot)
            return {true, won(winner), true, kNoSlot};
    }
    if (!rules.toEndOfTalon) {
        // Only shown points count toward the target, and the user is tested first, so if both
        // sides reach it the user wins.
        if (state.PlayerScore[kUser] >= rules.Target())
            return {true, kResultWon, false, kNoSlot};
        if (state.PlayerScore[kComputer] >= rules.Target())
            return {true, kResultLost, false, kNoSlot};
    }
    // Once every card is taken, shown and hidden points together decide, and equal totals are a
    // draw.
    if (HandsAndTalonEmpty(state)) {
        const int userPoints = TotalPoints(state, kUser);
        const int computerPoints = TotalPoints(state, kComputer);
        if (userPoints == computerPoints)
            return {true, kResultDrawn, false, kNoSlot};
        return {true, userPoints > computerPoints ? kResultWon : kResultLost, false, kNoSlot};
    }
    return {};
}

}  // namespace karvolint::cards::bura
