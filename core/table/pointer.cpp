#include "core/table/pointer.h"

#include <algorithm>

#include "core/games/durak/pile_roles.h"
#include "core/games/durak/variants.h"
#include "core/games/game_ids.h"
#include "core/games/menu_dispatch.h"
#include "core/sound/effects.h"

namespace karvolint {

namespace {

using durak::AttackRow;
using durak::CoverRow;
using durak::Talon;

inline constexpr int kUserHand = 0;
// Table cards can be clicked back only in the Durak games below Chukcha, whose table is laid out in
// the two plain rows.
inline constexpr GameId kLastTableRowGame = kChukcha - 1;
// Drunkard and Pass: the user's own face-down stack.
inline constexpr int kDrunkardUserStack = 0;
// Donkey's hands have eighteen places.
inline constexpr int kDonkeySlots = 18;
// "1000": the twelve places of the user's hand.
inline constexpr int kThousandHandSlots = 12;
// The game-over flag of the patience games is honoured from here up.
inline constexpr GameId kFirstPatience = kScarf;
inline constexpr GameId kLastCardGame = kDonkey;
// Bard moves single cards.
inline constexpr GameId kBard = 65;

// Kosynka's piles.
inline constexpr int kKosynkaStock = 0;
inline constexpr int kKosynkaWaste = 1;
inline constexpr int kKosynkaFirstFoundation = 3;
inline constexpr int kKosynkaLastFoundation = 6;
inline constexpr int kKosynkaFirstColumn = 7;
inline constexpr int kKosynkaLastColumn = 13;
inline constexpr int kWasteFanDx = 14;
inline constexpr int kWasteFanDy = 2;

// Spider's piles.
inline constexpr int kSpiderColumns = 10;
inline constexpr int kSpiderStock = 11;

// How far down each card of a patience column lies below the one beneath it, as the table draws
// them: a small step below a closed card, a larger one below an open card.
struct ColumnSteps {
    int closed;
    int open;
};
inline constexpr ColumnSteps kKosynkaSteps = {3, 15};
inline constexpr ColumnSteps kSpiderSteps = {8, 18};

// The spacing of a dragged run's picture.
inline constexpr int kRunSpacing = 15;
inline constexpr int kSpiderRunSpacing = 18;

bool IsCardTableGame(GameId id)
{
    return (id >= 0 && id <= kBezik) || (id >= kPoliniak && id <= kBurkozel) || id == kCardTableFortune;
}

int Count(const GameState& state, int pile)
{
    return std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
}
int X(const GameState& state, int pile, int slot)
{
    return state.PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}
int Y(const GameState& state, int pile, int slot)
{
    return state.PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}
bool FaceUp(const GameState& state, int pile, int slot)
{
    return SlotMarkAt(state, pile, slot) != 0;
}
PixelRect CardAt(int x, int y)
{
    return {x, y, kCardWidth, kCardHeight};
}
int TopSlot(const GameState& state, int pile)
{
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (SlotPresent(state, pile, slot))
            return slot;
    }
    return kNoSlot;
}

// What one hit test found, before it is recorded.
struct Found {
    int result = kNoHit;
    int hovered = kNoSlot;
    int pile = kNoSlot;
    int slot = kNoSlot;
    Cursor cursor = Cursor::Arrow;
    PixelRect rect;
};

Found HandCard(int slot, PixelRect rect)
{
    return {slot, slot, kNoSlot, kNoSlot, Cursor::Hand, rect};
}
Found PileCard(int result, int pile, int slot, PixelRect rect, Cursor cursor = Cursor::Hand)
{
    return {result, kNoSlot, pile, slot, cursor, rect};
}

// ---- Card-table games ----

// The user's row: card i spans its step (the whole card when the step is wider than a card, and
// for the last card), so that every card is hit where it can be seen.
Found HitUserRow(const GameState& state, const TableLayout& layout, int x, int y)
{
    const int n = Count(state, kUserHand);
    const HandSpreadEntry s = state.HandSpread[static_cast<std::size_t>(n)];
    const bool magadan = state.GameId < durak::kDurakGames && durak::VariantOf(state.GameId).closedCards;
    for (int i = 0; i < n; ++i) {
        const int width = (s.step > kCardWidth - 1 || i == n - 1) ? kCardWidth : s.step;
        const PixelRect rect{s.start + i * s.step, layout.userRowY, width, kHandRowHitHeight};
        if (!rect.Contains(x, y))
            continue;
        // A closed card of Magadan cannot be picked; neither can an empty place.
        if (!SlotPresent(state, kUserHand, i) || (magadan && SlotMarkAt(state, kUserHand, i) != 0))
            return {};
        return HandCard(i, rect);
    }
    return {};
}

Found HitTableRows(const GameState& state, const TableLayout& layout, int x, int y)
{
    const int count = std::min(Count(state, AttackRow), kTableRowSteps - 1);
    const int step = layout.rowStepA[static_cast<std::size_t>(count)];
    const struct {
        int pile;
        int x;
        int y;
    } rows[] = {{AttackRow, layout.attackRowX, layout.attackRowY},
                {CoverRow, layout.coverRowX, layout.coverRowY}};
    for (const auto& row : rows) {
        for (int k = 0; k < count; ++k) {
            const PixelRect rect = CardAt(row.x + k * step, row.y);
            if (SlotPresent(state, row.pile, k) && rect.Contains(x, y))
                return PileCard(k, row.pile, k, rect);
        }
    }
    return {};
}

Found HitCardTable(const GameState& state, const TableLayout& layout, const PointerFacts& facts, int x, int y)
{
    if (Found hand = HitUserRow(state, layout, x, y); hand.result != kNoHit)
        return hand;
    const GameId id = state.GameId;
    if (id > kLastTableRowGame)
        return {};
    const durak::DurakVariant& variant = durak::VariantOf(id);
    const bool computerAttacks = state.TurnPlayer != kUser;
    if (facts.returnBeatCards && facts.netRole == kNoNetRole && computerAttacks) {
        if (Found table = HitTableRows(state, layout, x, y); table.result != kNoHit)
            return table;
    }
    // The talon lies sideways; its second card is the top of the stack that the user may lead from.
    if (variant.leadFromTalon && Count(state, AttackRow) == 0 && Count(state, Talon) > 1) {
        const PixelRect rect{X(state, Talon, 1), Y(state, Talon, 1), kCardHeight, kCardWidth};
        if (rect.Contains(x, y))
            return {kTalonClick, kNoSlot, kNoSlot, kNoSlot, Cursor::Hand, rect};
    }
    // Believe Durak: the last cover, while it lies face down, can be challenged.
    if (variant.beating == durak::BeatingRule::MayBluff) {
        const int last = Count(state, CoverRow) - 1;
        const int attacks = std::min(Count(state, AttackRow), kTableRowSteps - 1);
        if (last >= 0 && last < attacks && SlotPresent(state, CoverRow, last) &&
            FaceUp(state, CoverRow, last)) {
            const int step = layout.rowStepA[static_cast<std::size_t>(attacks)];
            const PixelRect rect = CardAt(layout.coverRowX + last * step, layout.coverRowY);
            if (rect.Contains(x, y))
                return PileCard(last, CoverRow, last, rect);
        }
    }
    return {};
}

// ---- The other card games ----

// "1000": each card of the user's twelve places is as wide as the distance to the next occupied
// place, at most a card.
Found HitThousand(const GameState& state, int x, int y)
{
    for (int i = 0; i < kThousandHandSlots; ++i) {
        if (!SlotPresent(state, kUserHand, i))
            continue;
        int width = kCardWidth;
        for (int next = i + 1; next < kThousandHandSlots; ++next) {
            if (SlotPresent(state, kUserHand, next)) {
                width = std::min(kCardWidth, X(state, kUserHand, next) - X(state, kUserHand, i));
                break;
            }
        }
        const PixelRect rect{X(state, kUserHand, i), Y(state, kUserHand, i), width, kCardHeight};
        if (rect.Contains(x, y))
            return HandCard(i, rect);
    }
    return {};
}

// Drunkard and Pass: a click anywhere on the user's stack turns its top card.
Found HitDrunkard(const GameState& state, int x, int y)
{
    const int top = TopSlot(state, kDrunkardUserStack);
    for (int slot = top; slot >= 0; --slot) {
        const PixelRect rect = CardAt(X(state, kDrunkardUserStack, slot), Y(state, kDrunkardUserStack, slot));
        if (SlotPresent(state, kDrunkardUserStack, slot) && rect.Contains(x, y))
            return {kTalonClick, kNoSlot, kDrunkardUserStack, top, Cursor::Hand, rect};
    }
    return {};
}

Found HitDonkey(const GameState& state, int x, int y)
{
    for (int i = 0; i < kDonkeySlots; ++i) {
        const int step = X(state, kUserHand, std::min(i + 1, kSlots - 1)) - X(state, kUserHand, i);
        const int width = (step > kCardWidth - 1 || i == kDonkeySlots - 1) ? kCardWidth : step;
        const PixelRect rect{X(state, kUserHand, i), Y(state, kUserHand, i), width, kCardHeight};
        if (!rect.Contains(x, y))
            continue;
        return SlotPresent(state, kUserHand, i) ? HandCard(i, rect) : Found{};
    }
    return {};
}

// Every other game: its cards at their drawn places, the card drawn last (on top) first. A card of
// the user's hand is a hovered hand slot; any other card selects its pile and slot.
Found HitByPlaces(const GameState& state, const TableLayout& layout, int x, int y)
{
    for (int pile = kPiles - 1; pile >= 0; --pile) {
        if (!layout.laidOutPiles.test(static_cast<std::size_t>(pile)))
            continue;
        for (int slot = kSlots - 1; slot >= 0; --slot) {
            const PixelRect rect = CardAt(X(state, pile, slot), Y(state, pile, slot));
            if (!SlotPresent(state, pile, slot) || !rect.Contains(x, y))
                continue;
            if (pile == kUserHand)
                return HandCard(slot, rect);
            return PileCard(pile, pile, slot, rect);
        }
    }
    return {};
}

// ---- Patience columns ----

// A column of a patience: an open card is hit on the band that the card above leaves visible, the
// last card on its whole height. The hit rectangle then reaches down to the bottom of the last card,
// so that the whole run can be dragged. A closed card can be hit only as the column's last card, to
// be turned.
Found HitColumn(const GameState& state, int pile, int width, ColumnSteps steps, int x, int y)
{
    // Most pointer positions lie beside the column: they are settled before its cards are walked.
    const int px = X(state, pile, 0);
    const int py = Y(state, pile, 0);
    if (x <= px || x >= px + width || y <= py)
        return {};
    const int top = TopSlot(state, pile);
    if (top < 0)
        return {};
    std::array<int, kSlots> offsets{};
    int dy = 0;
    for (int slot = 0; slot <= top; ++slot) {
        offsets[static_cast<std::size_t>(slot)] = dy;
        if (SlotPresent(state, pile, slot))
            dy += FaceUp(state, pile, slot) ? steps.open : steps.closed;
    }
    const int bottom = py + offsets[static_cast<std::size_t>(top)] + kCardHeight;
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

Found HitKosynka(const GameState& state, const PointerFacts& facts, int x, int y)
{
    const int stockCount = Count(state, kKosynkaStock);
    const PixelRect stock = CardAt(X(state, kKosynkaStock, std::min(stockCount, kSlots - 1)),
                                   Y(state, kKosynkaStock, std::min(stockCount, kSlots - 1)));
    if (stock.Contains(x, y))
        return PileCard(kKosynkaStock, kKosynkaStock, 0, stock);
    const int wasteTop = TopSlot(state, kKosynkaWaste);
    if (wasteTop >= 0) {
        const int fan = std::min(wasteTop, facts.kosynkaDrawThree ? 2 : 0);
        const PixelRect rect = CardAt(X(state, kKosynkaWaste, 0) + kWasteFanDx * fan,
                                      Y(state, kKosynkaWaste, 0) + kWasteFanDy * fan);
        if (rect.Contains(x, y))
            return PileCard(kKosynkaWaste, kKosynkaWaste, wasteTop, rect);
    }
    for (int pile = kKosynkaFirstFoundation; pile <= kKosynkaLastFoundation; ++pile) {
        const PixelRect rect = CardAt(X(state, pile, 0), Y(state, pile, 0));
        if (!rect.Contains(x, y))
            continue;
        const int top = TopSlot(state, pile);
        return PileCard(pile, pile, top, rect, top >= 0 ? Cursor::Hand : Cursor::Arrow);
    }
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile) {
        if (Found found = HitColumn(state, pile, kCardWidth, kKosynkaSteps, x, y); found.result != kNoHit)
            return found;
    }
    return {};
}

Found HitSpider(const GameState& state, int x, int y)
{
    // In a narrow window the columns are narrower than a card and overlap; each column is then hit
    // only on its own width.
    const int width = std::min(kCardWidth, X(state, 1, 0) - X(state, 0, 0));
    for (int pile = 0; pile < kSpiderColumns; ++pile) {
        if (Found found = HitColumn(state, pile, width, kSpiderSteps, x, y); found.result != kNoHit)
            return found;
    }
    // The stock is drawn from its last slot down, so its lowest card lies on top.
    for (int slot = 0; slot < kSlots; ++slot) {
        const PixelRect rect = CardAt(X(state, kSpiderStock, slot), Y(state, kSpiderStock, slot));
        if (SlotPresent(state, kSpiderStock, slot) && rect.Contains(x, y))
            return PileCard(kSpiderStock, kSpiderStock, slot, rect);
    }
    return {};
}

Found Find(const GameState& state, const TableLayout& layout, const PointerFacts& facts, int x, int y)
{
    const GameId id = state.GameId;
    if (!state.GameOnTable || id < 0 || id > kLastGameId)
        return {};
    if (IsCardTableGame(id))
        return HitCardTable(state, layout, facts, x, y);
    if (id == kThousand)
        return HitThousand(state, x, y);
    if (id == kDrunkard || id == kPass)
        return HitDrunkard(state, x, y);
    if (id == kDonkey)
        return HitDonkey(state, x, y);
    if (id == kScarf)
        return HitKosynka(state, facts, x, y);
    if (id == kSpider)
        return HitSpider(state, x, y);
    return HitByPlaces(state, layout, x, y);
}

int RunSpacing(GameId id)
{
    if (id == kBard)
        return 0;
    return id == kSpider ? kSpiderRunSpacing : kRunSpacing;
}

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
    const Found found = Find(state, layout, facts, x, y);
    state.KeySlot = found.hovered;
    state.SelectedPile = found.pile;
    state.SelectedSlot = found.slot;
    pointer.cursor = found.cursor;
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
    const int top = singleCard ? slot : TopSlot(state, pile);
    pointer.runMarks = {};
    for (int s = slot; s <= top; ++s) {
        pointer.runMarks[static_cast<std::size_t>(s - slot)] = SlotMarkAt(state, pile, s);
        PileSlot(state, pile, s).present = 0;
        SlotMarkAt(state, pile, s) = 0;
    }
    pointer.sourcePile = pile;
    pointer.sourceSlot = slot;
    pointer.runCards = top - slot + 1;
    pointer.runRed = SlotSuit(state, pile, slot) > kSuitSpades;
    pointer.drag = {pointer.hit.x, pointer.hit.y, kCardWidth,
                    RunPictureHeight(pointer.runCards, RunSpacing(state.GameId))};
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
    pointer.drag.x += x - pointer.lastX;
    pointer.drag.y += y - pointer.lastY;
    pointer.lastX = x;
    pointer.lastY = y;
    return Union(before, pointer.drag);
}

