/*
 * Turns pointer events on the table into hits and card moves. Each event first passes the network
 * guard; then HitTest asks the game's hitTest and stores the hovered hand slot and the selected
 * pile and slot in the state, and the hit rectangle in PointerState. StartDrag lifts a run from
 * that selection by clearing presence and marks while the cards stay in their slots; DragMove
 * follows the pointer, and EndDrag lands the run or puts it back, then tells the engine. A double
 * click instead sends the selected top card to a foundation.
 */
#include "core/table/pointer.h"

#include <algorithm>

#include "core/games/catalogue.h"
#include "core/games/engine.h"
#include "core/games/menu_dispatch.h"
#include "core/sound/effects.h"
#include "core/table/hit_kit.h"

namespace karvolint {

namespace {

int Count(const GameState& state, int pile)
{
    return PileCountAt(state, pile);
}
int X(const GameState& state, int pile, int slot)
{
    return PlaceX(state, pile, slot);
}
int Y(const GameState& state, int pile, int slot)
{
    return PlaceY(state, pile, slot);
}
bool FaceUp(const GameState& state, int pile, int slot)
{
    return SlotMarkAt(state, pile, slot) != 0;
}

// No game on the table, or a game without a hitTest op, yields an empty Hit, which HitTest then
// writes into the state.
Hit Find(const GameState& state, const TableLayout& layout, const PointerFacts& facts, int x, int y)
{
    const GameEntry* game = FindGame(state.GameId);
    if (!state.GameOnTable || game == nullptr || game->ops == nullptr || game->ops->hitTest == nullptr)
        return {};
    return game->ops->hitTest(state, layout, facts, x, y);
}

// Returns true when the event must be dropped. Only a connected network game is checked: while the
// partner is awaited the event is ignored silently, and before the game starts the user is told.
bool NetworkGuard(TableCommand& command, PointerResult& result)
{
    const PointerFacts& facts = command.facts;
    if (!facts.netConnected)
        return false;
    if (facts.netAwaitingPartner) {
        result.ignored = true;
        return true;
    }
    if (!facts.netGameStarted) {
        command.stage.Message(kNetworkNotStartedText, kNoSlot, 0);
        result.ignored = true;
        return true;
    }
    return false;
}

PointerResult HitResult(TableCommand& command, int x, int y)
{
    PointerResult result;
    result.hit = HitTest(command.state, command.pointer, command.layout, command.facts, x, y);
    result.cursor = command.pointer.cursor;
    return result;
}

}  // namespace

int TopSlot(const GameState& state, int pile)
{
    // Walks down from the highest slot, so the answer is the highest present slot, not the count:
    // a pile with a gap below its top still answers that top.
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (SlotPresent(state, pile, slot))
            return slot;
    }
    return kNoSlot;
}

// With markedClosed set, a nonzero slot mark makes a hand card impossible to pick.
Hit HitUserRow(const GameState& state, const TableLayout& layout, int x, int y, bool markedClosed)
{
    const int n = Count(state, kUserHandPile);
    // HandSpread is indexed by the number of cards in the hand, and card i lies at start + i *
    // step.
    const HandSpreadEntry s = state.HandSpread[static_cast<std::size_t>(n)];
    for (int i = 0; i < n; ++i) {
        // Cards overlap when the step is below the card width, so each strip is only one step wide
        // and the last card gets its full width. With step 20 and 3 cards, the strips are 20, 20
        // and 71 pixels wide, at start, start+20 and start+40. A step of 71 or more gives every
        // card its full width.
        const int width = (s.step > kCardWidth - 1 || i == n - 1) ? kCardWidth : s.step;
        const PixelRect rect{s.start + i * s.step, layout.userRowY, width, kHandRowHitHeight};
        if (!rect.Contains(x, y))
            continue;
        // A closed card cannot be picked; neither can an empty place.
        if (!SlotPresent(state, kUserHandPile, i) ||
            (markedClosed && SlotMarkAt(state, kUserHandPile, i) != 0))
            return {};
        return HandCard(i, rect);
    }
    return {};
}

