#pragma once
// The extra steps of Believe and Pokerfool inside the round flow: the unchecked covers and their
// challenges, and the exchange of chosen cards with the talon. Only the flow's own files and the
// simulation that drives it include this.

#include <optional>

#include "core/games/durak/flow.h"

namespace karvolint::durak::flow_steps {

// The largest number of cards Pokerfool exchanges at once, and the hand slots they may come from.
inline constexpr int kMostExchanged = 3;
inline constexpr int kExchangeSlots = 6;

// Pokerfool: the cards the user has chosen for the exchange.
int ChosenCards(const GameState& state);

// Pokerfool: a click on the user's hand while he chooses. True when the click belonged to the
// choosing (whether or not it changed a choice), so that nothing else may be made of it.
bool ChoosingClick(FlowContext& flow, int slot);

// Believe: the user's cover just laid in CoverRow slot `coverSlot` is marked as unchecked when he
// lays his covers so.
void MarkUserBluff(FlowContext& flow, int coverSlot);

// Believe: the user has covered everything unchecked and the attacker may challenge every cover.
// Nothing when it does not; otherwise the result code for the caption (kResultNone when the deal
// has ended).
std::optional<int> ComputerChallenge(FlowContext& flow, int attacker);

// Believe: the user's click on a card of a table row. True when it challenged a computer's
// unchecked cover; the action button has then been pressed.
bool UserChallenge(FlowContext& flow, int pile, int slot);

// Believe: at a press of the action button, whether the user has challenged the last cover of the
// bout. Every challenge mark is cleared: a challenge of another cover is spent without effect.
bool TakeLastCoverChallenge(FlowContext& flow);

// Believe: the user challenged the last cover of a bout that is all covered. The cover decides who
// takes and who leads; the result code for the caption, kResultNone when the deal has ended.
int SettleLastCoverChallenge(FlowContext& flow, int defender);

// Pokerfool in a network game: the partner has exchanged his card in hand slot `slot` (of seat 1)
// for the talon's top card. False when the exchange does not fit the position.
bool PartnerExchange(FlowContext& flow, int slot);

}  // namespace karvolint::durak::flow_steps
