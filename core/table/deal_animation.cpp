#include "core/table/deal_animation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/games/durak/pile_roles.h"
#include "core/games/game_ids.h"

namespace karvolint {

namespace {

using durak::Talon;

// The sound of cards being dealt, heard as the trump card comes out from under the deck.
inline constexpr int kDealEffect = 0;
// The talon's cards are laid on the stack this far apart, and the trump card is uncovered one pixel
// line per this many milliseconds.
inline constexpr int kTalonStackMs = 2;
inline constexpr int kTrumpLineMs = 2;
// The second trump of TwoTrump comes out this many lines further.
inline constexpr int kSecondTrumpLines = 35;
// The deck itself travels at a fifth of the cards' speed.
inline constexpr int kDeckSpeedDivisor = 5;
// The pause between two cards turned face up at the end of a deal.
inline constexpr int kTurnPauseMs = 60;
// Cards that come from beyond a window edge start this far outside it.
inline constexpr int kEdgeMargin = 10;
// A back of the quarter-turned list is this high.
inline constexpr int kTurnedBackHeight = kCardWidth;
// With more than two players the cards leave the deck from a point above and right of its second
// card.
inline constexpr int kStackExitOffset = 12;

inline constexpr int kThousandPlayers = 3;
inline constexpr int kWidow = 6;
inline constexpr int kWidowDeckSlot = 2;

struct Point {
    int x;
    int y;
};

struct SlotRef {
    int pile;
    int slot;
};

// The ten deal styles of the card-table games: where each card comes from and in which order.
enum class Source : std::uint8_t { Deck, RightEdge, RowEnd, TopMiddle, OwnSide, LeftEdge };
struct DealStyle {
    // Styles 0..2 bring the deck in first, from the right, the top or the bottom.
    bool deckFlies;
    Source source;
    // Two players: the rows take turns card by card, or the computer's row is dealt first.
    bool alternate;
};
constexpr std::array<DealStyle, DealStyleCounter::kStyles> kDealStyles = {{
    {true, Source::Deck, true},
    {true, Source::Deck, false},
    {true, Source::Deck, false},
    {false, Source::RightEdge, true},
    {false, Source::RowEnd, true},
    {false, Source::TopMiddle, true},
    {false, Source::OwnSide, true},
    {false, Source::RightEdge, false},
    {false, Source::LeftEdge, true},
    {false, Source::TopMiddle, false},
}};

bool IsStyledCardGame(GameId id)
{
    return id >= 0 && id < kThirtyOne && id != kThousand;
}

// The table as it stands on the screen while the deal is shown, and the picture of the dealt table
// that says where each card ends and how it looks there.
class Choreography {
public:
    Choreography(Stage& stage, const GameState& state, const TableLayout& layout, const Settings& settings,
                 const DealAnimationInputs& inputs)
        : stage_(stage),
          state_(state),
          settings_(settings),
          inputs_(inputs),
          layout_(layout),
          shown_(std::make_unique<GameState>(state)),
          speed_(std::max<int>(settings.AnimationSpeed, 1)),
          backImage_(BackImageInUse(settings))
    {
        RedrawTable(state, layout, settings, inputs.flags, final_);
        for (auto& pile : opAt_)
            pile.fill(-1);
        for (std::size_t i = 0; i < final_.ops.size(); ++i) {
            const DrawOp& op = final_.ops[i];
            if (IsCard(op))
                opAt_[static_cast<std::size_t>(op.pile)][static_cast<std::size_t>(op.slot)] =
                    static_cast<std::int16_t>(i);
        }
    }

    const GameState& State() const { return state_; }
    GameState& Shown() { return *shown_; }
    const Settings& Config() const { return settings_; }
    int W() const { return inputs_.window.width; }
    int H() const { return inputs_.window.height; }
    int Speed() const { return speed_; }
    int BackImage() const { return backImage_; }
    const std::vector<DrawOp>& FinalOps() const { return final_.ops; }