GameState StateBeforeDrag(const GameState& state, const PointerState& pointer)
{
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
        SlotMarkAt(state, targetPile, base + k) = 1;
    }
    pointer.dragging = false;
    RecountPiles(state);
    return true;
}

SlotRef FoundationFor(const GameState& state, FoundationRange range)
{
    const int pile = state.SelectedPile;
    const int slot = state.SelectedSlot;
    if (pile < 0 || pile >= kPiles || slot < 0 || slot >= kSlots || !SlotPresent(state, pile, slot) ||
        TopSlot(state, pile) != slot)
        return {};
    const CardSlot card = PileSlot(state, pile, slot);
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
        if (onTop.suit == card.suit && next)
            return {target, top + 1};
    }
    return {};
}

PointerResult PointerDown(TableCommand& command, const GameInput* input, const PointerEvent& event)
{
    PointerResult result;
    if (NetworkGuard(command, result))
        return result;
    GameState& state = command.state;
    if (state.GameId >= kFirstPatience && state.VictoryAnimation) {
        state.VictoryAnimation = false;
        result.stopVictoryAnimation = true;
        result.ignored = true;
        return result;
    }
    if (command.pointer.swallowNextPress) {
        command.pointer.swallowNextPress = false;
        result.ignored = true;
        return result;
    }
    result = HitResult(command, event.x, event.y);
    if (event.button == PointerButton::Left && state.SelectedPile >= 0 && input != nullptr &&
        input->press != nullptr) {
        input->press(command, event, result.hit);
        result.dispatched = true;
    }
    return result;
}

