/*
 * Holds the program's constant tables: the name of every menu item, the (variant, game) pair that
 * each game menu item selects, and one GameEntry per game id built with the Row helpers. Each row
 * starts from a family function (DurakGame, CardGame, Patience and the rest) that fills in the
 * facts the family shares; chained Row calls then change the facts in which one game differs.
 * static_asserts compare the catalogue with the menu table at compile time, so any item or pair
 * that does not match stops the build. The functions at the end look games and menu places up by
 * id, index or name, and answer an empty default or -1 for anything unknown.
 */
#include "core/games/catalogue.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/games/cards/game_ops.h"
#include "core/games/cards/rank_rows.h"
#include "core/games/durak/game_ops.h"
#include "core/games/patience/game_ops.h"
#include "core/games/patience/pile_roles.h"
#include "core/persist/store_layout.h"

namespace karvolint {
namespace {

// Control names by MenuItems index.
// clang-format off
constexpr std::array<std::string_view, kMenuItemCount> kMenuItemNames = {
    /*   0 */ "MMGame", "MMDurak", "MMSolitaires", "MMSolitaires2", "MMOtherGame",
    /*   5 */ "MMFortune", "MMLibrary", "MMNetwork", "MMHelp", "MNewGame",
    /*  10 */ "MRestartGame", "MUndo", "MLoadGame", "MSaveGame", "MPomoshnik",
    /*  15 */ "MMRezerv", "MRedo", "MDealNumber", "MHint", "MDemo",
    /*  20 */ "MWinnableDeals", "MMRezerv", "MMRezerv", "MMRezerv", "MMRezerv",
    /*  25 */ "MProperties", "MTabName", "MLanguage", "Russian", "English",
    /*  30 */ "German", "MMRezerv", "MMRezerv", "MMRezerv", "MExit",
    /*  35 */ "MMSimple", "MMSimple_s", "MMThrowUp_s", "MMTransfer_s", "MMTransferTwo_s",
    /*  40 */ "MMJapan", "MMSimple_j", "MMThrowUp_j", "MMTransfer_j", "MMTransferTwo_j",
    /*  45 */ "MMReverse", "MMSimple_r", "MMThrowUp_r", "MMTransfer_r", "MMTransferTwo_r",
    /*  50 */ "MMArmenian", "MMSimple_a", "MMThrowUp_a", "MMTransfer_a", "MMTransferTwo_a",
    /*  55 */ "MMBeaten", "MMSimple_b", "MMThrowUp_b", "MMTransfer_b", "MMTransferTwo_b",
    /*  60 */ "MMCircular", "MMSimple_c", "MMThrowUp_c", "MMTransfer_c", "MMTransferTwo_c",
    /*  65 */ "MMMagadan", "MMSimple_m", "MMThrowUp_m", "MMTransfer_m", "MMTransferTwo_m",
    /*  70 */ "MMTrump", "MMSimple_t", "MMThrowUp_t", "MMTransfer_t", "MMTransferTwo_t",
    /*  75 */ "MMTwoTrump", "MMSimple_tw", "MMThrowUp_tw", "MMTransfer_tw", "MMTransferTwo_tw",
    /*  80 */ "MMInvisible", "MMSimple_i", "MMThrowUp_i", "MMTransfer_i", "MMTransferTwo_i",
    /*  85 */ "MMBelieve", "MMSimple_bl", "MMThrowUp_bl", "MMTransfer_bl", "MMTransferTwo_bl",
    /*  90 */ "MMAlbanian", "MMSimple_al", "MMThrowUp_al", "MMTransfer_al", "MMTransferTwo_al",
    /*  95 */ "MMRoyal", "MMSimple_rl", "MMThrowUp_rl", "MMTransfer_rl", "MMTransferTwo_rl",
    /* 100 */ "MMTedious", "MMSimple_ted", "MMThrowUp_ted", "MMTransfer_ted", "MMTransferTwo_ted",
    /* 105 */ "MMBig", "MMSimple_big", "MMThrowUp_big", "MMTransfer_big", "MMTransferTwo_big",
    /* 110 */ "MMThree", "MMPoint", "MMSimple_point", "MMThrowUp_point", "MMTransfer_point",
    /* 115 */ "MMTransferTwo_point", "MMWithoutTrump", "MMSimple_wt", "MMThrowUp_wt", "MMTransfer_wt",
    /* 120 */ "MMTransferTwo_wt", "MMWithSigns", "MMSimple_wsigns", "MMThrowUp_wsigns", "MMTransfer_wsigns",
    /* 125 */ "MMTransferTwo_wsigns", "MMPokerfool", "MMSimple_pokerf", "MMThrowUp_pokerf", "MMTransfer_pokerf",
    /* 130 */ "MMTransferTwo_pokerf", "MMEmpty", "MMSimple_empty", "MMThrowUp_empty", "MMTransfer_empty",
    /* 135 */ "MMTransferTwo_empty", "MMChukcha", "MMSimple_ch", "MMThrowUp_ch", "MMTransfer_ch",
    /* 140 */ "MMTransferTwo_ch", "MMPiled", "MMSimple_p", "MMThrowUp_p", "MMTransfer_p",
    /* 145 */ "MMTransferTwo_p", "MMRoad", "MMThrowUp_road", "MMTransfer_road", "MMCzech",
    /* 150 */ "MM_Simple", "MM1Version", "MM2Version", "MM3Version", "MMEnglish",
    /* 155 */ "MMPharaoh", "MMPentagon", "MMKrokodil", "MMEights", "MMNine",
    /* 160 */ "MMOchko", "MMPoker", "MMDomino", "MMTerts", "MMDeberts",
    /* 165 */ "MMBezik", "MM1000", "MMPoliniak", "MMBura", "MMBurkozel",
    /* 170 */ "MMLoto", "MM31", "MMDrunkard", "MMPass", "MMDonkey",
    /* 175 */ "MMHearts", "MMKing", "MMTousAtouts", "MMBelka", "MMPreferans",
    /* 180 */ "MMScarf", "MMTapeWarm", "MMKerchief", "MMPairs", "MMBard",
    /* 185 */ "MMPiramida", "MMPrisoner", "MMTwoByTwo", "MMOldFriend", "MMClock",
    /* 190 */ "MMJoker", "MMPaganini", "MMKoko", "MMCross", "MMWell",
    /* 195 */ "MMStreet", "MMFirTrees", "MMMonteCarlo", "MMDesire", "MMKarlton",
    /* 200 */ "MMKings", "MMTroika", "MMBase", "MMSecret", "MMParade",
    /* 205 */ "MMStreets", "MMAlternate", "MMSix", "MMSpider", "MMSpider1Suit",
    /* 210 */ "MMSpider2Suit", "MMSpider4Suit", "MMMemory", "MMMemory36", "MMMemory52",
    /* 215 */ "MMSapper", "MMPiramidka", "MMDuzina", "MMChatarunga", "MMNewFriend",
    /* 220 */ "MMMarriageCartomancies", "MMDestiny", "MHelp", "MAbout", "MMOnline",
};
// clang-format on

// GameMenuTable: entry k is menu index 35 + k.
constexpr std::array<MenuPair, kGameMenuTableSize> kGameMenuTable = {{
    /*  35 */ {0, -1}, {0, 0},  {1, 0},  {2, 0},  {3, 0},  {0, -1},
    /*  41 */ {0, 1},  {1, 1},  {2, 1},  {3, 1},  {0, -1}, {0, 2},
    /*  47 */ {1, 2},  {2, 2},  {3, 2},  {0, -1}, {0, 3},  {1, 3},
    /*  53 */ {2, 3},  {3, 3},  {0, -1}, {0, 4},  {1, 4},  {2, 4},
    /*  59 */ {3, 4},  {0, -1}, {0, 5},  {1, 5},  {2, 5},  {3, 5},
    /*  65 */ {0, -1}, {0, 6},  {1, 6},  {2, 6},  {3, 6},  {0, -1},
    /*  71 */ {0, 7},  {1, 7},  {2, 7},  {3, 7},  {0, -1}, {0, 8},
    /*  77 */ {1, 8},  {2, 8},  {3, 8},  {0, -1}, {0, 9},  {1, 9},
    /*  83 */ {2, 9},  {3, 9},  {0, -1}, {0, 10}, {1, 10}, {2, 10},
    /*  89 */ {3, 10}, {0, -1}, {0, 11}, {1, 11}, {2, 11}, {3, 11},
    /*  95 */ {0, -1}, {0, 12}, {1, 12}, {2, 12}, {3, 12}, {0, -1},
    /* 101 */ {0, 13}, {1, 13}, {2, 13}, {3, 13}, {0, -1}, {0, 14},
    /* 107 */ {1, 14}, {2, 14}, {3, 14}, {1, 15}, {0, -1}, {0, 16},
    /* 113 */ {1, 16}, {2, 16}, {3, 16}, {0, -1}, {0, 17}, {1, 17},
    /* 119 */ {2, 17}, {3, 17}, {0, -1}, {0, 18}, {1, 18}, {2, 18},
    /* 125 */ {3, 18}, {0, -1}, {0, 19}, {1, 19}, {2, 19}, {3, 19},
    /* 131 */ {0, -1}, {0, 20}, {1, 20}, {2, 20}, {3, 20}, {0, -1},
    /* 137 */ {0, 21}, {1, 21}, {2, 21}, {3, 21}, {0, -1}, {0, 22},
    /* 143 */ {1, 22}, {2, 22}, {3, 22}, {0, -1}, {1, 23}, {2, 23},
    /* 149 */ {0, -1}, {0, 24}, {1, 24}, {2, 24}, {3, 24}, {4, 24},
    /* 155 */ {5, 24}, {6, 24}, {7, 24}, {0, 25}, {0, 26}, {0, 27},
    /* 161 */ {0, 28}, {0, 29}, {0, 30}, {0, 31}, {0, 32}, {0, 33},
    /* 167 */ {0, 34}, {0, 35}, {0, 36}, {0, 37}, {0, 38}, {0, 39},
    /* 173 */ {0, 40}, {0, 41}, {0, 42}, {0, 43}, {0, 44}, {0, 45},
    /* 179 */ {0, 46}, {0, 61}, {0, 62}, {0, 63}, {0, 64}, {0, 65},
    /* 185 */ {0, 66}, {0, 67}, {0, 68}, {0, 69}, {0, 70}, {0, 71},
    /* 191 */ {0, 72}, {0, 73}, {0, 74}, {0, 75}, {0, 76}, {0, 77},
    /* 197 */ {0, 78}, {0, 79}, {0, 80}, {0, 81}, {0, 82}, {0, 83},
    /* 203 */ {0, 84}, {0, 85}, {0, 86}, {0, 87}, {0, 88}, {0, -1},
    /* 209 */ {0, 89}, {1, 89}, {2, 89}, {0, -1}, {0, 90}, {1, 90},
    /* 215 */ {0, 91}, {0, 92}, {0, 93}, {0, 94}, {0, 95}, {0, 96},
    /* 221 */ {0, 97},
}};

constexpr std::array<std::int16_t, kMaxVariants> Items(std::initializer_list<int> indices)
{
    // Variant places without an item stay -1. For example, Items({-1, 110}) leaves variant 0
    // empty, gives variant 1 menu item 110, and fills the rest with -1.
    std::array<std::int16_t, kMaxVariants> items = {-1, -1, -1, -1, -1, -1, -1, -1};
    std::size_t v = 0;
    for (int index : indices) {
        items[v++] = static_cast<std::int16_t>(index);
    }
    return items;
}

// A row of the table below: the menu places of a game and its family's facts, with the facts in
// which the game differs set one by one.
struct Row {
    // The entry being built; every Row call works on a copy of it.
    GameEntry e;

