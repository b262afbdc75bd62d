#pragma once
// A Durak position written with card names with a round flow around it that records every cue: the
// fixture of the flow's scenario tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/games/durak/flow.h"
#include "core/table/card_names.h"
#include "tests/core/durak_position.h"

namespace karvolint::durak::testing {

class DurakFlowFixture : public ::testing::Test {
protected:
    DurakFlowFixture() : stage_([](const GameState&, Scene&) {}) {}

    DurakPosition& Position(GameId game, int subVariant, int players = 2)
    {
        position_ = DurakPosition(game, subVariant, players);
        return position_;
    }

    FlowContext& Flow()
    {
        if (!flow_) {
            flow_ =
                std::make_unique<FlowContext>(MakeFlowContext(State(), settings_, rng_, stage_, discards_));
            flow_->rules = position_.Rules();
            flow_->beforeUserMove = [this](const GameState&) { ++snapshots_; };
            // As every deal starts: a card of the attacked rank covers unless clicked to transfer.
            State().ShiftMode = 1;
        }
        return *flow_;
    }

    GameState& State() { return position_.State(); }

    // The slot of a card in a player's hand.
    int Slot(int player, const char* name)
    {
        const CardSlot card = *ParseCardName(name);
        for (int i = 0; i < HandCount(State(), player); ++i) {
            if (SameCard(PileSlot(State(), HandPile(player), i), card))
                return i;
        }
        ADD_FAILURE() << name << " is not in hand " << player;
        return kNoSlot;
    }

    void Click(const char* name, bool right = false, bool shift = false)
    {
        TableRelease(Flow(), TableClick{Slot(kUser, name), right, shift, false});
    }

    std::string Hand(int player) { return PileNames(State(), HandPile(player)); }
    std::string Row(int pile) { return PileNames(State(), pile); }

    int CountCues(CueKind kind) const
    {
        int count = 0;
        for (const Cue& cue : stage_.Cues())
            count += cue.Kind() == kind ? 1 : 0;
        return count;
    }
    // The cues of this kind whose first value (the pause's length, the sound's effect, the
    // caption's comment, the lifted card's pile) is `a`.
    int CountCues(CueKind kind, int a) const
    {
        int count = 0;
        for (const Cue& cue : stage_.Cues())
            count += cue.Kind() == kind && FirstValue(cue) == a ? 1 : 0;
        return count;
    }
    static int FirstValue(const Cue& cue)
    {
        switch (cue.Kind()) {
            case CueKind::Pause:
                return cue.As<PauseCue>().ms;
            case CueKind::Sound:
                return cue.As<SoundCue>().effect;
            case CueKind::Caption:
                return cue.As<CaptionCue>().status;
            case CueKind::Lift:
                return cue.As<LiftCue>().pile;
            case CueKind::Message:
                return cue.As<MessageCue>().text;
            default:
                return 0;
        }
    }
    bool HasCaption(int status, int button) const
    {
        for (const Cue& cue : stage_.Cues()) {
            if (cue.Kind() == CueKind::Caption && cue.As<CaptionCue>().status == status &&
                cue.As<CaptionCue>().button == button)
                return true;
        }
        return false;
    }
    bool HasPause(int ms) const { return CountCues(CueKind::Pause, ms) > 0; }

    DurakPosition position_;
    Settings settings_;
    Rng rng_{1};
    Stage stage_;
    DiscardCounter discards_;
    std::unique_ptr<FlowContext> flow_;
    int snapshots_ = 0;
};

}  // namespace karvolint::durak::testing
