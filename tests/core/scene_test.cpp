// The picture of the table: which cards show their faces, where the trump pictures go, the order in
// which the card-table games are drawn, and the patience games dealt with a fixed seed.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/games/catalogue.h"
#include "core/games/durak/pile_roles.h"
#include "core/table/card_names.h"
#include "core/table/new_deal.h"
#include "core/table/scene.h"
#include "core/table/show_deal.h"

namespace karvolint {
namespace {

using durak::AttackRow;
using durak::CoverRow;
using durak::Stash;
using durak::Talon;

constexpr WindowSize k800{800, 600, 784, 522};
constexpr GameId kBelieve = 10;

class SceneTest : public ::testing::Test {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    TableLayout layout;
    Settings settings;
    SceneFlags flags;

    void Put(int pile, int slot, const char* card, bool marked = false)
    {
        PileSlot(*state, pile, slot) = CardFromName(card);
        SlotMarkAt(*state, pile, slot) = marked ? 1 : 0;
    }
    void Lay(int netRole = kNoNetRole)
    {
        RecountPiles(*state);
        LayoutInputs inputs;
        inputs.window = k800;
        inputs.netRole = netRole;
        LayoutTable(*state, layout, inputs);
    }
    Scene Draw()
    {
        state->GameOnTable = true;
        return RedrawTable(*state, layout, settings, flags);
    }
    // A small two-player Durak position: two cards in each hand (the second marked), one attack and
    // one marked cover, the trump card and three talon cards.
    void SmallDurak(GameId id)
    {
        state->GameId = id;
        Put(0, 0, "6C");
        Put(0, 1, "7C", true);
        Put(1, 0, "8S");
        Put(1, 1, "9S", true);
        Put(AttackRow, 0, "10D");
        Put(CoverRow, 0, "JD", true);
        Put(Talon, 0, "QH");
        Put(Talon, 1, "KH");
        Put(Talon, 2, "AH");
        Put(Talon, 3, "6H");
        state->PlayerTrump.fill(kSuitHearts);
        Lay();
    }
};

// The last card drawn from a slot: what the user sees there.
std::optional<DrawOp> Shown(const Scene& scene, int pile, int slot)
{
    std::optional<DrawOp> found;
    for (const DrawOp& op : scene.ops) {
        if ((op.kind == DrawKind::Card || op.kind == DrawKind::TurnedBack) && op.pile == pile &&
            op.slot == slot)
            found = op;
    }
    return found;
}
bool Crossed(const Scene& scene, int pile, int slot)
{
    for (const DrawOp& op : scene.ops) {
        if (op.kind == DrawKind::Overlay && op.image == kOverlayCross && op.pile == pile && op.slot == slot)
            return true;
    }
    return false;
}
std::vector<DrawOp> OfKind(const Scene& scene, DrawKind kind)
{
    std::vector<DrawOp> ops;
    for (const DrawOp& op : scene.ops) {
        if (op.kind == kind)
            ops.push_back(op);
    }
    return ops;
}

// ---- Faces and backs of the Durak variants ----

struct SideCase {
    std::string name;
    GameId game;
    int pile;
    int slot;
    bool faceUp;
    bool selected;
    bool crossed;
};
void PrintTo(const SideCase& c, std::ostream* os)
{
    *os << c.name;
}

class SceneSides : public SceneTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SceneSides, ShowTheRightSide)
{
    const SideCase& c = GetParam();
    SmallDurak(c.game);
    const Scene scene = Draw();
    const std::optional<DrawOp> op = Shown(scene, c.pile, c.slot);
    ASSERT_TRUE(op.has_value());
    EXPECT_EQ(op->faceUp, c.faceUp);
    EXPECT_EQ(op->image, c.faceUp ? SlotImageIndex(*state, c.pile, c.slot, settings.DeckStyle) : 371);
    EXPECT_EQ(op->selected, c.selected);
    EXPECT_EQ(Crossed(scene, c.pile, c.slot), c.crossed);
}

INSTANTIATE_TEST_SUITE_P(
    Durak, SceneSides,
    ::testing::Values(SideCase{"SimpleUserCard", kDurakSimple, 0, 0, true, false, false},
                      // A marked card of the user's hand is closed in every game but three.
                      SideCase{"SimpleUserMarked", kDurakSimple, 0, 1, false, false, false},
                      SideCase{"SimpleComputerCard", kDurakSimple, 1, 0, false, false, false},
                      SideCase{"SimpleTrumpCard", kDurakSimple, Talon, 0, true, false, false},
                      SideCase{"ReverseUserCard", kReverse, 0, 0, false, false, false},
                      SideCase{"ReverseComputerCard", kReverse, 1, 0, true, false, false},
                      SideCase{"InvisibleTrumpCard", kInvisible, Talon, 0, false, false, false},
                      SideCase{"MagadanClosedUserCard", kMagadan, 0, 1, false, false, true},
                      SideCase{"MagadanOpenUserCard", kMagadan, 0, 0, true, false, false},
                      SideCase{"MagadanClosedComputerCard", kMagadan, 1, 1, false, false, true},
                      SideCase{"BelieveClosedCover", kBelieve, CoverRow, 0, false, false, false},
                      SideCase{"PokerfoolPickedCard", kPokerfool, 0, 1, true, true, false}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return info.param.name; });

TEST_F(SceneTest, ReverseShowsTheUserHisCardsWhileTheSharpArranges)
{
    SmallDurak(kReverse);
    state->SharperArrangement = true;
    EXPECT_TRUE(Shown(Draw(), 0, 0)->faceUp);
}

TEST_F(SceneTest, CardTableOrderStashHandsRowsTrumpTalon)
{
    settings.Zanachka = 1;
    SmallDurak(kDurakSimple);
    Put(Stash, 0, "6D");
    Put(Stash, 3, "7D");
    RecountPiles(*state);
    const Scene scene = Draw();
    std::vector<int> piles;
    for (const DrawOp& op : scene.ops)
        piles.push_back(op.pile);
    EXPECT_EQ(piles,
              (std::vector<int>{Stash, Stash, 1, 1, 0, 0, AttackRow, CoverRow, Talon, Talon, Talon, Talon}));
    // Both stash cards are backs at their places; the talon above the trump card is turned sideways.
    EXPECT_EQ(scene.ops[1].x, state->PileX[Stash][3]);
    EXPECT_FALSE(scene.ops[0].faceUp);
    EXPECT_EQ(scene.ops[9].kind, DrawKind::TurnedBack);
    EXPECT_EQ(scene.ops[9].image, 371 - 364);
    // Rows: one attack card at the attack row's edge, its cover three pixels right and 48 lower.
    EXPECT_EQ(scene.ops[6].x, layout.attackRowX);
    EXPECT_EQ(scene.ops[7].x, layout.attackRowX + 3);
    EXPECT_EQ(scene.ops[7].y, layout.attackRowY + 48);
}

TEST_F(SceneTest, TalonCountIsWrittenWhenTheSettingAsks)
{
    SmallDurak(kDurakSimple);
    EXPECT_TRUE(Draw().texts.empty());
    settings.ShowCountPack = true;
    const Scene scene = Draw();
    ASSERT_EQ(scene.texts.size(), 1u);
    EXPECT_EQ(scene.texts[0].value, 4);
    EXPECT_EQ(scene.texts[0].x, state->PileX[Talon][1] + 92);
}

// ---- Trump pictures ----

TEST_F(SceneTest, InvisibleShowsTheTrumpByItsPicture)
{
    SmallDurak(kInvisible);
    state->PlayerTrump = {kSuitHearts, kSuitSpades, kSuitSpades, kSuitSpades, kSuitSpades, kSuitSpades};
    std::vector<DrawOp> pictures = OfKind(Draw(), DrawKind::TrumpPicture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image, kSuitHearts);
    EXPECT_EQ(pictures[0].x, layout.talonLabelX);
    EXPECT_EQ(pictures[0].y, layout.talonLabelYAbove);
    // The following side of a network game shows the partner's trump as its own.
    flags.netRole = kNetFollower;
    pictures = OfKind(Draw(), DrawKind::TrumpPicture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image, kSuitSpades);
}

TEST_F(SceneTest, TwoTrumpCardsExchangeHeightsOnTheFollowingSide)
{
    state->GameId = kTwoTrump;
    Put(Talon, 0, "QH");  // the computer's trump
    Put(Talon, 1, "QS");  // the user's trump
    Put(Talon, 2, "6C");
    state->PlayerTrump = {kSuitSpades, kSuitHearts, kSuitHearts, kSuitHearts, kSuitHearts, kSuitHearts};
    for (int role : {kNetLeader, kNetFollower}) {
        Lay(role);
        flags.netRole = role;
        const Scene scene = Draw();
        const DrawOp first = *Shown(scene, Talon, 0);
        const DrawOp second = *Shown(scene, Talon, 1);
        EXPECT_TRUE(first.faceUp && second.faceUp);
        EXPECT_EQ(second.x, first.x);
        // The user's own trump lies nearer to him (lower on the table).
        if (role == kNetLeader)
            EXPECT_GT(second.y, first.y);
        else
            EXPECT_LT(second.y, first.y);
        // The talon starts from slot 2.
        EXPECT_EQ(Shown(scene, Talon, 2)->kind, DrawKind::TurnedBack);
    }
    // With both trump cards drawn, their pictures take their places: the computer's above, the
    // user's below; the follower sees them the other way round.
    PileSlot(*state, Talon, 0).present = 0;
    PileSlot(*state, Talon, 1).present = 0;
    for (int role : {kNetLeader, kNetFollower}) {
        Lay(role);
        flags.netRole = role;
        const std::vector<DrawOp> pictures = OfKind(Draw(), DrawKind::TrumpPicture);
        ASSERT_EQ(pictures.size(), 2u);
        const int computerTrump = role == kNetLeader ? kSuitHearts : kSuitSpades;
        EXPECT_EQ(pictures[0].image, computerTrump);
        EXPECT_EQ(pictures[0].y, layout.talonLabelYAbove);
        EXPECT_EQ(pictures[1].image, role == kNetLeader ? kSuitSpades : kSuitHearts);
        EXPECT_EQ(pictures[1].y, layout.talonLabelYBelow);
    }
}

TEST_F(SceneTest, NoTrumpPictureBeforeTheWindowIsShown)
{
    SmallDurak(kInvisible);
    flags.windowShown = false;
    const Scene scene = Draw();
    EXPECT_TRUE(OfKind(scene, DrawKind::TrumpPicture).empty());
    EXPECT_FALSE(Shown(scene, Talon, 0).has_value());
}

// ---- Background ----

TEST_F(SceneTest, EmptyTableShowsTheBackgroundOnly)
{
    settings.Background = 1;
    const Scene scene = RedrawTable(*state, layout, settings, flags);
    EXPECT_TRUE(scene.ops.empty());
    EXPECT_EQ(scene.background, 1);
    EXPECT_EQ(scene.textColour, TableTextColour::Dark);
}

TEST(TextColourFor, FollowsTheBrightnessListAndClampsTheBackground)
{
    EXPECT_EQ(TextColourFor(0, kDurakSimple), TableTextColour::ButtonFace);
    EXPECT_EQ(TextColourFor(18, kDurakSimple), TableTextColour::Dark);
    EXPECT_EQ(TextColourFor(19, kDurakSimple), TableTextColour::ButtonFace);
    // A damaged value is read as the nearest background.
    EXPECT_EQ(TextColourFor(-5, kDurakSimple), TableTextColour::ButtonFace);
    EXPECT_EQ(TextColourFor(900, kDurakSimple), TableTextColour::ButtonFace);
    // The patience games leave the colour as it was.
    EXPECT_EQ(TextColourFor(1, kScarf), TableTextColour::Unchanged);
    EXPECT_EQ(TextColourFor(1, 92), TableTextColour::Dark);
}

// ---- Dealt games ----

class DealtScene : public SceneTest {
protected:
    void Deal(GameId id, int variant = 0)
    {
        state->GameId = id;
        state->GameVariant = variant;
        Rng rng;
        DealSession session;
        NewDealInputs inputs;
        inputs.seed = 20261216;
        ASSERT_TRUE(NewDeal(*state, settings, rng, session, inputs).dealt);
        Lay();
    }
};

TEST_F(DealtScene, KosynkaColumnsOpenOnlyTheirTopCards)
{
    Deal(kScarf);
    const Scene scene = Draw();
    // The last column holds seven cards: six closed, three pixels apart, and its open top card.
    for (int slot = 0; slot < 7; ++slot) {
        const DrawOp op = *Shown(scene, 13, slot);
        EXPECT_EQ(op.faceUp, slot == 6) << slot;
        EXPECT_EQ(op.y, 122 + 3 * slot) << slot;
    }
    EXPECT_EQ(OfKind(scene, DrawKind::Overlay).size(), 4u);  // the four empty foundations
    EXPECT_FALSE(Shown(scene, 0, 23)->faceUp);

    // An empty stock shows the ring that says it can be turned over.
    for (int slot = 0; slot < kSlots; ++slot)
        PileSlot(*state, 0, slot).present = 0;
    const std::vector<DrawOp> overlays = OfKind(Draw(), DrawKind::Overlay);
    ASSERT_EQ(overlays.size(), 5u);
    EXPECT_EQ(overlays[0].image, kOverlayRing);
    EXPECT_EQ(overlays[0].x, state->PileX[0][0]);
}

TEST_F(DealtScene, KosynkaWasteFansItsTopThree)
{
    Deal(kScarf);
    settings.KosynkaSdavatKarty = 1;
    Put(1, 0, "2C");
    Put(1, 1, "3C");
    Put(1, 2, "4C");
    Put(1, 3, "5C");
    const Scene scene = Draw();
    EXPECT_FALSE(Shown(scene, 1, 0).has_value());
    EXPECT_EQ(Shown(scene, 1, 1)->x, state->PileX[1][0]);
    EXPECT_EQ(Shown(scene, 1, 3)->x, state->PileX[1][0] + 28);
    EXPECT_EQ(Shown(scene, 1, 3)->y, state->PileY[1][0] + 4);
    settings.KosynkaSdavatKarty = 0;
    EXPECT_FALSE(Shown(Draw(), 1, 2).has_value());
}

TEST_F(DealtScene, SpiderStepsClosedAndOpenCardsApart)
{
    Deal(kSpider, 2);
    const Scene scene = Draw();
    // Column 0 holds six cards, the top one open; closed cards lie 8 pixels apart.
    for (int slot = 0; slot < 6; ++slot) {
        const DrawOp op = *Shown(scene, 0, slot);
        EXPECT_EQ(op.faceUp, slot == 5) << slot;
        EXPECT_EQ(op.y, 10 + 8 * slot) << slot;
    }
    // Cards put on an open card step by 18.
    Put(0, 6, "KH", true);
    EXPECT_EQ(Shown(Draw(), 0, 6)->y, 10 + 8 * 5 + 18);
    // The stock is drawn from its last slot down, all backs.
    std::vector<int> stock;
    for (const DrawOp& op : scene.ops) {
        if (op.pile == 11) {
            EXPECT_FALSE(op.faceUp);
            stock.push_back(op.slot);
        }
    }
    ASSERT_EQ(stock.size(), 50u);
    EXPECT_GT(stock.front(), stock.back());
}

TEST_F(DealtScene, SixPlayerDurakDrawsEveryComputerAsAStackOfBacks)
{
    settings.ExtraPlayers = 4;
    Deal(kDurakSimple, 0);
    ASSERT_EQ(state->ExtraPlayers, 4);
    const Scene scene = Draw();
    for (int pile = 1; pile <= 5; ++pile) {
        const DrawOp op = *Shown(scene, pile, 0);
        EXPECT_FALSE(op.faceUp);
        EXPECT_EQ(op.x, state->PileX[pile][0]);
        EXPECT_EQ(op.y, layout.computerRowY + 8);
    }
    EXPECT_TRUE(Shown(scene, 0, 0)->faceUp);
}

TEST_F(DealtScene, DirectionMarksPointFromTheAttackerToTheDefender)
{
    const auto arrows = [](const Scene& scene) {
        std::vector<DrawOp> found;
        for (const DrawOp& op : scene.ops)
            if (op.kind == DrawKind::Arrow)
                found.push_back(op);
        return found;
    };
    settings.ExtraPlayers = 2;
    Deal(kDurakSimple, 0);
    // Two computers playing each other: the attacker's arrow points down to the table, the
    // defender's up from it, each under its own stack.
    state->TurnPlayer = 1;
    state->Defender = 2;
    std::vector<DrawOp> marks = arrows(Draw());
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].image, kArrowDown);
    EXPECT_EQ(marks[0].x, state->PileX[1][0] + (kCardWidth - 14) / 2);
    EXPECT_EQ(marks[1].image, kArrowUp);
    EXPECT_EQ(marks[1].x, state->PileX[2][0] + (kCardWidth - 14) / 2);
    EXPECT_GT(marks[1].y, state->PileY[2][0]);

    // The user attacks: his arrow stands left of his row and points up to the table.
    state->TurnPlayer = 0;
    state->Defender = 1;
    marks = arrows(Draw());
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].image, kArrowUp);
    EXPECT_LT(marks[0].x, state->HandSpread[static_cast<std::size_t>(state->PileCount[0])].start);
    EXPECT_EQ(marks[1].image, kArrowUp);

    // Two at the table need no marks.
    settings.ExtraPlayers = 0;
    Deal(kDurakSimple, 0);
    EXPECT_TRUE(arrows(Draw()).empty());
}