    // Lets the kGames array of GameEntry be written as a list of Rows.
    constexpr operator GameEntry() const { return e; }  // NOLINT: rows read as entries

    // The row with one fact changed. It stands before its users: clang evaluates a member template
    // that the class defines further down as undefined in the constant table below.
    template <typename Change>
    constexpr Row With(Change change) const
    {
        // A copy is changed and returned, so a Row chain never touches the row it started from and
        // can run in a constant expression.
        Row row = *this;
        change(row.e);
        return row;
    }

    constexpr Row Cards(int n) const
    {
        // Narrowed to std::int16_t; a game whose row leaves this at 0 gets its count from its ops
        // (see CardsInPlay).
        return With([n](GameEntry& g) { g.table.cardsInPlay = static_cast<std::int16_t>(n); });
    }
    constexpr Row Copies(int n) const
    {
        // Narrowed to std::int8_t; the two-deck games set 2 here and Spider sets 8.
        return With([n](GameEntry& g) { g.table.deckCopies = static_cast<std::int8_t>(n); });
    }
    constexpr Row TwoSeats() const
    {
        // Czech uses this to keep two seats instead of the number in the settings.
        return With([](GameEntry& g) { g.table.seatsFromSettings = false; });
    }
    constexpr Row Keyboard() const
    {
        return With([](GameEntry& g) { g.table.keyboardPlay = true; });
    }
    constexpr Row Network() const
    {
        return With([](GameEntry& g) { g.table.network = true; });
    }
    constexpr Row ClosesListeningSocket() const
    {
        return With([](GameEntry& g) { g.table.closesListeningSocket = true; });
    }
    constexpr Row DealStyles() const
    {
        return With([](GameEntry& g) { g.table.dealStyles = true; });
    }
    constexpr Row KeepsGameTable() const
    {
        return With([](GameEntry& g) { g.table.keepsGameTable = true; });
    }
    constexpr Row KeyPiles(std::uint32_t piles) const
    {
        // A bit mask with one bit per pile, in the same form as kHandPiles below.
        return With([piles](GameEntry& g) { g.table.keyPiles = piles; });
    }
    constexpr Row NumberedDeals() const
    {
        return With([](GameEntry& g) { g.table.numberedDeals = true; });
    }
    constexpr Row Solvable() const
    {
        return With([](GameEntry& g) { g.table.solvable = true; });
    }
    constexpr Row RunSpacing(int px) const
    {
        return With([px](GameEntry& g) { g.table.runSpacing = static_cast<std::int8_t>(px); });
    }
    constexpr Row Panels(const PanelVisibility& panels) const
    {
        // The whole panel set is replaced, not merged with what the row held before.
        return With([&panels](GameEntry& g) { g.panels = panels; });
    }
    constexpr Row PointsPanel() const
    {
        return With([](GameEntry& g) { g.captions.pointsPanel = true; });
    }
    constexpr Row KeepsTextColour() const
    {
        return With([](GameEntry& g) { g.captions.keepsTextColour = true; });
    }
    constexpr Row DropDown(int firstText) const
    {
        // The number of the first text the drop-down shows.
        return With(
            [firstText](GameEntry& g) { g.captions.dropDownText = static_cast<std::int16_t>(firstText); });
    }
    constexpr Row CommentOverHand(int rise) const
    {
        // Sets both the place of the comment and how far it rises above the hand, in one step.
        return With([rise](GameEntry& g) {
            g.captions.comment = CommentPlace::CentredOverHand;
            g.captions.commentRise = static_cast<std::int16_t>(rise);
        });
    }
    constexpr Row VariantTitles(VariantTitle title, int firstText) const
    {
        // The title style and the number of its first text are set together, because one is used
        // to read the other.
        return With([title, firstText](GameEntry& g) {
            g.captions.variantTitle = title;
            g.captions.variantTitleText = static_cast<std::int16_t>(firstText);
        });
    }
    constexpr Row Weight(int tenths) const
    {
        // In tenths; 0 takes the game out of the weighted total (see SapperGame and
        // FortuneTelling).
        return With([tenths](GameEntry& g) { g.statistics.weightTenths = static_cast<std::int8_t>(tenths); });
    }
    constexpr Row VariantBonus(std::array<std::int8_t, 3> bonus) const
    {
        // One bonus for each of the first three variants; Spider gives 0, 1 and 2.
        return With([bonus](GameEntry& g) { g.statistics.variantBonus = bonus; });
    }
    constexpr Row Opponent(OpponentPanel panel, SettingId level) const
    {
        return With([panel, level](GameEntry& g) {
            g.statistics.opponent = panel;
            g.statistics.opponentLevel = level;
        });
    }
    constexpr Row Counts(StatusCounts counts) const
    {
        return With([counts](GameEntry& g) { g.statistics.counts = counts; });
    }
    constexpr Row NotSummed() const
    {
        return With([](GameEntry& g) { g.statistics.summed = false; });
    }
    constexpr Row FreshCounters(int value) const
    {
        return With([value](GameEntry& g) { g.statistics.freshCounter = static_cast<std::int16_t>(value); });
    }
    constexpr Row NoFaces() const
    {
        return With([](GameEntry& g) { g.statistics.faces = false; });
    }
    constexpr Row Sort(const SortRule& rule) const
    {
        // Replaces the whole sort rule with one of the constants built below.
        return With([&rule](GameEntry& g) { g.sort = rule; });
    }
    constexpr Row AssistantTwoDecks() const
    {
        return With([](GameEntry& g) { g.assistant.twoDecks = true; });
    }
    constexpr Row AssistantCounts(std::uint32_t piles) const
    {
        return With([piles](GameEntry& g) { g.assistant.countedPiles = piles; });
    }
    constexpr Row AssistantUserPile(int pile) const
    {
        return With([pile](GameEntry& g) { g.assistant.userPile = static_cast<std::int8_t>(pile); });
    }
    constexpr Row AssistantExtraRows(int rows) const
    {
        return With([rows](GameEntry& g) { g.assistant.extraRows = static_cast<std::int8_t>(rows); });
    }
};

// The piles the assistant counts: the hands and the table (0..9), and in the card games the talon
// (16) as well; in the solitaires every pile.
constexpr std::uint32_t kHandPiles = 0x3FF;
// Bits 0 to 9 of kHandPiles cover the hands and the table; bit 16 adds the talon.
constexpr int kTalonPile = 16;
constexpr std::uint32_t kCardGamePiles = kHandPiles | 1u << kTalonPile;
// Every pile from 0 to kPiles - 1 is set; the shift depends on kPiles being below 32.
constexpr std::uint32_t kAllPiles = (1u << kPiles) - 1;

constexpr Row Entry(Family family, MenuGroup group, int submenu, std::array<std::int16_t, kMaxVariants> items,
                    ScoreReset reset, bool countsAbandoned, const GameOps* ops)
{
    // Only these fields are set here; all other facts keep GameEntry's defaults until the family
    // function or the chain changes them.
    Row row;
    row.e.family = family;
    row.e.group = group;
    row.e.submenu = static_cast<std::int16_t>(submenu);
    row.e.items = items;
    row.e.scoreReset = reset;
    row.e.countsAbandonedDeal = countsAbandoned;
    row.e.ops = ops;
    return row;
}

// The names of the four Durak variants in the window title; Czech's eight follow them.
constexpr int kDurakVariantTitles = 346;
// Czech's eight titles take 350 to 357, Spider's three take 358 to 360, and Memory's start at 361.
constexpr int kCzechVariantTitles = kDurakVariantTitles + 4;
constexpr int kSpiderVariantTitles = 358;
constexpr int kMemoryVariantTitles = 361;

// The Durak family plays with the sorting and arrow keys, over the network, in the ten deal styles;
// its comments speak in the opponents' styles over the user's hand, and its results count wins,
// draws and losses.
constexpr Row DurakGame(int submenu, std::initializer_list<int> items, const GameOps* ops,
                        ScoreReset reset = ScoreReset::None)
{
    // A given-up Durak deal counts (countsAbandoned is true), and the submenu index opens the
    // game's variant list.
    Row row = Entry(Family::Durak, MenuGroup::Durak, submenu, Items(items), reset, true, ops);
    TableFacts& t = row.e.table;
    // One chained assignment turns on all six table facts.
    t.seatsFromSettings = t.keyboardPlay = t.sortKeys = t.network = t.closesListeningSocket = t.dealStyles =
        true;
    CaptionFacts& c = row.e.captions;
    c.comment = CommentPlace::CentredOverHand;
    c.opponentStyles = true;
    c.variantTitle = VariantTitle::Led;
    c.variantTitleText = kDurakVariantTitles;
    // These are the same assistant facts that CardGame sets for the other card games.
    row.e.assistant.beatenAndTrumps = true;
    row.e.assistant.countedPiles = kCardGamePiles;
    StatisticsFacts& s = row.e.statistics;
    s.professionalBonus = true;
    s.opponent = OpponentPanel::Styles;
    s.counts = StatusCounts::WinsDrawsLosses;
    return row;
}

// The other card games sort with the keys, count the cards the assistant shows as the Durak family
// does, and write their comments over the user's hand, where the player looks.
constexpr Row CardGame(int item, const GameOps* ops, ScoreReset reset = ScoreReset::None)
{
    // A single menu item with no submenu (-1), so the game has only variant 0.
    Row row = Entry(Family::CardGame, MenuGroup::OtherGame, -1, Items({item}), reset, true, ops);
    row.e.table.sortKeys = true;
    row.e.captions.comment = CommentPlace::CentredOverHand;
    row.e.assistant.beatenAndTrumps = true;
    row.e.assistant.countedPiles = kCardGamePiles;
    return row;
}

// The solitaires leave the captions alone, hand a release on no card to the engine and end a won
// deal with the celebration.
constexpr Row PatienceRow(Row row)
{
    // Shared by every solitaire-like family, including Sapper, which does not use Patience itself.
    row.e.table.releaseWithoutHit = row.e.table.victory = true;
    row.e.captions.applies = false;
    row.e.captions.keepsTextColour = true;
    return row;
}

constexpr Row Patience(MenuGroup group, int item, const GameOps* ops = &kNothingWritten)
{
    // Without its own ops a solitaire uses kNothingWritten.
    Row row = PatienceRow(Entry(Family::Patience, group, -1, Items({item}), ScoreReset::None, true, ops));
    row.e.table.forgetsSelection = true;
    row.e.assistant.countedPiles = kAllPiles;
    return row;
}

// Spider and Memory: a submenu of variants. A deal of them given up is never counted as lost.
constexpr Row VariantPatience(MenuGroup group, int submenu, std::initializer_list<int> items,
                              const GameOps* ops = &kNothingWritten)
{
    Row row =
        PatienceRow(Entry(Family::Patience, group, submenu, Items(items), ScoreReset::None, false, ops));
    row.e.table.forgetsSelection = true;
    row.e.assistant.countedPiles = kAllPiles;
    return row;
}

// Sapper plays like a solitaire but does not move the IQ and is not summed with the others.
constexpr Row SapperGame(int item)
{
    Row row = PatienceRow(Entry(Family::Sapper, MenuGroup::OtherGame, -1, Items({item}), ScoreReset::None,
                                true, &kNothingWritten));
    // A weight of 0 keeps Sapper out of the weighted total, and summed = false keeps it out of the
    // totals.
    row.e.statistics.weightTenths = 0;
    row.e.statistics.summed = false;
    return row;
}

// The fortune tellings count nothing and show no status line.
constexpr Row FortuneTelling(int item)
{
    // Fortune tellings are listed in MenuGroup::Fortune and have no ops of their own.
    Row row = Entry(Family::FortuneTelling, MenuGroup::Fortune, -1, Items({item}), ScoreReset::None, true,
                    &kNothingWritten);
    row.e.table.victory = row.e.table.forgetsSelection = true;
    StatisticsFacts& s = row.e.statistics;
    s.weightTenths = 0;
    // Turns off the totals, the status line and the faces together.
    s.summed = s.statusLine = s.faces = false;
    return row;
}

// ---- The controls each game shows ----

// The columns in table order: King trump, LabelTrump enabled, LabelTrump shown, ButtonMove enabled,
// ButtonMove shown, bank, points, trump, Ochko, Poker, Hearts/King sheet, Deberts trump, totals,
// "1000", "1000" points.
constexpr PanelVisibility Shows(int kingTrump, int trumpEnabled, int trumpShown, int moveEnabled,
                                int moveShown, int bank, int points, int trump, int ochko, int poker,
                                int sheet, int deberts, int totals, int thousand, int thousandPoints)
{
    // Each flag is set from one column, with any nonzero value meaning on. For example,
    // kCzechPanels shows the trump label without enabling it, and shows the move button, the
    // points and the trump.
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

constexpr PanelVisibility kMovePanels = Shows(0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
constexpr PanelVisibility kCzechPanels = Shows(0, 0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0);
constexpr PanelVisibility kEightsPanels = Shows(0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0);
constexpr PanelVisibility kOchkoPanels = Shows(0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0);
constexpr PanelVisibility kPokerPanels = Shows(0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0);
constexpr PanelVisibility kTertsPanels = Shows(0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0);
constexpr PanelVisibility kDebertsPanels = Shows(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0);
// "1000" shows only its own points panel; the other fifteen columns stay off.
constexpr PanelVisibility kThousandPanels = Shows(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
constexpr PanelVisibility kPointsPanels = Shows(0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
constexpr PanelVisibility kBuraPanels = Shows(0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0);

constexpr PanelVisibility EditPanels(bool piramidka, bool newFriend, bool destiny)
{
    // The three edit panels have no column in Shows, so they get their own constructor; every
    // other flag keeps its default.
    PanelVisibility v;
    v.editPiramidka = piramidka;
    v.editNewFriend = newFriend;
    v.richEditDestiny = destiny;
    return v;
}
constexpr PanelVisibility kPiramidkaPanels = EditPanels(true, false, false);
constexpr PanelVisibility kNewFriendPanels = EditPanels(false, true, false);
constexpr PanelVisibility kDestinyPanels = EditPanels(false, false, true);

// ---- How each game sorts ----

constexpr SortRule SortWith(const RankRows* ranks, bool withoutComputerTrump = false, bool keepsHoles = false)
{
    // The rank rows a game sorts by; when no game rows are given, the rule has nothing to read
    // them from.
    SortRule rule;
    rule.gameRanks = ranks;
    rule.computersWithoutTrump = withoutComputerTrump;
    rule.keepsHoles = keepsHoles;
    return rule;
}

constexpr SortRule kOchkoSort = SortWith(&cards::kOchkoRanks);
constexpr SortRule kDebertsSort = SortWith(&cards::kDebertsRanks);
constexpr SortRule kBezikSort = [] {
    SortRule rule = SortWith(&cards::kBezikRanks);
    // Bezik plays with two copies of the deck, so the sort must allow the same card twice.
    rule.duplicates = true;
    return rule;
}();
constexpr SortRule kTenHighSort = SortWith(&kTenHighRows);
constexpr SortRule kBelkaSort = SortWith(&kTenHighRows, true, true);
// The four-handed trick games use natural ranks, leave the computers' hands without trump sorting,
// and keep the holes in a hand.
constexpr SortRule kTrickSort = SortWith(&kNaturalRows, true, true);
constexpr SortRule kWithoutComputerTrumpSort = SortWith(&kNaturalRows, true);
constexpr SortRule kTwoDeckSort = [] {
    SortRule rule;
    // For game 14, which plays with two copies of the deck.
    rule.duplicates = true;
    return rule;
}();
constexpr SortRule kMagadanSort = [] {
    SortRule rule;
    // Used by Magadan (game 6).
    rule.markedStayInFront = true;
    return rule;
}();
constexpr SortRule kNineSort = [] {
    SortRule rule;
    rule.handsOnly = true;
    return rule;
}();
constexpr SortRule kPokerSort = [] {
    SortRule rule;
    // Poker sorts around the joker slot that DealPoker records.
    rule.joker = true;
    return rule;
}();

// Indexed by game id; the numbers in the comments are those ids. The Durak family takes 0 to 24,
// the other card games 25 to 46, the solitaires 61 to 91 and the fortune tellings 92 to 97, while
// 47 to 60 stay as default entries.
constexpr std::array<GameEntry, kGameIdCount> kGames = {
    /*  0 */ DurakGame(35, {36, 37, 38, 39}, &durak::kDurakOps).Panels(kMovePanels),
    /*  1 */ DurakGame(40, {41, 42, 43, 44}, &durak::kDurakOps).Panels(kMovePanels),
    /*  2 */ DurakGame(45, {46, 47, 48, 49}, &durak::kDurakOps).Panels(kMovePanels),
    /*  3 */ DurakGame(50, {51, 52, 53, 54}, &durak::kDurakOps).Panels(kMovePanels),
    /*  4 */ DurakGame(55, {56, 57, 58, 59}, &durak::kDurakOps).Panels(kMovePanels),
    /*  5 */ DurakGame(60, {61, 62, 63, 64}, &durak::kDurakOps).Panels(kMovePanels),
    /*  6 */ DurakGame(65, {66, 67, 68, 69}, &durak::kDurakOps).Panels(kMovePanels).Sort(kMagadanSort),
    /*  7 */ DurakGame(70, {71, 72, 73, 74}, &durak::kDurakOps).Panels(kMovePanels),
    /*  8 */ DurakGame(75, {76, 77, 78, 79}, &durak::kDurakOps).Panels(kMovePanels),
    /*  9 */ DurakGame(80, {81, 82, 83, 84}, &durak::kDurakOps).Panels(kMovePanels),
    /* 10 */ DurakGame(85, {86, 87, 88, 89}, &durak::kDurakOps).Panels(kMovePanels).DropDown(377),
    /* 11 */ DurakGame(90, {91, 92, 93, 94}, &durak::kDurakOps).Panels(kMovePanels),
    /* 12 */ DurakGame(95, {96, 97, 98, 99}, &durak::kDurakOps).Panels(kMovePanels),
    /* 13 */ DurakGame(100, {101, 102, 103, 104}, &durak::kDurakOps).Panels(kMovePanels),
    /* 14 */
    DurakGame(105, {106, 107, 108, 109}, &durak::kDurakOps)
        .Copies(2)
        .Panels(kMovePanels)
        .Sort(kTwoDeckSort)
        .AssistantTwoDecks(),
    /* 15 */
    DurakGame(-1, {-1, 110}, &durak::kDurakOps)
        .VariantTitles(VariantTitle::LedWithoutName, 0)
        .Panels(kMovePanels),
    /* 16 */ DurakGame(111, {112, 113, 114, 115}, &durak::kDurakOps, ScoreReset::Running).Panels(kMovePanels),
    /* 17 */ DurakGame(116, {117, 118, 119, 120}, &durak::kDurakOps).Panels(kMovePanels),
    /* 18 */ DurakGame(121, {122, 123, 124, 125}, &durak::kDurakOps).Panels(kMovePanels),
    /* 19 */ DurakGame(126, {127, 128, 129, 130}, &durak::kDurakOps).Panels(kMovePanels).DropDown(379),
    /* 20 */ DurakGame(131, {132, 133, 134, 135}, &durak::kDurakOps).Panels(kMovePanels),
    /* 21 */ DurakGame(136, {137, 138, 139, 140}, &durak::kDurakOps).Panels(kMovePanels),
    /* 22 */ DurakGame(141, {142, 143, 144, 145}, &durak::kDurakOps).Panels(kMovePanels),
    /* 23 */ DurakGame(146, {-1, 147, 148}, &durak::kDurakOps).Panels(kMovePanels),
    /* 24 */
    DurakGame(149, {150, 151, 152, 153, 154, 155, 156, 157}, &durak::kCzechOps, ScoreReset::Running)
        .TwoSeats()
        .VariantTitles(VariantTitle::Led, kCzechVariantTitles)
        .Panels(kCzechPanels)
        .PointsPanel()
        .Counts(StatusCounts::WinsLosses),
    /* 25 */
    CardGame(158, &cards::kEightsOps)
        .Cards(36)
        .Keyboard()
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kEightsPanels)
        .PointsPanel()
        .Sort(kWithoutComputerTrumpSort),
    /* 26 */
    CardGame(159, &cards::kNineOps)
        .Cards(36)
        .Keyboard()
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kMovePanels)
        .PointsPanel()
        .Weight(2)
        .Sort(kNineSort),
    /* 27 */
    CardGame(160, &cards::kOchkoOps)
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kOchkoPanels)
        .PointsPanel()
        .Weight(3)
        .Opponent(OpponentPanel::Level, SettingId::OchkoLevel)
        .Sort(kOchkoSort),
    /* 28 */
    CardGame(161, &cards::kPokerOps, ScoreReset::RunningWithMoney)
        .Cards(52)
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kPokerPanels)
        .PointsPanel()
        .CommentOverHand(100)
        .Opponent(OpponentPanel::Level, SettingId::PokerLevel)
        .Sort(kPokerSort),
    /* 29 */
    CardGame(162, &cards::kDominoOps)
        .Cards(52)
        .Copies(2)
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kMovePanels)
        .PointsPanel()
        .Weight(4)
        .Sort(kWithoutComputerTrumpSort),
    /* 30 */
    CardGame(163, &cards::kTertsOps, ScoreReset::Running)
        .Cards(32)
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kTertsPanels)
        .PointsPanel()
        .Weight(2)
        .Sort(kDebertsSort),
    /* 31 */
    CardGame(164, &cards::kDebertsOps, ScoreReset::Running)
        .Cards(32)
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kDebertsPanels)
        .PointsPanel()
        .Weight(4)
        .Sort(kDebertsSort),
    /* 32 */
    CardGame(165, &cards::kBezikOps, ScoreReset::Running)
        .Cards(32)
        .Copies(2)
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kTertsPanels)
        .PointsPanel()
        .Weight(10)
        .Sort(kBezikSort)
        .AssistantTwoDecks(),
    /* 33 */
    CardGame(166, &cards::kThousandOps, ScoreReset::Running)
        .Cards(24)
        .ClosesListeningSocket()
        .KeepsGameTable()
        .Panels(kThousandPanels)
        .PointsPanel()
        .Opponent(OpponentPanel::Level, SettingId::Level1)
        .Sort(kTenHighSort)
        .AssistantCounts(kHandPiles),
    /* 34 */
    CardGame(167, &cards::kPoliniakOps, ScoreReset::Running)
        .Cards(52)
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kPointsPanels)
        .PointsPanel()
        .Weight(2),
    /* 35 */
    CardGame(168, &cards::kBuraOps)
        .Cards(36)
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kBuraPanels)
        .PointsPanel()
        .Weight(2)
        .Opponent(OpponentPanel::Level, SettingId::BuraLevel)
        .Sort(kTenHighSort),
    /* 36 */
    CardGame(169, &cards::kBurkozelOps)
        .Cards(36)
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kBuraPanels)
        .PointsPanel()
        .Opponent(OpponentPanel::Level, SettingId::BurkozelLevel)
        .Sort(kTenHighSort),
    /* 37 */
    CardGame(170, &cards::kLotoOps)
        .Cards(36)
        .Copies(2)
        .Network()
        .ClosesListeningSocket()
        .DealStyles()
        .Panels(kMovePanels)
        .PointsPanel(),
    /* 38 */
    CardGame(171, &cards::kThirtyOneOps).Cards(52).Network().ClosesListeningSocket().PointsPanel().Weight(3),
    /* 39 */
    CardGame(172, &cards::kDrunkardOps).Cards(36).Network().ClosesListeningSocket().PointsPanel().Weight(3),
    /* 40 */ CardGame(173, &cards::kPassOps).Cards(36).Network().ClosesListeningSocket().PointsPanel(),
    /* 41 */
    CardGame(174, &cards::kDonkeyOps)
        .Cards(36)
        .Network()
        .ClosesListeningSocket()
        .PointsPanel()
        .Weight(4)
        .Sort(kWithoutComputerTrumpSort),
    /* 42 */
    CardGame(175, &cards::kHeartsOps, ScoreReset::TrickSubGame)
        .Cards(52)
        .KeepsGameTable()
        .Weight(4)
        .Opponent(OpponentPanel::Level, SettingId::HeartsLevel)
        .Sort(kTrickSort),
    /* 43 */
    CardGame(176, &cards::kKingOps, ScoreReset::KingSubGame)
        .Cards(32)
        .KeepsGameTable()
        .PointsPanel()
        .Weight(2)
        .Opponent(OpponentPanel::KingDeal, SettingId::Level1)
        .Sort(kTrickSort),
    /* 44 */
    CardGame(177, &cards::kTousAtoutsOps, ScoreReset::TrickSubGame)
        .Cards(52)
        .KeepsGameTable()
        .Weight(3)
        .Opponent(OpponentPanel::Level, SettingId::TuzatuLevel)
        .Sort(kTrickSort),
    /* 45 */
    CardGame(178, &cards::kBelkaOps, ScoreReset::TrickSubGame)
        .Cards(32)
        .KeepsGameTable()
        .PointsPanel()
        .Opponent(OpponentPanel::Level, SettingId::Level1)
        .Sort(kBelkaSort),
    /* 46 */ CardGame(179, &kNothingWritten).KeepsTextColour(),
    /* 47 */ GameEntry{},
    /* 48 */ GameEntry{},
    /* 49 */ GameEntry{},
    /* 50 */ GameEntry{},
    /* 51 */ GameEntry{},
    /* 52 */ GameEntry{},
    /* 53 */ GameEntry{},
    /* 54 */ GameEntry{},
    /* 55 */ GameEntry{},
    /* 56 */ GameEntry{},
    /* 57 */ GameEntry{},
    /* 58 */ GameEntry{},
    /* 59 */ GameEntry{},
    /* 60 */ GameEntry{},
    /* 61 */
    Patience(MenuGroup::Solitaires, 180, &patience::kKosynkaOps)
        .Cards(52)
        .KeyPiles(patience::kKosynkaKeyPiles)
        .NumberedDeals()
        .Solvable(),
    /* 62 */ Patience(MenuGroup::Solitaires2, 181).Cards(52),
    /* 63 */ Patience(MenuGroup::Solitaires2, 182).Cards(52),
    /* 64 */ Patience(MenuGroup::Solitaires2, 183).Cards(36),
    /* 65 */ Patience(MenuGroup::Solitaires, 184).Cards(52).RunSpacing(0),
    /* 66 */ Patience(MenuGroup::Solitaires2, 185).Cards(52),
    /* 67 */ Patience(MenuGroup::Solitaires2, 186).Cards(36),
    /* 68 */ Patience(MenuGroup::Solitaires, 187).Cards(52),
    /* 69 */ Patience(MenuGroup::Solitaires2, 188).Cards(52),
    /* 70 */ Patience(MenuGroup::Solitaires2, 189).Cards(52),
    /* 71 */ Patience(MenuGroup::Solitaires, 190).Cards(34).AssistantExtraRows(2),
    /* 72 */ Patience(MenuGroup::Solitaires, 191).Cards(36),
    /* 73 */ Patience(MenuGroup::Solitaires, 192).Cards(36),
    /* 74 */ Patience(MenuGroup::Solitaires2, 193).Cards(52),
    /* 75 */ Patience(MenuGroup::Solitaires, 194).Cards(52),
    /* 76 */ Patience(MenuGroup::Solitaires2, 195).Cards(52),
    /* 77 */ Patience(MenuGroup::Solitaires, 196).Cards(52),
    /* 78 */ Patience(MenuGroup::Solitaires, 197).Cards(52),
    /* 79 */ Patience(MenuGroup::Solitaires, 198).Cards(52).AssistantTwoDecks(),
    /* 80 */ Patience(MenuGroup::Solitaires, 199).Cards(52),
    /* 81 */ Patience(MenuGroup::Solitaires, 200).Cards(52).AssistantTwoDecks(),
    /* 82 */ Patience(MenuGroup::Solitaires2, 201).Cards(52),
    /* 83 */ Patience(MenuGroup::Solitaires, 202).Cards(52),
    /* 84 */ Patience(MenuGroup::Solitaires2, 203).Cards(52),
    /* 85 */ Patience(MenuGroup::Solitaires, 204).Cards(48).AssistantTwoDecks(),
    /* 86 */ Patience(MenuGroup::Solitaires2, 205).Cards(52),
    /* 87 */ Patience(MenuGroup::Solitaires2, 206).Cards(52),
    /* 88 */ Patience(MenuGroup::Solitaires2, 207).Cards(52),
    /* 89 */
    VariantPatience(MenuGroup::Solitaires2, 208, {209, 210, 211}, &patience::kSpiderOps)
        .Cards(52)
        .VariantTitles(VariantTitle::Trailing, kSpiderVariantTitles)
        .Copies(8)
        .AssistantTwoDecks()
        .VariantBonus({0, 1, 2})
        .Counts(StatusCounts::ScoreAndRecord)
        .NotSummed()
        .NoFaces()
        .FreshCounters(kSpiderFreshCount)
        .RunSpacing(18)
        .KeyPiles(patience::kSpiderKeyPiles)
        .NumberedDeals()
        .Solvable(),
    /* 90 */
    VariantPatience(MenuGroup::Solitaires, 212, {213, 214}, &patience::kMemoryOps)
        .VariantTitles(VariantTitle::Trailing, kMemoryVariantTitles)
        .Counts(StatusCounts::ScoreAndRecord)
        .NotSummed()
        .NoFaces(),
    /* 91 */ SapperGame(215).Cards(36),
    /* 92 */ FortuneTelling(216).Cards(32).Panels(kPiramidkaPanels).PointsPanel().AssistantUserPile(11),
    /* 93 */ FortuneTelling(217).Cards(36).Panels(kPiramidkaPanels).PointsPanel().AssistantUserPile(11),
    /* 94 */ FortuneTelling(218).Cards(36).Panels(kPiramidkaPanels).PointsPanel(),
    /* 95 */ FortuneTelling(219).Cards(36).Panels(kNewFriendPanels).PointsPanel(),
    /* 96 */ FortuneTelling(220).Cards(52).PointsPanel(),
    /* 97 */ FortuneTelling(221).Cards(36).Panels(kDestinyPanels).PointsPanel().AssistantUserPile(11),
};

