#include "core/table/scene.h"

#include <algorithm>
#include <array>

#include "core/games/catalogue.h"
#include "core/games/durak/pile_roles.h"

namespace karvolint {

namespace {

using durak::AttackRow;
using durak::CoverRow;
using durak::Stash;
using durak::Talon;

// The patience games and fortune tellings keep the table's text colour as it was.
inline constexpr int kLastTextColourGame = 91;
inline constexpr int kFirstGeneralGame = kDrunkard;

inline constexpr int kUserHand = 0;
inline constexpr int kComputerHand = 1;
inline constexpr int kMaxTableRow = kTableRowSteps - 1;

// Backgrounds bright enough for almost black text.
constexpr std::array<bool, kBackgrounds> kBrightBackground = {false, true, true, false, false, false, true,
                                                              true,  true, true, false, false, false, true,
                                                              true,  true, true, false, true,  false, false};

bool IsCardTableGame(GameId id)
{
    return (id >= 0 && id <= kBezik) || (id >= kPoliniak && id <= kThirtyOne);
}

// Everything RedrawTable needs while it walks the piles.
struct Painter {
    const GameState& state;
    const TableLayout& layout;
    const Settings& settings;
    const SceneFlags& flags;
    Scene& scene;
    int deckStyle;
    int backImage;

    bool Present(int pile, int slot) const { return SlotPresent(state, pile, slot); }
    bool Marked(int pile, int slot) const { return SlotMarkAt(state, pile, slot) != 0; }
    int Count(int pile) const
    {
        return std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
    }
    int X(int pile, int slot) const
    {
        return state.PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
    }
    int Y(int pile, int slot) const
    {
        return state.PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
    }
    bool Selected(int pile, int slot) const
    {
        return state.SelectedPile == pile && state.SelectedSlot == slot;
    }

