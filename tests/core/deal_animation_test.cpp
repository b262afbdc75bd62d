// The deal display: the style counter, the table at once without card movement, and for a row of
// games and styles that every card lands where the dealt table draws it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/games/durak/pile_roles.h"
#include "core/games/game_ids.h"
#include "core/table/deal_animation.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

using durak::Talon;

// One window size feeds both LayoutTable and the animation inputs, so flight end points and frame
// positions share coordinates; the deck's start point is derived from its width.
constexpr WindowSize k800{800, 600, 784, 522};

// ---- The style counter ----

std::vector<int> Styles(DealStyleCounter& counter, int players, int deals)
{
    // Draws deals styles in a row from the same counter for a fixed player count; the counter
    // keeps its position between calls, so a second call continues the sequence.
    std::vector<int> styles;
    for (int i = 0; i < deals; ++i)
        styles.push_back(counter.Next(players));
    return styles;
}

// With two players all ten styles come in turn: twelve deals give 0 to 9, then wrap to 0 and 1.
TEST(DealStyleCounterTest, ChangesEveryDealAndRepeatsAfterTen)
{
    DealStyleCounter counter;
    EXPECT_EQ(Styles(counter, 2, 12), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST(DealStyleCounterTest, SkipsTheTenthStyleWithThreeOrMorePlayers)
{
    DealStyleCounter counter;
    // With four players style 9 is left out, so after 8 the counter wraps straight to 0: eleven
    // deals give 0 to 8, then 0 and 1.
    EXPECT_EQ(Styles(counter, 4, 11), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
    // The counter is shared by all games: a two-player deal after nine styles still gets the tenth.
    DealStyleCounter shared;
    Styles(shared, 3, 9);
    // Nine three-player deals used styles 0 to 8; a two-player request may still take 9, and the
    // next three-player request wraps back to 0.
    EXPECT_EQ(shared.Next(2), 9);
    EXPECT_EQ(shared.Next(3), 0);
}

// ---- Dealt tables ----

class DealAnimationTest : public ::testing::Test {
protected:
    // Deals the game with a fixed seed, so every test sees the same cards, then lays the table out
    // for k800; the animation inputs get the same window so animated and laid-out positions agree.
    void Deal(GameId id, int extraPlayers = 0, int variant = 0)
    {
        state->GameId = id;
        state->GameVariant = variant;
        // Cast to the field's own type, whatever it is, so the int parameter can be stored in it.
        settings.ExtraPlayers = static_cast<decltype(settings.ExtraPlayers)>(extraPlayers);
        Rng rng;
        DealSession session;
        NewDealInputs dealInputs;
        dealInputs.seed = 20261216;
        ASSERT_TRUE(NewDeal(*state, settings, rng, session, dealInputs).dealt);
        LayoutInputs layoutInputs;
        layoutInputs.window = k800;
        LayoutTable(*state, layout, layoutInputs);
        inputs.window = k800;
    }
    // The recording stage redraws the table from the state handed to it, with this fixture's
    // layout, settings and flags, into the scene it is given; a default-constructed Stage records
    // no cues.
    Stage RecordingStage()
    {
        return Stage([this](const GameState& s, Scene& scene) {
            RedrawTable(s, layout, settings, inputs.flags, scene);
        });
    }
    // A fresh counter is stepped style times with two players, which allow all ten styles, so
    // AnimateDeal gets the asked style: for style 6 the calls return 0 to 5 and the counter then
    // stands at 6.
    Timeline Animate(int style = 0)
    {
        DealStyleCounter counter;
        for (int i = 0; i < style; ++i)
            counter.Next(2);
        Stage stage = RecordingStage();
        AnimateDeal(stage, *state, layout, settings, inputs, counter);
        return stage.Take();
    }
    // The dealt table drawn without animation: the last frame of every animated deal must equal it
    // op for op.
    Scene Final() const { return RedrawTable(*state, layout, settings, inputs.flags); }

    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    Settings settings;
    TableLayout layout;
    DealAnimationInputs inputs;
};

std::size_t Count(const Timeline& cues, CueKind kind)
{
    return static_cast<std::size_t>(
        std::count_if(cues.begin(), cues.end(), [kind](const Cue& c) { return c.Kind() == kind; }));
}

TEST_F(DealAnimationTest, WithoutCardMovementTheDealtTableShowsAtOnce)
{
    Deal(kDurakSimple);
    settings.Animation = false;
    DealStyleCounter counter;
    Stage stage = RecordingStage();
    AnimateDeal(stage, *state, layout, settings, inputs, counter);
    const Timeline cues = stage.Take();
    // Without card movement the whole deal is one frame of the final table, and the counter is not
    // moved on.
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].Kind(), CueKind::Frame);
    EXPECT_EQ(cues[0].As<FrameCue>().scene->ops, Final().ops);
    EXPECT_EQ(counter.Value(), 0);
}

TEST_F(DealAnimationTest, AStageThatRecordsNothingStillMovesTheStyleOn)
{
    Deal(kDurakSimple);
    DealStyleCounter counter;
    Stage silent;
    // A default Stage records nothing, yet the counter still goes from 0 to 1, so the style
    // sequence does not depend on whether cues are kept.
    AnimateDeal(silent, *state, layout, settings, inputs, counter);
    EXPECT_TRUE(silent.Cues().empty());
    EXPECT_EQ(counter.Value(), 1);
}

// One row of the arrival table: extraPlayers goes to Deal, style to Animate, and turnCards into
// the settings before dealing.
struct ArrivalCase {
    std::string name;
    GameId game;
    int extraPlayers;
    int style;
    bool turnCards;
};

// Lets gtest print a case by its name.
void PrintTo(const ArrivalCase& c, std::ostream* os)
{
    *os << c.name;
}

class DealArrivalTest : public DealAnimationTest, public ::testing::WithParamInterface<ArrivalCase> {};

// Every card of the dealt table is either on the first frame (a stock that stays where it is) or
// lands by a flight or a frame, and each flight ends where the next frame draws a card.
TEST_P(DealArrivalTest, EveryCardLandsOnItsPlace)
{
    const ArrivalCase& c = GetParam();
    settings.TurnCards = c.turnCards;
    Deal(c.game, c.extraPlayers);
    const Timeline cues = Animate(c.style);
    ASSERT_FALSE(cues.empty());
    // The timeline must end on a frame equal to the dealt table and hold at least one flight, so a
    // style that drew only frames would fail.
    ASSERT_EQ(cues.back().Kind(), CueKind::Frame);
    const Scene final = Final();
    EXPECT_EQ(cues.back().As<FrameCue>().scene->ops, final.ops);
    ASSERT_GT(Count(cues, CueKind::Flight), 0u);

    // Each flight must be followed directly by a frame that draws something at the flight's end
    // point; only the position is compared, not the image.
    for (std::size_t i = 0; i < cues.size(); ++i) {
        if (cues[i].Kind() != CueKind::Flight)
            continue;
        const FlightCue& f = cues[i].As<FlightCue>();
        ASSERT_LT(i + 1, cues.size());
        const Cue& next = cues[i + 1];
        ASSERT_EQ(next.Kind(), CueKind::Frame) << "cue " << i;
        const bool landed =
            std::any_of(next.As<FrameCue>().scene->ops.begin(), next.As<FrameCue>().scene->ops.end(),
                        [&f](const DrawOp& op) { return op.x == f.toX && op.y == f.toY; });
        EXPECT_TRUE(landed) << "flight " << i << " to " << f.toX << "," << f.toY;
    }

    // The hands: each card's last flight ends at its place on the dealt table.
    for (const DrawOp& op : final.ops) {
        // Only card ops of piles 0 up to ComputerSeats are checked; std::max keeps piles 0 and 1
        // in the check when ComputerSeats returns less than 1.
        if (op.pile < 0 || op.pile > std::max(1, ComputerSeats(*state)) || op.kind != DrawKind::Card)
            continue;
        // Searching from the back finds the last flight that ends at this card's position.
        const auto flight = std::find_if(cues.rbegin(), cues.rend(), [&op](const Cue& cue) {
            return cue.Kind() == CueKind::Flight && cue.As<FlightCue>().toX == op.x &&
                   cue.As<FlightCue>().toY == op.y;
        });
        // A card may instead be drawn unchanged on the first frame, as a stock that never moves
        // is; the first cue is read as a frame here.
        const bool onFirstFrame = std::any_of(cues.front().As<FrameCue>().scene->ops.begin(),
                                              cues.front().As<FrameCue>().scene->ops.end(),
                                              [&op](const DrawOp& shown) { return shown == op; });
        EXPECT_TRUE(flight != cues.rend() || onFirstFrame)
            << "pile " << int{op.pile} << " slot " << int{op.slot} << " never arrives";
    }
}

// Durak runs with 0, 2 and 4 extra players and several styles, one with TurnCards; each other game
// gets one style. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Games, DealArrivalTest,
                         ::testing::Values(ArrivalCase{"durakStyle0", kDurakSimple, 0, 0, false},
                                           ArrivalCase{"durakStyle1", kDurakSimple, 0, 1, false},
                                           ArrivalCase{"durakStyle6TurnCards", kDurakSimple, 0, 6, true},
                                           ArrivalCase{"durakSixPlayersStyle0", kDurakSimple, 4, 0, false},
                                           ArrivalCase{"durakFourPlayersStyle8", kDurakSimple, 2, 8, false},
                                           ArrivalCase{"twoTrumpStyle2", kTwoTrump, 0, 2, false},
                                           ArrivalCase{"czechStyle3", kCzech, 0, 3, false},
                                           ArrivalCase{"pokerStyle9", kPoker, 0, 9, false},
                                           ArrivalCase{"thousand", kThousand, 0, 0, false},
                                           ArrivalCase{"kosynka", kScarf, 0, 0, false},
                                           ArrivalCase{"spider", kSpider, 0, 0, false},
                                           ArrivalCase{"hearts", kHearts, 0, 0, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DealAnimationTest, DeckFliesInFirstAtAFifthOfTheSpeedThenTheTrumpSlidesOut)
{
    settings.AnimationSpeed = 100;
    Deal(kDurakSimple);
    const Timeline cues = Animate(0);
    const auto first =
        std::find_if(cues.begin(), cues.end(), [](const Cue& c) { return c.Kind() == CueKind::Flight; });
    ASSERT_NE(first, cues.end());
    EXPECT_TRUE(first->As<FlightCue>().turned);
    // With AnimationSpeed 100 the deck's flight is expected at 20, a fifth of it.
    EXPECT_EQ(first->As<FlightCue>().speed, 20);
    // The deck starts 10 past the window's width and flies to the talon's second slot.
    EXPECT_EQ(first->As<FlightCue>().fromX, k800.width + 10);
    EXPECT_EQ(first->As<FlightCue>().toX, state->PileX[Talon][1]);
    EXPECT_EQ(first->As<FlightCue>().toY, state->PileY[Talon][1]);

    // The trump slide is the first flight with a nonzero msPerStep; it runs 2 ms a step from the
    // height of talon slot 2 to slot 0, right after a Sound cue.
    const auto slide = std::find_if(cues.begin(), cues.end(), [](const Cue& c) {
        return c.Kind() == CueKind::Flight && c.As<FlightCue>().msPerStep > 0;
    });
    ASSERT_NE(slide, cues.end());
    EXPECT_EQ(slide->As<FlightCue>().msPerStep, 2);
    EXPECT_EQ(slide->As<FlightCue>().fromY, state->PileY[Talon][2]);
    EXPECT_EQ(slide->As<FlightCue>().toX, state->PileX[Talon][0]);
    EXPECT_EQ(slide->As<FlightCue>().toY, state->PileY[Talon][0]);
    ASSERT_NE(slide, cues.begin());
    EXPECT_EQ((slide - 1)->Kind(), CueKind::Sound);
    // The rest of the talon is stacked card by card, 2 ms apart.
    // Its second card was the deck all along.
    const std::size_t talonBacks = static_cast<std::size_t>(state->PileCount[Talon] - 2);
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(
                  slide, cues.end(),
                  [](const Cue& c) { return c.Kind() == CueKind::Pause && c.As<PauseCue>().ms == 2; })),
              talonBacks);
}

