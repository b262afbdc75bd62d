#include "core/games/table_session.h"

#include <utility>

#include "core/games/durak/first_attacker.h"
#include "core/games/game_ids.h"
#include "core/games/input_dispatch.h"

namespace karvolint {

namespace {

// The round flow drives the Durak games before Czech, which has steps of its own.
bool IsDurakFlowGame(int gameId)
{
    return gameId >= 0 && gameId < kCzech;
}

}  // namespace

TableSession::TableSession(GameState& state, const Settings& settings, const TableLayout& layout, Rng& rng)
    : state_(state),
      settings_(settings),
      layout_(layout),
      rng_(rng),
      facts_(PointerFactsFor(settings, kNoNetRole))
{
}

void TableSession::SetPainter(ScenePainter painter)
{
    painter_ = std::move(painter);
    stage_ = painter_ ? Stage(painter_) : Stage();
}

void TableSession::SetBeforeUserMove(std::function<void(const GameState&)> hook)
{
    beforeUserMove_ = std::move(hook);
    if (flow_)
        flow_->beforeUserMove = beforeUserMove_;
}

void TableSession::SetDealEndTest(DealEndHook test)
{
    dealEndTest_ = std::move(test);
    if (flow_)
        flow_->dealEndTest = dealEndTest_;
}

void TableSession::SetNetRole(int netRole)
{
    netRole_ = netRole;
}

void TableSession::BindEngine()
{
    flow_.reset();
    facts_ = PointerFactsFor(settings_, netRole_);
    pointer_ = PointerState{};
    if (!IsDurakFlowGame(state_.GameId))
        return;
    flow_.emplace(durak::MakeFlowContext(state_, settings_, rng_, stage_, discards_));
    flow_->network = netRole_ != kNoNetRole;
    flow_->layout = &layout_;
    flow_->beforeUserMove = beforeUserMove_;
    flow_->dealEndTest = dealEndTest_;
}

void TableSession::SettingsChanged()
{
    facts_ = PointerFactsFor(settings_, netRole_);
    if (!flow_)
        return;
    // The engine copies its rules and sort order from the settings when it is made.
    const bool over = flow_->dealOver;
    const int exchanges = flow_->partnerExchanges;
    std::vector<durak::NetMove> outbox = std::move(flow_->outbox);
    durak::CircleWatch circles = std::move(flow_->circles);
    flow_.emplace(durak::MakeFlowContext(state_, settings_, rng_, stage_, discards_));
    flow_->network = netRole_ != kNoNetRole;
    flow_->layout = &layout_;
    flow_->beforeUserMove = beforeUserMove_;
    flow_->dealEndTest = dealEndTest_;
    flow_->dealOver = over;
    flow_->outbox = std::move(outbox);
    flow_->partnerExchanges = exchanges;
    flow_->circles = std::move(circles);
}

TableCommand TableSession::Command()
{
    return TableCommand{state_, pointer_, layout_, facts_, stage_, Durak(), beforeUserMove_};
}

Timeline TableSession::ShowDeal(const WindowSize& window)
{
    BindEngine();
    DealAnimationInputs inputs;
    inputs.window = window;
    inputs.flags.netRole = netRole_;
    AnimateDeal(stage_, state_, layout_, settings_, inputs, dealStyles_);
    stage_.ShowPanels();
    if (flow_) {
        const int firstMove = settings_.FirstMove;
        durak::StartDeal(*flow_, durak::ShownFirstAttacker(state_, flow_->rules, firstMove));
    }
    stage_.Frame(state_);
    return stage_.Take();
}

Timeline TableSession::Resume()
{
    BindEngine();
    stage_.ShowPanels();
    stage_.Caption(state_.StatusCode, state_.ButtonCode);
    stage_.Frame(state_);
    return stage_.Take();
}

Timeline TableSession::Finish()
{
    // A command that changed the table ends on a frame of it, so that what the window shows after
    // the last caption is exactly the state.
    Timeline timeline = stage_.Take();
    if (!timeline.empty() && timeline.back().kind != CueKind::Frame) {
        stage_.Frame(state_);
        Timeline last = stage_.Take();
        timeline.insert(timeline.end(), last.begin(), last.end());
    }
    return timeline;
}

Timeline TableSession::PointerDown(const PointerEvent& event)
{
    TableCommand command = Command();
    TablePointerDown(command, event);
    return Finish();
}

Cursor TableSession::PointerMove(const PointerEvent& event)
{
    TableCommand command = Command();
    return karvolint::PointerMove(command, event).cursor;
}

Timeline TableSession::PointerUp(const PointerEvent& event)
{
    TableCommand command = Command();
    TablePointerUp(command, event);
    return Finish();
}

Timeline TableSession::DoubleClick(const PointerEvent& event)
{
    TableCommand command = Command();
    TableDoubleClick(command, event);
    return Finish();
}

Timeline TableSession::PressButton()
{
    TableCommand command = Command();
    KeyPressButton(command);
    return Finish();
}

Timeline TableSession::PlaySlot(int slot, bool shift)
{
    TableCommand command = Command();
    KeyPlaySlot(command, slot, shift);
    return Finish();
}

Timeline TableSession::ChooseItem()
{
    if (flow_)
        durak::ChooseItem(*flow_);
    return Finish();
}

Timeline TableSession::ChangeItem()
{
    if (flow_)
        durak::ChangeItem(*flow_);
    return Finish();
}

bool TableSession::CanChooseItem() const
{
    return flow_ && durak::ChooseItemEnabled(*flow_);
}

bool TableSession::CanChangeItem() const
{
    return flow_ && durak::ChangeItemEnabled(*flow_);
}

Timeline TableSession::Run(const std::function<void(GameState&, Stage&)>& command)
{
    command(state_, stage_);
    return stage_.Take();
}

bool TableSession::DealOver() const
{
    return flow_ && flow_->dealOver;
}

std::vector<durak::NetMove> TableSession::TakeOutbox()
{
    if (!flow_)
        return {};
    return std::exchange(flow_->outbox, {});
}

}  // namespace karvolint