    void Card(int pile, int slot, int x, int y, bool faceUp, bool selected = false)
    {
        const int image = faceUp ? SlotImageIndex(state, pile, slot, deckStyle) : backImage;
        scene.ops.push_back({DrawKind::Card, image, x, y, faceUp, selected, static_cast<std::int8_t>(pile),
                             static_cast<std::int8_t>(slot)});
    }
    void Joker(int pile, int slot, int x, int y, bool selected = false)
    {
        scene.ops.push_back({DrawKind::Card, JokerImageIndex(deckStyle), x, y, true, selected,
                             static_cast<std::int8_t>(pile), static_cast<std::int8_t>(slot)});
    }
    void TurnedBack(int pile, int slot)
    {
        scene.ops.push_back({DrawKind::TurnedBack, backImage - kFirstBackImageIndex, X(pile, slot),
                             Y(pile, slot), false, false, static_cast<std::int8_t>(pile),
                             static_cast<std::int8_t>(slot)});
    }
    void Overlay(int kind, int x, int y, int pile = kNoSlot, int slot = kNoSlot)
    {
        scene.ops.push_back({DrawKind::Overlay, kind, x, y, false, false, static_cast<std::int8_t>(pile),
                             static_cast<std::int8_t>(slot)});
    }
    void Picture(DrawKind kind, int image, int x, int y) { scene.ops.push_back({kind, image, x, y}); }
    // The card at its own place.
    void AtPlace(int pile, int slot, bool faceUp) { Card(pile, slot, X(pile, slot), Y(pile, slot), faceUp); }
};

// ---- Card-table games ----

void DrawStash(Painter& p)
{
    const GameId id = p.state.GameId;
    if (id >= kCzech || p.settings.Zanachka <= 0)
        return;
    const int slots = (ComputerSeats(p.state) + 1) * durak::kStashSlotsPerPlayer;
    for (int slot = 0; slot < slots && slot < kSlots; ++slot) {
        if (p.Present(Stash, slot))
            p.AtPlace(Stash, slot, false);
    }
}

bool JokerOption(const Painter& p)
{
    return p.state.GameId == kPoker && p.settings.PokerJokerZamenyaet == 1;
}

// With more than two at the table the user must see who plays against whom: an arrow points from
// the attacker to the table and from the table to the defender. The computers sit above the table,
// so their attacker's arrow points down and their defender's up; the user's arrows, beside his row
// below the table, point the other way.
void DrawDirectionMarks(Painter& p)
{
    constexpr int kArrowSide = 14;
    constexpr int kGap = 4;
    const int players = ComputerSeats(p.state) + 1;
    const auto mark = [&p, players](int player, bool attacks) {
        if (player < 0 || player >= players)
            return;
        if (player == kUser) {
            const int count = p.Count(kUserHand);
            const HandSpreadEntry s = p.state.HandSpread[static_cast<std::size_t>(count)];
            p.Picture(DrawKind::Arrow, attacks ? kArrowUp : kArrowDown, s.start - kArrowSide - kGap,
                      p.layout.userRowY + (kCardHeight - kArrowSide) / 2);
            return;
        }
        p.Picture(DrawKind::Arrow, attacks ? kArrowDown : kArrowUp,
                  p.X(player, 0) + (kCardWidth - kArrowSide) / 2, p.layout.computerRowY + kCardHeight + kGap);
    };
    if (p.state.TurnPlayer == p.state.Defender)
        return;
    mark(p.state.TurnPlayer, true);
    mark(p.state.Defender, false);
}

void DrawComputerHands(Painter& p)
{
    const GameId id = p.state.GameId;
    const bool marksCross = id == kMagadan || id == kLoto;
    if (ComputerSeats(p.state) == 1 || id >= kCzech || p.state.SharperArrangement) {
        const int count = p.Count(kComputerHand);
        const HandSpreadEntry s = p.state.HandSpread[static_cast<std::size_t>(count)];
        const bool faceUp = id == kReverse || id == kLoto || p.flags.handsOpen || p.flags.computerFaceUp;
        for (int i = 0; i < count; ++i) {
            if (!p.Present(kComputerHand, i))
                continue;
            const int x = s.start + i * s.step;
            const int y = p.layout.computerRowY;
            if (JokerOption(p) && p.flags.handsOpen && p.state.JokerSlot[1] == i)
                p.Joker(kComputerHand, i, x, y);
            else
                p.Card(kComputerHand, i, x, y, faceUp);
            if (marksCross && p.Marked(kComputerHand, i))
                p.Overlay(kOverlayCross, x, y, kComputerHand, i);
        }
        return;
    }
    // More than two players: the marks of who attacks whom, then every computer's hand as a stack
    // at its own places.
    DrawDirectionMarks(p);
    for (int pile = 1; pile <= ComputerSeats(p.state); ++pile) {
        int top = -1;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!p.Present(pile, slot))
                continue;
            p.AtPlace(pile, slot, id == kReverse);
            top = slot;
        }
        if (id == kMagadan && top >= 0 && p.Marked(pile, top))
            p.Overlay(kOverlayCross, p.X(pile, top), p.Y(pile, top), pile, top);
    }
}

void DrawUserHand(Painter& p)
{
    const GameId id = p.state.GameId;
    const int count = p.Count(kUserHand);
    const HandSpreadEntry s = p.state.HandSpread[static_cast<std::size_t>(count)];
    const bool reversed = id == kReverse && !p.state.SharperArrangement;
    const bool marksHide = id != kPokerfool && id != kBezik && id != kLoto;
    for (int i = 0; i < count; ++i) {
        if (!p.Present(kUserHand, i))
            continue;
        const int x = s.start + i * s.step;
        const int y = p.layout.userRowY;
        const bool marked = p.Marked(kUserHand, i);
        if (JokerOption(p) && p.state.JokerSlot[kUser] == i)
            p.Joker(kUserHand, i, x, y);
        else
            p.Card(kUserHand, i, x, y, !reversed && !(marked && marksHide), id == kPokerfool && marked);
        if ((id == kMagadan || id == kLoto) && marked)
            p.Overlay(kOverlayCross, x, y, kUserHand, i);
    }
}

