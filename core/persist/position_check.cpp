/*
 * Checks that a position's piles agree with their counts and with the game's decks, pile by pile,
 * skipping piles the rules ignore. Each present card is tallied by card code, so a card seen more
 * often than the row's deckCopies is refused; copy piles stay out of that tally. The first
 * disagreement found comes back as text.
 */
#include "core/persist/position_check.h"

#include "core/games/catalogue.h"

namespace karvolint {

namespace {

// Used when a game gives no rules: every pile is checked as plain cards.
constexpr PositionRules AllCards()
{
    PositionRules rules;
    rules.kinds.fill(PileKind::Cards);
    return rules;
}

// Built at compile time so PositionRulesOf can return a reference that outlives the call.
constexpr PositionRules kAllCards = AllCards();

const PositionRules& PositionRulesOf(GameId gameId)
{
    const GameOps* ops = GameRow(gameId).ops;
    return ops != nullptr && ops->positionRules != nullptr ? *ops->positionRules : kAllCards;
}

std::string PileName(int pile)
{
    return "pile " + std::to_string(pile);
}

}  // namespace

std::optional<std::string> CheckPiles(GameId gameId, const std::array<int, kPiles>& counts,
                                      const std::array<Pile, kPiles>& piles)
{
    const PositionRules& rules = PositionRulesOf(gameId);
    const int copies = GameRow(gameId).table.deckCopies;
    std::array<int, kDeckSize> census{};
    for (int pile = 0; pile < kPiles; ++pile) {
        const auto p = static_cast<std::size_t>(pile);
        const PileKind kind = rules.kinds[p];
        if (kind == PileKind::Ignored)
            continue;
        const int count = counts[p];
        int present = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            const CardSlot& card = piles[p][static_cast<std::size_t>(slot)];
            if (!card.present)
                continue;
            // In a packed pile the count marks where cards end: with count 3, a card at slot 4 is
            // refused, and the present == count test then makes slots 0..2 full.
            if (kind == PileKind::Packed && slot >= count)
                return PileName(pile) + " has a card at slot " + std::to_string(slot) + " beyond its count " +
                       std::to_string(count);
            ++present;
            // Tested before the tally, so CardCode never gets a suit or rank out of range.
            if (card.suit >= kSuits || card.rank >= kRanks)
                return PileName(pile) + " holds no card at slot " + std::to_string(slot);
            if (kind == PileKind::Copies)
                continue;
            int& seen = census[static_cast<std::size_t>(CardCode(card))];
            // With deckCopies 2, a third sighting of one card in any checked piles is refused.
            if (++seen > copies)
                return "the card at slot " + std::to_string(slot) + " of " + PileName(pile) + " lies " +
                       std::to_string(seen) + " times in a game that holds it " + std::to_string(copies);
        }
        if (present != count)
            return PileName(pile) + " counts " + std::to_string(count) + " cards but holds " +
                   std::to_string(present);
    }
    // A negative coverRow means the game has no covering row.
    if (rules.coverRow >= 0 &&
        counts[static_cast<std::size_t>(rules.coverRow)] > counts[static_cast<std::size_t>(rules.coveredRow)])
        return PileName(rules.coverRow) + " covers more cards than " + PileName(rules.coveredRow) + " holds";
    return std::nullopt;
}

std::optional<std::string> CheckPosition(const GameState& state)
{
    return CheckPiles(state.GameId, state.PileCount, state.Piles);
}

}  // namespace karvolint
