#pragma once
// The controls that the games share beside the cards: which panels a game shows, the caption of
// the action button, the comment written on the table and where it goes, the captions of the
// points panel, and the talon count. Everything here is decided from the state and a few facts
// handed in; the window places and fills its widgets from the answer.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/persist/language_texts.h"
#include "core/persist/settings.h"
#include "core/table/state.h"

namespace karvolint {

// ---- Which controls a game shows, set at every new deal ----

struct PanelVisibility {
    bool kingTrump = false;
    bool labelTrumpEnabled = false;
    bool labelTrumpShown = false;
    bool buttonMoveEnabled = false;
    bool buttonMoveShown = false;
    bool imageBank = false;
    bool points = false;
    bool trump = false;
    bool ochko = false;
    bool poker = false;
    // The score sheet of Hearts and King.
    bool heartsKingSheet = false;
    bool trumpDeberts = false;
    // LabelComp2 and LabelPlay2, the totals of finished deals.
    bool totals = false;
    bool thousand = false;
    bool thousandPoints = false;
    // The edit fields and the text of the games that have them.
    bool editPiramidka = false;
    bool editNewFriend = false;
    bool richEditDestiny = false;

    bool operator==(const PanelVisibility&) const = default;
};

// The controls of game `gameId`; nothing is shown for an id outside 0..97.
PanelVisibility PanelsFor(int gameId);

// ---- The caption update ----

inline constexpr int kNoCaption = -1;
// The comment that shows a text the engine keeps rather than a numbered one.
inline constexpr int kFreeTextComment = 100;
// The comment prefixed with the partner's role name.
inline constexpr int kPartnerComment = 13;
// The comments followed by the computer's points.
inline constexpr int kFirstPointsComment = 14;
inline constexpr int kLastPointsComment = 21;
// The playing styles of the computer opponents, 0..5; the last one talks the most.
inline constexpr int kTalkativeStyle = 5;
// Windows wider than this get the long comments.
inline constexpr int kWideWindow = 1000;

// Where the comment goes.
enum class CommentPlace : std::uint8_t {
    // No comment: the label is emptied and moved off the table.
    OffTable,
    // Centred on (x, y): over the middle of the user's hand row.
    CentredOverHand,
    // Beside the game's panels, as the window lays them out.
    BesidePanels,
};

// The text number of comment `ch` for an opponent of style `style` in a window `windowWidth` wide.
// Each style has its own block of comments, short ones for narrow windows and long ones for wide
// windows; styles 0..4 have nine comments each, so comment 9 and above always come from style 5.
int CommentTextNumber(int ch, int style, int windowWidth);

// The computer whose style the comments speak in: the defender when a computer defends, the last
// player at the table when the user defends.
int CommentingOpponent(const GameState& state);

// The style whose comments are used: that opponent's style, but the talkative style in every game
// above 24 and in network games.
int CommentStyle(const GameState& state, const Settings& settings, bool networkGame);

struct CaptionInputs {
    // Comment number and button caption number; kNoCaption leaves the button and hides the comment.
    int ch = kNoCaption;
    int button = kNoCaption;
    // The window's outer size and its client width.
    int windowWidth = 0;
    int windowHeight = 0;
    int userRowY = 0;
    bool networkGame = false;
    // Shown instead of text 390 for the opponent in a network game, and before comment 13.
    std::string_view partnerRole;
    // The text of comment 100.
    std::string_view freeText;
    // Appended to comments 14..21.
    int computerPoints = 0;
    // The name of the player in use.
    std::string_view playerName;
    // GameTotal: the totals of finished deals of the user and the computer.
    std::array<int, 2> gameTotal{};
    // Poker: the money in the bank.
    int pokerBank = 0;
};

// The captions of the points panel and its neighbours, for the games that show them.
struct PointsCaptions {
    std::string labelPoints;
    std::string labelComp;
    // The opponent's picture: the partner's in a network game, the computer's otherwise.
    bool partnerImage = false;
    std::string labelPlay;
    std::string labelPlay1;
    std::string labelComp1;
    std::string labelPlay2;
    std::string labelComp2;
    // LabelTrump of Czech and Eights; empty where the game leaves it.
    std::string labelTrump;
    // The suit panel of the games that order suits: its label and four buttons wait for the user's
    // order, and the suit to follow for its tile (0..3, kNoTrumpPicture before any card is played).
    bool suitButtonsActive = false;
    int suitToFollow = kNoTrumpPicture;
    // The game's own buttons from `firstButton` on (Ochko's three, Poker's six, the combination
    // buttons of Terts, Deberts and Bezik); the others keep their captions.
    std::array<std::string, 6> buttons;
    int firstButton = 0;
    int buttonCount = 0;
    // Where the game keeps its buttons' states (Poker's six, Ochko's three): which are enabled and which
    // shown.
    bool buttonStates = false;
    std::array<bool, 6> buttonEnabled{};
    std::array<bool, 6> buttonVisible{};
    // Deberts: the OK and the two pass buttons of the bidding panel.
    std::array<std::string, 3> bidding;
    int biddingCount = 0;
};

struct CaptionUpdate {
    // False for the solitaires, which leave every caption as it was.
    bool applies = false;
    // ButtonMove's caption, when it changes.
    bool buttonChanged = false;
    std::string buttonCaption;
    // The drop-down items of Believe and Pokerfool, when the game has them.
    bool popupItems = false;
    std::string pmf1;
    std::string pmf2;
    bool pointsChanged = false;
    PointsCaptions points;
    // What the engine asked for, to be stored as StatusCode and ButtonCode.
    int statusCode = kNoCaption;
    int buttonCode = kNoCaption;
    // The comment: its text number (kNoCaption for none or a free text), its text and its place.
    int commentText = kNoCaption;
    std::string comment;
    CommentPlace commentPlace = CommentPlace::OffTable;
    int commentX = 0;
    int commentY = 0;
};

// The caption update after an engine's step. The caller stores statusCode and buttonCode in the
// state when applies is true.
CaptionUpdate UpdateCaptions(const GameState& state, const Settings& settings, const LanguageTexts& texts,
                             const CaptionInputs& inputs);

}  // namespace karvolint