void DrawTableRows(Painter& p)
{
    const GameId id = p.state.GameId;
    const TableLayout& l = p.layout;
    if (id == kCzech || id == kEights) {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (p.Present(AttackRow, slot))
                p.AtPlace(AttackRow, slot, true);
        }
        if (p.flags.orderedSuit >= 0)
            p.Picture(DrawKind::OrderedSuit, p.flags.orderedSuit, 0, 0);
        return;
    }
    if (id >= kTerts)
        return;
    const int count = std::min(p.Count(AttackRow), kMaxTableRow);
    if (id == kRoad && !p.state.SharperArrangement) {
        // Road Durak lays its table as pairs, each cover beside the card it covers.
        const int step = l.rowStepB[static_cast<std::size_t>(count)];
        const int offset = std::min(3 * step / 4, 36);
        for (int k = 0; k < count; ++k) {
            const int x = l.attackRowX + k * step;
            if (p.Present(AttackRow, k))
                p.Card(AttackRow, k, x, l.attackRowY, true);
            if (p.Present(CoverRow, k))
                p.Card(CoverRow, k, x + offset, l.attackRowY, !p.Marked(CoverRow, k));
        }
        return;
    }
    const int step = l.rowStepA[static_cast<std::size_t>(count)];
    for (int k = 0; k < count; ++k) {
        if (p.Present(AttackRow, k))
            p.Card(AttackRow, k, l.attackRowX + k * step, l.attackRowY, true);
    }
    // A covering card lies face down while Believe Durak keeps it closed.
    for (int k = 0; k < count; ++k) {
        if (p.Present(CoverRow, k))
            p.Card(CoverRow, k, l.coverRowX + k * step, l.coverRowY, !p.Marked(CoverRow, k));
    }
}

bool BuraWithoutTrump(const Painter& p)
{
    if (p.state.GameId == kBura)
        return p.settings.BuraWithoutTrump != 0;
    return p.state.GameId == kBurkozel && p.settings.BurkozelWithoutTrump != 0;
}

void DrawTrump(Painter& p)
{
    const GameId id = p.state.GameId;
    const bool hasTrumpCard = (id < kCzech && id != kWithoutTrump) || (id >= kTerts && id <= kBurkozel);
    if (!hasTrumpCard || !p.flags.windowShown || BuraWithoutTrump(p))
        return;
    const TableLayout& l = p.layout;
    // The following side of a network game sits in the partner's chair.
    const bool follower = p.flags.netRole == kNetFollower;
    const int computerTrump = p.state.PlayerTrump[follower ? 0 : 1];
    const int userTrump = p.state.PlayerTrump[follower ? 1 : 0];
    if (p.Present(Talon, 0))
        p.AtPlace(Talon, 0, id != kInvisible);
    else if (computerTrump != kNoTrump)
        p.Picture(DrawKind::TrumpPicture, computerTrump, l.talonLabelX, l.talonLabelYAbove);
    if (id == kInvisible && userTrump != kNoTrump)
        p.Picture(DrawKind::TrumpPicture, userTrump, l.talonLabelX, l.talonLabelYAbove);
    if (id == kTwoTrump) {
        if (p.Present(Talon, 1))
            p.AtPlace(Talon, 1, true);
        else if (userTrump != kNoTrump)
            p.Picture(DrawKind::TrumpPicture, userTrump, l.talonLabelX, l.talonLabelYBelow);
    }
}

void DrawTalon(Painter& p)
{
    const GameId id = p.state.GameId;
    const int count = p.Count(Talon);
    if (!p.state.SharperArrangement) {
        const int first = id == kTwoTrump ? 2 : (id == kCzech || id == kDomino) ? 0 : 1;
        const bool turned = id < kCzech || (id >= kTerts && id <= kBurkozel);
        for (int slot = first; slot < count; ++slot) {
            if (!p.Present(Talon, slot))
                continue;
            if (turned)
                p.TurnedBack(Talon, slot);
            else
                p.AtPlace(Talon, slot, false);
        }
    }
    if (p.settings.ShowCountPack && count > 0 && id < kHearts) {
        const int total = count + (id == kBigDurak ? p.Count(durak::SecondDeck) : 0);
        p.scene.texts.push_back({TextRole::TalonCount, p.X(Talon, 1) + 92, p.Y(Talon, 1) + 40, total});
    }
}