    bool Has(int pile, int slot) const { return Index(pile, slot) >= 0; }
    const DrawOp& Op(int pile, int slot) const
    {
        return final_.ops[static_cast<std::size_t>(Index(pile, slot))];
    }
    Point At(int pile, int slot) const
    {
        return {state_.PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)],
                state_.PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)]};
    }

    void Show(int pile, int slot, bool present) { PileSlot(Shown(), pile, slot).present = present ? 1 : 0; }
    // Takes every card of the dealt table off the screen.
    void HideAll()
    {
        for (const DrawOp& op : final_.ops) {
            if (IsCard(op))
                Show(op.pile, op.slot, false);
        }
    }
    void Frame() { stage_.Frame(*shown_); }
    void Pause(int ms) { stage_.Pause(ms); }
    void Sound(int effect) { stage_.Sound(effect, -1); }

    // One card of the dealt table flies from `from` to its place and the table shows it there.
    void Fly(int pile, int slot, Point from, int image, bool turned, SlotRef leaving = {kNoSlot, kNoSlot})
    {
        const DrawOp& op = Op(pile, slot);
        FlightCue cue;
        cue.image = image;
        cue.turned = turned;
        cue.fromX = from.x;
        cue.fromY = from.y;
        cue.toX = op.x;
        cue.toY = op.y;
        cue.speed = speed_;
        cue.fromPile = leaving.pile;
        cue.fromSlot = leaving.slot;
        stage_.Flight(cue);
        Show(pile, slot, true);
        Frame();
    }
    // The card flies looking as the dealt table draws it.
    void FlyAsDrawn(int pile, int slot, Point from, SlotRef leaving = {kNoSlot, kNoSlot})
    {
        const DrawOp& op = Op(pile, slot);
        Fly(pile, slot, from, op.image, op.kind == DrawKind::TurnedBack, leaving);
    }
    void Slide(int pile, int slot, int fromY)
    {
        const DrawOp& op = Op(pile, slot);
        FlightCue cue;
        cue.image = op.image;
        cue.fromX = op.x;
        cue.fromY = fromY;
        cue.toX = op.x;
        cue.toY = op.y;
        cue.speed = speed_;
        cue.msPerStep = kTrumpLineMs;
        stage_.Flight(cue);
        Show(pile, slot, true);
        Frame();
    }
    void Raw(const FlightCue& cue) { stage_.Flight(cue); }

    // The occupied slots of a pile on the dealt table, in slot order.
    void CollectPile(int pile, std::vector<SlotRef>& out) const
    {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (Has(pile, slot))
                out.push_back({pile, slot});
        }
    }

    // How the screen's table draws one of its own slots now: the op of a probe picture.
    bool ProbeShown(int pile, int slot, DrawOp& found) const
    {
        Scene probe;
        RedrawTable(*shown_, layout_, settings_, inputs_.flags, probe);
        for (const DrawOp& op : probe.ops) {
            if (op.pile == pile && op.slot == slot && IsCard(op)) {
                found = op;
                return true;
            }
        }
        return false;
    }
    // Whether the screen's table draws every card of `pile` as a plain back now: face down, not
    // picked out and without a mark over it.
    bool AllPlainBacks(int pile) const
    {
        Scene probe;
        RedrawTable(*shown_, layout_, settings_, inputs_.flags, probe);
        return std::none_of(probe.ops.begin(), probe.ops.end(), [pile](const DrawOp& op) {
            return op.pile == pile && (op.faceUp || op.selected || op.kind == DrawKind::Overlay);
        });
    }

