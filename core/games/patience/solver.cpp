#include "core/games/patience/solver.h"

#include <cstring>
#include <memory>

#include "core/games/catalogue.h"
#include "core/games/patience/kosynka_solver.h"
#include "core/games/patience/solitaire.h"
#include "core/games/patience/spider_solver.h"

namespace karvolint::patience {

namespace {

// The game's engine on a copy of a position, ended the way the window ends a patience: only when
// it is won. Each action is checked to have changed the position.
class EngineOnCopy {
public:
    EngineOnCopy(const GameState& state, const Settings& settings)
        : state_(std::make_unique<GameState>(state)), settings_(settings)
    {
        EngineDeps deps{*state_, settings_, rng_, stage_, run_};
        deps.dealEndTest = [](GameState& position, Stage&, EndAsk) { return SolitaireWon(position); };
        engine_ = GameRow(state_->GameId).Engine()(deps);
        engine_->Resume();
    }

    const GameState& State() const { return *state_; }

    void Do(const Action& action)
    {
        if (words_ != nullptr)
            words_->push_back(DescribeAction(*state_, action));
        const std::unique_ptr<GameState> before = std::make_unique<GameState>(*state_);
        engine_->Apply(action);
        actions_.push_back(action);
        if (std::memcmp(before->Piles.data(), state_->Piles.data(), sizeof state_->Piles) == 0 &&
            std::memcmp(before->SlotMark.data(), state_->SlotMark.data(), sizeof state_->SlotMark) == 0)
            refused_ = true;
    }

    bool Won() const { return !refused_ && SolitaireWon(*state_); }
    // A move that could not be named on the table: the line is not played.
    void Refuse() { refused_ = true; }
    std::vector<Action> TakeActions() { return std::move(actions_); }
    void Describe(std::vector<std::string>* words) { words_ = words; }

    // The slot of the `index`-th card present in the pile, counted from the bottom.
    int SlotOfCard(int pile, int index) const
    {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (SlotPresent(*state_, pile, slot) && index-- == 0)
                return slot;
        }
        return kNoSlot;
    }

private:
    std::unique_ptr<GameState> state_;
    Settings settings_;
    Rng rng_;
    Stage stage_;
    RunMemory run_;
    std::unique_ptr<GameEngine> engine_;
    std::vector<Action> actions_;
    std::vector<std::string>* words_ = nullptr;
    bool refused_ = false;
};

// The answer with the actions that won on the engine. A line the engine does not take to the win
// is a fault of the solver; the deal is then left unknown rather than a wrong line handed out.
SolveAnswer Finish(SolveAnswer answer, EngineOnCopy& table)
{
    if (!table.Won()) {
        answer.result = SolveResult::Unknown;
        return answer;
    }
    answer.actions = table.TakeActions();
    return answer;
}

// ---- Kosynka: the solver's moves as the engine's actions ----

class KosynkaWriter {
public:
    KosynkaWriter(const GameState& state, const Settings& settings) : table_(state, settings) {}

    // Turns every closed card that lies on top of a column, as the player clicks it.
    void TurnTops()
    {
        for (int pile = kKosynkaFirstColumn; pile <= kKosynkaLastColumn; ++pile) {
            const int top = TopCard(table_.State(), pile);
            if (top >= 0 && SlotMarkAt(table_.State(), pile, top) == 0)
                table_.Do({ActionKind::ClickTable, pile, top});
        }
    }

    // The move, made from `before` (the solver's position before it). The cards are read from the
    // table, so the moves home that follow a move can be written from any position.
    void Write(const KosynkaSolver& solver, const KosynkaSolver::Position& before,
               const KosynkaSolver::Move& move)
    {
        using From = KosynkaSolver::From;
        int pile = kNoSlot;
        int slot = kNoSlot;
        switch (move.from) {
            case From::Column:
                pile = kKosynkaFirstColumn + move.source;
                slot = table_.SlotOfCard(pile, move.start);
                break;
            case From::Talon:
                for (int click = solver.Clicks(before, move.source); click > 0; --click)
                    table_.Do({ActionKind::ClickTable, kKosynkaStock, 0});
                pile = kKosynkaWaste;
                slot = TopCard(table_.State(), pile);
                break;
            case From::Home:
                pile = HomeOf(move.source);
                slot = TopCard(table_.State(), pile);
                break;
        }
        if (pile < 0 || slot < 0) {
            table_.Refuse();
            return;
        }
        const int suit = SlotSuit(table_.State(), pile, slot);
        const int target =
            move.target == KosynkaSolver::kHome ? HomeOf(suit) : kKosynkaFirstColumn + move.target;
        table_.Do({ActionKind::Drag, pile, slot, target});
        TurnTops();
    }