void DrawPresent(Painter& p, int pile, int slots, bool faceUp)
{
    for (int slot = 0; slot < slots; ++slot) {
        if (p.Present(pile, slot))
            p.AtPlace(pile, slot, faceUp);
    }
}

void DrawPoker(Painter& p)
{
    const TableLayout& l = p.layout;
    constexpr int kPokerHand = 5;
    // The cards that count in each hand are marked in piles 6 (the user's) and 7 (the computer's).
    constexpr int kUserCounts = 6;
    constexpr int kComputerCounts = 7;
    if (p.flags.handsOpen) {
        for (int who = 0; who < 2; ++who) {
            const int hand = who == 0 ? kUserHand : kComputerHand;
            const int count = p.Count(hand);
            const HandSpreadEntry s = p.state.HandSpread[static_cast<std::size_t>(count)];
            for (int i = 0; i < count; ++i) {
                if (!p.Marked(who == 0 ? kUserCounts : kComputerCounts, i))
                    continue;
                const int x = s.start + i * s.step + 30;
                if (who == 0)
                    p.Picture(DrawKind::Arrow, kArrowDown, x, l.userRowY - 20);
                else
                    p.Picture(DrawKind::Arrow, kArrowUp, x, l.computerRowY + 102);
            }
        }
        return;
    }
    const HandSpreadEntry s = p.state.HandSpread[kPokerHand];
    for (int i = 0; i < kPokerHand; ++i) {
        if (!p.Present(kUserHand, i))
            continue;
        const int x = s.start + i * s.step;
        if (JokerOption(p) && p.state.JokerSlot[kUser] == i)
            p.Joker(kUserHand, i, x, l.userRowY, p.Marked(kUserHand, i));
        else
            p.Card(kUserHand, i, x, l.userRowY, true, p.Marked(kUserHand, i));
    }
}

void DrawCardTableAdditions(Painter& p)
{
    const GameId id = p.state.GameId;
    switch (id) {
        case kNine: {
            constexpr int kRowPlaces = 9;
            constexpr int kNinePlace = 3;
            for (int pile = 2; pile <= 5; ++pile) {
                DrawPresent(p, pile, kRowPlaces, true);
                if (p.state.FirstBoutDone == 1 && !p.Present(pile, kNinePlace))
                    p.Overlay(kOverlayEmpty, p.X(pile, kNinePlace), p.Y(pile, kNinePlace), pile, kNinePlace);
            }
            break;
        }
        case kPoker:
            DrawPoker(p);
            break;
        case kDomino:
            DrawPresent(p, 9, kSlots, true);
            break;
        case kTerts:
        case kDeberts:
        case kBezik:
        case kPoliniak: {
            DrawPresent(p, 6, kSlots, true);
            DrawPresent(p, 7, kSlots, true);
            DrawPresent(p, 9, kSlots, true);
            const int contract = p.flags.debertsContract;
            if (id == kDeberts && (contract == 0 || contract == 1)) {
                const HandSpreadEntry s = p.state.HandSpread[9];
                const int y = (contract == 1 ? p.layout.computerRowY : p.layout.userRowY) + 37;
                p.Picture(DrawKind::DebertsPicture, 0, s.start + 9 * s.step + 18, y);
            }
            break;
        }
        case kBura:
        case kBurkozel: {
            const bool closed = id == kBura ? p.settings.BuraGame != 0 : p.settings.BurkozelGame != 0;
            DrawPresent(p, 6, kSlots, true);
            DrawPresent(p, 7, kSlots, !closed);
            break;
        }
        case kLoto:
            if (p.Present(6, 0))
                p.Card(6, 0, p.layout.attackRowX, p.layout.attackRowY, true);
            break;
        case kThirtyOne:
            DrawPresent(p, 2, 20, false);
            break;
        default:
            break;
    }
}

void DrawCardTable(Painter& p)
{
    DrawStash(p);
    DrawComputerHands(p);
    DrawUserHand(p);
    DrawTableRows(p);
    DrawTrump(p);
    DrawTalon(p);
    DrawCardTableAdditions(p);
}

// ---- "1000" ----