PointerResult PointerMove(TableCommand& command, const PointerEvent& event)
{
    PointerResult result = HitResult(command, event.x, event.y);
    result.repaint = DragMove(command.pointer, event.x, event.y);
    result.closeListeningSocket =
        command.state.GameId <= kLastCardGame && command.facts.netRole == kNoNetRole;
    return result;
}

PointerResult PointerUp(TableCommand& command, const GameInput* input, const PointerEvent& event)
{
    PointerResult result;
    if (NetworkGuard(command, result))
        return result;
    result = HitResult(command, event.x, event.y);
    GameState& state = command.state;
    PointerState& pointer = command.pointer;
    if (pointer.dragging) {
        // A drag always ends with the release: on the pile the game chooses, or back where it was.
        const SlotRef source{pointer.sourcePile, pointer.sourceSlot};
        const int target = input != nullptr && input->drop != nullptr ? input->drop(state, pointer) : kNoSlot;
        bool accepted = false;
        if (target >= 0 && target < kPiles && TopSlot(state, target) + 1 + pointer.runCards <= kSlots) {
            if (command.beforeUserMove)
                command.beforeUserMove(StateBeforeDrag(state, pointer));
            accepted = LandRun(state, pointer, target);
        }
        if (accepted) {
            command.stage.Sound(kDropEffect, kNoSound);
        } else {
            ReturnRun(state, pointer);
            RecountPiles(state);
        }
        command.stage.Frame(state);
        if (input != nullptr && input->afterDrop != nullptr) {
            input->afterDrop(command, accepted, source);
            result.dispatched = true;
        }
        return result;
    }
    // The card games and the fortune tellings after Sapper ignore a release on nothing; the patience
    // games hand it on, since their handlers end what the press began.
    const GameId id = state.GameId;
    const bool needsHit = id <= kLastUnassigned || id > kSapper;
    if (result.hit == kNoHit && needsHit)
        return result;
    if (input != nullptr && input->release != nullptr) {
        input->release(command, event, result.hit);
        result.dispatched = true;
    }
    return result;
}

