#pragma once
// The stage: what the engines show the user, recorded as an ordered timeline of cues instead of
// being drawn at once. A command of the core applies a whole move at once (the user's card, the
// computers' answers, the end of the deal) and leaves on the stage everything the window must
// show, in order: full frames of the table, card flights, pauses, sounds and captions. The window's
// timeline player then plays the cues with real time passing; the cli and the tests read them, or
// use a stage that records nothing, which costs next to nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "core/table/scene.h"
#include "core/table/state.h"

namespace karvolint {

enum class CueKind : std::uint8_t {
    // Show `scene` as the whole table.
    Frame,
    // Fly one card image over the picture on show, from (fromX, fromY) to (toX, toY).
    Flight,
    // Let `ms` milliseconds pass.
    Pause,
    // Play effect `effect` and phrase `phrase` (kNoSound for none) as the sound decision says.
    Sound,
    // The comment `status` and the caption `button` of the action button (-1 leaves it as it is).
    Caption,
    // Show the panels of the game on the table.
    ShowPanels,
    // The message box with text `message`, a prefix text (-1 for none) and the result mode.
    Message,
    // Lift (up) or lower a card of a pile by a few pixels, to show it to the user.
    Lift,
    // The deal is over; what follows is the end-of-deal display.
    DealOver,
    // A solved patience: card faces rain over the table until the user presses on it, for at most
    // kVictorySeconds (core/table/victory.h). What follows waits until it has ended.
    Victory,
    // One phase of a blinking suit symbol on the tile beside the trump panel: show `picture`, a suit
    // 0..3 or kNoTrumpPicture. Each phase is followed by the Pause that it lasts.
    Blink,
    // A short note in the status line, language text `text`: why a move was refused.
    Notice,
    // A run of cards lifted by a press: `run` draws it where it lies now, and it follows the
    // pointer until the button is released.
    Drag,
};

// One card travelling across the table.
struct FlightCue {
    // The image of the 393-picture card list, or of the quarter-turned backs when `turned`.
    int image = 0;
    bool turned = false;
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
    // One-pixel steps between two 1 ms pauses (the AnimationSpeed setting); larger is faster.
    int speed = 1;
    // When above 0, every one-pixel step takes this many milliseconds instead, whatever the speed:
    // the trump card slides out from under the deck at a fixed pace.
    int msPerStep = 0;
    // When above 0, the whole flight takes this many milliseconds: a card moved in play, whose
    // flight must be long enough to follow (PlayFlightMs in core/table/flight.h).
    int durationMs = 0;
    // The draw operation of the picture on show that leaves its place with this flight, so that the
    // card is not seen twice while it flies; kNoSlot when the card comes from nowhere on show.
    int fromPile = kNoSlot;
    int fromSlot = kNoSlot;

    bool operator==(const FlightCue&) const = default;
};

struct FrameCue {
    // The table to show. Shared, so that copying a timeline stays cheap.
    std::shared_ptr<const Scene> scene;
};
struct PauseCue {
    int ms = 0;
};
struct SoundCue {
    int effect = 0;
    // kNoSound for none.
    int phrase = -1;
};
struct CaptionCue {
    int status = -1;
    // -1 leaves the button's caption as it is.
    int button = -1;
};
struct ShowPanelsCue {};
struct MessageCue {
    int text = 0;
    // A text shown before the message, -1 for none.
    int prefix = -1;
    int resultMode = 0;
};
struct LiftCue {
    int pile = 0;
    int slot = 0;
    bool up = true;
};
struct DealOverCue {};
struct VictoryCue {};
struct BlinkCue {
    // A suit 0..3, or kNoTrumpPicture for the phase that shows no suit.
    int picture = 0;
};
struct NoticeCue {
    int text = 0;
};
struct DragCue {
    // The lifted run where it lies now, drawn over the table. Shared like a frame's scene.
    std::shared_ptr<const Scene> run;
};

// One cue of a timeline; its kind is the alternative it holds, in the order of CueKind.
struct Cue {
    std::variant<FrameCue, FlightCue, PauseCue, SoundCue, CaptionCue, ShowPanelsCue, MessageCue, LiftCue,
                 DealOverCue, VictoryCue, BlinkCue, NoticeCue, DragCue>
        payload;

    CueKind Kind() const { return static_cast<CueKind>(payload.index()); }
    template <typename T>
    const T& As() const
    {
        return std::get<T>(payload);
    }
};

static_assert(std::variant_size_v<decltype(Cue::payload)> == static_cast<std::size_t>(CueKind::Drag) + 1);

using Timeline = std::vector<Cue>;

// Builds the picture of a state for a Frame cue: the window's layout, settings and scene flags are
// bound into it by whoever owns the stage.
using ScenePainter = std::function<void(const GameState&, Scene&)>;

class Stage {
public:
    // A stage that records nothing: for the cli's simulations and the benchmarks.
    Stage() = default;
    // A stage that records every cue and paints each frame with `painter`.
    explicit Stage(ScenePainter painter);

    bool Recording() const { return recording_; }

    // The table as `state` now stands.
    void Frame(const GameState& state);
    void Flight(const FlightCue& flight);
    void Pause(int ms);
    void Sound(int effect, int phrase);
    void Caption(int status, int button);
    void ShowPanels();
    void Message(int text, int prefix, int resultMode);
    void Lift(int pile, int slot, bool up);
    void DealOver();
    void Victory();
    // The suit symbol blinks: `phases` phases of `phaseMs` each, alternating between the no-suit
    // picture and `suit`, so that the suit is shown at the end.
    void BlinkSuit(int suit, int phases, int phaseMs);
    void Notice(int text);
    // The lifted run as `run` draws it; nothing is recorded by a stage that records nothing.
    void Drag(Scene run);

    // Where card `slot` of `pile` is drawn in the picture of `state`, as the painter places it;
    // nothing when the stage records nothing or the card is not drawn. Engines fly their cards
    // between these places, so a flight always starts and lands exactly where the card is seen.
    std::optional<std::pair<int, int>> PlaceOf(const GameState& state, int pile, int slot) const;

    const Timeline& Cues() const { return cues_; }
    // Hands the recorded timeline over and starts a new one.
    Timeline Take();

private:
    template <typename T>
    void Add(T cue)
    {
        if (recording_)
            cues_.push_back(Cue{std::move(cue)});
    }

    bool recording_ = false;
    ScenePainter painter_;
    Timeline cues_;
};

// What moving one card looks like, for every game: with card movement on, the card flies from its
// old place to its new one, `effect` sounding as it starts (kNoSound for none); with it off only the
// sound plays. The caller moves the card in the state and shows the new frame afterwards.
struct CardMove {
    FlightCue flight;
    int effect = -1;
    bool animate = true;
};
void AnimateCard(Stage& stage, const CardMove& move);

}  // namespace karvolint