private:
    static bool IsCard(const DrawOp& op)
    {
        return (op.kind == DrawKind::Card || op.kind == DrawKind::TurnedBack) && op.pile >= 0 &&
               op.pile < kPiles && op.slot >= 0 && op.slot < kSlots;
    }
    int Index(int pile, int slot) const
    {
        if (pile < 0 || pile >= kPiles || slot < 0 || slot >= kSlots)
            return -1;
        return opAt_[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
    }

    Stage& stage_;
    const GameState& state_;
    const Settings& settings_;
    const DealAnimationInputs& inputs_;
    const TableLayout& layout_;
    Scene final_;
    std::unique_ptr<GameState> shown_;
    std::array<std::array<std::int16_t, kSlots>, kPiles> opAt_{};
    int speed_;
    int backImage_;
};

// ---- The card-table games ----

// The user's cards arrive face down and are turned one by one at the end, where the table can show
// them closed. Returns whether it can; called while the screen's table still holds every card.
bool PrepareTurning(Choreography& c)
{
    const GameState& state = c.State();
    if (!c.Config().TurnCards || state.GameId == kReverse)
        return false;
    for (int slot = 0; slot < kSlots; ++slot)
        SlotMarkAt(c.Shown(), kUser, slot) = 1;
    if (c.AllPlainBacks(kUser))
        return true;
    c.Shown().SlotMark[kUser] = state.SlotMark[kUser];
    return false;
}

void TurnUserCards(Choreography& c)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!c.Has(kUser, slot))
            continue;
        SlotMarkAt(c.Shown(), kUser, slot) = SlotMarkAt(c.State(), kUser, slot);
        c.Frame();
        c.Pause(kTurnPauseMs);
    }
}

Point StyleSource(const Choreography& c, Source source, const DrawOp& target, bool userRow, Point deck)
{
    switch (source) {
        case Source::RightEdge:
            return {c.W() + kEdgeMargin, target.y};
        case Source::RowEnd:
            return {c.W() - kCardWidth - kEdgeMargin, target.y};
        case Source::TopMiddle:
            return {c.W() / 2, -kCardHeight};
        case Source::OwnSide:
            return {target.x, userRow ? c.H() : -kCardHeight};
        case Source::LeftEdge:
            return {-kCardWidth - kEdgeMargin, target.y};
        case Source::Deck:
            break;
    }
    return deck;
}

