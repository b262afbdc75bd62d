// The card-tracking assistant: which cells a position shows, in which state and where, the colours
// of the states, and where the window stands beside the main window.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "core/games/game_ids.h"
#include "core/shell/assistant.h"
#include "core/table/card_names.h"

namespace karvolint {
namespace {

using State = AssistantCellState;

class AssistantTest : public ::testing::Test {
protected:
    void Lay(int pile, std::string_view names)
    {
        int slot = 0;
        for (const CardSlot& card : CardsFromNames(names))
            PileSlot(*state_, pile, slot++) = card;
    }

    const AssistantCell& Cell(std::string_view name, int deck = 0)
    {
        const CardSlot card = CardFromName(name);
        return view_.cells[static_cast<std::size_t>(deck * kDeckSize + card.suit * kRanks + card.rank)];
    }

    void Show() { view_ = ShowAssistant(*state_, settings_); }

    std::unique_ptr<GameState> state_ = std::make_unique<GameState>();
    Settings settings_;
    AssistantView view_;
};

TEST_F(AssistantTest, ADurakPositionMarksTrumpsTheUsersCardsAndTheBeatenOnes)
{
    settings_.DeckSize = 36;
    settings_.PomoshnikRemoveOtboi = 0;
    state_->GameId = kDurakSimple;
    state_->PlayerTrump.fill(3);  // hearts
    Lay(0, "6C QS AH 9D");        // the user's hand
    Lay(1, "7C 8C");              // the computer's, unknown to the user
    Lay(11, "10S JD");            // beaten
    Lay(12, "KH");
    Show();

    EXPECT_FALSE(view_.twoDecks);
    EXPECT_EQ(view_.ranks, 9) << "sixes to aces";
    EXPECT_EQ(view_.width, 191);
    EXPECT_FALSE(Cell("5C").shown) << "below the deck in use";
    struct Case {
        const char* card;
        State state;
    };
    for (const Case& c : {Case{"6C", State::Players}, Case{"QS", State::Players}, Case{"AH", State::Players},
                          Case{"7C", State::Plain}, Case{"10S", State::Beaten}, Case{"JD", State::Beaten},
                          Case{"KH", State::Beaten}, Case{"QH", State::Trump}, Case{"6H", State::Trump}}) {
        EXPECT_TRUE(Cell(c.card).shown) << c.card;
        EXPECT_EQ(Cell(c.card).state, c.state) << c.card;
    }
    // Cards in play: both hands; the beaten piles are out of play.
    EXPECT_EQ(view_.cardsInPlay, 6);

    // Beaten cards may leave the window altogether, and the marks may be switched off.
    settings_.PomoshnikRemoveOtboi = 1;
    settings_.PomoshnikMarkTrumps = 0;
    settings_.PomoshnikMarkPlayer = 0;
    Show();
    EXPECT_FALSE(Cell("10S").shown);
    EXPECT_EQ(Cell("QH").state, State::Plain);
    EXPECT_EQ(Cell("6C").state, State::Plain);
}

TEST_F(AssistantTest, TheDeckInUseDecidesTheRows)
{
    // Durak with 24 cards: nines to aces, six rows; the window is one row taller per rank.
    state_->GameId = kDurakSimple;
    settings_.DeckSize = 24;
    Show();
    EXPECT_EQ(view_.ranks, 6);
    EXPECT_FALSE(Cell("8S").shown);
    EXPECT_TRUE(Cell("9S").shown);
    EXPECT_EQ(view_.cellsHeight, 6 * kAssistantRowStep + 5);
    // Each column runs from the ace at the top down in steps of a row.
    EXPECT_EQ(Cell("AS").y, 3);
    EXPECT_EQ(Cell("9S").y, 3 + 5 * kAssistantRowStep);
    EXPECT_EQ(Cell("AC").x + kAssistantColumnStep, Cell("AS").x);

    // Kosynka plays the whole deck whatever Durak's deck size.
    state_->GameId = kScarf;
    Show();
    EXPECT_EQ(view_.ranks, 13);
}

TEST_F(AssistantTest, BigDurakMarksTheSecondDecksCellForTheSecondCopy)
{
    settings_.DeckSize = 36;
    state_->GameId = kBigDurak;
    settings_.PomoshnikRemoveOtboi = 0;
    Lay(11, "10S 10S JD");
    Lay(0, "QC QC");
    Show();
    EXPECT_TRUE(view_.twoDecks);
    EXPECT_EQ(view_.width, 370);
    EXPECT_EQ(Cell("10S", 0).state, State::Beaten);
    EXPECT_EQ(Cell("10S", 1).state, State::Beaten);
    EXPECT_EQ(Cell("JD", 0).state, State::Beaten);
    EXPECT_EQ(Cell("JD", 1).state, State::Plain);
    EXPECT_EQ(Cell("QC", 0).state, State::Players);
    EXPECT_EQ(Cell("QC", 1).state, State::Players);
    // The two decks' columns of a suit stand side by side.
    EXPECT_EQ(Cell("AC", 0).x + kAssistantColumnStep, Cell("AC", 1).x);
}

TEST_F(AssistantTest, PackedColumnsCloseTheGapsOfRemovedCards)
{
    state_->GameId = kDurakSimple;
    settings_.DeckSize = 36;
    settings_.PomoshnikRemoveOtboi = 1;
    settings_.PomoshnikGroupVertical = 1;
    Lay(11, "AS KS");
    Show();
    EXPECT_EQ(Cell("QS").y, 3) << "the highest card left heads the column";
    settings_.PomoshnikGroupVertical = 0;
    Show();
    EXPECT_EQ(Cell("QS").y, 3 + 2 * kAssistantRowStep);
}

TEST(AssistantColours, StatesTakeTheirColourNumbersAndPlainCardsAreWhite)
{
    Settings settings;
    settings.ColorTrump = 3;
    settings.ColorPlayer = 0;
    settings.ColorOtboi = 99;  // a damaged value is the last colour, not a read past the table
    EXPECT_EQ(AssistantCellColour(State::Trump, settings), (Rgb{255, 200, 200}));
    EXPECT_EQ(AssistantCellColour(State::Players, settings), (Rgb{202, 223, 247}));
    EXPECT_EQ(AssistantCellColour(State::Beaten, settings), (Rgb{255, 255, 170}));
    EXPECT_EQ(AssistantCellColour(State::Plain, settings), (Rgb{255, 255, 255}));
    settings.PomoshnikRedSuits = 1;
    EXPECT_EQ(AssistantRankColour(kSuitHearts, settings), (Rgb{255, 62, 62}));
}

TEST(AssistantPlaceTest, StandsBesideTheMainWindowAndSnapsToItsEdges)
{
    Settings settings;
    settings.PomoshnikSide = 1;
    settings.PomoshnikStick = 1;
    settings.PomoshnikAlignVertical = 0;
    EXPECT_EQ(PlaceAssistant(100, 50, 640, 480, 191, 300, settings).x, 740);
    EXPECT_EQ(PlaceAssistant(100, 50, 640, 480, 191, 300, settings).y, 50);
    settings.PomoshnikSide = 0;
    settings.PomoshnikAlignVertical = 1;
    EXPECT_EQ(PlaceAssistant(100, 50, 640, 480, 191, 300, settings).x, -91);
    EXPECT_EQ(PlaceAssistant(100, 50, 640, 480, 191, 300, settings).y, 140);

    // Dragged within 20 pixels of an edge: onto it; farther: where it was put.
    const AssistantPlace near = SnapAssistant({755, 65}, 191, 300, 100, 50, 640, 480);
    EXPECT_EQ(near.x, 740);
    EXPECT_EQ(near.y, 50);
    const AssistantPlace far = SnapAssistant({765, 200}, 191, 300, 100, 50, 640, 480);
    EXPECT_EQ(far.x, 765);
    EXPECT_EQ(far.y, 200);
}

}  // namespace
}  // namespace karvolint
