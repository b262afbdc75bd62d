#include "core/games/patience/spider.h"

#include <algorithm>
#include <array>

#include "core/games/patience/patience_engine.h"
#include "core/games/patience/pile_roles.h"
#include "core/games/patience/spider_deal.h"
#include "core/sound/effects.h"
#include "core/table/hit_kit.h"

namespace karvolint::patience {

namespace {

constexpr int kRunLength = kRanks;
constexpr int kMostRuns = 8;
// How far the cards of a column lie below each other, as the table draws them.
constexpr ColumnStepsPx kColumnSteps = {8, 18};
// Moves that neither free a card, empty a column nor join a run of one suit are offered to the
// simulations only this many times in a row.
constexpr int kIdleMoves = 6;

// A column takes a run whose lowest card is one rank below its top card, of any suit (an ace on a
// two), and any run when it is empty.
constexpr std::array<PlacementRow, 1> kPlacement = {{
    {0, kSpiderColumns - 1, {PlacementRule::DownAnySuit, PlacementRule::AceOnTwo}, 2, false, true},
}};

bool IsColumn(int pile)
{
    return pile >= 0 && pile < kSpiderColumns;
}

enum class Worth : int {
    Idle = 10,
    Stock = 20,
    EmptiesColumn = 50,
    JoinsSuit = 70,
    Frees = 80,
    Turn = 95,
};

// The cards of a variant's deal: each card of the spades eight times, of spades and hearts four
// times, or of every suit twice.
int CopiesInDeal(int variant, int suit)
{
    switch (variant) {
        case kSpiderOneSuit:
            return suit == kSuitSpades ? 8 : 0;
        case kSpiderTwoSuits:
            return suit == kSuitSpades || suit == kSuitHearts ? 4 : 0;
        default:
            return 2;
    }
}

class SpiderEngine final : public PatienceEngine {
public:
    using PatienceEngine::PatienceEngine;

    int DropTarget(const PointerState& pointer) const override;
    std::string CheckPosition() const override;
    std::bitset<kPiles> ShownPiles() const override;

protected:
    std::span<const PlacementRow> Placement() const override { return kPlacement; }
    bool Selectable(int pile, int slot) const override;
    bool Liftable(int pile, int slot) const override;
    bool PressPile(int pile, int slot) override;
    int StockPile() const override { return kSpiderStock; }
    int StockSlot() const override { return std::max(LowestStockSlot(), 0); }
    void AfterMove(SlotRef source, int target, int cards) override;
    void AddMoves(std::vector<Action>& actions, std::vector<int>* worth) const override;

private:
    int LowestStockSlot() const;
    bool MayDealStock() const;
    void DealStock();
    // Takes a finished run off the top of the column; true when there was one.
    bool TakeFinishedRun(int column);
    // Liftable for a column whose highest present slot is `top`.
    bool RunUpTo(int pile, int slot, int top) const;
    // The lowest card of the run at (pile, slot) lies on a card of its own run.
    bool OnItsRun(int pile, int slot) const;
};

int SpiderEngine::LowestStockSlot() const
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (SlotPresent(state_, kSpiderStock, slot))
            return slot;
    }
    return kNoSlot;
}

bool SpiderEngine::Selectable(int pile, int slot) const
{
    if (!SlotPresent(state_, pile, slot))
        return false;
    if (pile == kSpiderStock)
        return true;
    return IsColumn(pile) && (FaceUp(pile, slot) || slot == TopCard(state_, pile));
}

bool SpiderEngine::Liftable(int pile, int slot) const
{
    if (!IsColumn(pile))
        return false;
    return RunUpTo(pile, slot, TopCard(state_, pile));
}

bool SpiderEngine::RunUpTo(int pile, int slot, int top) const
{
    if (!SlotPresent(state_, pile, slot) || !FaceUp(pile, slot))
        return false;
    for (int s = slot + 1; s <= top; ++s) {
        if (!SlotPresent(state_, pile, s) || !FaceUp(pile, s) ||
            !SpiderLink(PileSlot(state_, pile, s), PileSlot(state_, pile, s - 1)))
            return false;
    }
    return true;
}

bool SpiderEngine::OnItsRun(int pile, int slot) const
{
    return slot > 0 && FaceUp(pile, slot - 1) &&
           SpiderLink(PileSlot(state_, pile, slot), PileSlot(state_, pile, slot - 1));
}

