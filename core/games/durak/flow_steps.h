#pragma once
// The steps that the entry points of a Durak deal share: laying a card with its flight and sound,
// the computers' leads and defences, the end of a bout with its refill, the next attacker, the
// moves for the partner and the deal-end test. Only the flow's own files include this.

#include "core/games/durak/flow.h"

namespace karvolint::durak::flow_steps {

// A card laid while the user is the attacker sounds one way, any other card another.
inline constexpr int kEffectUserAttacks = 1;
inline constexpr int kEffectOtherCard = 2;
// Reverse shows the card that fitted nothing for this long before the user takes the table.
inline constexpr int kReverseTakePauseMs = 500;
// The first attacker's lowest trump is lifted and lowered twice before the first move.
inline constexpr int kShowTrumpTimes = 2;
inline constexpr int kShowTrumpUpMs = 1000;
inline constexpr int kShowTrumpDownMs = 200;
// The comment that says the defender has no cards left: nothing more may be thrown in.
inline constexpr int kStatusDefenderEmpty = 6;
// The table limit that the first bout's caption uses.
inline constexpr int kFirstBoutCaptionLimit = 5;

// TransferBlocked is kept in the state's shift byte, the field a saved game carries it in.
inline int& TransferBlocked(GameState& state)
{
    return state.ShiftMode;
}
inline int TransferBlocked(const GameState& state)
{
    return state.ShiftMode;
}

inline int Attacking(const GameState& state)
{
    return RowCount(state, AttackRow);
}
inline int Covers(const GameState& state)
{
    return RowCount(state, CoverRow);
}

// Whether player p is played by this program's computer: not the user, and not the partner who
// sits in seat 1 of a network game.
bool ComputerSeat(const FlowContext& flow, int player);

struct Place {
    int x = 0;
    int y = 0;
};

// Where slot `slot` of `pile` is drawn while AttackRow holds `attacking` cards, as the table shows
// it: hands by their spread, the table rows by the layout's steps, other piles at their own places.
Place PlaceOf(const FlowContext& flow, int pile, int slot, int attacking);

// The flight of card picture `image` from `from` to `to`, leaving slot `fromSlot` of `fromPile`,
// paced as a card moved in play at the speed setting.
FlightCue PlayFlight(const FlowContext& flow, int image, int fromPile, int fromSlot, Place from, Place to);

// One card with picture `image` flies from `from` to `to`, leaving slot `fromSlot` of `fromPile`,
// with sound effect `effect` (kNoSound for none).
void Fly(FlowContext& flow, int image, int fromPile, int fromSlot, Place from, Place to, int effect);

// LayCard: every card put on AttackRow or CoverRow goes through here. Slot kNoCard does nothing;
// kTalonTopSlot is the talon's top card.
void LayCard(FlowContext& flow, int player, int slot, int row);

// The hand slot of `card` in p's hand, looked for at `hint` first; kNoCard when it is not there.
int FindHandCard(const GameState& state, int player, CardSlot card, int hint);

// Computer p answers the first uncovered attacking card: kResultCovered or kResultTakes.
int CoverOne(FlowContext& flow, int player);
// Computer p answers every uncovered attacking card (DefendAll): kResultCovered or kResultTakes.
int DefendAllLaid(FlowContext& flow, int player);
// Computer p opens a bout: one card, or Three's opening cards. With `endgame`, two players and an
// empty talon, the end-game lead is used.
void ComputerLeads(FlowContext& flow, int player, bool endgame);
// A computer attacker opens a bout and the next player answers; the result code for the caption.
int ComputerBout(FlowContext& flow);

// Every hand sorted, the stash released where a hand ran empty, and the table shown.
void TidyAndShow(FlowContext& flow);
// The same after a card left one pile: only that hand needs sorting.
void TidyAndShow(FlowContext& flow, int changedPile);
// Refills the hands after a bout whose attacker was `attacker`.
void RefillAfter(FlowContext& flow, int attacker);
// Circular Durak's exchange of the two hands of the finished bout.
void CircularExchange(FlowContext& flow, int attacker, int defender);
// The covered table is discarded; the first bout is over.
void DiscardTable(FlowContext& flow);
// The defender takes the table; false when the deal has ended over it.
bool TakeBy(FlowContext& flow, int taker);

// The next bout after `taker` took from `attacker`; the result code for the caption, or
// kResultNone when the deal has ended.
int NextBoutAfterTake(FlowContext& flow, int attacker, int taker);
// The next bout after the table was discarded; the result code or kResultNone.
int NextBoutAfterDiscard(FlowContext& flow, int attacker, int defender);

// The deal-end test; true when the deal is over, after which the flow stops.
bool DealEnds(FlowContext& flow);

// The deal goes round in circles: it ends as a draw.
void EndCircling(FlowContext& flow);
// Puts a move for the partner into the outbox (network games only).
void Send(FlowContext& flow, int value, MoveKind kind);
// The value a card of the user's hand (or the talon top) is sent as.
int NetValue(const GameState& state, int player, int slot);

// The press of the action button, also for a click on a table row.
void Press(FlowContext& flow, bool fromTableRow);

}  // namespace karvolint::durak::flow_steps
