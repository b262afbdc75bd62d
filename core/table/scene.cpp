/*
 * Builds the table's draw list: RedrawTable empties the scene, sets its background and text
 * colour, then hands a ScenePen to the scene entry that the catalogue gives for the game on the
 * table. ScenePen turns each card, joker, turned back, overlay and picture into one op appended to
 * scene.ops, with the deck style and back image fixed when the pen is made. DrawCardTable lays out
 * a card game from a CardTableLook in a fixed order: stash, computer hands, user hand, table rows,
 * trump, talon. DrawPileLook, DrawByPlaces and DrawColumn serve games laid out as piles at layout
 * places. Nothing is painted here; the scene is only a list.
 */
#include "core/table/scene.h"

#include <algorithm>
#include <array>

#include "core/games/catalogue.h"
#include "core/table/scene_kit.h"

namespace karvolint {

namespace {

inline constexpr int kUserHand = 0;
inline constexpr int kComputerHand = 1;
// Caps a row's card count so that it can index rowStepA and rowStepB, whose steps depend on how
// many cards the row holds.
inline constexpr int kMaxTableRow = kTableRowSteps - 1;
// The stash pile gives each player three slots: with two computers, (2 + 1) x 3 = 9 slots are
// looked at.
inline constexpr int kStashSlotsPerPlayer = 3;

// Backgrounds bright enough for almost black text.
constexpr std::array<bool, kBackgrounds> kBrightBackground = {false, true, true, false, false, false, true,
                                                              true,  true, true, false, false, false, true,
                                                              true,  true, true, false, true,  false, false};

// The joker picture replaces a card only when the look has a joker and the setting is exactly 1;
// any other value shows the plain card.
bool JokerShown(const ScenePen& pen, const CardTableLook& look)
{
    return look.joker && pen.settings.PokerJokerZamenyaet == 1;
}

// The stash is drawn face down at its layout places, and only up to kSlots however many players
// there are.
void DrawStash(ScenePen& pen, const CardTableLook& look)
{
    // A look without a stash pile, or a setting of zero or less, draws no stash at all.
    if (look.stash == kNoSlot || pen.settings.Zanachka <= 0)
        return;
    const int slots = (ComputerSeats(pen.state) + 1) * kStashSlotsPerPlayer;
    for (int slot = 0; slot < slots && slot < kSlots; ++slot) {
        if (pen.Present(look.stash, slot))
            pen.AtPlace(look.stash, slot, false);
    }
}

// With more than two at the table the user must see who plays against whom: an arrow points from
// the attacker to the table and from the table to the defender. The computers sit above the table,
// so their attacker's arrow points down and their defender's up; the user's arrows, beside his row
// below the table, point the other way.
void DrawDirectionMarks(ScenePen& pen)
{
    constexpr int kArrowSide = 14;
    constexpr int kGap = 4;
    const int players = ComputerSeats(pen.state) + 1;
    // A player number outside the seats draws no arrow, so an unset TurnPlayer or Defender is
    // harmless.
    const auto mark = [&pen, players](int player, bool attacks) {
        if (player < 0 || player >= players)
            return;
        // The user's arrow stands left of the first card of his spread, 14 + 4 pixels before its
        // start, centred on the card row's height.
        if (player == kUser) {
            const int count = pen.Count(kUserHand);
            const HandSpreadEntry s = pen.state.HandSpread[static_cast<std::size_t>(count)];
            pen.Picture(DrawKind::Arrow, attacks ? kArrowUp : kArrowDown, s.start - kArrowSide - kGap,
                        pen.layout.userRowY + (kCardHeight - kArrowSide) / 2);
            return;
        }
        // A computer's arrow is centred under its first card, 4 pixels below the computer row.
        pen.Picture(DrawKind::Arrow, attacks ? kArrowDown : kArrowUp,
                    pen.X(player, 0) + (kCardWidth - kArrowSide) / 2,
                    pen.layout.computerRowY + kCardHeight + kGap);
    };
    // When the same player is to move and defends, no arrow is drawn, not even for the attacker.
    if (pen.state.TurnPlayer == pen.state.Defender)
        return;
    mark(pen.state.TurnPlayer, true);
    mark(pen.state.Defender, false);
}

void DrawComputerHands(ScenePen& pen, const CardTableLook& look)
{
    const bool faceUp = look.computerHand == HandFace::Up;
    // One spread row is drawn when the look asks no stacks, when there is only one computer, or
    // while SharperArrangement is set.
    if (!look.computerStacks || ComputerSeats(pen.state) == 1 || pen.state.SharperArrangement) {
        const int count = pen.Count(kComputerHand);
        // HandSpread is indexed by the number of cards and gives where the spread starts and how
        // far apart its cards lie.
        const HandSpreadEntry s = pen.state.HandSpread[static_cast<std::size_t>(count)];
        const bool open = faceUp || pen.flags.handsOpen || pen.flags.computerFaceUp;
        for (int i = 0; i < count; ++i) {
            if (!pen.Present(kComputerHand, i))
                continue;
            const int x = s.start + i * s.step;
            const int y = pen.layout.computerRowY;
            // The computer's joker shows only while the hands are open; a closed hand shows the
            // joker's slot as a back like any other card.
            if (JokerShown(pen, look) && pen.flags.handsOpen && pen.state.JokerSlot[1] == i)
                pen.Joker(kComputerHand, i, x, y);
            else
                pen.Card(kComputerHand, i, x, y, open);
            if (look.crossMarks && pen.Marked(kComputerHand, i))
                pen.Overlay(kOverlayCross, x, y, kComputerHand, i);
        }
        return;
    }
    // More than two players: the marks of who attacks whom, then every computer's hand as a stack
    // at its own places.
    DrawDirectionMarks(pen);
    for (int pile = 1; pile <= ComputerSeats(pen.state); ++pile) {
        // Tracks the highest present slot, so a cross mark is put only on the top card of each
        // stack.
        int top = -1;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!pen.Present(pile, slot))
                continue;
            pen.AtPlace(pile, slot, faceUp);
            top = slot;
        }
        if (look.crossOnStacks && top >= 0 && pen.Marked(pile, top))
            pen.Overlay(kOverlayCross, pen.X(pile, top), pen.Y(pile, top), pile, top);
    }
}

