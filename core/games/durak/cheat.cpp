#include "core/games/durak/cheat.h"

#include <algorithm>

namespace karvolint::durak {

namespace {

// The sharper stops after this many cheats in a deal, or the larger number at the high level.
constexpr int kSharperCheats = 3;
constexpr int kSharperCheatsHigh = 5;
constexpr int kSharperHigh = 2;
constexpr int kSharperLow = 1;
// The user may name this many cards in the cheat check, or the larger number against a sharper of
// the low level.
constexpr int kGuesses = 3;
constexpr int kGuessesLow = 5;
constexpr int kStartComment = 9;
constexpr int kStartCommentHigh = 10;
// A miss that waits shows comment LevelSharper1 + this.
constexpr int kMissCommentBase = 8;
// With no logged cheat the check shows the card of this slot of the user's hand.
constexpr int kEvidenceSlot = 11;
// The professional needs a deck of at least 36 cards and a clock whose minutes part is above 1.
constexpr int kProfessionalDeck = 35;
constexpr int kMinutesPerHour = 60;
constexpr int kProfessionalMinutes = 1;
// It searches the talon from this slot up, above the trump card.
constexpr int kTalonSearchStart = 2;

const Opponent& FirstOpponent(const DurakRules& rules)
{
    return rules.options.opponents[1];
}

bool InPile(const GameState& state, int pile, CardSlot card)
{
    for (int i = 0; i < RowCount(state, pile); ++i) {
        if (SlotPresent(state, pile, i) && SameCard(PileSlot(state, pile, i), card))
            return true;
    }
    return false;
}

}  // namespace

void ApplyCheat(GameState& state, const CheatSwap& swap)
{
    const int hand = HandPile(swap.player);
    SwapSlots(state, hand, swap.handSlot, swap.pile, swap.slot);
    if (swap.logged && RowCount(state, CheatLog) < kSlots) {
        int& count = PileCountOf(state, CheatLog);
        PileSlot(state, CheatLog, count++) = PileSlot(state, hand, swap.handSlot);
    }
}

std::optional<CheatSwap> SharperCheat(const GameState& state, const DurakRules& rules, int player,
                                      CardSlot attack)
{
    const int most = FirstOpponent(rules).sharper == kSharperHigh ? kSharperCheatsHigh : kSharperCheats;
    if (RowCount(state, BeatenAttack) < rules.options.DeckSize / 4 || RowCount(state, CheatLog) >= most)
        return std::nullopt;
    const int last = HandCount(state, player) - 1;
    if (last < 0)
        return std::nullopt;
    for (int pile : {BeatenAttack, BeatenCover}) {
        for (int slot = 0; slot < RowCount(state, pile) / 2; ++slot) {
            const CardSlot& card = PileSlot(state, pile, slot);
            if (card.present && BeatsFor(rules, state, player, attack, card))
                return CheatSwap{player, last, pile, slot, true};
        }
    }
    return std::nullopt;
}

std::optional<CheatSwap> ProfessionalCheat(const GameState& state, const DurakRules& rules, int player,
                                           CardSlot attack, const ComputerContext& context)
{
    const DurakVariant& variant = rules.variant;
    if (rules.Players() != 2 || rules.options.DeckSize <= kProfessionalDeck || player != 1 ||
        FirstOpponent(rules).style != kStyleProfessional ||
        variant.beating == BeatingRule::SpadesOnlyBySpades ||
        variant.beating == BeatingRule::LowestOnlyByAce || variant.talon == TalonRule::SortedByRank)
        return std::nullopt;
    // The clock gate reads only the minutes part of the running time, hours ignored, as it always has.
    if (HandCount(state, player) <= 1 || Uncovered(state) != 1 || !context.userMoved ||
        context.minutesRunning % kMinutesPerHour <= kProfessionalMinutes)
        return std::nullopt;
    const int last = HandCount(state, player) - 1;
    const CardSlot lastCard = PileSlot(state, HandPile(player), last);
    if (lastCard.suit == state.PlayerTrump[static_cast<std::size_t>(player)] ||
        InPile(state, KnownCards, lastCard))
        return std::nullopt;
    for (int slot = kTalonSearchStart; slot < RowCount(state, Talon); ++slot) {
        const CardSlot& card = PileSlot(state, Talon, slot);
        if (card.present && card.suit == attack.suit && card.rank > attack.rank &&
            BeatsFor(rules, state, player, attack, card))
            return CheatSwap{player, last, Talon, slot, false};
    }
    return std::nullopt;
}

bool CheatCheckDue(const DurakRules& rules, bool networkGame)
{
    if (rules.variant.shedding || networkGame)
        return false;
    for (int p = 1; p < rules.Players(); ++p) {
        const Opponent& opponent = rules.options.opponents[static_cast<std::size_t>(p)];
        if (opponent.style == kStyleSharper && opponent.sharper != 0)
            return true;
    }
    return false;
}

int CheatCheckGuesses(const DurakRules& rules)
{
    return FirstOpponent(rules).sharper == kSharperLow ? kGuessesLow : kGuesses;
}

int CheatCheckStartComment(const DurakRules& rules)
{
    return FirstOpponent(rules).sharper == kSharperHigh ? kStartCommentHigh : kStartComment;
}

CheatCheckResult CheatCheckPick(const GameState& state, const DurakRules& rules, CardSlot card, int pick)
{
    const int guesses = CheatCheckGuesses(rules);
    const int logged = std::min(guesses, RowCount(state, CheatLog));
    for (int i = 0; i < logged; ++i) {
        if (SameCard(PileSlot(state, CheatLog, i), card))
            return {CheatCheckAnswer::Hit, 0, kUser};
    }
    if (pick < guesses)
        return {CheatCheckAnswer::Miss, FirstOpponent(rules).sharper + kMissCommentBase, 1};
    return {CheatCheckAnswer::Lost, 0, 1};
}

std::vector<CardSlot> CheatCheckEvidence(const GameState& state, const DurakRules& rules)
{
    std::vector<CardSlot> cards;
    const int logged = std::min(CheatCheckGuesses(rules), RowCount(state, CheatLog));
    for (int i = 0; i < logged; ++i)
        cards.push_back(PileSlot(state, CheatLog, i));
    if (cards.empty())
        cards.push_back(PileSlot(state, HandPile(kUser), kEvidenceSlot));
    for (CardSlot& card : cards)
        card.present = 1;
    return cards;
}

}  // namespace karvolint::durak
