// The keys the window handles itself: the settings they switch, the hand they walk and play, and
// the moments when they must do nothing at all.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/persist/language.h"
#include "core/shell/keys.h"
#include "core/table/card_names.h"
#include "core/table/sort.h"

namespace karvolint {
namespace {

// Drives PressKey directly with a key state, settings, game state, layout and inputs that the test
// owns, and checks the KeyOutcome it returns together with the settings and hovered slot it leaves
// behind. Hand builds pile 0 and lays the table out in the window k800, so warp points can be
// checked in pixels. Parameterised cases cover the setting toggles. The other tests cover the
// language cycle with its pause, the chat-focus and game guards, Escape, and the arrow, Up, Down
// and Space keys that walk and play the hand.
constexpr WindowSize k800{800, 600, 784, 522};

class KeysTest : public ::testing::Test {
protected:
    // PressKey gets each of these members by reference, so a test can set one before a press and
    // read it afterwards.
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    Settings settings;
    KeyState keys;
    TableLayout layout;
    KeyInputs inputs;

    // A Durak hand of the given cards, laid out at 800 pixels.
    void Hand(const char* names, GameId id = kDurakSimple)
    {
        // Cards go into pile 0 from slot 0 in the order named, so the last name is the top of the
        // hand.
        int slot = 0;
        for (const CardSlot& card : CardsFromNames(names))
            PileSlot(*state, 0, slot++) = card;
        state->GameId = id;
        state->GameOnTable = true;
        state->PlayerTrump.fill(kSuitHearts);
        // Counts are recounted before LayoutTable, so the layout sees the hand just written.
        RecountPiles(*state);
        LayoutInputs layoutInputs;
        layoutInputs.window = k800;
        LayoutTable(*state, layout, layoutInputs);
    }
    // Every press goes through the same KeyState, so a held modifier and the shortcut pause carry
    // from one press to the next.
    KeyOutcome Press(TableKey key) { return PressKey(key, keys, settings, *state, layout, inputs); }
    // Joins the names of pile 0 up to its count with single spaces; an empty hand gives an empty
    // string.
    std::string HandNames() const
    {
        std::string names;
        for (int slot = 0; slot < state->PileCount[0]; ++slot)
            names += (names.empty() ? "" : " ") + CardName(PileSlot(*state, 0, slot));
        return names;
    }
};

// One row per toggle key: the setting's value before and after the press, and whether the outcome
// must ask for a statistics rebuild and for a redraw.
struct ToggleCase {
    const char* name;
    TableKey key;
    SettingId setting;
    int before;
    int after;
    bool statistics;
    bool redraw;
};
// Lets gtest print a case by its name instead of as raw bytes.
void PrintTo(const ToggleCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeyToggles : public KeysTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(KeyToggles, SwitchTheSettingAndSayWhatToRefresh)
{
    const ToggleCase& c = GetParam();
    Hand("6C 8H");
    SetSetting(settings, c.setting, c.before);
    const KeyOutcome outcome = Press(c.key);
    EXPECT_TRUE(outcome.handled);
    ASSERT_TRUE(outcome.changedSetting.has_value());
    EXPECT_EQ(*outcome.changedSetting, c.setting);
    EXPECT_EQ(GetSetting(settings, c.setting), c.after);
    EXPECT_EQ(outcome.rebuildStatistics, c.statistics);
    EXPECT_EQ(outcome.redraw, c.redraw);
    // Every case expects the panel captions to be refreshed exactly when a redraw is asked for.
    EXPECT_EQ(outcome.refreshPanelCaptions, c.redraw);
}

// F8 flips animation both ways. F11 and F12 change how statistics are shown, so they ask for a
// rebuild. Minus and Equals change how the hand is ordered, so they ask for a redraw instead.
INSTANTIATE_TEST_SUITE_P(
    KeysTest, KeyToggles,
    ::testing::Values(
        ToggleCase{"F8AnimationOff", TableKey::F8, SettingId::Animation, 1, 0, false, false},
        ToggleCase{"F8AnimationOn", TableKey::F8, SettingId::Animation, 0, 1, false, false},
        ToggleCase{"F11Percentages", TableKey::F11, SettingId::StatisticaPercent, 0, 1, true, false},
        ToggleCase{"F12Summed", TableKey::F12, SettingId::StatisticaSeparate, 1, 0, true, false},
        ToggleCase{"MinusRightToLeft", TableKey::Minus, SettingId::TrumpLeftOrRight, 1, 0, false, true},
        ToggleCase{"EqualsSortSuitOff", TableKey::Equals, SettingId::SortSuit, 1, 0, false, true}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) { return info.param.name; });

TEST_F(KeysTest, MinusTwiceReturnsTheHandToItsOrder)
{
    Hand("6C 9S KD 7H AH");
    // The hand is sorted with the current options first, so the first Minus starts from a known
    // order.
    SortHand(*state, 0, SortOptionsFrom(settings));
    const std::string first = HandNames();
    const Settings before = settings;
    Press(TableKey::Minus);
    EXPECT_NE(HandNames(), first);
    Press(TableKey::Minus);
    EXPECT_EQ(HandNames(), first);
    // Two presses must bring both the order and the settings back to where they started, so Minus
    // flips its setting and does not only step it.
    EXPECT_TRUE(settings == before);
}

TEST_F(KeysTest, F9GoesRoundTheThreeLanguagesAndPausesTheKeys)
{
    settings.Language = kLanguageGerman;
    // The cycle runs German, Russian, English and back to German. After each switch the next press
    // is refused until AllowShortcuts opens the keys again.
    KeyOutcome outcome = Press(TableKey::F9);
    EXPECT_EQ(settings.Language, kLanguageRussian);
    EXPECT_TRUE(outcome.reloadLanguage);
    EXPECT_FALSE(Press(TableKey::F9).handled) << "shortcuts are off for 100 ms";
    EXPECT_EQ(settings.Language, kLanguageRussian);
    AllowShortcuts(keys);
    Press(TableKey::F9);
    EXPECT_EQ(settings.Language, kLanguageEnglish);
    AllowShortcuts(keys);
    Press(TableKey::F9);
    EXPECT_EQ(settings.Language, kLanguageGerman);
}

TEST_F(KeysTest, NothingHappensWhileTheChatLineHasTheFocus)
{
    Hand("6C 8H");
    inputs.chatHasFocus = true;
    const Settings before = settings;
    // Every kind of key is passed through unhandled: setting toggles, language, hand arrows and
    // Escape.
    for (TableKey key : {TableKey::F8, TableKey::F9, TableKey::Minus, TableKey::Right, TableKey::Escape}) {
        EXPECT_FALSE(Press(key).handled);
    }
    EXPECT_TRUE(settings == before);
    // The arrow press did not mark any card as hovered either.
    EXPECT_EQ(state->KeySlot, kNoSlot);
}

TEST_F(KeysTest, EscapeCarriesOutTheMinimiseMode)
{
    settings.Minimize = 0;
    // The outcome carries the Minimize setting as it stands, here 0 and then 2.
    EXPECT_EQ(Press(TableKey::Escape).minimizeMode, 0);
    settings.Minimize = 2;
    EXPECT_EQ(Press(TableKey::Escape).minimizeMode, 2);
}

TEST_F(KeysTest, ArrowsWalkTheHandAndWrapAtItsEnds)
{
    // Six cards lie 100 apart from x = 96; the pointer goes 35 + 4 into the card and 136 below the row.
    Hand("6C 7C 8C 9C 10C JC");
    KeyOutcome outcome = Press(TableKey::Left);
    EXPECT_EQ(state->KeySlot, 5) << "Left without a hovered card goes to the last one";
    ASSERT_TRUE(outcome.warp.has_value());
    // Card 5 starts at 96 + 5 × 100 = 596, so the pointer lands at 635 across and 382 + 136 = 518
    // down.
    EXPECT_EQ(*outcome.warp, (WarpPoint{96 + 500 + 39, 382 + 136}));
    outcome = Press(TableKey::Right);
    EXPECT_EQ(state->KeySlot, 0) << "Right on the last card wraps to the first";
    // Right also asks for the status bar to take the focus.
    EXPECT_TRUE(outcome.focusStatusBar);
    Press(TableKey::Left);
    EXPECT_EQ(state->KeySlot, 5);
}

TEST_F(KeysTest, NarrowStepsPutThePointerInTheMiddleOfTheVisibleBand)
{
    // Twelve cards lie 59 apart from 11: the pointer goes half a step, 29, plus 4 into card 2.
    Hand("6C 7C 8C 9C 10C JC QC KC AC 6S 7S 8S");
    state->KeySlot = 1;
    const KeyOutcome outcome = Press(TableKey::Right);
    ASSERT_TRUE(outcome.warp.has_value());
    // Right from slot 1 moves to card 2, which starts at 11 + 118 = 129, so the pointer lands at
    // 129 + 29 + 4 = 162.
    EXPECT_EQ(outcome.warp->x, 11 + 2 * 59 + 29 + 4);
}

TEST_F(KeysTest, UpPlaysTheHoveredCardWithTheShiftFlag)
{
    Hand("6C 7C 8C");
    state->KeySlot = 1;
    Press(TableKey::Shift);
    KeyOutcome outcome = Press(TableKey::Up);
    EXPECT_EQ(outcome.playSlot, 1);
    EXPECT_TRUE(outcome.shift);
    EXPECT_TRUE(outcome.warpAfterPlay);
    // After Ctrl has been pressed, the same Up plays without the shift flag.
    Press(TableKey::Ctrl);
    EXPECT_TRUE(keys.ctrlHeld);
    EXPECT_FALSE(Press(TableKey::Up).shift);

    state->KeySlot = kNoSlot;
    // With no card hovered, Up returns an outcome with no slot to play.
    EXPECT_EQ(Press(TableKey::Up).playSlot, kNoSlot);
}

TEST_F(KeysTest, DownAndSpacePressTheButtonExceptDuringTheArrangement)
{
    Hand("6C 7C");
    EXPECT_TRUE(Press(TableKey::Down).pressButton);
    EXPECT_TRUE(Press(TableKey::Space).pressButton);
    // During the sharper's arrangement, Space neither presses the button nor moves the focus to
    // the status bar.
    state->SharperArrangement = true;
    const KeyOutcome outcome = Press(TableKey::Space);
    EXPECT_FALSE(outcome.pressButton);
    EXPECT_FALSE(outcome.focusStatusBar);
}

TEST_F(KeysTest, GamesAfterNineAreNotPlayedWithTheKeys)
{
    // With kOchko as the game, the arrows are left unhandled, no slot becomes hovered, and Down
    // asks for no button press.
    Hand("6C 7C", kOchko);
    EXPECT_FALSE(Press(TableKey::Right).handled);
    EXPECT_EQ(state->KeySlot, kNoSlot);
    EXPECT_FALSE(Press(TableKey::Down).pressButton);
}

TEST_F(KeysTest, ThePointerGoesBackToTheCardThatTookTheHoveredPlace)
{
    Hand("6C 7C 8C");
    state->KeySlot = 2;
    // Card 2 is taken out of the three-card hand while it is still the hovered slot.
    PileSlot(*state, 0, 2).present = 0;
    RecountPiles(*state);
    const std::optional<WarpPoint> point = HoveredCardPoint(*state, layout);
    ASSERT_TRUE(point.has_value());
    const HandSpreadEntry s = state->HandSpread[2];
    // The expected x is one step past the spread's start, plus the same 35 + 4 inset the arrows
    // use. That is the place of card 1, which is now the top card.
    EXPECT_EQ(point->x, s.start + s.step + 35 + 4) << "the last card of the smaller hand";
}

}  // namespace
}  // namespace karvolint