void DrawUserHand(ScenePen& pen, const CardTableLook& look)
{
    const int count = pen.Count(kUserHand);
    const HandSpreadEntry s = pen.state.HandSpread[static_cast<std::size_t>(count)];
    // SharperArrangement overrides a blind user hand and shows his cards.
    const bool blind = look.userBlind && !pen.state.SharperArrangement;
    for (int i = 0; i < count; ++i) {
        if (!pen.Present(kUserHand, i))
            continue;
        const int x = s.start + i * s.step;
        const int y = pen.layout.userRowY;
        const bool marked = pen.Marked(kUserHand, i);
        if (JokerShown(pen, look) && pen.state.JokerSlot[kUser] == i)
            pen.Joker(kUserHand, i, x, y);
        else
            pen.Card(kUserHand, i, x, y, !blind && !(marked && look.marksHide), look.marksPick && marked);
        if (look.crossMarks && marked)
            pen.Overlay(kOverlayCross, x, y, kUserHand, i);
    }
}

void DrawTableRows(ScenePen& pen, const CardTableLook& look)
{
    const TableLayout& l = pen.layout;
    if (look.rows == TableRows::None)
        return;
    // A line game places each present slot of the attack row at its layout place and ignores the
    // cover row.
    if (look.rows == TableRows::Line) {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (pen.Present(look.attackRow, slot))
                pen.AtPlace(look.attackRow, slot, true);
        }
        if (look.orderedSuit >= 0)
            pen.Picture(DrawKind::OrderedSuit, look.orderedSuit, 0, 0);
        return;
    }
    // Count comes from the attack row only; cover cards at slots beyond it are not drawn.
    const int count = std::min(pen.Count(look.attackRow), kMaxTableRow);
    // A cover card lies face up unless the look turns marked covers down and its slot is marked.
    const auto coverFaceUp = [&](int k) { return !(look.markedCoversDown && pen.Marked(look.coverRow, k)); };
    // In pairs each cover card lies on its attack card, shifted right by three quarters of a step
    // but at most 36 pixels: a step of 40 gives 30, a step of 60 gives 36.
    if (look.rows == TableRows::Pairs && !pen.state.SharperArrangement) {
        const int step = l.rowStepB[static_cast<std::size_t>(count)];
        const int offset = std::min(3 * step / 4, 36);
        for (int k = 0; k < count; ++k) {
            const int x = l.attackRowX + k * step;
            if (pen.Present(look.attackRow, k))
                pen.Card(look.attackRow, k, x, l.attackRowY, true);
            if (pen.Present(look.coverRow, k))
                pen.Card(look.coverRow, k, x + offset, l.attackRowY, coverFaceUp(k));
        }
        return;
    }
    // Otherwise the attack and cover rows are two separate rows with the same step, each from its
    // own origin.
    const int step = l.rowStepA[static_cast<std::size_t>(count)];
    for (int k = 0; k < count; ++k) {
        if (pen.Present(look.attackRow, k))
            pen.Card(look.attackRow, k, l.attackRowX + k * step, l.attackRowY, true);
    }
    // A covering card lies face down while Believe Durak keeps it closed.
    for (int k = 0; k < count; ++k) {
        if (pen.Present(look.coverRow, k))
            pen.Card(look.coverRow, k, l.coverRowX + k * step, l.coverRowY, coverFaceUp(k));
    }
}

