#include "core/games/patience/kosynka.h"

#include <algorithm>
#include <array>

#include "core/games/patience/patience_engine.h"
#include "core/games/patience/pile_roles.h"
#include "core/sound/effects.h"
#include "core/table/hit_kit.h"

namespace karvolint::patience {

namespace {

constexpr int kStockEffect = 0;
constexpr int kDrawOne = 1;
constexpr int kDrawThree = 3;
// How far the cards of a column lie below each other, as the table draws them: below a closed card,
// below an open one.
constexpr ColumnStepsPx kColumnSteps = {3, 15};

// A foundation takes one card at a time: an ace when it is empty, then the two of the ace's suit and
// each next rank of that suit. A column takes a run whose lowest card is one rank below its top card
// and of the other colour, and a king (or a run from a king) when it is empty.
constexpr std::array<PlacementRow, 2> kPlacement = {{
    {kKosynkaFirstFoundation,
     kKosynkaLastFoundation,
     {PlacementRule::AceOnEmpty, PlacementRule::TwoOnAceSameSuit, PlacementRule::UpSameSuit},
     3,
     true,
     false},
    {kKosynkaFirstColumn,
     kKosynkaLastColumn,
     {PlacementRule::DownAlternateColour, PlacementRule::KingOnEmpty},
     2,
     false,
     false},
}};

bool IsColumn(int pile)
{
    return pile >= kKosynkaFirstColumn && pile <= kKosynkaLastColumn;
}

bool IsFoundation(int pile)
{
    return pile >= kKosynkaFirstFoundation && pile <= kKosynkaLastFoundation;
}

// How much a legal move is worth to the greedy player: cards home first, then turning and freeing
// closed cards, then the waste, and the stock last.
enum class Worth : int {
    Stock = 10,
    Partial = 40,
    EmptiesColumn = 50,
    FromWaste = 60,
    Frees = 80,
    Turn = 95,
    Home = 99,
    HomeByDoubleClick = 100,
};

class KosynkaEngine final : public PatienceEngine {
public:
    using PatienceEngine::PatienceEngine;