void DrawThousand(Painter& p)
{
    constexpr int kPlayers = 3;
    constexpr int kWidow = 6;
    constexpr int kTrick = 7;
    constexpr int kFirstTaken = 13;
    const bool othersOpen = p.flags.handsOpen || p.flags.thousandOpenCards;
    for (int player = 0; player < kPlayers; ++player)
        DrawPresent(p, player, kSlots, player == 0 || othersOpen);
    for (int slot = 2; slot >= 0; --slot) {
        if (p.Present(kWidow, slot))
            p.AtPlace(kWidow, slot, !p.Marked(kWidow, slot) && !p.flags.widowBlind);
    }
    // The cards of the trick being played lie face up where each player put his.
    DrawPresent(p, kTrick, kPlayers, true);
    if (p.flags.handsOpen) {
        for (int pile = kFirstTaken; pile < kFirstTaken + kPlayers; ++pile)
            DrawPresent(p, pile, kSlots, true);
    }
    const int trump = p.state.PlayerTrump[0];
    if (trump != kNoTrump)
        p.Picture(DrawKind::TrumpPicture, trump, p.layout.talonLabelX, p.layout.talonLabelYAbove);
}

// ---- Patience games ----

// A patience column: each card lies below its place by a step for every card above it, a small
// one for a closed card and a larger one for an open card. A card is open exactly when marked.
struct ColumnSteps {
    int closed;
    int open;
};

void DrawColumn(Painter& p, int pile, ColumnSteps steps)
{
    int dy = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!p.Present(pile, slot))
            continue;
        const bool faceUp = p.Marked(pile, slot);
        p.Card(pile, slot, p.X(pile, slot), p.Y(pile, slot) + dy, faceUp, faceUp && p.Selected(pile, slot));
        dy += faceUp ? steps.open : steps.closed;
    }
}

void DrawKosynka(Painter& p)
{
    constexpr int kStock = 0;
    constexpr int kWaste = 1;
    constexpr int kFirstFoundation = 3;
    constexpr int kLastFoundation = 6;
    constexpr int kFirstColumn = 7;
    constexpr int kLastColumn = 13;
    bool stockEmpty = true;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (p.Present(kStock, slot)) {
            p.AtPlace(kStock, slot, false);
            stockEmpty = false;
        }
    }
    if (stockEmpty)
        p.Overlay(kOverlayRing, p.X(kStock, 0), p.Y(kStock, 0), kStock, 0);
    // The waste shows its top card, or its top three fanned when three cards are turned at a time.
    const int shown = p.settings.KosynkaSdavatKarty != 0 ? 3 : 1;
    int top = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (p.Present(kWaste, slot))
            top = slot;
    }
    const int from = std::max(0, top - shown + 1);
    for (int slot = from, k = 0; slot <= top; ++slot, ++k) {
        if (p.Present(kWaste, slot))
            p.Card(kWaste, slot, p.X(kWaste, 0) + 14 * k, p.Y(kWaste, 0) + 2 * k, true,
                   p.Selected(kWaste, slot));
    }
    for (int pile = kFirstFoundation; pile <= kLastFoundation; ++pile) {
        int last = -1;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (p.Present(pile, slot))
                last = slot;
        }
        if (last >= 0)
            p.Card(pile, last, p.X(pile, 0), p.Y(pile, 0), true, p.Selected(pile, last));
        else
            p.Overlay(kOverlayEmpty, p.X(pile, 0), p.Y(pile, 0), pile, 0);
    }
    for (int pile = kFirstColumn; pile <= kLastColumn; ++pile) {
        DrawColumn(p, pile, {3, 15});
    }
}

void DrawSpider(Painter& p)
{
    constexpr int kColumns = 10;
    constexpr int kStock = 11;
    constexpr int kRuns = 12;
    constexpr int kRunSlots = 10;
    for (int pile = 0; pile < kColumns; ++pile) {
        DrawColumn(p, pile, {8, 18});
    }
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (p.Present(kStock, slot))
            p.AtPlace(kStock, slot, false);
    }
    DrawPresent(p, kRuns, kRunSlots, true);
}

// ---- The other games: their piles from their places ----

enum class Face : std::uint8_t { Up, Down, ByMark };

struct PileLook {
    int pile;
    Face face;
};