bool SpiderEngine::PressPile(int pile, int slot)
{
    if (pile == kSpiderStock) {
        DealStock();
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

bool SpiderEngine::MayDealStock() const
{
    if (LowestStockSlot() < 0)
        return false;
    for (int column = 0; column < kSpiderColumns; ++column) {
        const int top = TopCard(state_, column);
        // No column may be empty, and none so long that a card could not be laid on it.
        if (top < 0 || top + 1 >= kSlots)
            return false;
    }
    return true;
}

void SpiderEngine::DealStock()
{
    if (!MayDealStock())
        return;
    for (int column = 0; column < kSpiderColumns; ++column) {
        const int from = LowestStockSlot();
        if (from < 0)
            break;
        const int to = TopCard(state_, column) + 1;
        const CardSlot card = PileSlot(state_, kSpiderStock, from);
        const auto start = PlaceIn(state_, kSpiderStock, from);
        PileSlot(state_, column, to) = card;
        SlotMarkAt(state_, column, to) = 1;
        PileSlot(state_, kSpiderStock, from).present = 0;
        Fly(CardImageIndex(card, deps_.settings.DeckStyle), {kSpiderStock, from}, start,
            PlaceIn(state_, column, to), kNoSound);
        RecountPiles(state_);
        Show();
    }
    for (int column = 0; column < kSpiderColumns; ++column)
        TakeFinishedRun(column);
    // The undo stops at the stock: stepping back over a deal would show the cards that come next.
    state_.UndoAvailable = false;
    if (deps_.forgetUndo)
        deps_.forgetUndo();
    NoteMove(true);
    Show();
    EndCheck();
}

bool SpiderEngine::TakeFinishedRun(int column)
{
    const int top = TopCard(state_, column);
    if (top + 1 < kRunLength)
        return false;
    const int suit = SlotSuit(state_, column, top);
    for (int k = 0; k < kRunLength; ++k) {
        const int slot = top - k;
        const int rank = k == 0 ? kRankAce : kRankTwo + k - 1;
        if (!SlotPresent(state_, column, slot) || !FaceUp(column, slot) ||
            SlotSuit(state_, column, slot) != suit || SlotRank(state_, column, slot) != rank)
            return false;
    }
    const int runs = std::clamp(state_.PlayerScore[kSpiderRunCount], 0, kMostRuns - 1);
    // The run leaves card by card from the top; the king stays on the pile of finished runs.
    const std::pair<int, int> home{PlaceX(state_, kSpiderRuns, runs), PlaceY(state_, kSpiderRuns, runs)};
    for (int k = 0; k < kRunLength; ++k) {
        const int slot = top - k;
        const CardSlot card = PileSlot(state_, column, slot);
        Fly(CardImageIndex(card, deps_.settings.DeckStyle), {column, slot}, PlaceIn(state_, column, slot),
            home, kNoSound);
        PileSlot(state_, kSpiderRuns, runs) = card;
        SlotMarkAt(state_, kSpiderRuns, runs) = 1;
        PileSlot(state_, column, slot).present = 0;
        SlotMarkAt(state_, column, slot) = 0;
        RecountPiles(state_);
        Show();
    }
    const int below = TopCard(state_, column);
    if (below >= 0 && !FaceUp(column, below))
        SlotMarkAt(state_, column, below) = 1;
    state_.PlayerScore[kSpiderRunCount] = runs + 1;
    Show();
    return true;
}

void SpiderEngine::AfterMove(SlotRef source, int target, int cards)
{
    // Whether the move took the deal forward is judged on the position it left, before the card
    // under the run is turned and before a finished run goes.
    const int landed = TopCard(state_, target) - cards + 1;
    const CardSlot lowest = PileSlot(state_, target, std::max(landed, 0));
    const bool frees = source.slot > 0 && !FaceUp(source.pile, source.slot - 1);
    const bool empties = source.slot == 0 && landed > 0;
    const bool wasOnItsRun = source.slot > 0 && FaceUp(source.pile, source.slot - 1) &&
                             SpiderLink(lowest, PileSlot(state_, source.pile, source.slot - 1));
    const bool joins = landed > 0 && SpiderLink(lowest, PileSlot(state_, target, landed - 1)) && !wasOnItsRun;
    if (source.slot > 0 && !FaceUp(source.pile, source.slot - 1))
        SlotMarkAt(state_, source.pile, source.slot - 1) = 1;
    const bool finished = TakeFinishedRun(target);
    ++state_.PlayerScore[kSpiderMoveCount];
    NoteMove(frees || empties || joins || finished);
    Show();
}

int SpiderEngine::DropTarget(const PointerState& pointer) const
{
    const RunRef run{pointer.sourcePile, pointer.sourceSlot, pointer.runCards};
    // In a narrow window the columns are narrower than a card; each is then hit on its own width.
    const int width = std::min(kCardWidth, PlaceX(state_, 1, 0) - PlaceX(state_, 0, 0));
    int candidate = state_.SelectedPile;
    for (int pile = 0; pile < kSpiderColumns; ++pile) {
        if (OverlapsColumn(state_, pile, width, kColumnSteps, pointer.drag))
            candidate = pile;
        if (IsColumn(candidate) && MayDrop(run, candidate))
            return candidate;
    }
    return kNoSlot;
}

// The moves offered to the simulations: every move that lays a closed card open, empties a column
// onto another or joins a run of one suit, a closed top card turned, the stock when it may be dealt,
// and, while the idle counter allows, any other move onto a card that does not split a run of one
// suit. Each move forward leaves the deal nearer its end and nothing offered takes it back, so play
// by this list always ends.
void SpiderEngine::AddMoves(std::vector<Action>& actions, std::vector<int>* worth) const
{
    const auto add = [&](Action action, Worth value) {
        actions.push_back(action);
        if (worth != nullptr)
            worth->push_back(static_cast<int>(value));
    };
    const bool idleAllowed = Counter(state_, kIdleCounter) < kIdleMoves;
    // The position does not change while the list is made, so each pile's top is found once.
    const PileTops tops = Tops(0, kSpiderColumns - 1);
    AddTurns(actions, worth, 0, kSpiderColumns - 1, static_cast<int>(Worth::Turn), tops);
    for (int pile = 0; pile < kSpiderColumns; ++pile) {
        const int top = tops[static_cast<std::size_t>(pile)];
        for (int slot = top; slot >= 0 && RunUpTo(pile, slot, top); --slot) {
            const CardSlot lowest = PileSlot(state_, pile, slot);
            const bool frees = slot > 0 && !FaceUp(pile, slot - 1);
            const bool onItsRun = OnItsRun(pile, slot);
            const RunRef run{pile, slot, top - slot + 1};
            for (int target = 0; target < kSpiderColumns; ++target) {
                if (!MayDropOn(run, target, tops))
                    continue;
                const int ontoSlot = tops[static_cast<std::size_t>(target)];
                const std::optional<CardSlot> onto =
                    ontoSlot == kNoSlot ? std::nullopt
                                        : std::optional<CardSlot>(PileSlot(state_, target, ontoSlot));
                const bool joins = onto && SpiderLink(lowest, *onto) && !onItsRun;
                if (frees)
                    add({ActionKind::Drag, pile, slot, target}, joins ? Worth::Turn : Worth::Frees);
                else if (joins)
                    add({ActionKind::Drag, pile, slot, target}, Worth::JoinsSuit);
                else if (slot == 0 && onto)
                    add({ActionKind::Drag, pile, slot, target}, Worth::EmptiesColumn);
                else if (idleAllowed && onto && !onItsRun)
                    add({ActionKind::Drag, pile, slot, target}, Worth::Idle);
            }
        }
    }
    if (MayDealStock())
        add({ActionKind::ClickTable, kSpiderStock, LowestStockSlot()}, Worth::Stock);
}

std::bitset<kPiles> SpiderEngine::ShownPiles() const
{
    std::bitset<kPiles> piles;
    for (int pile = 0; pile < kSpiderColumns; ++pile)
        piles.set(static_cast<std::size_t>(pile));
    piles.set(kSpiderStock);
    piles.set(kSpiderRuns);
    return piles;
}

std::string SpiderEngine::CheckPosition() const
{
    if (std::string counts = CheckCounts(); !counts.empty())
        return counts;
    std::array<int, kDeckSize> seen{};
    for (int pile = 0; pile < kPiles; ++pile) {
        const bool used = IsColumn(pile) || pile == kSpiderStock || pile == kSpiderRuns;
        const int count = state_.PileCount[static_cast<std::size_t>(pile)];
        if (!used && count != 0)
            return "pile " + std::to_string(pile) + " holds cards";
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!SlotPresent(state_, pile, slot))
                continue;
            const CardSlot card = PileSlot(state_, pile, slot);
            if (pile != kSpiderStock && slot >= count)
                return "pile " + std::to_string(pile) + " has a gap below slot " + std::to_string(slot);
            if (pile != kSpiderRuns) {
                ++seen[static_cast<std::size_t>(CardCode(card))];
                continue;
            }
            if (card.rank != kRankKing)
                return "a finished run is kept by a card other than its king";
            for (int rank = 0; rank < kRanks; ++rank)
                ++seen[static_cast<std::size_t>(CardCode(card.suit, rank))];
        }
    }
    for (int code = 0; code < kDeckSize; ++code) {
        const int expected = CopiesInDeal(state_.GameVariant, code / kRanks);
        if (seen[static_cast<std::size_t>(code)] != expected)
            return "card " + std::to_string(code) + " lies " +
                   std::to_string(seen[static_cast<std::size_t>(code)]) + " times, not " +
                   std::to_string(expected);
    }
    if (state_.PlayerScore[kSpiderRunCount] != state_.PileCount[kSpiderRuns])
        return "the count of finished runs differs from the runs kept";
    if (state_.PileCount[kSpiderStock] % kSpiderColumns != 0)
        return "the stock holds no whole number of deals";
    for (int pile = 0; pile < kSpiderColumns; ++pile) {
        const int count = state_.PileCount[static_cast<std::size_t>(pile)];
        for (int slot = 1; slot < count; ++slot) {
            if (FaceUp(pile, slot - 1) && !FaceUp(pile, slot))
                return "column " + std::to_string(pile) + " has a closed card on an open one";
        }
        if (count > 0 && !FaceUp(pile, count - 1))
            return "column " + std::to_string(pile) + " lies with its top card closed";
    }
    return {};
}

}  // namespace

bool SpiderLink(CardSlot above, CardSlot below)
{
    if (above.suit != below.suit)
        return false;
    if (above.rank == kRankAce)
        return below.rank == kRankTwo;
    return below.rank != kRankAce && above.rank + 1 == below.rank;
}

std::unique_ptr<GameEngine> MakeSpiderEngine(const EngineDeps& deps)
{
    return std::make_unique<SpiderEngine>(deps);
}

}  // namespace karvolint::patience