void DrawTrump(ScenePen& pen, const CardTableLook& look)
{
    // No trump is drawn until the window has been shown.
    if (look.trump == TrumpCard::None || !pen.flags.windowShown)
        return;
    const TableLayout& l = pen.layout;
    // The following side of a network game sits in the partner's chair.
    const bool follower = pen.flags.netRole == kNetFollower;
    // The follower swaps the two trump entries, so the partner's trump always shows in the
    // computer's place.
    const int computerTrump = pen.state.PlayerTrump[follower ? 0 : 1];
    const int userTrump = pen.state.PlayerTrump[follower ? 1 : 0];
    // The trump card lies on talon slot 0, face down when the look hides it; once it is gone, the
    // computer's trump picture takes its place above.
    if (pen.Present(look.talon, 0))
        pen.AtPlace(look.talon, 0, look.trump != TrumpCard::Hidden);
    else if (computerTrump != kNoTrump)
        pen.Picture(DrawKind::TrumpPicture, computerTrump, l.talonLabelX, l.talonLabelYAbove);
    // A hidden trump shows the user's own trump as a picture at the same upper place.
    if (look.trump == TrumpCard::Hidden && userTrump != kNoTrump)
        pen.Picture(DrawKind::TrumpPicture, userTrump, l.talonLabelX, l.talonLabelYAbove);
    // A second trump lies on talon slot 1, or once taken shows as the user's trump picture below.
    if (look.trump == TrumpCard::Two) {
        if (pen.Present(look.talon, 1))
            pen.AtPlace(look.talon, 1, true);
        else if (userTrump != kNoTrump)
            pen.Picture(DrawKind::TrumpPicture, userTrump, l.talonLabelX, l.talonLabelYBelow);
    }
}

void DrawTalon(ScenePen& pen, const CardTableLook& look)
{
    const int count = pen.Count(look.talon);
    if (!pen.state.SharperArrangement) {
        // Slots below talonFirst are skipped, and while SharperArrangement is set the talon's
        // cards are not drawn at all.
        for (int slot = look.talonFirst; slot < count; ++slot) {
            if (!pen.Present(look.talon, slot))
                continue;
            if (look.talonTurned)
                pen.TurnedBack(look.talon, slot);
            else
                pen.AtPlace(look.talon, slot, false);
        }
    }
    if (look.talonCount && pen.settings.ShowCountPack && count > 0) {
        // The count adds the second deck's cards when the look has one, and stands 92 pixels right
        // of and 40 below talon slot 1.
        const int total = count + (look.secondDeck != kNoSlot ? pen.Count(look.secondDeck) : 0);
        pen.scene.texts.push_back(
            {TextRole::TalonCount, pen.X(look.talon, 1) + 92, pen.Y(look.talon, 1) + 40, total});
    }
}

}  // namespace

// Clamps the deck style into 0..kDeckStyles - 1 and picks the back image once, so every back in
// one scene shows the same image.
ScenePen::ScenePen(const GameState& state, const TableLayout& layout, const Settings& settings,
                   const SceneFlags& flags, Scene& scene)
    : state(state),
      layout(layout),
      settings(settings),
      flags(flags),
      scene(scene),
      deckStyle(std::clamp<int>(settings.DeckStyle, 0, kDeckStyles - 1)),
      backImage(BackImageInUse(settings))
{
}

// A face-up card shows the image for its slot in the deck style, a face-down one the back image;
// pile and slot are kept as int8_t in the op.
void ScenePen::Card(int pile, int slot, int x, int y, bool faceUp, bool selected)
{
    const int image = faceUp ? SlotImageIndex(state, pile, slot, deckStyle) : backImage;
    scene.ops.push_back({DrawKind::Card, image, x, y, faceUp, selected, static_cast<std::int8_t>(pile),
                         static_cast<std::int8_t>(slot)});
}

void ScenePen::Joker(int pile, int slot, int x, int y, bool selected)
{
    scene.ops.push_back({DrawKind::Card, JokerImageIndex(deckStyle), x, y, true, selected,
                         static_cast<std::int8_t>(pile), static_cast<std::int8_t>(slot)});
}