TEST_F(DealAnimationTest, TurnCardsDealsTheUsersCardsClosedAndTurnsThemAtTheEnd)
{
    settings.TurnCards = true;
    Deal(kDurakSimple);
    const Timeline cues = Animate(1);
    const int back = BackImageInUse(settings);
    // The spread entry for the user's card count gives the x where the user's row starts; flights
    // to the user row at or right of it are the user's cards arriving.
    const HandSpreadEntry spread = state->HandSpread[static_cast<std::size_t>(state->PileCount[kUser])];
    int closedArrivals = 0;
    for (const Cue& c : cues) {
        if (c.Kind() == CueKind::Flight && c.As<FlightCue>().toY == layout.userRowY &&
            c.As<FlightCue>().toX >= spread.start) {
            EXPECT_EQ(c.As<FlightCue>().image, back);
            ++closedArrivals;
        }
    }
    // Each such arrival carries the back image in use, and their count must equal the user's card
    // count.
    EXPECT_EQ(closedArrivals, state->PileCount[kUser]);
    // The last frame before the turning shows the whole hand face down.
    const auto firstTurn = std::find_if(cues.begin(), cues.end(), [](const Cue& c) {
        // The first 60 ms pause marks the first turn; the cue before it is read as a frame whose
        // scene must hold exactly one face-up card in the user's pile.
        return c.Kind() == CueKind::Pause && c.As<PauseCue>().ms == 60;
    });
    ASSERT_NE(firstTurn, cues.end());
    const Scene& oneTurned = *(firstTurn - 1)->As<FrameCue>().scene;
    const long faceUp = std::count_if(oneTurned.ops.begin(), oneTurned.ops.end(),
                                      [](const DrawOp& op) { return op.pile == kUser && op.faceUp; });
    EXPECT_EQ(faceUp, 1);
}

}  // namespace
}  // namespace karvolint