// Every item of the catalogue must select its own game and variant in the menu table, and every game
// entry of the menu table must be listed by its game.
constexpr bool CatalogueMatchesMenuTable()
{
    // First direction: every item of every game must lead back to that game and to its own
    // variant.
    for (int id = 0; id < kGameIdCount; ++id) {
        const GameEntry& game = kGames[static_cast<std::size_t>(id)];
        for (int v = 0; v < kMaxVariants; ++v) {
            const int index = game.items[static_cast<std::size_t>(v)];
            // A -1 place means there is no variant there.
            if (index < 0) {
                continue;
            }
            // For example, game 0 lists item 36 as variant 0; entry 36 - 35 = 1 of the table is
            // {0, 0}, which matches.
            const MenuPair pair = kGameMenuTable[static_cast<std::size_t>(index - kFirstGameMenuIndex)];
            if (pair.id != id || pair.variant != v) {
                return false;
            }
        }
    }
    // Second direction: every pair that names a game must point to an item that the game lists at
    // exactly this index.
    for (int k = 0; k < kGameMenuTableSize; ++k) {
        const MenuPair pair = kGameMenuTable[static_cast<std::size_t>(k)];
        // A negative id marks a submenu place such as 35, which holds {0, -1} and selects no game.
        if (pair.id < 0) {
            continue;
        }
        // The id is bounds-checked before kGames is indexed, and HasVariant before items is
        // indexed.
        if (pair.id >= kGameIdCount || !kGames[static_cast<std::size_t>(pair.id)].HasVariant(pair.variant) ||
            kGames[static_cast<std::size_t>(pair.id)].items[static_cast<std::size_t>(pair.variant)] !=
                kFirstGameMenuIndex + k) {
            return false;
        }
    }
    return true;
}