TEST_F(SceneTest, HeartsShowsPenaltyCardsOnlyWhereTheHandIsPlayedOut)
{
    state->GameId = kHearts;
    // The user has played out his hand and took two penalty cards; player 1 still holds a card and
    // has taken the queen of spades.
    Put(5, 0, "QH");
    Put(5, 1, "QS");
    Put(1, 0, "2C");
    Put(6, 0, "QS");
    Lay();
    const Scene scene = Draw();
    for (int slot = 0; slot < 2; ++slot) {
        const std::optional<DrawOp> op = Shown(scene, 5, slot);
        ASSERT_TRUE(op.has_value()) << slot;
        EXPECT_TRUE(op->faceUp);
        EXPECT_EQ(op->x, state->PileX[5][static_cast<std::size_t>(slot)]);
        EXPECT_EQ(op->y, layout.userRowY);
    }
    EXPECT_FALSE(Shown(scene, 6, 0).has_value());
    EXPECT_FALSE(Shown(scene, 1, 0)->faceUp);

    // King keeps piles 5 to 8 for nothing of the kind.
    state->GameId = kKing;
    Lay();
    EXPECT_FALSE(Shown(Draw(), 5, 0).has_value());
}

// ---- Showing the deal ----

TEST(ShowDealSequence, PatienceRepaintsTheStatusBarAndNetworkGamesDoNotWait)
{
    using C = ShowDealCue;
    EXPECT_EQ(ShowDealSequence({kDurakSimple, false, true}),
              (std::vector<C>{C::HidePanels, C::LetEventsRun, C::PlayDealAnimation, C::Redraw,
                              C::ShowGamePanels, C::LetEventsRun, C::StartOpening}));
    EXPECT_EQ(ShowDealSequence({kScarf, true, false}),
              (std::vector<C>{C::HidePanels, C::RepaintStatusBar, C::Redraw, C::ShowGamePanels,
                              C::LetEventsRun, C::StartOpening}));
}

}  // namespace
}  // namespace karvolint
