#include "core/games/simulate.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/games/catalogue.h"
#include "core/games/engine.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "core/table/layout.h"
#include "core/table/new_deal.h"
#include "core/table/scene.h"

namespace karvolint {

namespace {

// A deal longer than this is a stall even if it keeps changing.
constexpr int kMostActionsPerDeal = 20000;
constexpr std::size_t kProblemsKept = 10;
// The random policy now and then tries something the rules may refuse, one time in this many.
constexpr int kOddActionOdds = 8;
// The window the full check lays the table out for.
constexpr int kCheckWidth = 800;
constexpr int kCheckHeight = 600;

// Everything an action can change, folded into one number: an action that leaves it alone made no
// progress.
// Each slot's card is weighed by a number of its own, so that a pile is summed without one slot
// waiting on the one before it.
constexpr std::array<std::uint64_t, kSlots> kSlotWeights = [] {
    std::array<std::uint64_t, kSlots> weights{};
    std::uint64_t weight = 0x9E3779B97F4A7C15ULL;
    for (std::uint64_t& w : weights) {
        w = weight | 1;
        weight = weight * 0xD6E8FEB86659FD93ULL + 0x632BE59BD9B4E019ULL;
    }
    return weights;
}();

std::uint64_t Fingerprint(const GameState& state, bool over)
{
    std::uint64_t hash = over ? 1 : 0;
    const auto mix = [&hash](std::uint64_t value) {
        hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 32;
    };
    for (int pile = 0; pile < kPiles; ++pile) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        std::uint64_t sum = static_cast<std::uint64_t>(static_cast<std::uint32_t>(count));
        for (int i = 0; i < std::clamp(count, 0, kSlots); ++i) {
            const std::uint64_t card = SlotPresent(state, pile, i) ? SlotCardCode(state, pile, i) + 2 : 1;
            sum += card * kSlotWeights[static_cast<std::size_t>(i)];
        }
        mix(sum);
    }
    for (int value : {state.TurnPlayer, state.Defender, state.LayPending, state.ShiftMode, state.BoutResult,
                      state.StatusCode, state.ButtonCode, state.ChoiceState})
        mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)));
    return hash;
}

// The positions a deal has passed through, by fingerprint: open addressing in one array, since a
// deal adds a few dozen and the set is asked after every action.
class SeenPositions {
public:
    explicit SeenPositions(std::uint64_t first) { Insert(first); }

    // True when the fingerprint is new.
    bool Insert(std::uint64_t fingerprint)
    {
        if ((size_ + 1) * 2 > slots_.size())
            Grow();
        if (fingerprint == kEmpty) {
            const bool fresh = !holdsEmpty_;
            holdsEmpty_ = true;
            return fresh;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = fingerprint & mask;; i = (i + 1) & mask) {
            if (slots_[i] == fingerprint)
                return false;
            if (slots_[i] == kEmpty) {
                slots_[i] = fingerprint;
                ++size_;
                return true;
            }
        }
    }

private:
    static constexpr std::uint64_t kEmpty = 0;

    void Grow()
    {
        std::vector<std::uint64_t> old(slots_.size() * 2, kEmpty);
        old.swap(slots_);
        size_ = 0;
        for (const std::uint64_t fingerprint : old) {
            if (fingerprint != kEmpty)
                Insert(fingerprint);
        }
    }

    std::vector<std::uint64_t> slots_ = std::vector<std::uint64_t>(64, kEmpty);
    std::size_t size_ = 0;
    bool holdsEmpty_ = false;
};

class SeatPlayer {
public:
    SeatPlayer(SeatPolicy policy, Rng& rng) : policy_(policy), rng_(rng) {}

    // `repeated`: the position has been seen before in this deal. The computer's choices can go
    // round in a circle (sixes that only an ace beats, aces that must be led); a person would try
    // something else, and so does this player.
    Action Choose(GameEngine& engine, const GameState& state, bool repeated);

private:
    Action Any(const std::vector<Action>& legal)
    {
        return legal[static_cast<std::size_t>(rng_.Below(static_cast<int>(legal.size())))];
    }
    Action Odd(const GameState& state);
    static Action Greedy(const GameState& state, const std::vector<Action>& legal, int heldBack);

    SeatPolicy policy_;
    Rng& rng_;
};

// Something a person might try that the rules may well refuse: a card of the hand touched another
// way, a click on any card that lies on the table.
Action SeatPlayer::Odd(const GameState& state)
{
    const int hand = std::clamp(state.PileCount[kUser], 0, kSlots);
    if (hand > 0 && rng_.Below(2) == 0) {
        constexpr std::array<CardTouch, 3> kTouches = {CardTouch::Click, CardTouch::RightClick,
                                                       CardTouch::ShiftClick};
        return {ActionKind::PlayCard, kUser, rng_.Below(hand), 0,
                kTouches[static_cast<std::size_t>(rng_.Below(static_cast<int>(kTouches.size())))]};
    }
    const int pile = rng_.Below(kPiles);
    const int count = std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
    return {ActionKind::ClickTable, pile, count > 0 ? rng_.Below(count) : kNoSlot};
}

