#pragma once
// Pieces the engines of the small two-handed games share: the census of a position's cards, the
// card drawn from the talon's top with its flight, a card taken out of a hand, the end of a deal
// asked of the window, and the end finding of a won, lost or drawn deal.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/games/cards/pile_roles.h"
#include "core/games/deal_end.h"
#include "core/games/engine.h"
#include "core/sound/effects.h"
#include "core/table/captions.h"

namespace karvolint::cards {

// What is wrong with the cards of a position: `cardPiles` hold every card of the deal once, packed
// from slot 0; `copyPiles` may hold copies of them (packed too, outside the census); every other
// pile is empty; `cards` cards in all. Empty when nothing is.
std::string CheckCardCensus(const GameState& state, std::initializer_list<int> cardPiles,
                            std::initializer_list<int> copyPiles, int cards, std::string_view game);

// The talon's top card goes to the end of `hand` (shown face up on the user's row, as a back on the
// computer's) with its flight, the talon closing up.
void DrawTalonTop(const EngineDeps& deps, int hand, bool userRow);
// Slot `slot` of `hand` leaves it; the cards after it close up.
void TakeOutOfHand(GameState& state, int hand, int slot);

// When `over`, the captions are cleared and the window's end test (or, without one, the stage) is
// told; answers `over`.
bool EndDealIfOver(const EngineDeps& deps, bool over);

// The sounds of the three results, kNoSound where a result has none.
struct ResultEffects {
    int won = kNoSound;
    int lost = kNoSound;
    int drawn = kNoSound;
};
// The finding of a deal over with `result` for the user: its sound, no voice, and message 3 for a
// drawn deal (4 + result otherwise).
DealFinding ResultFinding(int result, const ResultEffects& effects);

// What the engines of these games hold and use alike: their dependencies, the partner's outbox, and
// the small steps every move takes.
class TwoHandEngine : public GameEngine {
public:
    explicit TwoHandEngine(const EngineDeps& deps) : deps_(deps) {}

    std::vector<NetMove> TakeOutbox() override { return std::exchange(outbox_, {}); }

protected:
    GameState& State() { return deps_.state; }
    const GameState& State() const { return deps_.state; }
    // In a network game the partner plays the computer's seat.
    bool ComputerPlays() const { return !deps_.network; }
    // The user's move of `kind` goes to the partner in a network game.
    void Send(int value, int kind)
    {
        if (deps_.network)
            outbox_.push_back({value, kind});
    }
    void BeforeUserMove()
    {
        if (deps_.beforeUserMove)
            deps_.beforeUserMove(deps_.state);
    }
    void Caption(int status, int button = kNoCaption)
    {
        ShowCaption(deps_.state, deps_.stage, status, button);
    }
    void Frame() { deps_.stage.Frame(deps_.state); }
    bool EndIfOver() { return EndDealIfOver(deps_, DealOver()); }

    EngineDeps deps_;
    std::vector<NetMove> outbox_;
};

// The games among them whose user plays by choosing a card of his hand, by the mouse or the keys.
class HandPlayEngine : public TwoHandEngine {
public:
    using TwoHandEngine::TwoHandEngine;

    void PlaySlot(int slot, bool) override { UserPlays(slot); }
    void PointerRelease(const PointerEvent& event, int hit) override
    {
        if (event.button == PointerButton::Left)
            UserPlays(hit);
    }

protected:
    // The user chose the card of `slot` of his hand.
    virtual void UserPlays(int slot) = 0;
};

}  // namespace karvolint::cards