    EngineOnCopy& Table() { return table_; }

private:
    // The foundation of a suit: the one that holds it, or the first empty one for its ace.
    int HomeOf(int suit) const
    {
        int empty = kNoSlot;
        for (int pile = kKosynkaFirstFoundation; pile <= kKosynkaLastFoundation; ++pile) {
            const int top = TopCard(table_.State(), pile);
            if (top >= 0 && SlotSuit(table_.State(), pile, top) == suit)
                return pile;
            if (top < 0 && empty == kNoSlot)
                empty = pile;
        }
        return empty;
    }

    EngineOnCopy table_;
};

// The line is made again on the engine: first what the solver took as done at the start (the
// closed tops turned, the safe cards sent home), then each move with the safe moves after it.
SolveAnswer WriteKosynkaLine(SolveAnswer answer, const KosynkaSolver& solver, const GameState& state,
                             const Settings& settings, const KosynkaSolver::Position& root,
                             const std::vector<KosynkaSolver::Move>& opening,
                             const std::vector<KosynkaSolver::Move>& line)
{
    KosynkaWriter writer(state, settings);
    writer.TurnTops();
    for (const KosynkaSolver::Move& move : opening)
        writer.Write(solver, root, move);
    KosynkaSolver::Position position = root;
    std::vector<KosynkaSolver::Move> settled;
    for (const KosynkaSolver::Move& move : line) {
        for (const KosynkaSolver::Move& step : solver.Steps(position, move)) {
            writer.Write(solver, position, step);
            solver.Step(position, step);
        }
        settled.clear();
        solver.Settle(position, &settled);
        for (const KosynkaSolver::Move& step : settled)
            writer.Write(solver, position, step);
    }
    return Finish(answer, writer.Table());
}

// The first walks: a short one in the solver's own order, then walks with the order shaken, each
// given the nodes of the next term of the sequence 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ... times this
// many, until they have had kWalkNodes between them.
constexpr std::int64_t kWalkUnit = 1000;
constexpr std::int64_t kFirstWalkNodes = 50'000;
constexpr std::int64_t kWalkNodes = 400'000;
// What a search drawing one card at a time may spend on proving a three-card deal lost.
constexpr std::int64_t kDrawOneProofNodes = 300'000;

// The terms of the sequence above, counted from 1.
std::int64_t WalkTerm(std::int64_t k)
{
    for (;;) {
        std::int64_t power = 1;
        while (power * 2 - 1 < k)
            power *= 2;
        if (power * 2 - 1 == k)
            return power;
        k -= power - 1;
    }
}

// What a search of the deal is for: a line to play, or only a proof that there is none.
enum class Seek : std::uint8_t { Line, Proof };

// One search of the deal with `solver` on at most `mostNodes` positions, its nodes added to the
// answer's; a search for a line that wins writes the line into the answer.
SearchOutcome<KosynkaSolver> SearchKosynka(const KosynkaSolver& solver, const GameState& state,
                                           const Settings& settings, const SolveBudget& budget,
                                           std::int64_t mostNodes, Seek seek, SolveAnswer& answer)
{
    std::vector<KosynkaSolver::Move> opening;
    const std::optional<KosynkaSolver::Position> root = solver.FromState(state, &opening);
    if (!root)
        return {};
    SolveBudget left = budget;
    left.nodes = std::min(mostNodes, budget.nodes - answer.nodes);
    SearchOutcome<KosynkaSolver> outcome = SearchForWin(solver, *root, left, KosynkaSolver::kDeepestLine);
    answer.nodes += outcome.nodes;
    if (outcome.result == SolveResult::Won && seek == Seek::Line) {
        answer.result = SolveResult::Won;
        answer = WriteKosynkaLine(answer, solver, state, settings, *root, opening,
                                  ShortenLine(solver, *root, outcome.line));
    }
    return outcome;
}

bool OutOfTime(const SolveBudget& budget, const SolveAnswer& answer)
{
    return answer.nodes >= budget.nodes || (budget.stop && budget.stop());
}

SolveAnswer SolveKosynka(const GameState& state, const Settings& settings, const SolveBudget& budget)
{
    const int draw = settings.KosynkaSdavatKarty != 0 ? KosynkaSolver::kDrawThree : KosynkaSolver::kDrawOne;
    SolveAnswer answer;
    // A deal that can be won is nearly always won by the narrow solver, which leaves out the moves
    // that seldom help; but a depth-first walk that went wrong early can spend any budget below
    // that early move. So the narrow solver walks many times, briefly, each time in another
    // order, the walks growing longer now and then.
    std::int64_t walked = 0;
    for (std::int64_t walk = 0; walked < kWalkNodes; ++walk) {
        const KosynkaSolver solver =
            walk == 0 ? KosynkaSolver(draw, true) : KosynkaSolver(draw, static_cast<std::uint64_t>(walk));
        const std::int64_t most = walk == 0 ? kFirstWalkNodes : kWalkUnit * WalkTerm(walk);
        const SearchOutcome<KosynkaSolver> outcome =
            SearchKosynka(solver, state, settings, budget, most, Seek::Line, answer);
        walked += outcome.nodes;
        if (outcome.result == SolveResult::Won)
            return answer;
        // A narrow walk that ended without a win proves nothing, and no other order finds more.
        if (!outcome.spent || OutOfTime(budget, answer))
            break;
    }
    if (OutOfTime(budget, answer))
        return answer;
    // Every line of the three-card game can be played turning one card at a time, where every card
    // of the stock comes round: a deal lost that way is lost this way too, and that search is far
    // smaller.
    if (draw == KosynkaSolver::kDrawThree) {
        const SearchOutcome<KosynkaSolver> outcome =
            SearchKosynka(KosynkaSolver(KosynkaSolver::kDrawOne, false), state, settings, budget,
                          kDrawOneProofNodes, Seek::Proof, answer);
        if (outcome.result == SolveResult::Lost) {
            answer.result = SolveResult::Lost;
            return answer;
        }
        if (OutOfTime(budget, answer))
            return answer;
    }
    // Only the full solver, which tries every move the rules allow, can prove a deal lost.
    const SearchOutcome<KosynkaSolver> outcome =
        SearchKosynka(KosynkaSolver(draw, false), state, settings, budget, budget.nodes, Seek::Line, answer);
    if (outcome.result == SolveResult::Lost)
        answer.result = SolveResult::Lost;
    return answer;
}

// ---- Spider ----

SolveAnswer SolveSpider(const GameState& state, const Settings& settings, const SolveBudget& budget)
{
    SpiderSolver solver;
    const std::optional<SpiderSolver::Position> root = solver.FromState(state);
    if (!root)
        return {};
    const SearchOutcome<SpiderSolver> outcome =
        SearchForWin(solver, *root, budget, SpiderSolver::kDeepestLine);
    SolveAnswer answer;
    answer.nodes = outcome.nodes;
    // The search leaves out moves that cannot help but does not prove that: it never calls a deal
    // lost.
    answer.result = outcome.result == SolveResult::Won ? SolveResult::Won : SolveResult::Unknown;
    if (outcome.result != SolveResult::Won)
        return answer;
    EngineOnCopy table(state, settings);
    for (const SpiderSolver::Move& move : ShortenLine(solver, *root, outcome.line)) {
        if (move.source == SpiderSolver::kStock) {
            table.Do({ActionKind::ClickTable, kSpiderStock, table.SlotOfCard(kSpiderStock, 0)});
            continue;
        }
        table.Do({ActionKind::Drag, move.source, table.SlotOfCard(move.source, move.start), move.target});
    }
    return Finish(answer, table);
}

}  // namespace

bool CanSolve(const GameState& state)
{
    return state.GameId == kScarf || state.GameId == kSpider;
}

SolveAnswer Solve(const GameState& state, const Settings& settings, const SolveBudget& budget)
{
    if (state.GameId == kScarf)
        return SolveKosynka(state, settings, budget);
    if (state.GameId == kSpider)
        return SolveSpider(state, settings, budget);
    return {};
}

bool PlaysToWin(const GameState& state, const Settings& settings, const std::vector<Action>& actions,
                std::vector<std::string>* words)
{
    if (!CanSolve(state))
        return false;
    EngineOnCopy table(state, settings);
    table.Describe(words);
    for (const Action& action : actions)
        table.Do(action);
    return table.Won();
}

const char* SolveResultName(SolveResult result)
{
    switch (result) {
        case SolveResult::Won:
            return "won";
        case SolveResult::Lost:
            return "lost";
        case SolveResult::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace karvolint::patience
