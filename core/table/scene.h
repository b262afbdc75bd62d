#pragma once
// RedrawTable: the picture of the table as a list of draw operations, in the order in which they
// are painted over the background. It is a pure function of the game state, the layout, the
// settings and the few facts of the running game that the state record does not hold; painting the
// list is the window's job.

#include <cstdint>
#include <vector>

#include "core/persist/settings.h"
#include "core/table/layout.h"
#include "core/table/state.h"

namespace karvolint {

inline constexpr int kBackgrounds = 21;
// The overlays drawn over the empty-place picture: an empty place, a card out of play (red cross)
// and an empty stock that can be turned over (lime ring).
inline constexpr int kOverlayEmpty = 0;
inline constexpr int kOverlayCross = 1;
inline constexpr int kOverlayRing = 2;
// The arrows of the small arrow list.
inline constexpr int kArrowUp = 0;
inline constexpr int kArrowDown = 1;

enum class DrawKind : std::uint8_t {
    // A picture of the 393-image card list: a face, a joker or an upright back (image).
    Card,
    // A back of the quarter-turned list (image = BackImage - 364), for talons that lie sideways.
    TurnedBack,
    // The empty-place picture with overlay kind `image` (0, 1 or 2) over it.
    Overlay,
    // A trump picture; image is the suit, 4 for no trump.
    TrumpPicture,
    // The suit ordered in Czech and Eights; the window puts it above its trump panel, so x and y
    // are not used.
    OrderedSuit,
    // An arrow of the arrow list (image).
    Arrow,
    // The Deberts contract picture.
    DebertsPicture,
    // The keyboard's focus: a frame around a pile, a card wide and `image` pixels high.
    FocusFrame,
};

struct DrawOp {
    DrawKind kind = DrawKind::Card;
    int image = 0;
    int x = 0;
    int y = 0;
    // A card shows its face (false: a back, or a picture that is not a card).
    bool faceUp = false;
    // Blended with the highlight colour: a picked card.
    bool selected = false;
    // Where the card comes from, kNoSlot for pictures.
    std::int8_t pile = kNoSlot;
    std::int8_t slot = kNoSlot;

    bool operator==(const DrawOp&) const = default;
};

enum class TextRole : std::uint8_t {
    // The number of cards left in the talon.
    TalonCount,
};

struct SceneText {
    TextRole role = TextRole::TalonCount;
    int x = 0;
    int y = 0;
    int value = 0;

    bool operator==(const SceneText&) const = default;
};

// The colour of texts written on the table, chosen by the background's brightness.
enum class TableTextColour : std::uint8_t {
    // Left as it was: the game does not set it.
    Unchanged,
    // RGB (15, 15, 15), for the bright backgrounds.
    Dark,
    // The system's button-face colour, for the dark backgrounds.
    ButtonFace,
};

struct Scene {
    // The background picture 0..20, tiled over the whole area.
    int background = 0;
    TableTextColour textColour = TableTextColour::Unchanged;
    std::vector<DrawOp> ops;
    std::vector<SceneText> texts;
};

// Facts of the running game that the picture depends on and that the state record does not hold;
// the engines keep them and hand them in.
struct SceneFlags {
    // -1 without a network game, 1 the serving side, 0 the connecting side.
    int netRole = kNoNetRole;
    // The trump card and its pictures appear only once the window has been shown.
    bool windowShown = true;
    // The deal is over and the hands are opened.
    bool handsOpen = false;
    // A game shows the computer's hand face up for a reason of its own.
    bool computerFaceUp = false;
    // "1000": the open-cards flag, and the widow played blind.
    bool thousandOpenCards = false;
    bool widowBlind = false;
    // Deberts: the player holding the contract (0 the user, 1 the computer), -1 for none.
    int debertsContract = -1;
};

// Background and text colour of background number `background` (clamped to 0..20) for the game.
TableTextColour TextColourFor(int background, int gameId);

// Composes the table. With no game on the table the scene holds the background only.
void RedrawTable(const GameState& state, const TableLayout& layout, const Settings& settings,
                 const SceneFlags& flags, Scene& scene);
Scene RedrawTable(const GameState& state, const TableLayout& layout, const Settings& settings,
                  const SceneFlags& flags);

}  // namespace karvolint
