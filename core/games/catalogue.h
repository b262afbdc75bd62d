#pragma once
// The numbering of the games and of the main menu. Every game is a GameId, and where it has sub-games
// a GameVariant; both are plain integers in the game state and in the settings. The main window
// addresses its menu through the fixed MenuItems numbering below, and the menu table maps every game
// item to the (GameVariant, GameId) pair it selects.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/games/game_ids.h"
#include "core/games/game_ops.h"
#include "core/persist/settings.h"
#include "core/table/captions.h"
#include "core/table/sort.h"

namespace karvolint {

inline constexpr int kMaxVariants = 8;

enum class Family : std::uint8_t { Unassigned, Durak, CardGame, Patience, FortuneTelling, Sapper };

// The top menu under which a game stands; the value is that top menu's MenuItems index.
enum class MenuGroup : std::int8_t {
    None = -1,
    Durak = 1,
    Solitaires = 2,
    Solitaires2 = 3,
    OtherGame = 4,
    Fortune = 5,
};

// What choosing a game or starting it anew clears of the running scores of a game that is played
// over several deals.
enum class ScoreReset : std::uint8_t {
    None,
    // The per-player scores, the score history, the auxiliary table and counters; DealNumber 1.
    Running,
    // As Running, and both players' money goes back to the starting money (Poker).
    RunningWithMoney,
    // The sub-game number, the slot marks and the auxiliary table of the four-handed trick games.
    TrickSubGame,
    // As TrickSubGame, but the sub-game becomes the first sub-game switched on in the settings (King).
    KingSubGame,
};

// What the status bar says of the opponents in its first panel.
enum class OpponentPanel : std::uint8_t {
    None,
    // The opponents' playing styles (and the level of the professional).
    Styles,
    // The game's one opponent, whose level is a setting of the game.
    Level,
    // King: the sub-game being played.
    KingDeal,
};

// What the status bar counts of a game.
enum class StatusCounts : std::uint8_t {
    WinsDrawsLosses,
    WinsLosses,
    // The score of the deal and the record of the variant (Spider, Memory).
    ScoreAndRecord,
};

// How a game is counted: the IQ and the status bar.
struct StatisticsFacts {
    // The IQ step of a result, in tenths; 0 for a game that does not move the IQ.
    std::int8_t weightTenths = 1;
    // A result against a professional at the highest level is worth a tenth more.
    bool professionalBonus = false;
    // Added to the step by variant, in tenths (Spider's two- and four-suit deals).
    std::array<std::int8_t, 3> variantBonus{};
    OpponentPanel opponent = OpponentPanel::None;
    // The setting that holds the opponent's level, for OpponentPanel::Level.
    SettingId opponentLevel = SettingId::Level1;
    StatusCounts counts = StatusCounts::WinsLosses;
    // Summed into the totals of the status bar and the players table.
    bool summed = true;
    // The status bar shows the game's counts at all.
    bool statusLine = true;
    // The mood faces beside the counts.
    bool faces = true;
    // What each of the game's three counters holds in a fresh store (Spider's records start high).
    std::int16_t freshCounter = 0;
};

// How the window title names the variant being played.
enum class VariantTitle : std::uint8_t {
    // Nothing: two empty parts.
    None,
    // The lead text, then the variant's name.
    Led,
    // The lead text and an empty part: a game with one variant that is still led in (Three).
    LedWithoutName,
    // The variant's name, then an empty part.
    Trailing,
};

// The comment, the captions and the drop-down of a game.
struct CaptionFacts {
    // False for the games that leave every caption as it was (the solitaires).
    bool applies = true;
    // The points panel and its neighbours carry the game's captions.
    bool pointsPanel = false;
    CommentPlace comment = CommentPlace::BesidePanels;
    // A comment over the hand lies this much higher (above Poker's panel).
    std::int16_t commentRise = 0;
    // The comments speak in the style of the opponent who comments; other games use the talkative
    // style.
    bool opponentStyles = false;
    VariantTitle variantTitle = VariantTitle::None;
    // The text of variant 0's name; variant v is this text + v.
    std::int16_t variantTitleText = 0;
    // The first of the two texts of the action button's drop-down, 0 for a game without one.
    std::int16_t dropDownText = 0;
    // The table's text colour is left as it was, whatever the background.
    bool keepsTextColour = false;
};

// How a game sits at the table.
struct TableFacts {
    // The cards a deal puts in play; 0 when the game's settings decide (GameOps::cardsInPlay).
    std::int16_t cardsInPlay = 0;
    // How often one card may lie on the table: two decks, or Spider's single suit.
    std::int8_t deckCopies = 1;
    // The number of computer opponents comes from the settings (ExtraPlayers); one otherwise.
    bool seatsFromSettings = false;
    // The arrow keys walk the user's hand and play from it.
    bool keyboardPlay = false;
    // The sorting keys sort the hands.
    bool sortKeys = false;
    // The game's table of the engine (GameTable) lasts over deals.
    bool keepsGameTable = false;
    // Two copies may play the game over the network.
    bool network = false;
    // A local deal of the game lets a listening network socket close.
    bool closesListeningSocket = false;
    // The deal is shown in the ten deal styles that take turns.
    bool dealStyles = false;
    // The spacing of a dragged run's picture.
    std::int8_t runSpacing = 15;
    // A release on no card is handed to the engine, which ends what the press began.
    bool releaseWithoutHit = false;
    // A won deal ends with the victory celebration, and a press stops it.
    bool victory = false;
    // A restored position forgets the picked card.
    bool forgetsSelection = false;
    // The piles the arrow keys move the keyboard's focus over (bit p for pile p); none for a game
    // played without it.
    std::uint32_t keyPiles = 0;
    // Every deal is dealt from a new deck by its number alone; the window shows the number, and the
    // user can enter one to deal that deal again.
    bool numberedDeals = false;
    // The patience solver knows the game: the window offers a hint, the demonstration and deals
    // that can be won.
    bool solvable = false;
};

// What the card-tracking assistant reads of a game's table.
struct AssistantFacts {
    // 104 cells, the two decks side by side, rather than 52.
    bool twoDecks = false;
    // The cards of the beaten piles 11 and 12 are marked as gone, and the trumps of the seats as
    // trumps.
    bool beatenAndTrumps = false;
    // The piles whose present cards are still in play (bit p for pile p).
    std::uint32_t countedPiles = 0x3FF;
    // The pile of the user's cards.
    std::int8_t userPile = 0;
    // Rows beyond the ranks of the deck (the jokers of a solitaire).
    std::int8_t extraRows = 0;
};

// One game of the catalogue: where it stands in the menu, what its family brings to the shared
// code, and the facts in which it differs from other games.
struct GameEntry {
    Family family = Family::Unassigned;
    MenuGroup group = MenuGroup::None;
    // MenuItems index of the submenu that holds the game's items, -1 when they stand in the top menu.
    std::int16_t submenu = -1;
    // MenuItems index of the item of each variant, -1 for a variant the game does not have.
    std::array<std::int16_t, kMaxVariants> items = {-1, -1, -1, -1, -1, -1, -1, -1};
    ScoreReset scoreReset = ScoreReset::None;
    // Whether starting the same game again during a deal counts the abandoned deal as a loss.
    bool countsAbandonedDeal = true;
    // The game's operations; an unassigned id has none.
    const GameOps* ops = nullptr;
    TableFacts table;
    CaptionFacts captions;
    PanelVisibility panels;
    StatisticsFacts statistics;
    SortRule sort;
    AssistantFacts assistant;

