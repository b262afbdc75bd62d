#include "core/table/captions.h"

#include <algorithm>

#include "core/games/durak/pile_roles.h"
#include "core/games/game_ids.h"
#include "core/table/layout.h"

namespace karvolint {

namespace {

// ---- Visibility by game ----

struct PanelRow {
    GameId first;
    GameId last;
    PanelVisibility panels;
};

// The columns in table order: King trump, LabelTrump enabled, LabelTrump shown, ButtonMove enabled,
// ButtonMove shown, bank, points, trump, Ochko, Poker, Hearts/King sheet, Deberts trump, totals,
// "1000", "1000" points.
constexpr PanelVisibility Row(int kingTrump, int trumpEnabled, int trumpShown, int moveEnabled, int moveShown,
                              int bank, int points, int trump, int ochko, int poker, int sheet, int deberts,
                              int totals, int thousand, int thousandPoints)
{
    PanelVisibility v;
    v.kingTrump = kingTrump != 0;
    v.labelTrumpEnabled = trumpEnabled != 0;
    v.labelTrumpShown = trumpShown != 0;
    v.buttonMoveEnabled = moveEnabled != 0;
    v.buttonMoveShown = moveShown != 0;
    v.imageBank = bank != 0;
    v.points = points != 0;
    v.trump = trump != 0;
    v.ochko = ochko != 0;
    v.poker = poker != 0;
    v.heartsKingSheet = sheet != 0;
    v.trumpDeberts = deberts != 0;
    v.totals = totals != 0;
    v.thousand = thousand != 0;
    v.thousandPoints = thousandPoints != 0;
    return v;
}

constexpr std::array<PanelRow, 14> kPanelRows = {{
    {0, kRoad, Row(0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {kCzech, kCzech, Row(0, 0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0)},
    {kEights, kEights, Row(0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0)},
    {kNine, kNine, Row(0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {kOchko, kOchko, Row(0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0)},
    {kPoker, kPoker, Row(0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0)},
    {kDomino, kDomino, Row(0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {kTerts, kTerts, Row(0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0)},
    {kDeberts, kDeberts, Row(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0)},
    {kBezik, kBezik, Row(0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0)},
    {kThousand, kThousand, Row(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)},
    {kPoliniak, kPoliniak, Row(0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0)},
    {kBura, kBurkozel, Row(0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0)},
    {kLoto, kLoto, Row(0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
}};

// The games with an edit field or a text of their own, shown after the table has hidden them.
inline constexpr GameId kFirstPiramidka = 92;
inline constexpr GameId kLastPiramidka = 94;
inline constexpr GameId kNewFriend = 95;
inline constexpr GameId kDestiny = 97;

// ---- Comments ----

// The first comment of each style's block, and the long comments' base: 9 further on, except for
// the talkative style, whose long block lies 54 further on.
constexpr std::array<int, kTalkativeStyle + 1> kStyleOffsets = {41, 59, 77, 95, 113, 131};
inline constexpr int kShortBase = 0;
inline constexpr int kWideBase = 9;
inline constexpr int kTalkativeWideBase = 54;
// Comments of the other styles stop before this number.
inline constexpr int kCommentsPerStyle = 9;

// The comment sits at this fraction of the window height; Poker's lies higher, above its panel.
inline constexpr int kCommentHeightNumerator = 100;
inline constexpr int kCommentHeightDenominator = 174;
inline constexpr int kPokerCommentRise = 100;

// ---- Texts of the points panel ----

inline constexpr int kTextPoints = 381;
inline constexpr int kTextOchkoPoints = 382;
inline constexpr int kTextPokerPoints = 383;
inline constexpr int kTextDeclarationPoints = 384;
inline constexpr int kTextBezikPoints = 385;
inline constexpr int kTextComputer = 390;
inline constexpr int kTextOrderSuit = 391;
inline constexpr int kFirstOchkoButtonText = 12;
inline constexpr int kOchkoButtons = 3;
inline constexpr int kFirstPokerButtonText = 15;
inline constexpr int kPokerButtons = 6;
constexpr std::array<int, 3> kCombinationButtonTexts = {392, 393, 397};
// OK and the pass button of both bidding rounds.
constexpr std::array<int, 3> kBiddingTexts = {398, 399, 400};

// Believe and Pokerfool's drop-down items.
inline constexpr int kBelieve = 10;
inline constexpr int kBelieveItems = 377;
inline constexpr int kPokerfoolItems = 379;

inline constexpr GameId kFirstSolitaire = 61;
inline constexpr GameId kLastSolitaire = 91;
inline constexpr GameId kFirstPanelGame = 24;
inline constexpr GameId kLastPanelGame = 40;
inline constexpr GameId kFirstPanelTail = 92;

bool ShowsPointsPanel(GameId id)
{
    return (id >= kFirstPanelGame && id <= kLastPanelGame) || id == kKing || id == kBelka ||
           id >= kFirstPanelTail;
}

bool IsDurakFamily(GameId id)
{
    return id >= 0 && id <= kLastDurak;
}

PointsCaptions PointsFor(const GameState& state, const LanguageTexts& texts, const CaptionInputs& in)
{
    PointsCaptions p;
    const GameId id = state.GameId;
    p.labelPoints = Text(texts, kTextPoints);
    p.partnerImage = in.networkGame;
    p.labelComp = in.networkGame ? std::string(in.partnerRole) : Text(texts, kTextComputer);
    p.labelPlay = std::string(in.playerName);
    p.labelPlay1 = std::to_string(state.PlayerScore[0]);
    p.labelComp1 = std::to_string(state.PlayerScore[1]);
    p.labelPlay2 = std::to_string(in.gameTotal[0]);
    p.labelComp2 = std::to_string(in.gameTotal[1]);
    switch (id) {
        case kCzech:
        case kEights:
            p.labelTrump = Text(texts, kTextOrderSuit);
            break;
        case kOchko:
            p.labelPoints = Text(texts, kTextOchkoPoints);
            if (!in.ochkoComputerShown)
                p.labelComp1 = "?";
            for (int i = 0; i < kOchkoButtons; ++i)
                p.buttons[static_cast<std::size_t>(i)] = Text(texts, kFirstOchkoButtonText + i);
            p.buttonCount = kOchkoButtons;
            break;
        case kPoker:
            p.labelPoints = Text(texts, kTextPokerPoints) + std::to_string(in.pokerBank) + " $";
            p.labelPlay1 += " $";
            p.labelComp1 += " $";
            // After the opening the first stake button keeps its caption.
            p.firstButton = in.ch > 0 ? 1 : 0;
            for (int i = p.firstButton; i < kPokerButtons; ++i)
                p.buttons[static_cast<std::size_t>(i)] = Text(texts, kFirstPokerButtonText + i);
            p.buttonCount = kPokerButtons;
            break;
        case kTerts:
        case kDeberts:
        case kBezik:
            p.labelPoints = Text(texts, id == kBezik ? kTextBezikPoints : kTextDeclarationPoints);
            for (std::size_t i = 0; i < kCombinationButtonTexts.size(); ++i)
                p.buttons[i] = Text(texts, kCombinationButtonTexts[i]);
            p.buttonCount = static_cast<int>(kCombinationButtonTexts.size());
            if (id == kDeberts) {
                for (std::size_t i = 0; i < kBiddingTexts.size(); ++i)
                    p.bidding[i] = Text(texts, kBiddingTexts[i]);
                p.biddingCount = static_cast<int>(kBiddingTexts.size());
            }
            break;
        default:
            break;
    }
    return p;
}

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
    const GameId id = state.GameId;
    if (!IsDurakFamily(id) && id != kPoker) {
        update.commentPlace = CommentPlace::BesidePanels;
        return;
    }
    // The middle of the user's hand row as the table draws it.
    const int count = std::clamp(state.PileCount[kUser], 1, kSlots);
    const HandSpreadEntry& s = state.HandSpread[static_cast<std::size_t>(count)];
    update.commentPlace = CommentPlace::CentredOverHand;
    update.commentX = s.start + ((count - 1) * s.step + kCardWidth) / 2;
    update.commentY = kCommentHeightNumerator * in.windowHeight / kCommentHeightDenominator;
    if (id == kPoker)
        update.commentY -= kPokerCommentRise;
}

}  // namespace

PanelVisibility PanelsFor(int gameId)
{
    PanelVisibility v;
    for (const PanelRow& row : kPanelRows) {
        if (gameId >= row.first && gameId <= row.last)
            v = row.panels;
    }
    v.editPiramidka = gameId >= kFirstPiramidka && gameId <= kLastPiramidka;
    v.editNewFriend = gameId == kNewFriend;
    v.richEditDestiny = gameId == kDestiny;
    return v;
}

int CommentTextNumber(int ch, int style, int windowWidth)
{
    const bool wide = windowWidth > kWideWindow;
    int s = std::clamp(style, 0, kTalkativeStyle);
    if (ch >= kCommentsPerStyle)
        s = kTalkativeStyle;
    int base = wide ? kWideBase : kShortBase;
    if (s == kTalkativeStyle && wide)
        base = kTalkativeWideBase;
    return base + kStyleOffsets[static_cast<std::size_t>(s)] + ch;
}

int CommentingOpponent(const GameState& state)
{
    if (state.Defender > kUser && state.Defender <= ComputerSeats(state))
        return state.Defender;
    return ComputerSeats(state);
}

int CommentStyle(const GameState& state, const Settings& settings, bool networkGame)
{
    if (networkGame || state.GameId > kLastDurak)
        return kTalkativeStyle;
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
    const GameId id = state.GameId;
    if (id >= kFirstSolitaire && id <= kLastSolitaire)
        return update;
    update.applies = true;
    if (inputs.button != kNoCaption) {
        update.buttonChanged = true;
        update.buttonCaption = Text(texts, inputs.button);
    }
    if (ShowsPointsPanel(id)) {
        update.pointsChanged = true;
        update.points = PointsFor(state, texts, inputs);
    }
    if (id == kBelieve || id == kPokerfool) {
        const int first = id == kBelieve ? kBelieveItems : kPokerfoolItems;
        update.popupItems = true;
        update.pmf1 = Text(texts, first);
        update.pmf2 = Text(texts, first + 1);
    }
    update.statusCode = inputs.ch;
    update.buttonCode = inputs.button;
    if (inputs.ch < 0)
        return update;
    if (inputs.ch != kFreeTextComment) {
        const int style = CommentStyle(state, settings, inputs.networkGame);
        update.commentText = CommentTextNumber(inputs.ch, style, inputs.windowWidth);
    }
    update.comment = CommentText(texts, inputs, update.commentText);
    PlaceComment(state, inputs, update);
    return update;
}

TalonCountText TalonCount(const GameState& state, const Settings& settings)
{
    using durak::Talon;
    TalonCountText t;
    const GameId id = state.GameId;
    const int count = std::clamp(state.PileCount[Talon], 0, kSlots);
    if (!settings.ShowCountPack || count <= 0 || id < 0 || id >= kHearts)
        return t;
    t.shown = true;
    t.count = count;
    if (id == kBigDurak)
        t.count += std::clamp(state.PileCount[durak::SecondDeck], 0, kSlots);
    // Beside the talon's stack, level with its middle, as the table writes it.
    t.x = state.PileX[Talon][1] + 92;
    t.y = state.PileY[Talon][1] + 40;
    return t;
}

}  // namespace karvolint
