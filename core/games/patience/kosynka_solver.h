#pragma once
// The search side of Kosynka: a small position of its own (columns with their closed cards, the
// cards home per suit, the stock and waste as one row of cards), the moves in the order the solver
// tries them, and the canonical hash. The stock is a cycle: every card that some number of clicks
// would bring to the top of the waste may be played at once, so a pass through the stock is one
// move and not one move per click.
//
// The rules are the program's own: one or three cards turned at a time, as many passes as the
// player likes, the deal won when the seven columns are empty.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/games/patience/pile_roles.h"
#include "core/games/patience/solver_card.h"
#include "core/table/state.h"

namespace karvolint::patience {

class KosynkaSolver {
public:
    static constexpr int kColumns = kKosynkaLastColumn - kKosynkaFirstColumn + 1;
    // Six closed cards under a run from king to ace.
    static constexpr int kMostColumnCards = 20;
    static constexpr int kMostTalonCards = kKosynkaStockCards;
    // A move's target that is the foundation of the card's suit.
    static constexpr std::uint8_t kHome = 0xFF;
    static constexpr std::uint8_t kNoColumn = 0xFF;
    // The cards a click on the stock turns: one or three.
    static constexpr int kDrawOne = 1;
    static constexpr int kDrawThree = 3;
    // Lines longer than this are not followed: a won deal takes well under two hundred moves, and
    // a search that goes deeper is wandering.
    static constexpr int kDeepestLine = 1500;

    using Column = SolverColumn<kMostColumnCards>;

    struct Position {
        std::array<Column, kColumns> columns{};
        // The cards home in each suit: 0 to 13.
        std::array<std::uint8_t, kSuits> home{};
        // The waste (bottom first) followed by the stock in the order it is drawn.
        std::array<SolverCard, kMostTalonCards> talon{};
        std::uint8_t talonCards = 0;
        // How many of the talon's cards lie in the waste; the last of them is the one to play.
        std::uint8_t waste = 0;
        // After a part of a run was moved off a card, that card's column (kNoColumn when none): the
        // next move must send the card home or put something on it. Moving the part later, just
        // before the card is used, would do as well, so the search never lets it wait.
        std::uint8_t uncovered = kNoColumn;
        // The sum of the talon cards' keys: the talon keeps its order, so its cards tell it.
        std::uint64_t talonKey = 0;
    };

    enum class From : std::uint8_t { Column, Talon, Home };

    // The most cards of the talon (or, in the full search, from home) laid down for a run to go on.
    static constexpr int kMostChainCards = 12;

    struct Move {
        From from = From::Column;
        // The column, the talon position (the waste's size when the card lies on top of it), or
        // the suit of the foundation.
        std::uint8_t source = 0;
        // The run's first card's index in its column.
        std::uint8_t start = 0;
        // A column, or kHome.
        std::uint8_t target = kHome;
        // Turning one card at a time, a card of the talon is laid on a column only for something to
        // go on it, and sent home only for a column's card to follow it: the move first lays these
        // cards on the target (the last one lowest), from the talon or, in the full search, from
        // home, and then moves the run of column `source` onto them.
        std::uint8_t chainCards = 0;
        std::array<SolverCard, kMostChainCards> chain{};
    };

    // A narrow solver leaves out the moves that seldom help: a part of a run moved when the card
    // under it cannot go home, and cards brought back from home. It finds most wins in far fewer
    // positions, but only the full solver proves a deal lost.
    explicit KosynkaSolver(int drawCount, bool narrow = false) : draw_(drawCount), narrow_(narrow) {}
    // A narrow solver that ranks the moves with some noise drawn from `seed` (0: none), so that
    // another walk tries another order.
    KosynkaSolver(int drawCount, std::uint64_t seed) : draw_(drawCount), narrow_(true), noise_(seed) {}

    // The position on the table, or nothing when it does not fit the solver's piles. Closed top
    // cards count as turned, and the safe moves home are made; `opening` gets those moves.
    std::optional<Position> FromState(const GameState& state, std::vector<Move>* opening) const;

    void Moves(const Position& position, std::vector<Move>& moves) const;
    // The single moves a move is made of: each card of its chain laid down, then the move itself.
    std::vector<Move> Steps(const Position& position, const Move& move) const;
    // One single move, without what follows it.
    void Step(Position& position, const Move& step) const;
    // Turns the closed cards on top and sends home what is safe to send; `log` gets each move home.
    void Settle(Position& position, std::vector<Move>* log) const;
    // Makes the move, turns the closed cards it leaves on top, and sends home what is safe to send;
    // `log` gets the move and each move home that followed.
    void Apply(Position& position, const Move& move, std::vector<Move>* log) const;
    bool Won(const Position& position) const;
    std::uint64_t Hash(const Position& position) const;
    // The same cards in the same columns, in the same order.
    bool Same(const Position& a, const Position& b) const;
    // How many clicks on the stock bring the talon's card `talonPosition` (counted from 1) to the
    // waste's top.
    int Clicks(const Position& position, int talonPosition) const;

private:
    bool FitsHome(const Position& position, SolverCard card) const;
    bool SafeHome(const Position& position, SolverCard card) const;
    // The talon positions that clicks can reach from the present waste, each with its clicks.
    int Reachable(const Position& position, std::array<std::uint8_t, kMostTalonCards + 1>& clicks) const;

    int draw_ = 1;
    bool narrow_ = false;
    std::uint64_t noise_ = 0;
};

}  // namespace karvolint::patience