PointerResult DoubleClick(TableCommand& command, const GameInput* input, const PointerEvent& event)
{
    PointerResult result;
    if (NetworkGuard(command, result))
        return result;
    result = HitResult(command, event.x, event.y);
    if (input == nullptr || input->foundations.first > input->foundations.last)
        return result;
    GameState& state = command.state;
    PointerState& pointer = command.pointer;
    const SlotRef target = FoundationFor(state, input->foundations);
    if (target.pile == kNoSlot)
        return result;
    const int fromPile = state.SelectedPile;
    const int fromSlot = state.SelectedSlot;
    if (command.beforeUserMove)
        command.beforeUserMove(state);
    command.stage.Sound(kFoundationEffect, kNoSound);
    CardSlot card = PileSlot(state, fromPile, fromSlot);
    card.present = 1;
    PileSlot(state, target.pile, target.slot) = card;
    SlotMarkAt(state, target.pile, target.slot) = 1;
    PileSlot(state, fromPile, fromSlot).present = 0;
    SlotMarkAt(state, fromPile, fromSlot) = 0;
    pointer.dragging = false;
    RecountPiles(state);
    command.stage.Frame(state);
    if (input->afterDoubleClick != nullptr)
        input->afterDoubleClick(command, {fromPile, fromSlot}, target);
    state.SelectedPile = kNoSlot;
    state.SelectedSlot = kNoSlot;
    // The second press of this double click must not pick up the card that now lies under it.
    pointer.swallowNextPress = true;
    result.dispatched = true;
    return result;
}

}  // namespace karvolint
