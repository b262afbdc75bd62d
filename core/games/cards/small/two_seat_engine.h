#pragma once
// What the engines of the small two-handed games (Nine, Drunkard, Pass, Donkey) share: the snapshot
// before each of the user's moves, the captions and frames, the moves for the network partner, the
// end of a deal with the running score of the match, and the census of the cards that the check of
// a position makes.

#include <bitset>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/games/engine.h"
#include "core/table/hand_flight.h"

namespace karvolint::cards {

// The seat of the computer, or of the network partner who plays in its place.
inline constexpr int kOtherSeat = 1;

// The comments and captions these games share.
inline constexpr int kCommentYourMove = 0;
inline constexpr int kCommentWaitPartner = 13;
inline constexpr int kButtonYourMove = 0;
inline constexpr int kButtonPass = 4;
inline constexpr int kButtonWaitPartner = 6;
// The computer's pause before its card.
inline constexpr int kComputerCardMs = 400;
// The card sounds of the user and of the computer.
inline constexpr int kEffectUserCard = 1;
inline constexpr int kEffectComputerCard = 2;

// The sound of a card that `seat` plays.
constexpr int CardEffect(int seat)
{
    return seat == kUser ? kEffectUserCard : kEffectComputerCard;
}

// The running score of a match: the deals won by the user and by the computer, kept from deal to
// deal in PlayerScore and shown on the points panel.
void CountMatchResult(GameState& state, int result);

// A pile the census counts: its cards packed from slot 0 without a hole, or anywhere in it.
struct CensusPile {
    int pile = 0;
    bool packed = true;
};

// Every card of `piles` lies once, each count agrees with its cards, `dealt` cards lie in all, and
// every pile outside `piles` and `free` is empty. Empty when all that holds, else what is wrong.
std::string CheckCardCensus(const GameState& state, std::initializer_list<CensusPile> piles, int dealt,
                            std::initializer_list<int> free = {});

class TwoSeatEngine : public GameEngine {
public:
    explicit TwoSeatEngine(const EngineDeps& deps) : deps_(deps) {}

    // A click on a card of the user's hand, by the mouse or the keys.
    void PlaySlot(int slot, bool) override { UserPlays(slot); }
    void PointerRelease(const PointerEvent& event, int hit) override
    {
        if (event.button == PointerButton::Left)
            UserPlays(hit);
    }
    bool DealOver() const override { return dealOver_; }
    EngineOutcome Outcome() const override;
    std::vector<NetMove> TakeOutbox() override { return std::exchange(outbox_, {}); }

protected:
    // The game's own end rule on the position: over, and the result for the user.
    virtual EngineOutcome Judge() const = 0;
    // The user chose the card of `slot` of his hand.
    virtual void UserPlays(int slot) {}
    // The cards of hand `pile` that `legal` lets the user play, as actions.
    template <typename Legal>
    std::vector<Action> HandActions(int pile, Legal legal) const
    {
        std::vector<Action> actions;
        for (int slot = 0; !dealOver_ && slot < State().PileCount[static_cast<std::size_t>(pile)]; ++slot) {
            if (legal(slot))
                actions.push_back({ActionKind::PlayCard, pile, slot});
        }
        return actions;
    }

    GameState& State() { return deps_.state; }
    const GameState& State() const { return deps_.state; }
    // In a network game the partner plays the computer's seat.
    bool ComputerPlays() const { return !deps_.network; }
    // A restored position that is already decided takes no more moves.
    bool TakeUpEnded();
    // Ends the deal when the game's rule says so: the match's score moves and the deal-end test
    // shows the result. True when the deal is over.
    bool EndIfOver(EndAsk ask = EndAsk::AfterMove);
    void Caption(int status, int button);
    void WaitForPartner() { Caption(kCommentWaitPartner, kButtonWaitPartner); }
    void Frame();
    void BeforeUserMove();
    void Send(int kind, int value);
    // The card at `slot` of `pile` flies from `from` to `to`, face up or as a back, with `effect`
    // (kNoSound for none) as it starts.
    void FlyFrom(int pile, int slot, FlightPoint from, FlightPoint to, int effect, bool faceUp = true);

    EngineDeps deps_;
    bool dealOver_ = false;
    std::vector<NetMove> outbox_;
};

}  // namespace karvolint::cards
