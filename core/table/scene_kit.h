#pragma once
// The pieces the families draw their tables with: the pen that adds draw operations to a scene, and
// the shared pictures of the card-table games (hands, table rows, trump, talon) and of the games
// drawn from their piles' places.

#include <algorithm>
#include <cstdint>

#include "core/persist/settings.h"
#include "core/table/layout.h"
#include "core/table/scene.h"

namespace karvolint {

// Everything a game's drawing needs while it walks the piles, and the operations it adds.
class ScenePen {
public:
    ScenePen(const GameState& state, const TableLayout& layout, const Settings& settings,
             const SceneFlags& flags, Scene& scene);

    const GameState& state;
    const TableLayout& layout;
    const Settings& settings;
    const SceneFlags& flags;
    Scene& scene;
    const int deckStyle;
    const int backImage;

    bool Present(int pile, int slot) const { return SlotPresent(state, pile, slot); }
    bool Marked(int pile, int slot) const { return SlotMarkAt(state, pile, slot) != 0; }
    int Count(int pile) const
    {
        return std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
    }
    int X(int pile, int slot) const
    {
        return state.PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
    }
    int Y(int pile, int slot) const
    {
        return state.PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
    }
    bool Selected(int pile, int slot) const
    {
        return state.SelectedPile == pile && state.SelectedSlot == slot;
    }

    void Card(int pile, int slot, int x, int y, bool faceUp, bool selected = false);
    void Joker(int pile, int slot, int x, int y, bool selected = false);
    // A back of the quarter-turned list at the card's place, for talons that lie sideways.
    void TurnedBack(int pile, int slot);
    void Overlay(int kind, int x, int y, int pile = kNoSlot, int slot = kNoSlot);
    void Picture(DrawKind kind, int image, int x, int y);
    // The card at its own place.
    void AtPlace(int pile, int slot, bool faceUp) { Card(pile, slot, X(pile, slot), Y(pile, slot), faceUp); }
    // Every present card of the first `slots` slots at its place.
    void DrawPresent(int pile, int slots, bool faceUp);
};

// ---- The card-table games ----

// How the computers' hands show their cards.
enum class HandFace : std::uint8_t { Down, Up };

// What lies on the table between the hands.
enum class TableRows : std::uint8_t {
    // Nothing of the shared drawing: the game draws its own.
    None,
    // The attack row with the cover row below it, each cover three pixels right of its card.
    AttackAndCover,
    // Pairs side by side: each cover beside the card it covers (Road).
    Pairs,
    // The line of played cards at their places, and the ordered suit over the trump panel.
    Line,
};

enum class TrumpCard : std::uint8_t {
    None,
    // The talon's bottom card, face up, and the computer's trump picture once it is gone.
    Open,
    // As Open but the card lies face down; the user's trump picture is shown too.
    Hidden,
    // Two bottom cards, the computer's and the user's trump.
    Two,
};

// The look of a card-table game: the flags of the shared drawing.
struct CardTableLook {
    // Piles: the table's attack and cover rows (or the line), the talon, and the stash when the game
    // has one (drawn when the settings deal it), kNoSlot otherwise.
    int attackRow = 0;
    int coverRow = 0;
    int talon = 0;
    int stash = kNoSlot;
    // More than two players: the computers' hands as stacks at their places with the arrows of who
    // attacks whom.
    bool computerStacks = false;
    HandFace computerHand = HandFace::Down;
    // Marked cards of the hands carry a red cross; the last card of a computer's stack with more
    // than two players.
    bool crossMarks = false;
    bool crossOnStacks = false;
    // The user's own hand lies face down (he plays blind).
    bool userBlind = false;
    // A marked card of the user's hand lies face down; or instead is drawn picked.
    bool marksHide = true;
    bool marksPick = false;
    // The two of clubs may be a joker.
    bool joker = false;
    TableRows rows = TableRows::None;
    // A cover whose slot is marked lies face down (Believe's unchecked covers).
    bool markedCoversDown = true;
    TrumpCard trump = TrumpCard::None;
    // The first talon slot drawn as part of the stack, and whether the stack lies sideways.
    int talonFirst = 1;
    bool talonTurned = true;
    // The number of talon cards may be written beside it, with the second deck counted too.
    bool talonCount = false;
    int secondDeck = kNoSlot;
    // With the line: the suit a player has ordered, drawn over the trump panel while it is in force;
    // -1 for none.
    int orderedSuit = -1;
};

// The shared drawing of a card-table game: stash, hands, table rows, trump and talon.
void DrawCardTable(ScenePen& pen, const CardTableLook& look);

// ---- The games drawn from their piles' places ----

enum class Face : std::uint8_t { Up, Down, ByMark };

struct PileLook {
    int pile;
    Face face;
};

// One pile at its places.
void DrawPileLook(ScenePen& pen, PileLook look);
// Every laid-out pile, each card face up where it is marked.
void DrawByPlaces(ScenePen& pen);

// A patience column: each card lies below its place by a step for every card above it, a small one
// for a closed card and a larger one for an open card. A card is open exactly when marked. The open
// cards from slot `pickedFrom` up are drawn picked: the keyboard holds them. (The card under the
// mouse is not marked out: the mouse shows what it holds by dragging it.)
struct ColumnSteps {
    int closed;
    int open;
};
void DrawColumn(ScenePen& pen, int pile, ColumnSteps steps, int pickedFrom = kSlots);
// The keyboard's focus around a pile: a frame from (x, y) down to `bottom`.
void DrawFocus(ScenePen& pen, int x, int y, int bottom);

}  // namespace karvolint