Hit HitByPlaces(const GameState& state, const TableLayout& layout, const PointerFacts&, int x, int y)
{
    // Searches from the highest pile and slot downwards, so where rectangles overlap the higher
    // pile or slot wins. Only piles in laidOutPiles are looked at, since the others hold stale
    // places.
    for (int pile = kPiles - 1; pile >= 0; --pile) {
        if (!layout.laidOutPiles.test(static_cast<std::size_t>(pile)))
            continue;
        for (int slot = kSlots - 1; slot >= 0; --slot) {
            const PixelRect rect = CardRect(X(state, pile, slot), Y(state, pile, slot));
            if (!SlotPresent(state, pile, slot) || !rect.Contains(x, y))
                continue;
            if (pile == kUserHandPile)
                return HandCard(slot, rect);
            return PileCard(pile, pile, slot, rect);
        }
    }
    return {};
}

Hit HitColumn(const GameState& state, int pile, int width, ColumnStepsPx steps, int x, int y)
{
    // Most pointer positions lie beside the column: they are settled before its cards are walked.
    const int px = X(state, pile, 0);
    const int py = Y(state, pile, 0);
    // The comparisons are strict, so a pointer exactly on the left, right or top edge counts as
    // outside.
    if (x <= px || x >= px + width || y <= py)
        return {};
    const int top = TopSlot(state, pile);
    if (top < 0)
        return {};
    // offsets[slot] is that slot's drop below the pile's place. An empty slot adds nothing, and
    // each present card pushes the next one down by its open or closed step.
    std::array<int, kSlots> offsets{};
    int dy = 0;
    for (int slot = 0; slot <= top; ++slot) {
        offsets[static_cast<std::size_t>(slot)] = dy;
        if (SlotPresent(state, pile, slot))
            dy += FaceUp(state, pile, slot) ? steps.open : steps.closed;
    }
    const int bottom = py + offsets[static_cast<std::size_t>(top)] + kCardHeight;
    // Take open step 20 and closed step 5, with slots 0 and 1 closed and 2 and 3 open: offsets are
    // 0, 5, 10 and 30, and bottom is py + 126. From the top, slot 3 takes its whole card height
    // and slot 2 its 20-pixel band. Slot 1, closed below the top, ends the walk, so only the open
    // run or a closed top card can be hit.
    for (int slot = top; slot >= 0; --slot) {
        if (!SlotPresent(state, pile, slot))
            continue;
        if (!FaceUp(state, pile, slot) && slot != top)
            break;
        const int cardY = py + offsets[static_cast<std::size_t>(slot)];
        const int band = slot == top ? kCardHeight : (FaceUp(state, pile, slot) ? steps.open : steps.closed);
        if (PixelRect{px, cardY, width, band}.Contains(x, y))
            return PileCard(pile, pile, slot, PixelRect{px, cardY, width, bottom - cardY});
    }
    return {};
}

int ColumnHeight(const GameState& state, int pile, ColumnStepsPx steps)
{
    // Each card lies below the one under it by that card's step.
    int dy = 0;
    int last = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!SlotPresent(state, pile, slot))
            continue;
        // last keeps the offset of the topmost present card, whose full height ends the column; an
        // empty pile answers one card height.
        last = dy;
        dy += FaceUp(state, pile, slot) ? steps.open : steps.closed;
    }
    return last + kCardHeight;
}

bool OverlapsColumn(const GameState& state, int pile, int width, ColumnStepsPx steps, const PixelRect& rect)
{
    const int px = X(state, pile, 0);
    const int py = Y(state, pile, 0);
    int dy = 0;
    bool any = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!SlotPresent(state, pile, slot))
            continue;
        any = true;
        // Each card is tested at its full height, not just its visible band.
        if (rect.Overlaps({px, py + dy, width, kCardHeight}))
            return true;
        dy += FaceUp(state, pile, slot) ? steps.open : steps.closed;
    }
    // An empty column still occupies one card's rectangle at its place.
    return !any && rect.Overlaps({px, py, width, kCardHeight});
}

