/*
 * Works out the card-tracking assistant's picture from the game state and the settings, and where
 * its window stands. ShowAssistant does this in order: it marks the cells of the ranks in use,
 * marks beaten cards, then trumps, then the user's cards, lays the columns out, and counts the
 * cards still in play. Because of that order, a later pass can overwrite the state an earlier one
 * set. AssistantCellColour and AssistantRankColour turn a cell's state or suit into the colours to
 * paint. PlaceAssistant puts the window beside the main window, and SnapAssistant pulls a dragged
 * window onto a nearby edge of it. Nothing is kept between calls.
 */
#include "core/shell/assistant.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "core/games/catalogue.h"
#include "core/table/cards.h"

namespace karvolint {

namespace {

// Indexed by the colour numbers 0..7 in the settings; AssistantCellColour clamps any other number
// to the first or last entry.
constexpr std::array<Rgb, 8> kCellColours = {{{202, 223, 247},
                                              {209, 209, 222},
                                              {209, 215, 189},
                                              {255, 200, 200},
                                              {207, 207, 194},
                                              {211, 211, 211},
                                              {226, 203, 180},
                                              {255, 255, 170}}};
constexpr Rgb kWhite = {255, 255, 255};
constexpr int kFirstRowY = 3;
constexpr int kBottomMargin = 5;
// Ranks run 0..kRanks-1 with the ace last, so the ranks in use are the top ones, counted down from
// here.
constexpr int kAce = kRanks - 1;
// Where the card games put the beaten cards.
constexpr std::array<int, 2> kBeatenPiles = {11, 12};

// With the 52-card decks and 13 ranks the header describes, deck 1, suit 2, rank 3 is cell 52 + 26
// + 3 = 81.
int CellOf(int deck, int suit, int rank)
{
    return deck * kDeckSize + suit * kRanks + rank;
}

bool OnOff(int value)
{
    return value != 0;
}

// The ranks a deal of the game puts in play, from the ace down: the game's own count of cards, a
// quarter of them to a suit.
int RanksInUse(const GameState& state, const Settings& settings)
{
    int cards = CardsInPlay(state.GameId, state.GameVariant, settings);
    // A game that reports no card count is drawn as a full deck.
    if (cards <= 0)
        cards = kDeckSize;
    // A 36-card game gives 36 / 4 = 9 ranks. The clamp keeps at least one rank and never more than
    // a deck has.
    return std::clamp(cards / kSuits, 1, kRanks);
}

}  // namespace

AssistantView ShowAssistant(const GameState& state, const Settings& settings)
{
    const AssistantFacts& facts = GameRow(state.GameId).assistant;
    AssistantView view;
    view.twoDecks = facts.twoDecks;
    view.width = view.twoDecks ? kAssistantTwoDeckWidth : kAssistantOneDeckWidth;
    view.ranks = RanksInUse(state, settings);
    // Each rank in use and each extra row of the game takes one row step, and the bottom margin
    // comes below them.
    view.cellsHeight = (view.ranks + facts.extraRows) * kAssistantRowStep + kBottomMargin;
    const int decks = view.twoDecks ? 2 : 1;
    // With 9 ranks in use of 13, this is 4, so ranks 4..12 are shown and ranks 0..3 stay hidden.
    const int lowestRank = kRanks - view.ranks;
    auto& cells = view.cells;

    // Every card in use starts as unseen.
    for (int deck = 0; deck < decks; ++deck)
        for (int suit = 0; suit < kSuits; ++suit)
            for (int rank = lowestRank; rank < kRanks; ++rank)
                cells[static_cast<std::size_t>(CellOf(deck, suit, rank))].shown = true;
    // Kept apart from `shown`, because removing beaten cards clears `shown`. This array still
    // records that the cell has taken a beaten card.
    std::array<bool, kAssistantCells> beaten{};
    const bool removeBeaten = OnOff(settings.PomoshnikRemoveOtboi);
    // A cell outside the ranks in use is neither shown nor beaten, so a beaten card of an unused
    // rank marks nothing.
    const auto inUse = [&](int cell) {
        return cells[static_cast<std::size_t>(cell)].shown || beaten[static_cast<std::size_t>(cell)];
    };

    if (facts.beatenAndTrumps) {
        // The beaten cards: the first deck's cell, or the second's when the first is already gone.
        for (int pile : kBeatenPiles) {
            for (int slot = 0; slot < kSlots; ++slot) {
                const CardSlot& card = PileSlot(state, pile, slot);
                // Empty slots and out-of-range suits or ranks are skipped, so CellOf never indexes
                // past the cells.
                if (!card.present || card.suit >= kSuits || card.rank >= kRanks)
                    continue;
                for (int deck = 0; deck < decks; ++deck) {
                    const int cell = CellOf(deck, card.suit, card.rank);
                    // The break below makes each beaten card take exactly one cell. Two equal
                    // beaten cards in a two-deck game fill deck 0's cell and then deck 1's.
                    if (!inUse(cell) || beaten[static_cast<std::size_t>(cell)])
                        continue;
                    beaten[static_cast<std::size_t>(cell)] = true;
                    AssistantCell& shown = cells[static_cast<std::size_t>(cell)];
                    shown.state = AssistantCellState::Beaten;
                    if (removeBeaten)
                        shown.shown = false;
                    break;
                }
            }
        }
        // The trumps of the seats at the table.
        if (OnOff(settings.PomoshnikMarkTrumps)) {
            // Two seats plus the extra players, never more than kPlayers, so PlayerTrump is
            // indexed only within its seats.
            const int seats = std::clamp(2 + state.ExtraPlayers, 2, kPlayers);
            for (int seat = 0; seat < seats; ++seat) {
                const int trump = state.PlayerTrump[static_cast<std::size_t>(seat)];
                // A seat without a valid trump suit marks nothing.
                if (trump < 0 || trump >= kSuits)
                    continue;
                for (int deck = 0; deck < decks; ++deck)
                    for (int rank = lowestRank; rank < kRanks; ++rank) {
                        const int cell = CellOf(deck, trump, rank);
                        // Runs after the beaten pass, so a beaten trump keeps its beaten state.
                        if (!beaten[static_cast<std::size_t>(cell)])
                            cells[static_cast<std::size_t>(cell)].state = AssistantCellState::Trump;
                    }
            }
        }
    }

    // The user's cards: the first deck's cell, or the second's when the first is hidden or taken.
    if (OnOff(settings.PomoshnikMarkPlayer) && facts.userPile >= 0 && facts.userPile < kPiles) {
        // Lets two equal cards in the user's hand take both decks' cells, as the beaten pass does.
        // This pass runs after the trump pass, so the user's trumps show as the user's cards.
        std::array<bool, kAssistantCells> marked{};
        for (int slot = 0; slot < kSlots; ++slot) {
            const CardSlot& card = PileSlot(state, facts.userPile, slot);
            if (!card.present || card.suit >= kSuits || card.rank >= kRanks)
                continue;
            for (int deck = 0; deck < decks; ++deck) {
                const int cell = CellOf(deck, card.suit, card.rank);
                AssistantCell& shown = cells[static_cast<std::size_t>(cell)];
                // Skips cells that are hidden, either because their rank is unused or because a
                // beaten card was removed.
                if (!shown.shown || marked[static_cast<std::size_t>(cell)])
                    continue;
                marked[static_cast<std::size_t>(cell)] = true;
                shown.state = AssistantCellState::Players;
                break;
            }
        }
    }

    // The columns stand side by side in the middle of the window, the two decks' columns of a suit
    // next to each other; the ace heads each column.
    const int columns = kSuits * decks;
    // The span is the columns' steps less the gap after the last column. For one deck that is 4 ×
    // 43 − 1 = 171, giving (191 − 171) / 2 = 10. For two decks it is 343, giving (370 − 343) / 2 =
    // 13.
    const int left =
        (view.width - (columns * kAssistantColumnStep - (kAssistantColumnStep - kAssistantCellWidth))) / 2;
    // When packed, a column's row advances only past shown cells, so hidden cells leave no gap.
    // Otherwise each rank keeps its fixed row, with the ace at row 0.
    const bool packed = OnOff(settings.PomoshnikGroupVertical);
    for (int deck = 0; deck < decks; ++deck) {
        for (int suit = 0; suit < kSuits; ++suit) {
            // Suit-major, so both decks of a suit sit side by side. With two decks, suit 2 of deck
            // 1 is column 5.
            const int column = suit * decks + deck;
            int row = 0;
            for (int rank = kAce; rank >= 0; --rank) {
                AssistantCell& cell = cells[static_cast<std::size_t>(CellOf(deck, suit, rank))];
                // Every cell gets a place, hidden ones too. A hidden cell in a packed column takes
                // the place of the next shown card.
                if (!packed)
                    row = kAce - rank;
                cell.x = left + column * kAssistantColumnStep;
                cell.y = kFirstRowY + row * kAssistantRowStep;
                if (cell.shown)
                    ++row;
            }
        }
    }

    for (int pile = 0; pile < kPiles; ++pile) {
        // Each set bit of countedPiles names a counted pile. For example, 0b101 counts the present
        // cards of piles 0 and 2.
        if ((facts.countedPiles >> pile & 1u) == 0)
            continue;
        for (int slot = 0; slot < kSlots; ++slot)
            view.cardsInPlay += PileSlot(state, pile, slot).present ? 1 : 0;
    }
    return view;
}

Rgb AssistantCellColour(AssistantCellState state, const Settings& settings)
{
    const auto colour = [](int number) {
        return kCellColours[static_cast<std::size_t>(std::clamp(number, 0, 7))];
    };
    switch (state) {
        case AssistantCellState::Trump:
            return colour(settings.ColorTrump);
        case AssistantCellState::Players:
            return colour(settings.ColorPlayer);
        case AssistantCellState::Beaten:
            return colour(settings.ColorOtboi);
        case AssistantCellState::Plain:
            break;
    }
    // The Plain state, and any value outside the switch, is drawn white.
    return kWhite;
}

Rgb AssistantRankColour(int suit, const Settings& settings)
{
    constexpr Rgb kDark = {21, 21, 21};
    // Only suits numbered above kSuitSpades turn red, and only while the setting is on.
    return suit > kSuitSpades && OnOff(settings.PomoshnikRedSuits) ? Rgb{255, 62, 62} : kDark;
}

AssistantPlace PlaceAssistant(int mainX, int mainY, int mainWidth, int mainHeight, int width, int height,
                              const Settings& settings)
{
    AssistantPlace place;
    // Setting on: the assistant's left edge touches the main window's right edge. Setting off: its
    // own width is taken off, so its right edge touches the main window's left edge.
    place.x = OnOff(settings.PomoshnikSide) ? mainX + mainWidth : mainX - width;
    place.y = mainY;
    if (OnOff(settings.PomoshnikStick) && OnOff(settings.PomoshnikAlignVertical))
        place.y = mainY + (mainHeight - height) / 2;
    return place;
}

AssistantPlace SnapAssistant(AssistantPlace dragged, int width, int height, int mainX, int mainY,
                             int mainWidth, int mainHeight)
{
    // Returns the closest edge within kAssistantSnapPixels, else `at` unchanged. On a tie the edge
    // listed first wins, because the test is strictly less: at 105 with edges 100 and 110, the
    // result is 100.
    const auto nearest = [](int at, std::initializer_list<int> edges) {
        int best = at;
        int bestDistance = kAssistantSnapPixels + 1;
        for (int edge : edges) {
            const int distance = std::abs(at - edge);
            if (distance <= kAssistantSnapPixels && distance < bestDistance) {
                best = edge;
                bestDistance = distance;
            }
        }
        return best;
    };
    // Side by side: the assistant's left edge on the main window's right edge, or its right edge
    // on the main window's left edge; level: top on top, bottom on bottom.
    AssistantPlace snapped;
    snapped.x = nearest(dragged.x, {mainX + mainWidth, mainX - width});
    snapped.y = nearest(dragged.y, {mainY, mainY + mainHeight - height});
    return snapped;
}

}  // namespace karvolint