static_assert(CatalogueMatchesMenuTable());
// Item 125 is variant 3 of game 18, so the menu enumeration and this table agree on that place.
static_assert(kGameMenuTable[menu::MMTransferTwo_wsigns - kFirstGameMenuIndex] == MenuPair{3, 18});
static_assert(kMenuItemNames[menu::MMTransferTwo_wsigns] == "MMTransferTwo_wsigns");
// The last name checks that the name array and the menu enumeration end at the same place.
static_assert(kMenuItemNames[menu::MMOnline] == "MMOnline");

}  // namespace

const GameEntry* FindGame(GameId id)
{
    // Ids outside 0 to kGameIdCount - 1 have no entry.
    if (id < 0 || id >= kGameIdCount) {
        return nullptr;
    }
    return &kGames[static_cast<std::size_t>(id)];
}

bool IsAssignedGame(GameId id)
{
    const GameEntry* game = FindGame(id);
    // A known id whose default entry does not count as assigned also answers false here.
    return game != nullptr && game->Assigned();
}

const GameEntry& GameRow(GameId id)
{
    // An unknown id gets this empty entry instead of null, so callers can read its fields without
    // checking first.
    static constexpr GameEntry kNoGame{};
    const GameEntry* game = FindGame(id);
    return game != nullptr ? *game : kNoGame;
}

