#pragma once
// A Durak position written with card names, for rule and decision tests: hands, table rows, talon
// (bottom card first) and trump. Cards go into their piles in the order written; nothing is sorted.

#include <string>
#include <string_view>

#include "core/games/durak/rules.h"
#include "core/table/card_names.h"

namespace karvolint::durak::testing {

class DurakPosition {
public:
    explicit DurakPosition(GameId game = 0, int subVariant = kThrowIn, int players = 2)
    {
        options_.ExtraPlayers = players - 2;
        game_ = game;
        subVariant_ = subVariant;
        state_.GameId = game;
        state_.GameVariant = subVariant;
        state_.ExtraPlayers = players - 2;
        state_.TurnPlayer = 0;
        state_.Defender = 1;
        state_.FirstBoutDone = 1;
    }

    // A position grown from one the program has dealt, so that every field the deal set stays;
    // the piles are then rewritten with the ones below.
    explicit DurakPosition(const GameState& dealt) : game_(dealt.GameId), subVariant_(dealt.GameVariant)
    {
        options_.ExtraPlayers = dealt.ExtraPlayers;
        state_ = dealt;
    }

    DurakPosition& Pile(int pile, std::string_view names)
    {
        const auto cards = CardsFromNames(names);
        for (int i = 0; i < kSlots; ++i)
            PileSlot(state_, pile, i).present = 0;
        for (std::size_t i = 0; i < cards.size(); ++i)
            PileSlot(state_, pile, static_cast<int>(i)) = cards[i];
        PileCountOf(state_, pile) = static_cast<int>(cards.size());
        return *this;
    }
    DurakPosition& Hand(int player, std::string_view names) { return Pile(HandPile(player), names); }
    DurakPosition& Attack(std::string_view names) { return Pile(AttackRow, names); }
    DurakPosition& Cover(std::string_view names) { return Pile(CoverRow, names); }
    // Bottom card (the trump card) first, top card last.
    DurakPosition& TalonCards(std::string_view names) { return Pile(Talon, names); }
    DurakPosition& Trump(int suit)
    {
        state_.PlayerTrump.fill(suit);
        return *this;
    }
    DurakPosition& Turn(int attacker, int defender)
    {
        state_.TurnPlayer = attacker;
        state_.Defender = defender;
        return *this;
    }
    DurakPosition& FirstBout()
    {
        state_.FirstBoutDone = 0;
        return *this;
    }
    DurakPosition& Closed(int player, int slot)
    {
        SlotMarkAt(state_, HandPile(player), slot) = 1;
        return *this;
    }
    DurakOptions& Options() { return options_; }

    GameState& State() { return state_; }
    DurakRules Rules() const { return MakeDurakRules(game_, subVariant_, options_); }

private:
    GameId game_ = 0;
    int subVariant_ = kThrowIn;
    DurakOptions options_;
    GameState state_;
};

// The cards of a pile in slot order, written as names separated by spaces.
inline std::string PileNames(const GameState& state, int pile)
{
    std::string names;
    for (int i = 0; i < state.PileCount[static_cast<std::size_t>(pile)]; ++i) {
        if (!names.empty())
            names += ' ';
        names += CardName(PileSlot(state, pile, i));
    }
    return names;
}

}  // namespace karvolint::durak::testing