// The lowest card the rules accept, the held-back suit (Durak's trumps) counting above every other;
// such a card is kept while the button may be pressed instead.
Action SeatPlayer::Greedy(const GameState& state, const std::vector<Action>& legal, int heldBack)
{
    const Action* best = nullptr;
    int bestKey = 0;
    bool mayPress = false;
    const int trump = heldBack;
    for (const Action& action : legal) {
        mayPress = mayPress || action.kind == ActionKind::PressButton;
        if (action.kind != ActionKind::PlayCard || action.pile != kUser || action.slot < 0 ||
            action.slot >= kSlots)
            continue;
        const CardSlot card = PileSlot(state, action.pile, action.slot);
        // A card that may either cover or pass the bout on covers.
        const int key = 4 * ((card.suit == trump ? kRanks : 0) + card.rank) +
                        (action.touch == CardTouch::ShiftClick ? 0 : 1);
        if (best == nullptr || key < bestKey) {
            best = &action;
            bestKey = key;
        }
    }
    if (best != nullptr && !(mayPress && PileSlot(state, best->pile, best->slot).suit == trump))
        return *best;
    if (mayPress)
        return {ActionKind::PressButton};
    return best != nullptr ? *best : legal.front();
}

Action SeatPlayer::Choose(GameEngine& engine, const GameState& state, bool repeated)
{
    const std::vector<Action> legal = engine.LegalActions();
    if (legal.empty())
        return {ActionKind::PressButton};
    if (policy_ == SeatPolicy::Random) {
        if (rng_.Below(kOddActionOdds) == 0)
            return Odd(state);
        return Any(legal);
    }
    if (repeated && rng_.Below(2) == 0)
        return Any(legal);
    if (policy_ == SeatPolicy::Greedy) {
        // A game played without a hand and a button (a patience) knows its own greedy move best.
        const bool cardGame = std::any_of(legal.begin(), legal.end(), [](const Action& action) {
            return action.kind == ActionKind::PlayCard || action.kind == ActionKind::PressButton;
        });
        if (!cardGame) {
            if (std::optional<Action> choice = engine.ComputerChoice(rng_))
                return *choice;
        }
        return Greedy(state, legal, engine.HeldBackSuit());
    }
    if (std::optional<Action> choice = engine.ComputerChoice(rng_))
        return *choice;
    return legal.front();
}

void Note(SimulationReport& report, std::string problem)
{
    if (report.problems.size() < kProblemsKept)
        report.problems.push_back(std::move(problem));
}

std::string Rows(const GameState& state)
{
    std::string text = "turn " + std::to_string(state.TurnPlayer) + " piles";
    for (int pile = 0; pile < kPiles; ++pile) {
        if (state.PileCount[static_cast<std::size_t>(pile)] != 0)
            text += " " + std::to_string(pile) + ":" +
                    std::to_string(state.PileCount[static_cast<std::size_t>(pile)]);
    }
    return text + " status " + std::to_string(state.StatusCode) + "/" + std::to_string(state.ButtonCode);
}

// The snapshot keeps the position: saved, loaded and saved again it gives the same bytes.
std::string CheckRoundTrip(const GameState& state)
{
    const SnapshotBytes bytes = WriteSnapshot(state);
    auto loaded = std::make_unique<GameState>();
    if (std::optional<std::string> refusal = ReadSnapshot(bytes, *loaded))
        return "the snapshot of the position is refused: " + *refusal;
    if (WriteSnapshot(*loaded) != bytes)
        return "the snapshot of the position changes when it is loaded and saved again";
    return {};
}

// Every card the engine says is on show is drawn exactly once, and nothing else is drawn as a card.
std::string CheckPicture(const GameEngine& engine, GameState& state, const Settings& settings)
{
    TableLayout layout;
    LayoutInputs inputs;
    inputs.window = WindowFromOuterSize(kCheckWidth, kCheckHeight);
    GameState laid = state;
    LayoutTable(laid, layout, inputs);
    const Scene scene = RedrawTable(laid, layout, settings, SceneFlags{});
    std::array<std::array<int, kSlots>, kPiles> drawn{};
    for (const DrawOp& op : scene.ops) {
        if (op.pile < 0 || op.pile >= kPiles || op.slot < 0 || op.slot >= kSlots)
            continue;
        if (op.kind != DrawKind::Card && op.kind != DrawKind::TurnedBack)
            continue;
        ++drawn[static_cast<std::size_t>(op.pile)][static_cast<std::size_t>(op.slot)];
    }
    const std::bitset<kPiles> shown = engine.ShownPiles();
    for (int pile = 0; pile < kPiles; ++pile) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const int times = drawn[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
            const bool present = SlotPresent(state, pile, slot);
            const bool wanted = present && shown.test(static_cast<std::size_t>(pile));
            if (wanted && times != 1)
                return "card " + std::to_string(pile) + "/" + std::to_string(slot) + " is drawn " +
                       std::to_string(times) + " times";
            if (!present && times > 0)
                return "an empty slot " + std::to_string(pile) + "/" + std::to_string(slot) + " is drawn";
        }
    }
    return {};
}

}  // namespace