bool HasEngine(GameId id)
{
    // Works for unknown ids too, because they go through the empty entry of GameRow.
    return GameRow(id).Engine() != nullptr;
}

int CardsInPlay(GameId id, GameVariant variant, const Settings& settings)
{
    // A count fixed in the row comes first, then the ops' function, which may depend on the
    // variant and the settings; with neither the answer is 0. For example, "1000" answers 24 from
    // its row, while Memory, whose row sets no count, asks its ops.
    const GameEntry& game = GameRow(id);
    if (game.table.cardsInPlay > 0)
        return game.table.cardsInPlay;
    if (game.ops != nullptr && game.ops->cardsInPlay != nullptr)
        return game.ops->cardsInPlay(variant, settings);
    return 0;
}

bool IsValidGame(GameId id, GameVariant variant)
{
    const GameEntry* game = FindGame(id);
    return game != nullptr && game->HasVariant(variant);
}

bool IsGameMenuIndex(int index)
{
    // Both ends belong to the range.
    return index >= kFirstGameMenuIndex && index <= kLastGameMenuIndex;
}

bool IsReservedPlace(int index)
{
    // These are the places named "MMRezerv" in the name table.
    return index == 15 || (index >= 21 && index <= 24) || (index >= 31 && index <= 33);
}

std::string_view MenuItemName(int index)
{
    // An index outside the table gives an empty name.
    if (index < 0 || index >= kMenuItemCount) {
        return {};
    }
    return kMenuItemNames[static_cast<std::size_t>(index)];
}

int FindMenuItem(std::string_view name)
{
    const auto* it = std::find(kMenuItemNames.begin(), kMenuItemNames.end(), name);
    // The first match wins, so "MMRezerv" gives 15; an empty name gives -1 even if the table were
    // to hold one.
    return it == kMenuItemNames.end() || name.empty() ? -1 : static_cast<int>(it - kMenuItemNames.begin());
}

std::optional<MenuPair> GameMenuPair(int index)
{
    // Only indices inside the game menu range have a pair.
    if (!IsGameMenuIndex(index)) {
        return std::nullopt;
    }
    return kGameMenuTable[static_cast<std::size_t>(index - kFirstGameMenuIndex)];
}

int FindGameMenuIndex(GameVariant variant, GameId id)
{
    // The pair is {variant, id}, in the same order as the table; the first matching place is
    // returned, or -1 when there is none.
    const MenuPair wanted{variant, id};
    const auto* it = std::find(kGameMenuTable.begin(), kGameMenuTable.end(), wanted);
    return it == kGameMenuTable.end() ? -1
                                      : kFirstGameMenuIndex + static_cast<int>(it - kGameMenuTable.begin());
}

}  // namespace karvolint