    constexpr bool Assigned() const { return family != Family::Unassigned; }
    constexpr bool HasVariant(GameVariant v) const
    {
        return v >= 0 && v < kMaxVariants && items[static_cast<std::size_t>(v)] >= 0;
    }
    // The game's engine, or null while it has none.
    constexpr EngineFactory Engine() const { return ops != nullptr ? ops->engine : nullptr; }
};

// The entry of a GameId, or nullptr for a number outside 0..97. Unassigned ids have an entry whose
// family is Unassigned.
const GameEntry* FindGame(GameId id);
bool IsAssignedGame(GameId id);
bool IsValidGame(GameId id, GameVariant variant);
// The row of the game, or a row of no game (every fact at its default, no operations) for a number
// outside 0..97: for shared code that reads facts of whatever the state names.
const GameEntry& GameRow(GameId id);
// Whether the game can be played on the table: it has an engine.
bool HasEngine(GameId id);
// The number of cards a deal of the game puts in play under these settings: the game's fixed
// number, or what its settings decide; 0 for a game that deals no cards of its own.
int CardsInPlay(GameId id, GameVariant variant, const Settings& settings);

// ---- MenuItems ----

inline constexpr int kMenuItemCount = 225;
inline constexpr int kFirstGameMenuIndex = 35;
inline constexpr int kLastGameMenuIndex = 221;
inline constexpr int kGameMenuTableSize = kLastGameMenuIndex - kFirstGameMenuIndex + 1;
inline constexpr int kFirstDurakMenuIndex = 35;
inline constexpr int kLastDurakMenuIndex = 157;
// The top menus whose opening runs MMGameClick: MMGame to MMFortune.
inline constexpr int kLastGameTopMenu = 5;

// The MenuItems index of every control, named as the control. The reserved places 15, 18..24 and
// 31..33 all hold the same hidden MMRezerv item; MMRezerv names the first of them.
namespace menu {
inline constexpr int MMGame = 0;
inline constexpr int MMDurak = 1;
inline constexpr int MMSolitaires = 2;
inline constexpr int MMSolitaires2 = 3;
inline constexpr int MMOtherGame = 4;
inline constexpr int MMFortune = 5;
inline constexpr int MMLibrary = 6;
inline constexpr int MMNetwork = 7;
inline constexpr int MMHelp = 8;
inline constexpr int MNewGame = 9;
inline constexpr int MRestartGame = 10;
inline constexpr int MUndo = 11;
inline constexpr int MLoadGame = 12;
inline constexpr int MSaveGame = 13;
inline constexpr int MPomoshnik = 14;
inline constexpr int MMRezerv = 15;
inline constexpr int MRedo = 16;
inline constexpr int MDealNumber = 17;
inline constexpr int MHint = 18;
inline constexpr int MDemo = 19;
inline constexpr int MWinnableDeals = 20;
inline constexpr int MProperties = 25;
inline constexpr int MTabName = 26;
inline constexpr int MLanguage = 27;
inline constexpr int Russian = 28;
inline constexpr int English = 29;
inline constexpr int German = 30;
inline constexpr int MExit = 34;
inline constexpr int MMSimple = 35;
inline constexpr int MMSimple_s = 36;
inline constexpr int MMThrowUp_s = 37;
inline constexpr int MMTransfer_s = 38;
inline constexpr int MMTransferTwo_s = 39;
inline constexpr int MMJapan = 40;
inline constexpr int MMSimple_j = 41;
inline constexpr int MMThrowUp_j = 42;
inline constexpr int MMTransfer_j = 43;
inline constexpr int MMTransferTwo_j = 44;
inline constexpr int MMReverse = 45;
inline constexpr int MMSimple_r = 46;
inline constexpr int MMThrowUp_r = 47;
inline constexpr int MMTransfer_r = 48;
inline constexpr int MMTransferTwo_r = 49;
inline constexpr int MMArmenian = 50;
inline constexpr int MMSimple_a = 51;
inline constexpr int MMThrowUp_a = 52;
inline constexpr int MMTransfer_a = 53;
inline constexpr int MMTransferTwo_a = 54;
inline constexpr int MMBeaten = 55;
inline constexpr int MMSimple_b = 56;
inline constexpr int MMThrowUp_b = 57;
inline constexpr int MMTransfer_b = 58;
inline constexpr int MMTransferTwo_b = 59;
inline constexpr int MMCircular = 60;
inline constexpr int MMSimple_c = 61;
inline constexpr int MMThrowUp_c = 62;
inline constexpr int MMTransfer_c = 63;
inline constexpr int MMTransferTwo_c = 64;
inline constexpr int MMMagadan = 65;
inline constexpr int MMSimple_m = 66;
inline constexpr int MMThrowUp_m = 67;
inline constexpr int MMTransfer_m = 68;
inline constexpr int MMTransferTwo_m = 69;
inline constexpr int MMTrump = 70;
inline constexpr int MMSimple_t = 71;
inline constexpr int MMThrowUp_t = 72;
inline constexpr int MMTransfer_t = 73;
inline constexpr int MMTransferTwo_t = 74;
inline constexpr int MMTwoTrump = 75;
inline constexpr int MMSimple_tw = 76;
inline constexpr int MMThrowUp_tw = 77;
inline constexpr int MMTransfer_tw = 78;
inline constexpr int MMTransferTwo_tw = 79;
inline constexpr int MMInvisible = 80;
inline constexpr int MMSimple_i = 81;
inline constexpr int MMThrowUp_i = 82;
inline constexpr int MMTransfer_i = 83;
inline constexpr int MMTransferTwo_i = 84;
inline constexpr int MMBelieve = 85;
inline constexpr int MMSimple_bl = 86;
inline constexpr int MMThrowUp_bl = 87;
inline constexpr int MMTransfer_bl = 88;
inline constexpr int MMTransferTwo_bl = 89;
inline constexpr int MMAlbanian = 90;
inline constexpr int MMSimple_al = 91;
inline constexpr int MMThrowUp_al = 92;
inline constexpr int MMTransfer_al = 93;
inline constexpr int MMTransferTwo_al = 94;
inline constexpr int MMRoyal = 95;
inline constexpr int MMSimple_rl = 96;
inline constexpr int MMThrowUp_rl = 97;
inline constexpr int MMTransfer_rl = 98;
inline constexpr int MMTransferTwo_rl = 99;
inline constexpr int MMTedious = 100;
inline constexpr int MMSimple_ted = 101;
inline constexpr int MMThrowUp_ted = 102;
inline constexpr int MMTransfer_ted = 103;
inline constexpr int MMTransferTwo_ted = 104;
inline constexpr int MMBig = 105;
inline constexpr int MMSimple_big = 106;
inline constexpr int MMThrowUp_big = 107;
inline constexpr int MMTransfer_big = 108;
inline constexpr int MMTransferTwo_big = 109;
inline constexpr int MMThree = 110;
inline constexpr int MMPoint = 111;
inline constexpr int MMSimple_point = 112;
inline constexpr int MMThrowUp_point = 113;
inline constexpr int MMTransfer_point = 114;
inline constexpr int MMTransferTwo_point = 115;
inline constexpr int MMWithoutTrump = 116;
inline constexpr int MMSimple_wt = 117;
inline constexpr int MMThrowUp_wt = 118;
inline constexpr int MMTransfer_wt = 119;
inline constexpr int MMTransferTwo_wt = 120;
inline constexpr int MMWithSigns = 121;
inline constexpr int MMSimple_wsigns = 122;
inline constexpr int MMThrowUp_wsigns = 123;
inline constexpr int MMTransfer_wsigns = 124;
inline constexpr int MMTransferTwo_wsigns = 125;
inline constexpr int MMPokerfool = 126;
inline constexpr int MMSimple_pokerf = 127;
inline constexpr int MMThrowUp_pokerf = 128;
inline constexpr int MMTransfer_pokerf = 129;
inline constexpr int MMTransferTwo_pokerf = 130;
inline constexpr int MMEmpty = 131;
inline constexpr int MMSimple_empty = 132;
inline constexpr int MMThrowUp_empty = 133;
inline constexpr int MMTransfer_empty = 134;
inline constexpr int MMTransferTwo_empty = 135;
inline constexpr int MMChukcha = 136;
inline constexpr int MMSimple_ch = 137;
inline constexpr int MMThrowUp_ch = 138;
inline constexpr int MMTransfer_ch = 139;
inline constexpr int MMTransferTwo_ch = 140;
inline constexpr int MMPiled = 141;
inline constexpr int MMSimple_p = 142;
inline constexpr int MMThrowUp_p = 143;
inline constexpr int MMTransfer_p = 144;
inline constexpr int MMTransferTwo_p = 145;
inline constexpr int MMRoad = 146;
inline constexpr int MMThrowUp_road = 147;
inline constexpr int MMTransfer_road = 148;
inline constexpr int MMCzech = 149;
inline constexpr int MM_Simple = 150;
inline constexpr int MM1Version = 151;
inline constexpr int MM2Version = 152;
inline constexpr int MM3Version = 153;
inline constexpr int MMEnglish = 154;
inline constexpr int MMPharaoh = 155;
inline constexpr int MMPentagon = 156;
inline constexpr int MMKrokodil = 157;
inline constexpr int MMEights = 158;
inline constexpr int MMNine = 159;
inline constexpr int MMOchko = 160;
inline constexpr int MMPoker = 161;
inline constexpr int MMDomino = 162;
inline constexpr int MMTerts = 163;
inline constexpr int MMDeberts = 164;
inline constexpr int MMBezik = 165;
inline constexpr int MM1000 = 166;
inline constexpr int MMPoliniak = 167;
inline constexpr int MMBura = 168;
inline constexpr int MMBurkozel = 169;
inline constexpr int MMLoto = 170;
inline constexpr int MM31 = 171;
inline constexpr int MMDrunkard = 172;
inline constexpr int MMPass = 173;
inline constexpr int MMDonkey = 174;
inline constexpr int MMHearts = 175;
inline constexpr int MMKing = 176;
inline constexpr int MMTousAtouts = 177;
inline constexpr int MMBelka = 178;
inline constexpr int MMPreferans = 179;
inline constexpr int MMScarf = 180;
inline constexpr int MMTapeWarm = 181;
inline constexpr int MMKerchief = 182;
inline constexpr int MMPairs = 183;
inline constexpr int MMBard = 184;
inline constexpr int MMPiramida = 185;
inline constexpr int MMPrisoner = 186;
inline constexpr int MMTwoByTwo = 187;
inline constexpr int MMOldFriend = 188;
inline constexpr int MMClock = 189;
inline constexpr int MMJoker = 190;
inline constexpr int MMPaganini = 191;
inline constexpr int MMKoko = 192;
inline constexpr int MMCross = 193;
inline constexpr int MMWell = 194;
inline constexpr int MMStreet = 195;
inline constexpr int MMFirTrees = 196;
inline constexpr int MMMonteCarlo = 197;
inline constexpr int MMDesire = 198;
inline constexpr int MMKarlton = 199;
inline constexpr int MMKings = 200;
inline constexpr int MMTroika = 201;
inline constexpr int MMBase = 202;
inline constexpr int MMSecret = 203;
inline constexpr int MMParade = 204;
inline constexpr int MMStreets = 205;
inline constexpr int MMAlternate = 206;
inline constexpr int MMSix = 207;
inline constexpr int MMSpider = 208;
inline constexpr int MMSpider1Suit = 209;
inline constexpr int MMSpider2Suit = 210;
inline constexpr int MMSpider4Suit = 211;
inline constexpr int MMMemory = 212;
inline constexpr int MMMemory36 = 213;
inline constexpr int MMMemory52 = 214;
inline constexpr int MMSapper = 215;
inline constexpr int MMPiramidka = 216;
inline constexpr int MMDuzina = 217;
inline constexpr int MMChatarunga = 218;
inline constexpr int MMNewFriend = 219;
inline constexpr int MMMarriageCartomancies = 220;
inline constexpr int MMDestiny = 221;
inline constexpr int MHelp = 222;
inline constexpr int MAbout = 223;
inline constexpr int MMOnline = 224;
}  // namespace menu

// One entry of GameMenuTable; a submenu carries (0, -1).
struct MenuPair {
    GameVariant variant = 0;
    GameId id = -1;

    friend constexpr bool operator==(const MenuPair&, const MenuPair&) = default;
};

bool IsGameMenuIndex(int index);
bool IsReservedPlace(int index);
// The control name of MenuItems index i, empty outside 0..224.
std::string_view MenuItemName(int index);
// The MenuItems index of a control name, -1 when no control has it (reserved places give 15).
int FindMenuItem(std::string_view name);
// The pair that menu index 35..221 selects; nothing for other indices.
std::optional<MenuPair> GameMenuPair(int index);
// The menu index of the first GameMenuTable entry equal to (variant, id), -1 when there is none.
int FindGameMenuIndex(GameVariant variant, GameId id);

}  // namespace karvolint
