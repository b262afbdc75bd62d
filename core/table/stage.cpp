/*
 * Records what the engines show as an ordered timeline of cues: each method builds one cue and
 * appends it through Add, which keeps it only when the stage was made with a painter, so a default
 * stage records nothing. Frame and PlaceOf both paint a state with that painter; Take hands the
 * timeline over.
 */
#include "core/table/stage.h"

#include <utility>

namespace karvolint {

Stage::Stage(ScenePainter painter) : recording_(true), painter_(std::move(painter)) {}

void Stage::Frame(const GameState& state)
{
    if (!recording_)
        return;
    auto scene = std::make_shared<Scene>();
    if (painter_)
        painter_(state, *scene);
    Add(FrameCue{std::move(scene)});
}

void Stage::Flight(const FlightCue& flight)
{
    // A flight that starts where it lands would show no movement, so no cue is added.
    if (flight.fromX == flight.toX && flight.fromY == flight.toY)
        return;
    Add(flight);
}

void Stage::Pause(int ms)
{
    if (ms > 0)
        Add(PauseCue{ms});
}

void Stage::Sound(int effect, int phrase)
{
    Add(SoundCue{effect, phrase});
}

void Stage::Caption(int status, int button)
{
    Add(CaptionCue{status, button});
}

void Stage::ShowPanels()
{
    Add(ShowPanelsCue{});
}

void Stage::Message(int text, int prefix, int resultMode)
{
    Add(MessageCue{text, prefix, resultMode});
}

void Stage::Lift(int pile, int slot, bool up)
{
    Add(LiftCue{pile, slot, up});
}

void Stage::DealOver()
{
    Add(DealOverCue{});
}

void Stage::Victory()
{
    Add(VictoryCue{});
}

void Stage::BlinkSuit(int suit, int phases, int phaseMs)
{
    // With 3 phases, phases 0 and 2 show the suit and phase 1 shows none; with 4, phases 1 and 3
    // show it.
    for (int phase = 0; phase < phases; ++phase) {
        // Counted from the end, so that the last phase always shows the suit.
        const bool shown = (phases - phase) % 2 == 1;
        Add(BlinkCue{shown ? suit : kNoTrumpPicture});
        Pause(phaseMs);
    }
}

void Stage::Notice(int text)
{
    Add(NoticeCue{text});
}

void Stage::Drag(Scene run)
{
    // Checked before the allocation, so a stage that records nothing builds no shared scene.
    if (recording_)
        Add(DragCue{std::make_shared<const Scene>(std::move(run))});
}

std::optional<std::pair<int, int>> Stage::PlaceOf(const GameState& state, int pile, int slot) const
{
    if (!recording_ || !painter_)
        return std::nullopt;
    Scene scene;
    painter_(state, scene);
    // The first operation drawn for this pile and slot gives the place.
    for (const DrawOp& op : scene.ops) {
        if (op.pile == pile && op.slot == slot)
            return std::make_pair(op.x, op.y);
    }
    return std::nullopt;
}

Timeline Stage::Take()
{
    Timeline taken = std::move(cues_);
    // The moved-from vector is cleared so that the next timeline starts empty.
    cues_.clear();
    return taken;
}

void AnimateCard(Stage& stage, const CardMove& move)
{
    if (move.effect >= 0)
        stage.Sound(move.effect, -1);
    if (move.animate)
        stage.Flight(move.flight);
}

}  // namespace karvolint