// Unlike Card, the back is recorded as an offset from kFirstBackImageIndex, not as an image index.
void ScenePen::TurnedBack(int pile, int slot)
{
    scene.ops.push_back({DrawKind::TurnedBack, backImage - kFirstBackImageIndex, X(pile, slot), Y(pile, slot),
                         false, false, static_cast<std::int8_t>(pile), static_cast<std::int8_t>(slot)});
}

void ScenePen::Overlay(int kind, int x, int y, int pile, int slot)
{
    scene.ops.push_back({DrawKind::Overlay, kind, x, y, false, false, static_cast<std::int8_t>(pile),
                         static_cast<std::int8_t>(slot)});
}

void ScenePen::Picture(DrawKind kind, int image, int x, int y)
{
    // Pictures carry no pile or slot and are neither face up nor selected.
    scene.ops.push_back({kind, image, x, y});
}

void ScenePen::DrawPresent(int pile, int slots, bool faceUp)
{
    for (int slot = 0; slot < slots; ++slot) {
        if (Present(pile, slot))
            AtPlace(pile, slot, faceUp);
    }
}

void DrawCardTable(ScenePen& pen, const CardTableLook& look)
{
    DrawStash(pen, look);
    DrawComputerHands(pen, look);
    DrawUserHand(pen, look);
    DrawTableRows(pen, look);
    DrawTrump(pen, look);
    DrawTalon(pen, look);
}

// With Face::ByMark only marked slots lie face up; every card is drawn at its layout place and
// selected as the pen reports.
void DrawPileLook(ScenePen& pen, PileLook look)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!pen.Present(look.pile, slot))
            continue;
        const bool faceUp =
            look.face == Face::Up || (look.face == Face::ByMark && pen.Marked(look.pile, slot));
        pen.Card(look.pile, slot, pen.X(look.pile, slot), pen.Y(look.pile, slot), faceUp,
                 pen.Selected(look.pile, slot));
    }
}

void DrawByPlaces(ScenePen& pen)
{
    for (int pile = 0; pile < kPiles; ++pile) {
        // Only piles the layout has placed are drawn, each face up by its marks.
        if (pen.layout.laidOutPiles.test(static_cast<std::size_t>(pile)))
            DrawPileLook(pen, {pile, Face::ByMark});
    }
}

void DrawFocus(ScenePen& pen, int x, int y, int bottom)
{
    // The frame is at least a card high: y 100 and bottom 120 still give kCardHeight.
    pen.Picture(DrawKind::FocusFrame, std::max(bottom - y, kCardHeight), x, y);
}

// Each card drops below its place by the steps of the present cards under it: with closed 5 and
// open 20, a card above two closed ones lies 10 lower; face-up cards from pickedFrom up are drawn
// selected.
void DrawColumn(ScenePen& pen, int pile, ColumnSteps steps, int pickedFrom)
{
    int dy = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!pen.Present(pile, slot))
            continue;
        const bool faceUp = pen.Marked(pile, slot);
        pen.Card(pile, slot, pen.X(pile, slot), pen.Y(pile, slot) + dy, faceUp, faceUp && slot >= pickedFrom);
        dy += faceUp ? steps.open : steps.closed;
    }
}

TableTextColour TextColourFor(int background, int gameId)
{
    // A game that keeps its text colour ignores the background.
    if (GameRow(gameId).captions.keepsTextColour)
        return TableTextColour::Unchanged;
    // An out-of-range background is clamped to the nearest end entry of the brightness table.
    const int clamped = std::clamp(background, 0, kBackgrounds - 1);
    return kBrightBackground[static_cast<std::size_t>(clamped)] ? TableTextColour::Dark
                                                                : TableTextColour::ButtonFace;
}

void RedrawTable(const GameState& state, const TableLayout& layout, const Settings& settings,
                 const SceneFlags& flags, Scene& scene)
{
    // The scene is emptied before the checks below, so a table without a game shows only its
    // background.
    scene.ops.clear();
    scene.texts.clear();
    scene.background = std::clamp<int>(settings.Background, 0, kBackgrounds - 1);
    scene.textColour = TextColourFor(settings.Background, state.GameId);
    const GameEntry* game = FindGame(state.GameId);
    // A missing game, entry table or scene entry leaves the scene empty rather than failing.
    if (!state.GameOnTable || game == nullptr || game->ops == nullptr || game->ops->scene == nullptr)
        return;
    ScenePen pen(state, layout, settings, flags, scene);
    game->ops->scene(pen);
}

Scene RedrawTable(const GameState& state, const TableLayout& layout, const Settings& settings,
                  const SceneFlags& flags)
{
    // Returns a fresh scene filled by the overload above.
    Scene scene;
    RedrawTable(state, layout, settings, flags, scene);
    return scene;
}

}  // namespace karvolint
