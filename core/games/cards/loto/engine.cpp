/*
 * Drives Loto through TwoHandEngine, where the user's only move is the action button. A press in a
 * network game sends the bag's top barrel and passes the turn to the partner. It then draws that
 * barrel with its flight and sounds and updates the caption. The partner's draw arrives in
 * NetReceived, is matched against the local bag top and gives the turn back. Offline, the turn is
 * set to the user at every start and resume, so the user's presses draw every barrel.
 * CheckPosition audits a loaded position: seats, counts, both packs and the marks.
 */
#include "core/games/cards/loto/engine.h"

#include <bit>
#include <cstdint>
#include <string>
#include <utility>

#include "core/games/cards/loto/rules.h"
#include "core/games/cards/two_hand_engine.h"
#include "core/games/pile_set.h"
#include "core/sound/effects.h"
#include "core/table/captions.h"
#include "core/table/card_names.h"
#include "core/table/hand_flight.h"

namespace karvolint::cards::loto {

namespace {

class LotoEngine final : public TwoHandEngine {
public:
    explicit LotoEngine(const EngineDeps& deps) : TwoHandEngine(deps) {}

    void StartDeal() override;
    void Resume() override;
    void PressButton() override;
    bool DealOver() const override { return JudgeLoto(State()).over; }
    EngineOutcome Outcome() const override;

    std::vector<Action> LegalActions() const override;
    void Apply(const Action& action) override;
    std::optional<Action> ComputerChoice(Rng&) override;
    bool NetReceived(NetMove move) override;
    std::string CheckPosition() const override;
    std::bitset<kPiles> ShownPiles() const override { return PileSet({kUserHand, kComputerHand, kBarrel}); }

private:
    // PressButton, LegalActions and ComputerChoice all share this gate, so an automated press for
    // the user obeys the same rule.
    bool UserActs() const { return State().TurnPlayer == kUser && MayDraw(State()); }