    int DropTarget(const PointerState& pointer) const override;
    FoundationRange Foundations() const override { return {kKosynkaFirstFoundation, kKosynkaLastFoundation}; }
    std::string CheckPosition() const override;
    std::bitset<kPiles> ShownPiles() const override;
    void Resume() override;

protected:
    std::span<const PlacementRow> Placement() const override { return kPlacement; }
    bool Selectable(int pile, int slot) const override;
    bool Liftable(int pile, int slot) const override;
    bool PressPile(int pile, int slot) override;
    int StockPile() const override { return kKosynkaStock; }
    int StockSlot() const override { return 0; }
    void AfterMove(SlotRef source, int target, int cards) override;
    void AddMoves(std::vector<Action>& actions, std::vector<int>* worth) const override;

private:
    int DrawCount() const { return deps_.settings.KosynkaSdavatKarty != 0 ? kDrawThree : kDrawOne; }
    void ClickStock();
    // The moves that only go round, the stock's clicks among them, are offered while fewer than
    // this many have been made since the deal last went forward: enough to go twice through the
    // stock and waste.
    int IdleLimit() const;
};

bool KosynkaEngine::Selectable(int pile, int slot) const
{
    if (pile == kKosynkaStock)
        return slot == 0;
    if (!SlotPresent(state_, pile, slot))
        return false;
    if (pile == kKosynkaWaste || IsFoundation(pile))
        return slot == TopCard(state_, pile);
    // A closed card of a column can be hit only when it lies on top, to be turned.
    return IsColumn(pile) && (FaceUp(pile, slot) || slot == TopCard(state_, pile));
}

bool KosynkaEngine::Liftable(int pile, int slot) const
{
    if (!Selectable(pile, slot) || pile == kKosynkaStock)
        return false;
    return !IsColumn(pile) || FaceUp(pile, slot);
}

bool KosynkaEngine::PressPile(int pile, int slot)
{
    if (pile == kKosynkaStock) {
        ClickStock();
        return true;
    }
    if (IsColumn(pile) && slot == TopCard(state_, pile) && !FaceUp(pile, slot)) {
        Before();
        TurnUp(pile, slot);
        NoteMove(true);
        Show();
        EndCheck();
        return true;
    }
    return false;
}

void KosynkaEngine::ClickStock()
{
    Before();
    if (TopCard(state_, kKosynkaStock) >= 0) {
        for (int drawn = 0; drawn < DrawCount(); ++drawn) {
            const int from = TopCard(state_, kKosynkaStock);
            const int to = TopCard(state_, kKosynkaWaste) + 1;
            if (from < 0 || to >= kSlots)
                break;
            CardSlot& card = PileSlot(state_, kKosynkaStock, from);
            PileSlot(state_, kKosynkaWaste, to) = card;
            SlotMarkAt(state_, kKosynkaWaste, to) = 1;
            card.present = 0;
            SlotMarkAt(state_, kKosynkaStock, from) = 0;
        }
    } else {
        // The waste turned over: its top card becomes the stock's bottom card, so the next draws
        // turn the cards in the order in which they were first turned.
        int to = 0;
        for (int from = kSlots - 1; from >= 0; --from) {
            if (!SlotPresent(state_, kKosynkaWaste, from))
                continue;
            PileSlot(state_, kKosynkaStock, to) = PileSlot(state_, kKosynkaWaste, from);
            SlotMarkAt(state_, kKosynkaStock, to++) = 0;
            PileSlot(state_, kKosynkaWaste, from).present = 0;
            SlotMarkAt(state_, kKosynkaWaste, from) = 0;
        }
    }
    RecountPiles(state_);
    if (TopCard(state_, kKosynkaStock) >= 0 || TopCard(state_, kKosynkaWaste) >= 0)
        deps_.stage.Sound(kStockEffect, kNoSound);
    SetCounter(state_, kWasteTakenCounter, 0);
    NoteMove(false);
    Show();
    EndCheck();
}

void KosynkaEngine::AfterMove(SlotRef source, int target, int)
{
    if (source.pile == kKosynkaWaste)
        SetCounter(state_, kWasteTakenCounter, Counter(state_, kWasteTakenCounter) + 1);
    // The deal goes forward when a card goes home or leaves the waste, when a closed card is laid
    // open, and when a column whose bottom card is no king is emptied (only a king can fill it).
    bool forward = IsFoundation(target) || source.pile == kKosynkaWaste;
    if (IsColumn(source.pile)) {
        if (source.slot > 0)
            forward = forward || !FaceUp(source.pile, source.slot - 1);
        else
            forward = forward || PileSlot(state_, source.pile, source.slot).rank != kRankKing;
    }
    NoteMove(forward && !IsFoundation(source.pile));
}

void KosynkaEngine::Resume()
{
    // A saved stock or waste with gaps is closed up, so that the next card drawn is the one on top.
    CompactPile(state_, kKosynkaStock);
    CompactPile(state_, kKosynkaWaste);
    for (int slot = 0; slot < kSlots; ++slot) {
        SlotMarkAt(state_, kKosynkaStock, slot) = 0;
        SlotMarkAt(state_, kKosynkaWaste, slot) = SlotPresent(state_, kKosynkaWaste, slot) ? 1 : 0;
    }
    PatienceEngine::Resume();
}

int KosynkaEngine::DropTarget(const PointerState& pointer) const
{
    const RunRef run{pointer.sourcePile, pointer.sourceSlot, pointer.runCards};
    int candidate = state_.SelectedPile;
    for (int pile = kKosynkaFirstFoundation; pile <= kKosynkaLastFoundation; ++pile) {
        if (!pointer.drag.Overlaps(CardRect(PlaceX(state_, pile, 0), PlaceY(state_, pile, 0))))
            continue;
        candidate = pile;
        if (MayDrop(run, pile))
            return pile;
    }
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile) {
        if (OverlapsColumn(state_, pile, kCardWidth, kColumnSteps, pointer.drag))
            candidate = pile;
        if (IsColumn(candidate) && MayDrop(run, candidate))
            return candidate;
    }
    return kNoSlot;
}

int KosynkaEngine::IdleLimit() const
{
    const int cards = CountPresent(state_.Piles[kKosynkaStock]) + CountPresent(state_.Piles[kKosynkaWaste]);
    const int draw = DrawCount();
    return 2 * ((cards + draw - 1) / draw + 1);
}

// The moves offered to the simulations: every move that takes the deal forward (a card home, a
// closed card turned or laid open, a card off the waste, a column emptied that a king can fill),
// and, while the idle counter allows, a click on the stock and a part of a run moved to let the card
// under it go home. A king at the bottom of a column never moves to another empty column, and no card
// comes back from a foundation. Every move forward leaves the deal nearer its end, so play by this
// list always ends: solved, or with nothing left to offer.
void KosynkaEngine::AddMoves(std::vector<Action>& actions, std::vector<int>* worth) const
{
    const auto add = [&](Action action, Worth value) {
        actions.push_back(action);
        if (worth != nullptr)
            worth->push_back(static_cast<int>(value));
    };
    // The list asks the same piles for their tops hundreds of times; the position does not change
    // meanwhile, so each top is found once.
    const PileTops tops = Tops(kKosynkaStock, kKosynkaLastColumn);
    const auto topOf = [&tops](int pile) { return tops[static_cast<std::size_t>(pile)]; };
    const auto goesHome = [&](int pile, int slot) {
        for (int home = kKosynkaFirstFoundation; home <= kKosynkaLastFoundation; ++home) {
            if (MayDropOn({pile, slot, 1}, home, tops))
                return true;
        }
        return false;
    };
    const bool idleAllowed = Counter(state_, kIdleCounter) < IdleLimit();
    AddTurns(actions, worth, kKosynkaFirstColumn, kKosynkaLastColumn, static_cast<int>(Worth::Turn), tops);
    // Home: the waste's top card and the columns' open top cards.
    std::array<SlotRef, 1 + kKosynkaLastColumn - kKosynkaFirstColumn + 1> homeward{};
    std::size_t count = 0;
    homeward[count++] = {kKosynkaWaste, topOf(kKosynkaWaste)};
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile)
        homeward[count++] = {pile, topOf(pile)};
    for (std::size_t k = 0; k < count; ++k) {
        const SlotRef from = homeward[k];
        // What Liftable asks of a top card: the waste's always lifts, a column's when it is open.
        if (from.slot < 0 || (IsColumn(from.pile) && !FaceUp(from.pile, from.slot)))
            continue;
        for (int home = kKosynkaFirstFoundation; home <= kKosynkaLastFoundation; ++home) {
            if (!MayDropOn({from.pile, from.slot, 1}, home, tops))
                continue;
            add({ActionKind::DoubleClick, from.pile, from.slot}, Worth::HomeByDoubleClick);
            add({ActionKind::Drag, from.pile, from.slot, home}, Worth::Home);
            break;
        }
    }
    const int wasteTop = topOf(kKosynkaWaste);
    if (wasteTop >= 0) {
        for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile) {
            if (MayDropOn({kKosynkaWaste, wasteTop, 1}, pile, tops))
                add({ActionKind::Drag, kKosynkaWaste, wasteTop, pile}, Worth::FromWaste);
        }
    }
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile) {
        const int top = topOf(pile);
        for (int slot = 0; slot <= top; ++slot) {
            // What Liftable asks of a column: an open card that lies there.
            if (!SlotPresent(state_, pile, slot) || !FaceUp(pile, slot))
                continue;
            const CardSlot lowest = PileSlot(state_, pile, slot);
            Worth value = Worth::Partial;
            if (slot > 0 && !FaceUp(pile, slot - 1))
                value = Worth::Frees;
            else if (slot == 0 && lowest.rank != kRankKing)
                value = Worth::EmptiesColumn;
            else if (slot == 0 || !idleAllowed || !goesHome(pile, slot - 1))
                continue;
            const RunRef run{pile, slot, top - slot + 1};
            for (int target = kKosynkaFirstColumn; target <= kKosynkaLastColumn; ++target) {
                if (MayDropOn(run, target, tops))
                    add({ActionKind::Drag, pile, slot, target}, value);
            }
        }
    }
    if (idleAllowed && topOf(kKosynkaStock) + topOf(kKosynkaWaste) > -2)
        add({ActionKind::ClickTable, kKosynkaStock, 0}, Worth::Stock);
}

