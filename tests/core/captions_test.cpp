// The shared controls: the comment's text number by style and window width, what the caption
// update changes and leaves, where the comment goes, and which panels each game shows.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/games/durak/pile_roles.h"
#include "core/games/game_ids.h"
#include "core/table/captions.h"
#include "core/table/scene.h"

namespace karvolint {
namespace {

// ---- Comment text numbers ----

struct CommentCase {
    // One parameter set: ch and style are the comment index and commenting style handed to
    // CommentTextNumber, width is the window width, and text is the language text number the test
    // expects back.
    std::string name;
    int ch;
    int style;
    int width;
    int text;
};

// Lets GoogleTest name a failing case by its name field instead of dumping the struct's bytes; the
// lambda at the end of the instantiation turns the same name into the test's suffix.
void PrintTo(const CommentCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommentNumberTest : public ::testing::TestWithParam<CommentCase> {};

TEST_P(CommentNumberTest, PicksTheStylesBlockByWindowWidth)
{
    const CommentCase& c = GetParam();
    EXPECT_EQ(CommentTextNumber(c.ch, c.style, c.width), c.text);
}

// Width 1000 still picks the narrow block and 1001 the wide one: style 0 goes from 41 to 50 and
// style 3 from 99 to 108, nine apart, while style 5 goes from 133 to 187, 54 apart. Comment 9 in
// style 1 expects the style 5 numbers, 140 = 133 + 7 and 194 = 187 + 7. Style 9 with comment 1
// expects 132, one below style 5's comment 2, so the out-of-range style lands in the style 5
// block.
INSTANTIATE_TEST_SUITE_P(Comments, CommentNumberTest,
                         ::testing::Values(CommentCase{"style0_at1000_short", 0, 0, 1000, 41},
                                           CommentCase{"style0_at1001_long", 0, 0, 1001, 50},
                                           CommentCase{"style3_at1000", 4, 3, 1000, 99},
                                           CommentCase{"style3_at1001", 4, 3, 1001, 108},
                                           CommentCase{"style4_last_of_block", 8, 4, 1001, 130},
                                           CommentCase{"style5_at1000", 2, 5, 1000, 133},
                                           CommentCase{"style5_at1001_base54", 2, 5, 1001, 187},
                                           CommentCase{"ch9_style1_uses_style5", 9, 1, 1000, 140},
                                           CommentCase{"ch9_style1_wide_uses_style5", 9, 1, 1001, 194},
                                           CommentCase{"ch17_style0_wide", 17, 0, 1920, 202},
                                           CommentCase{"damaged_style_clamped", 1, 9, 800, 132}),
                         [](const auto& info) { return info.param.name; });

// ---- The caption update ----

class CaptionTest : public ::testing::Test {
protected:
    // Starts every test from a Durak deal on the table, with the user's six cards spread from x =
    // 96 in steps of 100, opponent 1 defending, StyleGame1 at 0 and an 800 x 600 window, so each
    // test changes only the fields it is about.
    CaptionTest()
    {
        // Text n becomes "t" followed by n, so an expected caption such as "t43" names the text
        // number it was read from.
        for (int n = 0; n < kLanguageTextCount; ++n)
            texts[static_cast<std::size_t>(n)] = "t" + std::to_string(n);
        state->GameId = kDurakSimple;
        state->GameOnTable = true;
        state->PileCount[kUser] = 6;
        state->HandSpread[6] = {96, 100};
        state->Defender = 1;
        settings.StyleGame1 = 0;
        inputs.windowWidth = 800;
        inputs.windowHeight = 600;
    }
    CaptionUpdate Update() { return UpdateCaptions(*state, settings, texts, inputs); }

    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    Settings settings;
    LanguageTexts texts;
    CaptionInputs inputs;
};

// At 800 pixels and style 0, comment 2 is expected as text 43, two past the 41 the parameter test
// gives comment 0. A button of kNoCaption leaves the button untouched and reports kNoCaption as
// its code while the comment still applies; button 3 is then expected as text 3 with status code
// 2.
TEST_F(CaptionTest, ButtonMinusOneLeavesTheButtonCaption)
{
    inputs.ch = 2;
    inputs.button = kNoCaption;
    CaptionUpdate update = Update();
    EXPECT_TRUE(update.applies);
    EXPECT_FALSE(update.buttonChanged);
    EXPECT_EQ(update.buttonCode, kNoCaption);
    EXPECT_EQ(update.comment, "t43");

    inputs.button = 3;
    update = Update();
    EXPECT_TRUE(update.buttonChanged);
    EXPECT_EQ(update.buttonCaption, "t3");
    EXPECT_EQ(update.statusCode, 2);
    EXPECT_EQ(update.buttonCode, 3);
}

TEST_F(CaptionTest, NoCommentMovesTheLabelOffTheTable)
{
    inputs.ch = kNoCaption;
    const CaptionUpdate update = Update();
    EXPECT_EQ(update.commentPlace, CommentPlace::OffTable);
    EXPECT_TRUE(update.comment.empty());
    EXPECT_EQ(update.commentText, kNoCaption);
}

// The partner comment puts the partner role before text 144 (131 + 13), the free-text comment
// shows the engine's words unchanged and reports no text number, and comment 15 writes text 146,
// two spaces and the computer's points.
TEST_F(CaptionTest, CommentsWithExtrasCarryTheirPrefixFreeTextAndPoints)
{
    inputs.partnerRole = "Server";
    inputs.freeText = "typed by the engine";
    inputs.computerPoints = 42;
    inputs.ch = kPartnerComment;
    EXPECT_EQ(Update().comment, "Server" + texts[131 + 13]);
    inputs.ch = kFreeTextComment;
    EXPECT_EQ(Update().comment, "typed by the engine");
    EXPECT_EQ(Update().commentText, kNoCaption);
    inputs.ch = 15;
    EXPECT_EQ(Update().comment, texts[131 + 15] + "  42");
}

// With two extra players, defender 2 speaks in StyleGame2 (1); when the user defends, the
// commenting opponent is expected to be 3 and StyleGame3 (3) is used. Passing true, or switching
// to Eights, gives kTalkativeStyle instead.
TEST_F(CaptionTest, CommentSpeaksInTheDefendersStyleOrTheLastPlayersWhenTheUserDefends)
{
    state->ExtraPlayers = 2;
    settings.StyleGame2 = 1;
    settings.StyleGame3 = 3;
    state->Defender = 2;
    EXPECT_EQ(CommentStyle(*state, settings, false), 1);
    state->Defender = kUser;
    EXPECT_EQ(CommentingOpponent(*state), 3);
    EXPECT_EQ(CommentStyle(*state, settings, false), 3);
    EXPECT_EQ(CommentStyle(*state, settings, true), kTalkativeStyle);
    state->GameId = kEights;
    EXPECT_EQ(CommentStyle(*state, settings, false), kTalkativeStyle);
}

// The first card at 96, the sixth at 96 + 5 x 100 = 596 and a card width of 71 give a row of
// 96..667, so x = 96 + 571 / 2 = 381 with integer division. The height is 100 x 600 / 174 = 344,
// and Poker's comment sits 100 higher, at 244.
TEST_F(CaptionTest, DurakCommentIsCentredOverTheHandAndPokersLiesHigher)
{
    inputs.ch = 0;
    CaptionUpdate update = Update();
    EXPECT_EQ(update.commentPlace, CommentPlace::CentredOverHand);
    // Six cards from 96 with step 100: the row spans 96..667.
    EXPECT_EQ(update.commentX, 96 + (5 * 100 + 71) / 2);
    EXPECT_EQ(update.commentY, 100 * 600 / 174);

    state->GameId = kPoker;
    update = Update();
    EXPECT_EQ(update.commentY, 100 * 600 / 174 - 100);
    // Every other card game writes it over the hand too, not at the table's corner.
    for (const GameId game : {kNine, kKing, kDonkey}) {
        state->GameId = game;
        update = Update();
        EXPECT_EQ(update.commentPlace, CommentPlace::CentredOverHand) << game;
        EXPECT_EQ(update.commentX, 96 + (5 * 100 + 71) / 2) << game;
    }
}

// Spider gets no caption update at all: applies stays false and neither the button nor the comment
// is set, although both were requested.
TEST_F(CaptionTest, SolitairesLeaveEveryCaption)
{
    state->GameId = kSpider;
    inputs.ch = 1;
    inputs.button = 2;
    const CaptionUpdate update = Update();
    EXPECT_FALSE(update.applies);
    EXPECT_FALSE(update.buttonChanged);
    EXPECT_TRUE(update.comment.empty());
}

// Poker's panel shows text 383 followed by the pot, 40, as "t38340 $", and the user's 150 as "150
// $"; its buttons start at index 1, so slot 0 stays empty. Ochko in a network game hides the other
// side's points as "?" and labels that side with the partner role and picture. Game 10 has no
// points panel but two drop-down items, texts 377 and 378; Pokerfool's second item is text 380.
TEST_F(CaptionTest, PointsPanelOfPokerAndOchkoAndTheDropDownOfBelieve)
{
    state->GameId = kPoker;
    state->PlayerScore = {150, 90, 0, 0, 0, 0};
    state->AuxCounter[0] = 40;  // the pot, as Poker keeps it
    inputs.ch = 1;
    CaptionUpdate update = Update();
    ASSERT_TRUE(update.pointsChanged);
    EXPECT_EQ(update.points.labelPoints, "t38340 $");
    EXPECT_EQ(update.points.labelPlay1, "150 $");
    EXPECT_EQ(update.points.firstButton, 1);
    EXPECT_TRUE(update.points.buttons[0].empty());
    EXPECT_EQ(update.points.buttons[5], "t20");

    state->GameId = kOchko;
    inputs.networkGame = true;
    inputs.partnerRole = "Client";
    update = Update();
    EXPECT_EQ(update.points.labelComp1, "?");
    EXPECT_EQ(update.points.labelComp, "Client");
    EXPECT_TRUE(update.points.partnerImage);
    EXPECT_EQ(update.points.buttons[2], "t14");

    state->GameId = 10;
    update = Update();
    EXPECT_FALSE(update.pointsChanged);
    EXPECT_TRUE(update.popupItems);
    EXPECT_EQ(update.pmf1, "t377");
    EXPECT_EQ(update.pmf2, "t378");
    state->GameId = kPokerfool;
    EXPECT_EQ(Update().pmf2, "t380");
}

// The count appears only once ShowCountPack is set, at x = 722, 92 right of the talon's 630, with
// the talon's 12 cards. Big Durak adds the second deck's 30 to show 42, and Hearts shows no count
// even with the setting on.
TEST_F(CaptionTest, TalonCountBesideTheTalonOnlyWhenAskedFor)
{
    using durak::SecondDeck;
    using durak::Talon;
    state->GameOnTable = true;
    state->PileCount[Talon] = 12;
    state->PileX[Talon][1] = 630;
    state->PileY[Talon][1] = 200;
    const TableLayout layout;
    // Each call redraws the whole scene from the current state and settings and keeps only the
    // talon-count texts, so every check sees the changes made before it.
    const auto talonTexts = [&] {
        const Scene scene = RedrawTable(*state, layout, settings, SceneFlags{});
        std::vector<SceneText> texts;
        for (const SceneText& text : scene.texts) {
            if (text.role == TextRole::TalonCount)
                texts.push_back(text);
        }
        return texts;
    };
    EXPECT_TRUE(talonTexts().empty());
    settings.ShowCountPack = true;
    std::vector<SceneText> count = talonTexts();
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].x, 722);
    EXPECT_EQ(count[0].value, 12);
    state->GameId = kBigDurak;
    state->PileCount[SecondDeck] = 30;
    count = talonTexts();
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].value, 42);
    state->GameId = kHearts;
    EXPECT_TRUE(talonTexts().empty());
}

