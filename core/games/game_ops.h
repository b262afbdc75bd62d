#pragma once
// What a game's family brings to the shared code: the operations that deal, lay out, draw, hit-test,
// show the deal of and play a game. The catalogue row of every game points to one of these tables
// (the facts in which games differ are data of the row itself); shared code asks the row and never
// tests a game number.
//
// An operation that a game has not got yet is marked in `notWritten`, so that a half-registered
// game cannot slip through: the registry test demands that every operation is either there or
// marked.

#include <cstdint>

#include "core/games/engine.h"
#include "core/games/position_rules.h"
#include "core/persist/language_texts.h"

namespace karvolint {

struct DealContext;
struct DealFinding;
struct DealEndInput;
struct NextDealInput;
struct AfterRestore;
struct CaptionInputs;
struct PointsCaptions;
struct Hit;
class ScenePen;
class Choreography;

// A game's deal: lays the cards of the shuffled deck out by the game's pattern (NewDeal has reset the
// state and shuffled the deck before).
using DealOperation = void (*)(GameState& state, DealContext& context);
// The cards a deal puts in play where the game's settings decide it.
using CardsInPlayOperation = int (*)(GameVariant variant, const Settings& settings);
// Where the game's piles lie (the shared rows and spreads are laid out before).
using LayoutOperation = void (*)(GameState& state, TableLayout& layout, const LayoutInputs& inputs);
// The game's cards on the table, drawn with the pen.
using SceneOperation = void (*)(ScenePen& pen);
// The card under the pointer, as the game counts it.
using HitOperation = Hit (*)(const GameState& state, const TableLayout& layout, const PointerFacts& facts,
                             int x, int y);
// The deal's display: how the dealt cards come to their places; `style` is the deal style of the
// games that take turns in ten styles.
using DealShowOperation = void (*)(Choreography& choreography, int style);
// A game family's end test after a move: is the deal over, and how did the user do.
using DealEndBranch = DealFinding (*)(const GameState& state, const DealEndInput& input);
// Between the result box's answer and the next deal: what the game tidies on the table and who
// starts next.
using NextDealOperation = void (*)(GameState& state, Stage& stage, const DealFinding& finding,
                                   const NextDealInput& input);
// The captions of the game's points panel and its buttons.
using PointsOperation = void (*)(const GameState& state, const LanguageTexts& texts,
                                 const CaptionInputs& inputs, PointsCaptions& captions);
// What the window must refresh of the game's own controls after a position was restored; a game may
// also tidy the restored state.
using RestoreOperation = void (*)(GameState& state, AfterRestore& after);

// The operations that a game may lack while it is being written, as bits of GameOps::notWritten.
enum class Operation : std::uint32_t {
    Deal = 1u << 0,
    Layout = 1u << 1,
    Scene = 1u << 2,
    HitTest = 1u << 3,
    DealShow = 1u << 4,
    Engine = 1u << 5,
    DealEnd = 1u << 6,
};

constexpr std::uint32_t operator|(Operation a, Operation b)
{
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t operator|(std::uint32_t a, Operation b)
{
    return a | static_cast<std::uint32_t>(b);
}

// Every operation of the list above, for the registry test.
inline constexpr Operation kOperations[] = {Operation::Deal,    Operation::Layout,   Operation::Scene,
                                            Operation::HitTest, Operation::DealShow, Operation::Engine,
                                            Operation::DealEnd};
inline constexpr std::uint32_t kAllOperations = Operation::Deal | Operation::Layout | Operation::Scene |
                                                Operation::HitTest | Operation::DealShow | Operation::Engine |
                                                Operation::DealEnd;

struct GameOps {
    // The operations not written yet.
    std::uint32_t notWritten = 0;

    DealOperation deal = nullptr;
    LayoutOperation layout = nullptr;
    SceneOperation scene = nullptr;
    HitOperation hitTest = nullptr;
    DealShowOperation dealShow = nullptr;
    EngineFactory engine = nullptr;
    DealEndBranch dealEnd = nullptr;

    // Optional: null where the game has none.
    // The cards in play when the row's fixed number does not say it.
    CardsInPlayOperation cardsInPlay = nullptr;
    NextDealOperation beforeNextDeal = nullptr;
    PointsOperation points = nullptr;
    RestoreOperation restore = nullptr;
    // How the check of a restored position treats the family's piles; null for cards in every pile.
    const PositionRules* positionRules = nullptr;

    constexpr bool Written(Operation op) const { return (notWritten & static_cast<std::uint32_t>(op)) == 0; }
    // Whether the operation is there, as the registry test checks it against notWritten.
    bool Has(Operation op) const;
};

// The table of a game none of whose operations is written yet.
extern const GameOps kNothingWritten;

}  // namespace karvolint