// How the games drawn from their places show each pile; a game without a row here shows every pile
// it lays out face up where the slot is marked.
struct GameLook {
    GameId first;
    GameId last;
    std::array<PileLook, 6> piles;
    int count;
};
constexpr std::array<GameLook, 3> kGameLooks = {{
    {kDrunkard, kPass, {{{0, Face::Down}, {1, Face::Down}, {7, Face::Up}, {6, Face::Up}}}, 4},
    {kDonkey, kDonkey, {{{1, Face::Down}, {6, Face::Up}, {0, Face::Up}}}, 3},
    {kHearts,
     kBelka,
     {{{9, Face::Down}, {1, Face::Down}, {2, Face::Down}, {3, Face::Down}, {0, Face::Up}, {4, Face::Up}}},
     6},
}};

void DrawPileLook(Painter& p, PileLook look)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!p.Present(look.pile, slot))
            continue;
        const bool faceUp = look.face == Face::Up || (look.face == Face::ByMark && p.Marked(look.pile, slot));
        p.Card(look.pile, slot, p.X(look.pile, slot), p.Y(look.pile, slot), faceUp,
               p.Selected(look.pile, slot));
    }
}

// Hearts keeps each player's taken penalty cards out of sight while he still plays, and shows them
// face up where his hand lay once the hand is played out.
void DrawHeartsPenalties(Painter& p)
{
    constexpr int kFirstPenaltyPile = 5;
    constexpr int kSeats = 4;
    for (int player = 0; player < kSeats; ++player) {
        bool handEmpty = true;
        for (int slot = 0; slot < kSlots && handEmpty; ++slot)
            handEmpty = !p.Present(player, slot);
        if (handEmpty)
            DrawPileLook(p, {kFirstPenaltyPile + player, Face::Up});
    }
}

void DrawByPlaces(Painter& p)
{
    const GameId id = p.state.GameId;
    for (const GameLook& game : kGameLooks) {
        if (id < game.first || id > game.last)
            continue;
        for (int i = 0; i < game.count; ++i)
            DrawPileLook(p, game.piles[static_cast<std::size_t>(i)]);
        if (id == kHearts)
            DrawHeartsPenalties(p);
        return;
    }
    for (int pile = 0; pile < kPiles; ++pile) {
        if (p.layout.laidOutPiles.test(static_cast<std::size_t>(pile)))
            DrawPileLook(p, {pile, Face::ByMark});
    }
}

}  // namespace

TableTextColour TextColourFor(int background, int gameId)
{
    if (gameId >= kPreferans && gameId <= kLastTextColourGame)
        return TableTextColour::Unchanged;
    const int clamped = std::clamp(background, 0, kBackgrounds - 1);
    return kBrightBackground[static_cast<std::size_t>(clamped)] ? TableTextColour::Dark
                                                                : TableTextColour::ButtonFace;
}

void RedrawTable(const GameState& state, const TableLayout& layout, const Settings& settings,
                 const SceneFlags& flags, Scene& scene)
{
    scene.ops.clear();
    scene.texts.clear();
    scene.background = std::clamp<int>(settings.Background, 0, kBackgrounds - 1);
    scene.textColour = TextColourFor(settings.Background, state.GameId);
    const GameId id = state.GameId;
    if (!state.GameOnTable || id < 0 || id > kLastGameId)
        return;
    Painter painter{state,
                    layout,
                    settings,
                    flags,
                    scene,
                    std::clamp<int>(settings.DeckStyle, 0, kDeckStyles - 1),
                    BackImageInUse(settings)};
    if (IsCardTableGame(id))
        DrawCardTable(painter);
    else if (id == kThousand || id == kPreferans)
        DrawThousand(painter);
    else if (id == kScarf)
        DrawKosynka(painter);
    else if (id == kSpider)
        DrawSpider(painter);
    else if (id >= kFirstGeneralGame)
        DrawByPlaces(painter);
}

Scene RedrawTable(const GameState& state, const TableLayout& layout, const Settings& settings,
                  const SceneFlags& flags)
{
    Scene scene;
    RedrawTable(state, layout, settings, flags, scene);
    return scene;
}

}  // namespace karvolint