// ---- The visibility table ----

struct PanelCase {
    std::string name;
    int gameId;
    PanelVisibility panels;
};

void PrintTo(const PanelCase& c, std::ostream* os)
{
    *os << c.name;
}

// Builds the expected visibility from pointers to the members that should be true; each member not
// listed keeps its default-constructed value, so Panels({}) is the default itself.
PanelVisibility Panels(std::initializer_list<bool PanelVisibility::*> shown)
{
    PanelVisibility v;
    for (bool PanelVisibility::*field : shown)
        v.*field = true;
    return v;
}

class PanelTableTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelTableTest, ShowsTheGamesControls)
{
    EXPECT_EQ(PanelsFor(GetParam().gameId), GetParam().panels);
}

using P = PanelVisibility;
// Game 120 lies past the table and, like 38 and 61, expects no panels; the whole struct is
// compared, so one panel too many fails just as one missing does.
INSTANTIATE_TEST_SUITE_P(
    Games, PanelTableTest,
    ::testing::Values(
        PanelCase{"durak0", 0, Panels({&P::buttonMoveEnabled, &P::buttonMoveShown})},
        PanelCase{"road23", 23, Panels({&P::buttonMoveEnabled, &P::buttonMoveShown})},
        PanelCase{
            "czech24", 24,
            Panels({&P::labelTrumpShown, &P::buttonMoveEnabled, &P::buttonMoveShown, &P::points, &P::trump})},
        PanelCase{"eights25", 25,
                  Panels({&P::labelTrumpShown, &P::buttonMoveEnabled, &P::buttonMoveShown, &P::trump})},
        PanelCase{"ochko27", 27, Panels({&P::points, &P::ochko})},
        PanelCase{"poker28", 28, Panels({&P::imageBank, &P::points, &P::poker})},
        PanelCase{"bezik32", 32, Panels({&P::points, &P::totals})},
        PanelCase{"deberts31", 31, Panels({&P::trumpDeberts, &P::totals})},
        PanelCase{"thousand33", 33, Panels({&P::thousandPoints})},
        PanelCase{"poliniak34", 34, Panels({&P::points})},
        PanelCase{"burkozel36", 36,
                  Panels({&P::buttonMoveEnabled, &P::buttonMoveShown, &P::points, &P::totals})},
        PanelCase{"loto37", 37, Panels({&P::buttonMoveEnabled, &P::buttonMoveShown})},
        PanelCase{"thirtyOne38", 38, Panels({})}, PanelCase{"kosynka61", 61, Panels({})},
        PanelCase{"piramidka93", 93, Panels({&P::editPiramidka})},
        PanelCase{"newFriend95", 95, Panels({&P::editNewFriend})},
        PanelCase{"destiny97", 97, Panels({&P::richEditDestiny})}, PanelCase{"outOfRange", 120, Panels({})}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace karvolint