std::bitset<kPiles> KosynkaEngine::ShownPiles() const
{
    // The waste and the foundations show only their top cards.
    std::bitset<kPiles> piles;
    piles.set(kKosynkaStock);
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile)
        piles.set(static_cast<std::size_t>(pile));
    return piles;
}

std::string KosynkaEngine::CheckPosition() const
{
    if (std::string counts = CheckCounts(); !counts.empty())
        return counts;
    std::array<int, kDeckSize> seen{};
    for (int pile = 0; pile < kPiles; ++pile) {
        const bool used =
            pile == kKosynkaStock || pile == kKosynkaWaste || IsFoundation(pile) || IsColumn(pile);
        const int count = state_.PileCount[static_cast<std::size_t>(pile)];
        if (!used && count != 0)
            return "pile " + std::to_string(pile) + " holds cards";
        for (int slot = 0; slot < kSlots; ++slot) {
            if (SlotPresent(state_, pile, slot) != (slot < count))
                return "pile " + std::to_string(pile) + " has a gap at slot " + std::to_string(slot);
            if (slot < count)
                ++seen[static_cast<std::size_t>(SlotCardCode(state_, pile, slot))];
        }
    }
    for (int code = 0; code < kDeckSize; ++code) {
        if (seen[static_cast<std::size_t>(code)] != 1)
            return "card " + std::to_string(code) + " lies " +
                   std::to_string(seen[static_cast<std::size_t>(code)]) + " times";
    }
    for (int pile = kKosynkaFirstFoundation; pile <= kKosynkaLastFoundation; ++pile) {
        for (int slot = 0; slot < state_.PileCount[static_cast<std::size_t>(pile)]; ++slot) {
            const CardSlot card = PileSlot(state_, pile, slot);
            const CardSlot bottom = PileSlot(state_, pile, 0);
            const int rank = slot == 0 ? kRankAce : slot - 1;
            if (card.rank != rank || card.suit != bottom.suit)
                return "foundation " + std::to_string(pile) + " is out of order at slot " +
                       std::to_string(slot);
        }
    }
    for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile) {
        for (int slot = 1; slot < state_.PileCount[static_cast<std::size_t>(pile)]; ++slot) {
            if (FaceUp(pile, slot - 1) && !FaceUp(pile, slot))
                return "column " + std::to_string(pile) + " has a closed card on an open one";
        }
    }
    if (state_.PileCount[kKosynkaStock] + state_.PileCount[kKosynkaWaste] > kKosynkaStockCards)
        return "the stock and the waste hold more than the stock was dealt";
    if (Counter(state_, kWasteTakenCounter) < 0 || Counter(state_, kIdleCounter) < 0)
        return "a counter is below zero";
    return {};
}

}  // namespace

std::unique_ptr<GameEngine> MakeKosynkaEngine(const EngineDeps& deps)
{
    return std::make_unique<KosynkaEngine>(deps);
}

}  // namespace karvolint::patience