void DealCardTable(Choreography& c, int styleNumber)
{
    const GameState& state = c.State();
    const GameId id = state.GameId;
    const DealStyle& style = kDealStyles[static_cast<std::size_t>(styleNumber)];
    const int computers = id < kCzech ? ComputerSeats(state) : 1;
    // The first talon slot drawn as part of the stack; the slots below it hold the trump cards.
    const int stackFirst = id == kTwoTrump ? 2 : (id == kCzech || id == kDomino) ? 0 : 1;
    const Point deck = c.At(Talon, stackFirst);
    const SlotRef deckSlot{Talon, stackFirst};

    const bool turning = PrepareTurning(c);
    c.HideAll();
    // The trump is not known until its card comes out from under the deck: no trump picture yet.
    GameState& shown = c.Shown();
    shown.PlayerTrump.fill(kNoTrump);
    // The deck lies where the talon's stack will be. When the deal leaves no card there, a card
    // stands in for the deck until the last card leaves it.
    const bool deckIsTalon = c.Has(Talon, stackFirst);
    const int talonCount = shown.PileCount[Talon];
    if (!deckIsTalon) {
        PileSlot(shown, Talon, stackFirst) = {0, 0, 1};
        shown.PileCount[Talon] = std::max(talonCount, stackFirst + 1);
    } else {
        c.Show(Talon, stackFirst, true);
    }
    DrawOp deckOp;
    const bool deckDrawn = c.ProbeShown(Talon, stackFirst, deckOp);
    if (style.deckFlies && deckDrawn) {
        c.Show(Talon, stackFirst, false);
        c.Frame();
        FlightCue cue;
        cue.image = deckOp.image;
        cue.turned = deckOp.kind == DrawKind::TurnedBack;
        cue.fromX = styleNumber == 0 ? c.W() + kEdgeMargin : deck.x;
        cue.fromY = styleNumber == 0   ? deck.y
                    : styleNumber == 1 ? -kTurnedBackHeight
                                       : c.H() - kTurnedBackHeight;
        cue.toX = deck.x;
        cue.toY = deck.y;
        cue.speed = std::max(c.Speed() / kDeckSpeedDivisor, 1);
        c.Raw(cue);
        c.Show(Talon, stackFirst, true);
    }
    c.Frame();

    // The order in which the cards leave: the hands, then whatever else the deal put on the table.
    std::vector<SlotRef> order;
    order.reserve(kSlots);
    std::vector<SlotRef> user;
    c.CollectPile(kUser, user);
    if (computers == 1 && style.alternate) {
        std::vector<SlotRef> computer;
        c.CollectPile(1, computer);
        for (std::size_t i = 0; i < std::max(user.size(), computer.size()); ++i) {
            if (i < computer.size())
                order.push_back(computer[i]);
            if (i < user.size())
                order.push_back(user[i]);
        }
    } else {
        for (int pile = 1; pile <= computers; ++pile)
            c.CollectPile(pile, order);
        order.insert(order.end(), user.begin(), user.end());
    }
    for (const DrawOp& op : c.FinalOps()) {
        const bool hand = op.pile >= 0 && op.pile <= computers;
        if (op.pile >= 0 && !hand && op.pile != Talon && c.Has(op.pile, op.slot))
            order.push_back({op.pile, op.slot});
    }

    // With more than two players the cards leave the deck from above its second card.
    const Point exit = computers > 1
                           ? Point{c.At(Talon, 1).x + kStackExitOffset, c.At(Talon, 1).y - kStackExitOffset}
                           : deck;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const SlotRef card = order[i];
        const DrawOp& target = c.Op(card.pile, card.slot);
        const Point from = StyleSource(c, style.source, target, card.pile == kUser, exit);
        const bool last = i + 1 == order.size();
        SlotRef leaving{kNoSlot, kNoSlot};
        if (last && !deckIsTalon) {
            // The last card uncovers the deck's place.
            PileSlot(shown, Talon, stackFirst).present = 0;
            shown.PileCount[Talon] = talonCount;
            if (style.source == Source::Deck)
                leaving = deckSlot;
        }
        if (turning && card.pile == kUser)
            c.Fly(card.pile, card.slot, from, c.BackImage(), false, leaving);
        else
            c.FlyAsDrawn(card.pile, card.slot, from, leaving);
    }

    // The trump card comes out from under the deck, then the rest of the talon is stacked.
    shown.PlayerTrump = state.PlayerTrump;
    if (stackFirst > 0 && c.Has(Talon, 0)) {
        c.Sound(kDealEffect);
        c.Slide(Talon, 0, c.At(Talon, 2).y);
        if (id == kTwoTrump && c.Has(Talon, 1))
            c.Slide(Talon, 1, c.Op(Talon, 1).y - kSecondTrumpLines);
    }
    for (int slot = stackFirst; slot < kSlots; ++slot) {
        if (!c.Has(Talon, slot) || SlotPresent(shown, Talon, slot))
            continue;
        c.Show(Talon, slot, true);
        c.Frame();
        c.Pause(kTalonStackMs);
    }
    if (turning)
        TurnUserCards(c);
}

// ---- "1000" ----

void DealThousand(Choreography& c)
{
    const Point deck = c.At(kWidow, kWidowDeckSlot);
    c.HideAll();
    // The deck lies on the widow's third place, face down.
    PileSlot(c.Shown(), kWidow, kWidowDeckSlot).present = 1;
    SlotMarkAt(c.Shown(), kWidow, kWidowDeckSlot) = 1;
    c.Frame();
    for (int slot = 0; slot < kSlots; ++slot) {
        for (int player = 0; player < kThousandPlayers; ++player) {
            if (c.Has(player, slot))
                c.FlyAsDrawn(player, slot, deck);
        }
    }
    for (int slot = kWidowDeckSlot; slot >= 0; --slot) {
        if (!c.Has(kWidow, slot))
            continue;
        SlotMarkAt(c.Shown(), kWidow, slot) = 1;
        c.Fly(kWidow, slot, deck, c.BackImage(), false);
    }
}

