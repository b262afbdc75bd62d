#include "core/games/durak/circling.h"

#include <array>

#include "core/games/durak/pile_roles.h"
#include "core/games/durak/rules.h"

namespace karvolint::durak {

namespace {

// The position as a key: how many of each card every hand holds (two decks can give a hand the
// same card twice), what is left to draw and what is out of the game, and who plays whom.
std::string PositionKey(const GameState& state)
{
    std::string key;
    key.reserve(kPlayers * kSlots + 8);
    for (int player = 0; player < kPlayers; ++player) {
        std::array<char, kSlots> counts{};
        const int pile = HandPile(player);
        for (int slot = 0; slot < RowCount(state, pile); ++slot) {
            const CardSlot& card = PileSlot(state, pile, slot);
            if (card.present != 0)
                ++counts[static_cast<std::size_t>(CardCode(card))];
        }
        key.append(counts.begin(), counts.end());
    }
    for (int value : {RowCount(state, Talon), RowCount(state, SecondDeck), RowCount(state, BeatenAttack),
                      RowCount(state, BeatenCover), state.TurnPlayer, state.Defender})
        key.push_back(static_cast<char>(value));
    return key;
}

}  // namespace

bool CircleWatch::Repeated(const GameState& state)
{
    return ++seen_[PositionKey(state)] >= kCirclingRepeats;
}

}  // namespace karvolint::durak