PixelRect Union(const PixelRect& a, const PixelRect& b)
{
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

PointerFacts PointerFactsFor(const Settings& settings, int netRole)
{
    PointerFacts facts;
    facts.netRole = netRole;
    facts.returnBeatCards = settings.ReturnBeatCards;
    facts.kosynkaDrawThree = settings.KosynkaSdavatKarty != 0;
    return facts;
}

int HitTest(GameState& state, PointerState& pointer, const TableLayout& layout, const PointerFacts& facts,
            int x, int y)
{
    const Hit found = Find(state, layout, facts, x, y);
    // These are written on every call, misses included, so a miss replaces the selection with the
    // empty Hit's values.
    state.KeySlot = found.hovered;
    state.SelectedPile = found.pile;
    state.SelectedSlot = found.slot;
    pointer.cursor = found.cursor;
    // Only a hit replaces pointer.hit; a miss keeps the last hit rectangle, which StartDrag uses
    // as the drag's starting place.
    if (found.result != kNoHit)
        pointer.hit = found.rect;
    return found.result;
}

bool StartDrag(GameState& state, PointerState& pointer, int x, int y, bool singleCard)
{
    const int pile = state.SelectedPile;
    const int slot = state.SelectedSlot;
    if (pointer.dragging || pile < 0 || pile >= kPiles || slot < 0 || slot >= kSlots ||
        !SlotPresent(state, pile, slot))
        return false;
    // A single card lifts only the selected slot; otherwise everything from it up to the pile's
    // top goes, so slot 3 of a pile topped at slot 5 gives three cards.
    const int top = singleCard ? slot : TopSlot(state, pile);
    pointer.runMarks = {};
    // The cards stay in their slots with presence cleared, and their marks are saved from
    // runMarks[0] on, so ReturnRun and StateBeforeDrag can restore them. The pile counts are not
    // recounted here.
    for (int s = slot; s <= top; ++s) {
        pointer.runMarks[static_cast<std::size_t>(s - slot)] = SlotMarkAt(state, pile, s);
        PileSlot(state, pile, s).present = 0;
        SlotMarkAt(state, pile, s) = 0;
    }
    pointer.sourcePile = pile;
    pointer.sourceSlot = slot;
    pointer.runCards = top - slot + 1;
    pointer.runRed = SlotSuit(state, pile, slot) > kSuitSpades;
    // Three cards at spacing 15 give a picture 96 + 30 = 126 pixels high.
    pointer.drag = {pointer.hit.x, pointer.hit.y, kCardWidth,
                    RunPictureHeight(pointer.runCards, GameRow(state.GameId).table.runSpacing)};
    pointer.dragging = true;
    pointer.lastX = x;
    pointer.lastY = y;
    return true;
}

int RunPictureHeight(int cards, int spacing)
{
    return kCardHeight + std::max(0, cards - 1) * spacing;
}

PixelRect DragMove(PointerState& pointer, int x, int y)
{
    if (!pointer.dragging)
        return {};
    const PixelRect before = pointer.drag;
    // Moves by the pointer's travel since the last event and returns the union of the old and new
    // rectangles, the area to repaint.
    pointer.drag.x += x - pointer.lastX;
    pointer.drag.y += y - pointer.lastY;
    pointer.lastX = x;
    pointer.lastY = y;
    return Union(before, pointer.drag);
}

GameState StateBeforeDrag(const GameState& state, const PointerState& pointer)
{
    // A full copy with the lifted run put back; the live state keeps the run lifted.
    GameState before = state;
    if (!pointer.dragging)
        return before;
    for (int k = 0; k < pointer.runCards; ++k) {
        PileSlot(before, pointer.sourcePile, pointer.sourceSlot + k).present = 1;
        SlotMarkAt(before, pointer.sourcePile, pointer.sourceSlot + k) =
            pointer.runMarks[static_cast<std::size_t>(k)];
    }
    return before;
}

void ReturnRun(GameState& state, PointerState& pointer)
{
    if (!pointer.dragging)
        return;
    for (int k = 0; k < pointer.runCards; ++k) {
        PileSlot(state, pointer.sourcePile, pointer.sourceSlot + k).present = 1;
        SlotMarkAt(state, pointer.sourcePile, pointer.sourceSlot + k) =
            pointer.runMarks[static_cast<std::size_t>(k)];
    }
    pointer.dragging = false;
}

bool LandRun(GameState& state, PointerState& pointer, int targetPile)
{
    if (!pointer.dragging)
        return false;
    // The run goes above the target's top card. An out-of-range target gives kSlots, so any run
    // fails the fit test and is returned.
    const int base = targetPile >= 0 && targetPile < kPiles ? TopSlot(state, targetPile) + 1 : kSlots;
    if (base + pointer.runCards > kSlots) {
        ReturnRun(state, pointer);
        RecountPiles(state);
        return false;
    }
    // Copy first: when the run lands back on its own pile the slots may coincide.
    std::array<CardSlot, kSlots> run{};
    for (int k = 0; k < pointer.runCards; ++k)
        run[static_cast<std::size_t>(k)] = PileSlot(state, pointer.sourcePile, pointer.sourceSlot + k);
    for (int k = 0; k < pointer.runCards; ++k) {
        CardSlot card = run[static_cast<std::size_t>(k)];
        card.present = 1;
        PileSlot(state, targetPile, base + k) = card;
        // Every landed card gets mark 1, and the piles are recounted only after all of them are
        // placed.
        SlotMarkAt(state, targetPile, base + k) = 1;
    }
    pointer.dragging = false;
    RecountPiles(state);
    return true;
}

bool EndDrag(GameState& state, PointerState& pointer, Stage& stage, GameEngine* engine,
             const std::function<void(const GameState&)>& beforeUserMove, int target)
{
    if (!pointer.dragging)
        return false;
    const SlotRef source{pointer.sourcePile, pointer.sourceSlot};
    const int cards = pointer.runCards;
    bool accepted = false;
    // A drop onto its own pile, or onto one without room, is refused. The fit test matches
    // LandRun's, so LandRun succeeds here.
    if (target >= 0 && target < kPiles && target != source.pile &&
        TopSlot(state, target) + 1 + pointer.runCards <= kSlots) {
        if (beforeUserMove)
            beforeUserMove(StateBeforeDrag(state, pointer));
        accepted = LandRun(state, pointer, target);
    }
    if (accepted) {
        stage.Sound(kDropEffect, kNoSound);
    } else {
        ReturnRun(state, pointer);
        RecountPiles(state);
    }
    // The frame is drawn either way. The engine learns the source, the target or kNoSlot, and the
    // run's size.
    stage.Frame(state);
    if (engine != nullptr)
        engine->AfterDrop(accepted, source, accepted ? target : kNoSlot, cards);
    return accepted;
}

SlotRef FoundationFor(const GameState& state, FoundationRange range)
{
    const int pile = state.SelectedPile;
    const int slot = state.SelectedSlot;
    // Only the top present card of the selected pile can go up.
    if (pile < 0 || pile >= kPiles || slot < 0 || slot >= kSlots || !SlotPresent(state, pile, slot) ||
        TopSlot(state, pile) != slot)
        return {};
    const CardSlot card = PileSlot(state, pile, slot);
    // The range is clamped to valid pile numbers, and the first pile that takes the card wins.
    for (int target = std::max(range.first, 0); target <= std::min(range.last, kPiles - 1); ++target) {
        if (target == pile)
            continue;
        const int top = TopSlot(state, target);
        if (top < 0) {
            if (card.rank == kRankAce)
                return {target, 0};
            continue;
        }
        const CardSlot onTop = PileSlot(state, target, top);
        // The ace lies at the bottom of a foundation: a two goes onto it, then each next rank.
        // An ace only ever starts a foundation: it never goes onto a finished king.
        const bool next = card.rank == kRankTwo ? onTop.rank == kRankAce && top == 0
                                                : card.rank != kRankAce && onTop.rank + 1 == card.rank;
        // A five of hearts goes onto a four of hearts. A two goes only onto an ace lying in slot 0
        // of its suit, and an empty foundation takes only an ace.
        if (onTop.suit == card.suit && next)
            return {target, top + 1};
    }
    return {};
}

SlotRef AutoMoveToFoundation(GameState& state, Stage& stage, FoundationRange range,
                             const std::function<void(const GameState&)>& beforeUserMove)
{
    const SlotRef target = FoundationFor(state, range);
    if (target.pile == kNoSlot)
        return {};
    const int fromPile = state.SelectedPile;
    const int fromSlot = state.SelectedSlot;
    if (beforeUserMove)
        beforeUserMove(state);
    stage.Sound(kFoundationEffect, kNoSound);
    // The card is copied into the target slot with mark 1 and its source slot is emptied. Then the
    // piles are recounted and a frame is drawn.
    CardSlot card = PileSlot(state, fromPile, fromSlot);
    card.present = 1;
    PileSlot(state, target.pile, target.slot) = card;
    SlotMarkAt(state, target.pile, target.slot) = 1;
    PileSlot(state, fromPile, fromSlot).present = 0;
    SlotMarkAt(state, fromPile, fromSlot) = 0;
    RecountPiles(state);
    stage.Frame(state);
    return target;
}

PointerResult PointerDown(TableCommand& command, const PointerEvent& event)
{
    PointerResult result;
    if (NetworkGuard(command, result))
        return result;
    GameState& state = command.state;
    // A press during the victory animation only stops it.
    if (GameRow(state.GameId).table.victory && state.VictoryAnimation) {
        state.VictoryAnimation = false;
        result.stopVictoryAnimation = true;
        result.ignored = true;
        return result;
    }
    // Set by DoubleClick, so the press that follows a foundation move is dropped once.
    if (command.pointer.swallowNextPress) {
        command.pointer.swallowNextPress = false;
        result.ignored = true;
        return result;
    }
    result = HitResult(command, event.x, event.y);
    // A left press on a pile goes to the engine's PointerPress; otherwise a left press on a hand
    // card goes to PressHandCard, which leaves dispatched false. Other buttons reach no engine.
    if (event.button == PointerButton::Left && state.SelectedPile >= 0 && command.engine != nullptr) {
        command.engine->PointerPress(command.pointer, event, result.hit);
        result.dispatched = true;
    } else if (event.button == PointerButton::Left && state.KeySlot >= 0 && command.engine != nullptr) {
        command.engine->PressHandCard(command.pointer, event, state.KeySlot);
    }
    return result;
}

PointerResult PointerMove(TableCommand& command, const PointerEvent& event)
{
    // Moves skip the network guard, so the hover state follows the pointer even while a network
    // game waits.
    PointerResult result = HitResult(command, event.x, event.y);
    result.repaint = DragMove(command.pointer, event.x, event.y);
    result.closeListeningSocket =
        GameRow(command.state.GameId).table.closesListeningSocket && command.facts.netRole == kNoNetRole;
    return result;
}

PointerResult PointerUp(TableCommand& command, const PointerEvent& event)
{
    PointerResult result;
    if (NetworkGuard(command, result))
        return result;
    result = HitResult(command, event.x, event.y);
    GameState& state = command.state;
    PointerState& pointer = command.pointer;
    // A card dragged from the user's hand is first offered to the engine's DropHandCard. When the
    // engine refuses it, the release is tested again where the card now lies.
    if (pointer.dragging && pointer.sourcePile == kUserHandPile && command.engine != nullptr) {
        if (command.engine->DropHandCard(pointer, event)) {
            result.dispatched = true;
            return result;
        }
        // The card is back in the hand, where the release is now a click on it.
        result = HitResult(command, event.x, event.y);
    }
    if (pointer.dragging) {
        // A drag always ends with the release: on the pile the game chooses, or back where it was.
        GameEngine* engine = command.engine;
        // Without an engine the target is kNoSlot, and EndDrag returns the run.
        const int target = engine != nullptr ? engine->DropTarget(pointer) : kNoSlot;
        EndDrag(state, pointer, command.stage, engine, command.beforeUserMove, target);
        result.dispatched = engine != nullptr;
        return result;
    }
    // The card games and the fortune tellings ignore a release on nothing; the patience games hand
    // it on, since their engines end what the press began.
    if (result.hit == kNoHit && !GameRow(state.GameId).table.releaseWithoutHit)
        return result;
    if (command.engine != nullptr) {
        command.engine->PointerRelease(event, result.hit);
        result.dispatched = true;
    }
    return result;
}

PointerResult DoubleClick(TableCommand& command, const PointerEvent& event)
{
    PointerResult result;
    if (NetworkGuard(command, result))
        return result;
    result = HitResult(command, event.x, event.y);
    GameEngine* engine = command.engine;
    const FoundationRange foundations = engine != nullptr ? engine->Foundations() : FoundationRange{};
    if (foundations.first > foundations.last)
        return result;
    GameState& state = command.state;
    PointerState& pointer = command.pointer;
    const int fromPile = state.SelectedPile;
    const int fromSlot = state.SelectedSlot;
    const SlotRef target = AutoMoveToFoundation(state, command.stage, foundations, command.beforeUserMove);
    if (target.pile == kNoSlot)
        return result;
    // After a move the drag flag and the selection are cleared, and the engine hears both the
    // source slot and the foundation slot.
    pointer.dragging = false;
    engine->AfterDoubleClick({fromPile, fromSlot}, target);
    state.SelectedPile = kNoSlot;
    state.SelectedSlot = kNoSlot;
    // The second press of this double click must not pick up the card that now lies under it.
    pointer.swallowNextPress = true;
    result.dispatched = true;
    return result;
}

}  // namespace karvolint