// ---- Patience: columns laid card by card from the stock, then their top cards turned ----

struct ColumnDeal {
    int firstColumn;
    int lastColumn;
    int stock;
};
constexpr ColumnDeal kKosynkaDeal{7, 13, 0};
constexpr ColumnDeal kSpiderDeal{0, 9, 11};

void DealColumns(Choreography& c, const ColumnDeal& deal)
{
    GameState& shown = c.Shown();
    c.HideAll();
    Point stock = c.At(deal.stock, 0);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!c.Has(deal.stock, slot))
            continue;
        c.Show(deal.stock, slot, true);
        stock = {c.Op(deal.stock, slot).x, c.Op(deal.stock, slot).y};
    }
    // Every card lands face down; the top ones are turned once all have arrived.
    for (int pile = deal.firstColumn; pile <= deal.lastColumn; ++pile)
        shown.SlotMark[static_cast<std::size_t>(pile)].fill(0);
    c.Frame();
    for (int row = 0; row < kSlots; ++row) {
        for (int pile = deal.firstColumn; pile <= deal.lastColumn; ++pile) {
            if (c.Has(pile, row))
                c.Fly(pile, row, stock, c.BackImage(), false);
        }
    }
    for (int pile = deal.firstColumn; pile <= deal.lastColumn; ++pile) {
        const auto p = static_cast<std::size_t>(pile);
        if (shown.SlotMark[p] == c.State().SlotMark[p])
            continue;
        shown.SlotMark[p] = c.State().SlotMark[p];
        c.Frame();
        c.Pause(kTurnPauseMs);
    }
}

// ---- Every other game: its cards come in from the middle of the top edge ----

void DealFromAbove(Choreography& c)
{
    c.HideAll();
    c.Frame();
    const Point from{c.W() / 2 - kCardWidth / 2, -kCardHeight};
    for (const DrawOp& op : c.FinalOps()) {
        if (op.pile >= 0 && c.Has(op.pile, op.slot))
            c.FlyAsDrawn(op.pile, op.slot, from);
    }
}

}  // namespace

int DealStyleCounter::Next(int players)
{
    // With more than two players the tenth style would deal from a point the stacks do not use.
    if (players > 2 && counter_ == kStyles - 1)
        counter_ = 0;
    if (counter_ > kStyles - 1 || counter_ < 0)
        counter_ = 0;
    return counter_++;
}

void AnimateDeal(Stage& stage, const GameState& state, const TableLayout& layout, const Settings& settings,
                 const DealAnimationInputs& inputs, DealStyleCounter& counter)
{
    const GameId id = state.GameId;
    const bool onTable = state.GameOnTable && id >= 0 && id <= kLastGameId;
    if (!settings.Animation || !onTable) {
        stage.Frame(state);
        return;
    }
    // The style moves on with every animated deal, whether or not anybody watches it.
    // Only the Durak family seats more than two players.
    const int players = id < kCzech ? ComputerSeats(state) + 1 : 2;
    const int style = IsStyledCardGame(id) ? counter.Next(players) : 0;
    if (!stage.Recording())
        return;
    Choreography c(stage, state, layout, settings, inputs);
    if (IsStyledCardGame(id))
        DealCardTable(c, style);
    else if (id == kThousand || id == kPreferans)
        DealThousand(c);
    else if (id == kScarf)
        DealColumns(c, kKosynkaDeal);
    else if (id == kSpider)
        DealColumns(c, kSpiderDeal);
    else
        DealFromAbove(c);
    stage.Frame(state);
}

}  // namespace karvolint