bool CanSimulate(GameId game, GameVariant variant)
{
    const GameEntry* entry = FindGame(game);
    return entry != nullptr && entry->HasVariant(variant) && entry->ops != nullptr &&
           entry->ops->engine != nullptr && CanDeal(game, variant);
}

SimulationReport Simulate(const SimulationOptions& options)
{
    SimulationReport report;
    if (!CanSimulate(options.game, options.variant))
        return report;
    Settings settings = options.settings;
    SetSetting(settings, SettingId::ExtraPlayers, options.players - 2);
    auto state = std::make_unique<GameState>();
    Rng dealRng(options.seed);
    Rng engineRng(options.seed);
    Rng seatRng(options.seed + 1);
    DealSession session;
    RunMemory run;
    Stage stage;
    SeatPlayer seat(options.policy, seatRng);
    const EngineFactory makeEngine = FindGame(options.game)->ops->engine;
    for (int deal = 0; deal < options.deals; ++deal) {
        state->GameId = options.game;
        state->GameVariant = options.variant;
        state->KeepLeader = 0;
        state->TurnPlayer = kTurnUndecided;
        if (!NewDeal(*state, settings, dealRng, session, NewDealInputs{options.seed + deal, false, false})
                 .dealt)
            break;
        const std::unique_ptr<GameEngine> engine =
            makeEngine(EngineDeps{*state, settings, engineRng, stage, run});
        engine->StartDeal();
        const int scoreAtStart = state->PlayerScore[kUser];
        ++report.deals;
        SeenPositions seen(Fingerprint(*state, engine->DealOver()));
        int idle = 0;
        int actions = 0;
        bool broken = false;
        while (!engine->DealOver()) {
            const Action action = seat.Choose(*engine, *state, idle > 0);
            if (options.trace)
                options.trace("deal " + std::to_string(deal) + ": " + DescribeAction(*state, action));
            engine->Apply(action);
            ++actions;
            if (options.trace)
                options.trace("  " + Rows(*state));
            std::string problem;
            if (options.check != SimulationCheck::None)
                problem = engine->CheckPosition();
            if (problem.empty() && options.check == SimulationCheck::Full)
                problem = CheckRoundTrip(*state);
            if (problem.empty() && options.check == SimulationCheck::Full && !engine->DealOver())
                problem = CheckPicture(*engine, *state, settings);
            if (!problem.empty()) {
                ++report.violations;
                Note(report, "deal " + std::to_string(deal) + ": " + problem + " after " +
                                 DescribeAction(*state, action));
                broken = true;
                break;
            }
            // Progress is a position not seen before in this deal; going round in a circle is none.
            idle = seen.Insert(Fingerprint(*state, engine->DealOver())) ? 0 : idle + 1;
            if (idle >= kStallActions || actions >= kMostActionsPerDeal) {
                ++report.stalls;
                Note(report, "deal " + std::to_string(deal) + " stalled: " + Rows(*state));
                broken = true;
                break;
            }
        }
        report.actions += actions;
        if (broken)
            continue;
        report.scoreGained += state->PlayerScore[kUser] - scoreAtStart;
        const EngineOutcome outcome = engine->Outcome();
        if (outcome.result == kResultWon)
            ++report.won;
        else if (outcome.result == kResultLost)
            ++report.lost;
        else
            ++report.drawn;
    }
    return report;
}

SimulationReport PlayOn(GameState& state, const SimulationOptions& options, int maxActions)
{
    SimulationReport report;
    const GameEntry* entry = FindGame(state.GameId);
    if (entry == nullptr || entry->ops == nullptr || entry->ops->engine == nullptr)
        return report;
    Rng engineRng(options.seed);
    Rng seatRng(options.seed + 1);
    RunMemory run;
    Stage stage;
    SeatPlayer seat(options.policy, seatRng);
    const std::unique_ptr<GameEngine> engine =
        entry->ops->engine(EngineDeps{state, options.settings, engineRng, stage, run});
    engine->Resume();
    report.deals = 1;
    SeenPositions seen(Fingerprint(state, engine->DealOver()));
    int idle = 0;
    while (!engine->DealOver() && report.actions < maxActions) {
        const Action action = seat.Choose(*engine, state, idle > 0);
        if (options.trace)
            options.trace(DescribeAction(state, action));
        engine->Apply(action);
        ++report.actions;
        if (const std::string problem =
                options.check == SimulationCheck::None ? std::string() : CheckRoundTrip(state);
            !problem.empty()) {
            ++report.violations;
            Note(report, problem + " after " + DescribeAction(state, action));
            break;
        }
        idle = seen.Insert(Fingerprint(state, engine->DealOver())) ? 0 : idle + 1;
        if (idle >= kStallActions) {
            ++report.stalls;
            Note(report, "stalled: " + Rows(state));
            break;
        }
    }
    return report;
}

}  // namespace karvolint
