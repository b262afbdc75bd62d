// Covering the card the user means: a card of his hand dragged onto one of several uncovered
// attacking cards covers that one. The table rows keep their covers in order (cover slot k lies on
// attack slot k), so the chosen card first changes places with the first uncovered one and the cover
// is then laid as a click lays it, through the same check.

#include <utility>

#include "core/games/durak/flow.h"
#include "core/games/durak/flow_steps.h"
#include "core/sound/effects.h"
#include "core/table/layout.h"
#include "core/table/pointer.h"

namespace karvolint::durak {

using namespace flow_steps;

namespace {

// How far a refused card swings to each side, and how fast.
constexpr int kShakePixels = 6;
constexpr int kShakeMsPerStep = 3;
constexpr int kShakeSwings = 2;

bool UserDefends(const FlowContext& flow)
{
    const GameState& state = flow.state;
    return state.TurnPlayer != kUser && NextPlayer(flow.rules, state, state.TurnPlayer) == kUser &&
           Uncovered(state) > 0;
}

// The attacking card drawn under (x, y), the one drawn last first; kNoSlot for none.
int AttackCardAt(const FlowContext& flow, int x, int y)
{
    const int attacking = Attacking(flow.state);
    for (int slot = attacking - 1; slot >= 0; --slot) {
        const Place place = PlaceOf(flow, AttackRow, slot, attacking);
        if (PixelRect{place.x, place.y, kCardWidth, kCardHeight}.Contains(x, y))
            return slot;
    }
    return kNoSlot;
}

bool OverUserRow(const FlowContext& flow, int y)
{
    return flow.layout != nullptr && y > flow.layout->userRowY;
}

void Swing(FlowContext& flow, int image, int slot, Place from, Place to)
{
    FlightCue flight = PlayFlight(flow, image, HandPile(kUser), slot, from, to);
    flight.durationMs = 0;
    flight.msPerStep = kShakeMsPerStep;
    flow.stage.Flight(flight);
}

// The card flies from where it was let go back to its place in the hand and shakes there.
void FlyBack(FlowContext& flow, const HandDrop& drop)
{
    const GameState& state = flow.state;
    if (flow.stage.Recording() && flow.settings.Animation) {
        const int image = SlotImageIndex(state, HandPile(kUser), drop.slot, flow.settings.DeckStyle);
        const Place home = PlaceOf(flow, HandPile(kUser), drop.slot, Attacking(state));
        Fly(flow, image, HandPile(kUser), drop.slot, {drop.cardX, drop.cardY}, home, kNoSound);
        Place at = home;
        for (int swing = 0; swing < kShakeSwings; ++swing) {
            for (const int dx : {kShakePixels, -kShakePixels}) {
                const Place next{home.x + dx, home.y};
                Swing(flow, image, drop.slot, at, next);
                at = next;
            }
        }
        Swing(flow, image, drop.slot, at, home);
    }
    flow.stage.Frame(state);
}

int RefusalText(Refusal reason)
{
    switch (reason) {
        case Refusal::DoesNotBeat:
        case Refusal::DoesNotBeatLastCover:
            return kTextDoesNotBeat;
        default:
            return kTextNotHere;
    }
}

void SwapAttackCards(GameState& state, int a, int b)
{
    std::swap(PileSlot(state, AttackRow, a), PileSlot(state, AttackRow, b));
    std::swap(SlotMarkAt(state, AttackRow, a), SlotMarkAt(state, AttackRow, b));
}

// A cover onto attacking card `target`: refused with its reason, or laid.
void CoverChosen(FlowContext& flow, const HandDrop& drop, int target)
{
    GameState& state = flow.state;
    const int first = Covers(state);
    // The partner's program covers in order; a different choice would show him another table.
    if (flow.network && target != first) {
        flow.stage.Notice(kTextCoverInOrder);
        FlyBack(flow, drop);
        return;
    }
    const Verdict verdict = MayCover(flow.rules, state, kUser, drop.slot, CoverCheck::Beats, target);
    // Reverse lays a cover that does not beat all the same, and the user takes; Believe's bluff is
    // allowed by the check itself.
    const bool laidAnyway = flow.rules.variant.reverse && verdict.reason == Refusal::DoesNotBeat;
    if (!verdict && !laidAnyway) {
        flow.stage.Notice(RefusalText(verdict.reason));
        FlyBack(flow, drop);
        return;
    }
    if (target != first)
        SwapAttackCards(state, first, target);
    const int handBefore = HandCount(state, kUser);
    TableRelease(flow, TableClick{drop.slot, false, true, false});
    if (HandCount(state, kUser) == handBefore && !flow.dealOver) {
        // Something else held the card back (the table's limit): the row goes back as it lay.
        if (target != first)
            SwapAttackCards(state, first, target);
        FlyBack(flow, drop);
    }
}

}  // namespace

void DropHandCard(FlowContext& flow, const HandDrop& drop)
{
    GameState& state = flow.state;
    if (flow.dealOver || OverUserRow(flow, drop.y)) {
        flow.stage.Frame(state);
        return;
    }
    const int target = AttackCardAt(flow, drop.x, drop.y);
    if (target != kNoSlot && target >= Covers(state) && UserDefends(flow)) {
        CoverChosen(flow, drop, target);
        return;
    }
    const int handBefore = HandCount(state, kUser);
    TableRelease(flow, TableClick{drop.slot, false, drop.shift, false});
    if (HandCount(state, kUser) == handBefore && !flow.dealOver)
        FlyBack(flow, drop);
}

}  // namespace karvolint::durak
