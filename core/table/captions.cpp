/*
 * Turns a game's state, the settings and a few window facts into a CaptionUpdate. The update holds
 * the button caption, the points-panel captions, the drop-down items, and the table comment with
 * its text number, text and place. UpdateCaptions returns early for a game whose catalogue row
 * says captions do not apply, and otherwise fills what the row asks for and stores the raw codes.
 * Then, for a non-negative comment number, it picks the style, the text number, the text and the
 * position in that order. The game's own points hook in the catalogue may override the shared
 * points captions.
 */
#include "core/table/captions.h"

#include <algorithm>

#include "core/games/catalogue.h"
#include "core/table/layout.h"

namespace karvolint {

namespace {

// ---- Comments ----

// The first comment of each style's block, and the long comments' base: 9 further on, except for
// the talkative style, whose long block lies 54 further on.
constexpr std::array<int, kTalkativeStyle + 1> kStyleOffsets = {41, 59, 77, 95, 113, 131};
// Added to the style's offset. Style 2 has its short comments from 0 + 77 = 77 and its long ones
// from 9 + 77 = 86; the talkative style's long ones start at 54 + 131 = 185.
inline constexpr int kShortBase = 0;
inline constexpr int kWideBase = 9;
inline constexpr int kTalkativeWideBase = 54;
// Comments of the other styles stop before this number.
inline constexpr int kCommentsPerStyle = 9;

// The comment sits at this fraction of the window height, or a little higher where the game says.
inline constexpr int kCommentHeightNumerator = 100;
// Integer arithmetic, so a window 870 high puts the comment at 100 * 870 / 174 = 500, less the
// game's commentRise.
inline constexpr int kCommentHeightDenominator = 174;

// ---- Texts of the points panel ----

inline constexpr int kTextPoints = 381;
inline constexpr int kTextComputer = 390;

// Fills the shared labels first: this deal's scores from PlayerScore and the finished-deal totals
// from gameTotal, user at index 0 and computer at 1. It then lets the game's points hook, when its
// row has one, change or add captions in p.
PointsCaptions PointsFor(const GameState& state, const LanguageTexts& texts, const CaptionInputs& in)
{
    PointsCaptions p;
    p.labelPoints = Text(texts, kTextPoints);
    p.partnerImage = in.networkGame;
    p.labelComp = in.networkGame ? std::string(in.partnerRole) : Text(texts, kTextComputer);
    p.labelPlay = std::string(in.playerName);
    p.labelPlay1 = std::to_string(state.PlayerScore[0]);
    p.labelComp1 = std::to_string(state.PlayerScore[1]);
    p.labelPlay2 = std::to_string(in.gameTotal[0]);
    p.labelComp2 = std::to_string(in.gameTotal[1]);
    const GameEntry& game = GameRow(state.GameId);
    if (game.ops != nullptr && game.ops->points != nullptr)
        game.ops->points(state, texts, in, p);
    return p;
}

// Comment 100 returns the free text before any text is looked up. Comment 13 is prefixed with the
// partner's role. Comments 14..21 get two spaces and the computer's points, as in "text  12".
std::string CommentText(const LanguageTexts& texts, const CaptionInputs& in, int textNumber)
{
    if (in.ch == kFreeTextComment)
        return std::string(in.freeText);
    std::string text = Text(texts, textNumber);
    if (in.ch == kPartnerComment)
        return std::string(in.partnerRole) + text;
    if (in.ch >= kFirstPointsComment && in.ch <= kLastPointsComment)
        return text + "  " + std::to_string(in.computerPoints);
    return text;
}

void PlaceComment(const GameState& state, const CaptionInputs& in, CaptionUpdate& update)
{
    const CaptionFacts& facts = GameRow(state.GameId).captions;
    // Only games that centre the comment over the hand get coordinates; the others leave commentX
    // and commentY at 0.
    if (facts.comment != CommentPlace::CentredOverHand) {
        update.commentPlace = CommentPlace::BesidePanels;
        return;
    }
    // The middle of the user's hand row as the table draws it.
    const int count = std::clamp(state.PileCount[kUser], 1, kSlots);
    const HandSpreadEntry& s = state.HandSpread[static_cast<std::size_t>(count)];
    update.commentPlace = CommentPlace::CentredOverHand;
    // The span of count cards, halved, after the row's start. With 3 cards, step 20 and a card
    // width of 70, the centre is start + (40 + 70) / 2 = start + 55.
    update.commentX = s.start + ((count - 1) * s.step + kCardWidth) / 2;
    update.commentY =
        kCommentHeightNumerator * in.windowHeight / kCommentHeightDenominator - facts.commentRise;
}

}  // namespace

PanelVisibility PanelsFor(int gameId)
{
    return GameRow(gameId).panels;
}

int CommentTextNumber(int ch, int style, int windowWidth)
{
    const bool wide = windowWidth > kWideWindow;
    int s = std::clamp(style, 0, kTalkativeStyle);
    // Example: comment 10, style 1, window 1200 wide gives style 5 and base 54, so the text is 54
    // + 131 + 10 = 195.
    if (ch >= kCommentsPerStyle)
        s = kTalkativeStyle;
    int base = wide ? kWideBase : kShortBase;
    if (s == kTalkativeStyle && wide)
        base = kTalkativeWideBase;
    return base + kStyleOffsets[static_cast<std::size_t>(s)] + ch;
}

int CommentingOpponent(const GameState& state)
{
    // A defender above the user's seat and no higher than ComputerSeats is a computer. Any other
    // defender hands the comment to the last computer seat.
    if (state.Defender > kUser && state.Defender <= ComputerSeats(state))
        return state.Defender;
    return ComputerSeats(state);
}

int CommentStyle(const GameState& state, const Settings& settings, bool networkGame)
{
    if (networkGame || !GameRow(state.GameId).captions.opponentStyles)
        return kTalkativeStyle;
    // Opponents 1..5 map to indices 0..4, hence opponent - 1. A stored style outside 0..5 is
    // clamped.
    const std::array<int, kPlayers - 1> styles = {settings.StyleGame1, settings.StyleGame2,
                                                  settings.StyleGame3, settings.StyleGame4,
                                                  settings.StyleGame5};
    const int opponent = CommentingOpponent(state);
    return std::clamp(styles[static_cast<std::size_t>(opponent - 1)], 0, kTalkativeStyle);
}

CaptionUpdate UpdateCaptions(const GameState& state, const Settings& settings, const LanguageTexts& texts,
                             const CaptionInputs& inputs)
{
    CaptionUpdate update;
    const GameEntry& game = GameRow(state.GameId);
    if (!game.captions.applies)
        return update;
    update.applies = true;
    if (inputs.button != kNoCaption) {
        update.buttonChanged = true;
        update.buttonCaption = Text(texts, inputs.button);
    }
    if (game.captions.pointsPanel) {
        update.pointsChanged = true;
        update.points = PointsFor(state, texts, inputs);
    }
    // The two items are text dropDownText and the text after it; a row value of 0 or less means no
    // drop-down.
    if (const int first = game.captions.dropDownText; first > 0) {
        update.popupItems = true;
        update.pmf1 = Text(texts, first);
        update.pmf2 = Text(texts, first + 1);
    }
    // Stored before the early return, so the caller gets the codes even with no comment. For a
    // negative ch, commentText stays kNoCaption and the place stays OffTable.
    update.statusCode = inputs.ch;
    update.buttonCode = inputs.button;
    if (inputs.ch < 0)
        return update;
    // Free text keeps commentText at kNoCaption; CommentText returns the free text before it would
    // use the number.
    if (inputs.ch != kFreeTextComment) {
        const int style = CommentStyle(state, settings, inputs.networkGame);
        update.commentText = CommentTextNumber(inputs.ch, style, inputs.windowWidth);
    }
    update.comment = CommentText(texts, inputs, update.commentText);
    PlaceComment(state, inputs, update);
    return update;
}

}  // namespace karvolint