    // Draws the bag's last barrel with its flight and sounds.
    void Draw();
    void Turn();
};

void LotoEngine::StartDeal()
{
    // Empties outbox_ so nothing from an earlier deal carries over.
    outbox_.clear();
    // Only a network game has a partner who draws in turn.
    if (!deps_.network)
        State().TurnPlayer = kUser;
    Turn();
}

void LotoEngine::Resume()
{
    // A resumed offline game also puts the turn back with the user, whatever TurnPlayer was saved.
    if (!deps_.network)
        State().TurnPlayer = kUser;
    Turn();
}

EngineOutcome LotoEngine::Outcome() const
{
    const LotoJudgement judgement = JudgeLoto(State());
    return {judgement.over, judgement.result};
}

void LotoEngine::PressButton()
{
    if (!UserActs())
        return;
    BeforeUserMove();
    // The code is read from the bag's top before Draw removes it, so the partner can match it
    // against its own bag. The turn passes first, so Turn shows the waiting caption.
    if (deps_.network) {
        Send(SlotCardCode(State(), kBag, State().PileCount[kBag] - 1), static_cast<int>(LotoMove::Draw));
        State().TurnPlayer = kComputer;
    }
    Draw();
    Turn();
}

void LotoEngine::Draw()
{
    GameState& state = State();
    const int top = state.PileCount[kBag] - 1;
    // The flight is built only while the stage records. It starts at the layout's attack-row x and
    // computer-row y when a layout exists, else at the barrel place, and it lands on the barrel
    // place.
    if (deps_.stage.Recording()) {
        const int image = SlotImageIndex(state, kBag, top, deps_.settings.DeckStyle);
        const FlightPoint from = deps_.layout != nullptr
                                     ? FlightPoint{deps_.layout->attackRowX, deps_.layout->computerRowY}
                                     : PilePoint(state, kBarrel, 0);
        FlyCard(deps_.stage, deps_.settings,
                {image, kBag, top, from, PilePoint(state, kBarrel, 0), kEffectBarrel});
    }
    // The marked sound plays only when at least one place was marked; the frame is drawn either
    // way.
    if (DrawBarrel(state) > 0)
        deps_.stage.Sound(kEffectMarked, kNoSound);
    deps_.stage.Frame(state);
}

void LotoEngine::Turn()
{
    // Once a lotto card is complete, EndIfOver ends the deal and no caption for another draw
    // appears.
    if (EndIfOver())
        return;
    if (State().TurnPlayer == kUser)
        Caption(kCommentYourMove, kButtonDrawBarrel);
    else
        Caption(kCommentWaitPartner, kButtonWaitPartner);
}

bool LotoEngine::NetReceived(NetMove move)
{
    GameState& state = State();
    // Anything other than a Draw, made in a network game on the partner's turn while a draw is
    // legal, is refused with false.
    if (!deps_.network || state.TurnPlayer != kComputer || !MayDraw(state) ||
        move.kind != static_cast<int>(LotoMove::Draw))
        return false;
    // Both sides hold the same bag: the partner's barrel must be the one on top of it.
    if (move.value != SlotCardCode(state, kBag, state.PileCount[kBag] - 1))
        return false;
    Draw();
    state.TurnPlayer = kUser;
    Turn();
    return true;
}

// ---- The uniform move vocabulary ----

std::vector<Action> LotoEngine::LegalActions() const
{
    if (!UserActs())
        return {};
    return {Action{ActionKind::PressButton}};
}

void LotoEngine::Apply(const Action& action)
{
    if (action.kind == ActionKind::PressButton)
        PressButton();
}

std::optional<Action> LotoEngine::ComputerChoice(Rng&)
{
    if (!UserActs())
        return std::nullopt;
    return Action{ActionKind::PressButton};
}

std::string LotoEngine::CheckPosition() const
{
    const GameState& state = State();
    if (state.TurnPlayer != kUser && state.TurnPlayer != kComputer)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no seat of Loto";
    for (int pile = 0; pile < kPiles; ++pile) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        const bool cardPile = pile == kUserHand || pile == kComputerHand || pile == kBarrel || pile == kBag ||
                              pile == kAsideAndDrawn;
        if (!cardPile && count != 0)
            return "pile " + std::to_string(pile) + " holds cards in Loto";
        // A count must lie in 0..kSlots and equal the cards present, and no slot at or past the
        // count may hold a card.
        if (count < 0 || count > kSlots || CountPresent(state.Piles[static_cast<std::size_t>(pile)]) != count)
            return "the count of pile " + std::to_string(pile) + " differs from its cards";
        for (int slot = count; slot < kSlots; ++slot) {
            if (SlotPresent(state, pile, slot))
                return "pile " + std::to_string(pile) + " has a card beyond its count";
        }
    }
    if (state.PileCount[kUserHand] != kCardPlaces || state.PileCount[kComputerHand] != kCardPlaces ||
        state.PileCount[kAsideAndDrawn] < kFirstDrawnSlot)
        return "the lotto cards or the cards set aside have lost their twelve places";
    // The first pack: both lotto cards and the cards set aside. The second: the bag and every barrel
    // drawn. Each holds every card of the 36-card pack once.
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    // Sets the card's bit in a 64-bit mask. It fails on a bit already set or on a rank below
    // kRankSix.
    const auto take = [](std::uint64_t& pack, const CardSlot& card) {
        const std::uint64_t bit = std::uint64_t{1} << CardCode(card);
        if ((pack & bit) != 0 || card.rank < kRankSix)
            return false;
        pack |= bit;
        return true;
    };
    for (int pile : {kUserHand, kComputerHand}) {
        for (int slot = 0; slot < kCardPlaces; ++slot) {
            if (!take(first, PileSlot(state, pile, slot)))
                return "card " + CardName(PileSlot(state, pile, slot)) +
                       " of a lotto card is doubled or no card";
        }
    }
    for (int slot = 0; slot < state.PileCount[kAsideAndDrawn]; ++slot) {
        const CardSlot& card = PileSlot(state, kAsideAndDrawn, slot);
        // Slots below kFirstDrawnSlot belong to the first pack, the rest to the second: slot 11 is
        // set aside, slot 12 is the first barrel drawn.
        if (!take(slot < kFirstDrawnSlot ? first : second, card))
            return "card " + CardName(card) + " set aside or drawn is doubled";
    }
    for (int slot = 0; slot < state.PileCount[kBag]; ++slot) {
        if (!take(second, PileSlot(state, kBag, slot)))
            return "barrel " + CardName(PileSlot(state, kBag, slot)) + " is doubled";
    }
    if (state.PileCount[kBarrel] > 1 ||
        (state.PileCount[kBarrel] == 1 && !take(second, PileSlot(state, kBarrel, 0))))
        return "the barrel on show is doubled";
    // With no barrel on show none can have been drawn, so the pile must hold exactly its twelve
    // set-aside cards.
    if (state.PileCount[kBarrel] == 0 && state.PileCount[kAsideAndDrawn] != kFirstDrawnSlot)
        return "barrels were drawn but none is on show";
    // Both masks must be equal and hold 36 bits. The first pack is 24 lotto places plus 12 set
    // aside; the second is bag, drawn and shown barrels.
    if (first != second || std::popcount(first) != kBarrels)
        return "the two packs differ";
    // A place is marked exactly when its card has been drawn.
    for (int pile : {kUserHand, kComputerHand}) {
        for (int slot = 0; slot < kCardPlaces; ++slot) {
            // A place counts as drawn if its card is the barrel on show or one drawn earlier; its
            // mark must match exactly, neither missing nor extra.
            bool drawn = state.PileCount[kBarrel] == 1 &&
                         SameCard(PileSlot(state, kBarrel, 0), PileSlot(state, pile, slot));
            for (int d = kFirstDrawnSlot; d < state.PileCount[kAsideAndDrawn]; ++d)
                drawn = drawn || SameCard(PileSlot(state, kAsideAndDrawn, d), PileSlot(state, pile, slot));
            if (drawn != (SlotMarkAt(state, pile, slot) != 0))
                return "the mark of " + CardName(PileSlot(state, pile, slot)) +
                       " differs from the barrels drawn";
        }
    }
    return {};
}

}  // namespace

std::unique_ptr<GameEngine> MakeLotoEngine(const EngineDeps& deps)
{
    return std::make_unique<LotoEngine>(deps);
}

}  // namespace karvolint::cards::loto
