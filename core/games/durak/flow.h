#pragma once
// The flow of a Durak deal (games 0 to 23): the user's clicks and presses of the action button
// become moves under the rules, the computer opponents answer, the hands are refilled, the attack
// passes on, and the status comment and the button caption say what is going on. Each entry point
// applies a whole step at once and leaves on the stage what the user must see: every card's flight,
// the pauses, sounds and captions. Every local move is also put into the outbox for the network
// partner, and the deal-end test is asked after each step.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/games/durak/circling.h"
#include "core/games/durak/computer.h"
#include "core/games/durak/first_attacker.h"
#include "core/games/durak/rules.h"
#include "core/games/end_ask.h"
#include "core/games/net_move.h"
#include "core/persist/settings.h"
#include "core/table/layout.h"
#include "core/table/rng.h"
#include "core/table/sort.h"
#include "core/table/stage.h"
#include "core/table/state.h"

namespace karvolint::durak {

// What a move sent to the partner carries besides its kind: a card code, or one of these.
inline constexpr int kNetTalonTop = 100;
inline constexpr int kNetButton = 255;

// The kinds of moves sent to the partner.
enum class MoveKind : std::uint8_t {
    // A lead or a throw-in.
    Attack = 0,
    // A card laid with the right button, without an answer yet.
    Lay = 1,
    // The defender must answer the laid cards.
    AnswerLaid = 2,
    Cover = 3,
    Discard = 4,
    Take = 5,
    // The user transferred the bout.
    Transfer = 6,
    // Reverse: an attacking card that matches nothing.
    ReverseMiss = 7,
    // Reverse: a cover that does not beat.
    ReverseNoBeat = 8,
    // Pokerfool: the exchange with the talon is done.
    ExchangeDone = 9,
};
inline constexpr int kMoveKinds = 10;

// The outcome codes of a step (BoutResult and the argument of SetStatusFromResult).
inline constexpr int kResultNone = -1;
inline constexpr int kResultUserLeads = 0;
inline constexpr int kResultUserCovers = 1;
inline constexpr int kResultCovered = 2;
inline constexpr int kResultLaid = 3;
inline constexpr int kResultTakes = 4;
inline constexpr int kResultDiscardWaits = 5;
inline constexpr int kResultWaitPartner = 7;

// The captions of the action button in Durak.
inline constexpr int kButtonNeutral = 0;
inline constexpr int kButtonTake = 1;
inline constexpr int kButtonDiscard = 2;
inline constexpr int kButtonLetTake = 5;
inline constexpr int kButtonWaitPartner = 6;

// Where a click on the table landed, as the pointer layer found it.
struct TableClick {
    // The user's hand slot 0..51, or kTalonTopSlot for the talon's top card (Armenian); kNoSlot
    // when the click hit no card of the hand.
    int slot = kNoSlot;
    bool rightButton = false;
    // The shift-held flag of the keyboard play: a card of the attacked rank covers instead of
    // transferring.
    bool shift = false;
    // The click hit a card of AttackRow or CoverRow; it then acts as the action button.
    bool tableRow = false;
    // With tableRow: the row and the slot of the card hit, kNoSlot when not known. In Believe a
    // click on a computer's unchecked cover challenges it.
    int rowPile = kNoSlot;
    int rowSlot = kNoSlot;
};

// Lives as long as a deal is played in the window (or in a simulation): what the flow needs from
// outside the game state.
struct FlowContext {
    GameState& state;
    const Settings& settings;
    DurakRules rules;
    SortOptions sort;
    Rng& rng;
    Stage& stage;
    ComputerContext computer;
    // Lives as long as the program: Beaten Durak counts its discards over the whole run.
    RunMemory& discards;
    bool network = false;
    // The moves for the partner, in order; the network layer sends and clears them.
    std::vector<NetMove> outbox;
    // Called with the position before every move of the user, for the undo snapshot.
    std::function<void(const GameState&)> beforeUserMove;
    // The deal-end test: true when the deal is over (it has then shown whatever the end shows).
    // When empty, BasicDurakDealOver decides and the stage is told DealOver.
    DealEndHook dealEndTest;
    // Set once the deal-end test has said the deal is over; every entry point then does nothing.
    bool dealOver = false;
    // Big Durak: the player whose take would have overfilled his hand, and who has thereby lost.
    int fullHandTaker = kNoSlot;
    // The window's layout, for where the flights start and end; without it they use PileX and PileY.
    const TableLayout* layout = nullptr;
    // The positions that started a bout after a take, to find a deal that goes round in circles.
    CircleWatch circles;
    // The deal ended as a draw because it went round in circles.
    bool circled = false;
    // Pokerfool in a network game: the cards the partner has exchanged with the talon in this bout,
    // so that his exchange stays within its three cards.
    int partnerExchanges = 0;
};

// A context for the game on the table (state.GameId, state.GameVariant, state.ExtraPlayers) under
// these settings. The caller keeps the referenced objects alive as long as the context.
FlowContext MakeFlowContext(GameState& state, const Settings& settings, Rng& rng, Stage& stage,
                            RunMemory& discards);

// The user's result when a deal is over: 0 won, 1 lost, 2 draw.
struct BasicDealEnd {
    bool over = false;
    int result = 0;
};

// The plain end of a Durak deal: the talon is empty and at most one player holds cards, unless a
// single card left can still beat the next uncovered attacking card. The full round-end check with
// its counting replaces this in the window.
BasicDealEnd BasicDurakDealOver(const DurakRules& rules, const GameState& state);

// After the deal has been shown: the first attacker's lowest trump is shown where the game asks for
// it, and a computer first attacker opens the first bout.
void StartDeal(FlowContext& flow, const FirstAttacker& first);

// The pointer's release on the table: the input filter in its fixed order, then PlayCard.
void TableRelease(FlowContext& flow, const TableClick& click);

// The language texts that tell the user why a card he dropped was not taken.
inline constexpr int kTextDoesNotBeat = 1286;
inline constexpr int kTextCoverInOrder = 1287;
inline constexpr int kTextNotHere = 1288;

// A card of the user's hand dragged over the table and let go.
struct HandDrop {
    // The hand slot the card was lifted from.
    int slot = kNoSlot;
    // The pointer at the release, and where the card's picture lay then.
    int x = 0;
    int y = 0;
    int cardX = 0;
    int cardY = 0;
    bool shift = false;
};
// Let go on an uncovered attacking card while the user defends, the card covers that one if the
// cover check allows it; anywhere else on the table it is played as a click plays it. A card that is
// not taken flies back to the hand with a short shake, and a refused cover says why in the status
// line. A card let go over the user's own row goes back without a move.
void DropHandCard(FlowContext& flow, const HandDrop& drop);

// The user acts with hand slot `slot`, or with the talon's top card (kTalonTopSlot).
void PlayCard(FlowContext& flow, int slot);

// The action button ButtonMove.
void PressMove(FlowContext& flow);

// The partner's move in a network game, applied through the same steps as a local one. False when
// the move does not fit the position (an unknown kind, a card the partner does not hold, a card the
// rules refuse): nothing has changed, and the connection should be closed.
bool NetReceived(FlowContext& flow, NetMove move);

// The two extra commands of Believe and Pokerfool, the items "Выбрать" and "Менять" of the action
// button's drop-down. In Believe "Выбрать" lets the defending user lay his covers unchecked and
// "Менять" ends that again; in Pokerfool "Выбрать" lets him pick up to three of his first six cards
// and "Менять" exchanges them for the talon's top cards. Both do nothing while they are disabled,
// and are disabled in every other game.
bool ChooseItemEnabled(const FlowContext& flow);
bool ChangeItemEnabled(const FlowContext& flow);
void ChooseItem(FlowContext& flow);
void ChangeItem(FlowContext& flow);

// Maps a step's outcome to StatusCode and ButtonCode and records the caption on the stage.
void SetStatusFromResult(FlowContext& flow, int result, int defender, int limit);

}  // namespace karvolint::durak
