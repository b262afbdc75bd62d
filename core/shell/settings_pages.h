#pragma once
// The settings dialog as data: its tree of pages, the 200 options it edits (which setting, on which
// page, with what control, range and page default), the rules by which one option enables another,
// the clamps of its number fields, and what pressing OK, "Применить" or "Отмена" writes. The window
// builds its pages from this description and asks it every question that needs no widget.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/persist/settings.h"
#include "core/table/state.h"

namespace karvolint {

inline constexpr int kSettingsPageCount = 21;
// One node more than pages: the parent node "Игры" stands before the game pages.
inline constexpr int kSettingsNodeCount = 22;
inline constexpr int kSettingsOptionCount = 200;
// Pages 8 and on hold the rules of one game each.
inline constexpr int kFirstGamePage = 8;
inline constexpr int kGamesNode = 8;

namespace settings_page {
inline constexpr int kCards = 0;
inline constexpr int kBackground = 1;
inline constexpr int kBack = 2;
inline constexpr int kSound = 3;
inline constexpr int kStatistics = 4;
inline constexpr int kNetwork = 5;
inline constexpr int kGeneral = 6;
inline constexpr int kAssistant = 7;
inline constexpr int kDurak = 8;
inline constexpr int kKing = 12;
inline constexpr int kPoker = 15;
inline constexpr int kPreferans = 16;
inline constexpr int kThousand = 19;
}  // namespace settings_page

// The control that shows an option.
enum class OptionControl : std::uint8_t {
    Check,       // a check box, 0 or 1
    Radio,       // a group of radio buttons; the value is the item's index
    Edit,        // a number field within min..max
    Track,       // a track bar within min..max
    DeckSize,    // nine buttons for 20, 24, .. 52 cards
    Background,  // the 21 table backgrounds; the value is the picture's number
    Back,        // the 21 card backs; the value is the back's image number (364 + back)
    Colour,      // the eight colours of the assistant's cells
    SuitOrder,   // the suit at one place of the suit order, exchanged with its neighbours
    HotKey,      // the list of key combinations
    Theme,       // the list of colour themes
    Opponent,    // style, level or cheating level of one computer opponent, chosen by buttons
    FoolFirst,   // one of the two radio buttons "Из-под дурака" (0) and "Под дурака" (1)
    ValueList,   // the list of values that follows a check box of "1000"
    Kept,        // no control: the value stands as it is (the table's own switch)
};

// An item of a radio group: a language text, or (negative) a number shown as it is.
constexpr std::int16_t LiteralItem(int number)
{
    return static_cast<std::int16_t>(-1 - number);
}
inline constexpr int kMaxRadioItems = 7;

struct OptionInfo {
    SettingId setting;
    int page;
    OptionControl control;
    // The caption of the check box, group or field; -1 for none.
    int caption;
    // The items of a radio group, the first `itemCount` of them.
    int itemCount;
    std::array<std::int16_t, kMaxRadioItems> items;
    // The range of the value the control can show.
    std::int16_t min;
    std::int16_t max;
    // The value the default check boxes put in the control; nothing for the deck sizes and the
    // table's own switch, which keep what they show.
    std::optional<std::int16_t> pageDefault;
};

struct PageInfo {
    // The caption of the page (and of its tree node).
    int caption;
    int firstOption;
    int optionCount;
    std::string_view helpTopic;
};

const std::array<OptionInfo, kSettingsOptionCount>& SettingsOptions();
const OptionInfo& SettingsOption(int option);
const PageInfo& SettingsPage(int page);
// The options of a page, in option order.
std::span<const OptionInfo> PageOptions(int page);
// The option number of the first option that writes `id`; nothing when no page shows it.
std::optional<int> OptionOf(SettingId id);

// The tree: node = page for pages 0..7 and page + 1 above; the node "Игры" shows the first game.
int NodeOfPage(int page);
int PageOfNode(int node);
// The text of tree node 0..21.
int NodeCaption(int node);
// The node the dialog opens on: the remembered one, kept within the tree.
int OpeningNode(const Settings& settings);

// The value of every option, in option order.
using OptionValues = std::array<int, kSettingsOptionCount>;

// What the settings hold, as the controls show it.
OptionValues ValuesFromSettings(const Settings& settings);
// The stored value of an option as its control can show it: within its range, a deck size on one
// of the nine buttons.
int ControlValue(const OptionInfo& option, int stored);

// Which options can be changed, by the values shown: the speed follows the animation, the level
// and the cheating level follow the opponent's style, and so on. On the connecting side of a
// network game (netRole 0) the game pages are all disabled.
bool OptionEnabled(int option, const OptionValues& values, int netRole);
// A page the user may change at all.
bool PageEnabled(int page, int netRole);
// The opponents' buttons "2".."6": opponent 0..4 exists with this many extra players.
bool OpponentExists(int opponent, int extraPlayers);
// The computer opponent 0..4 of an Opponent option, and which of its three groups it is (0 style,
// 1 level, 2 cheating level).
int OpponentOf(int option);
int OpponentGroupOf(int option);

// Deck-size button 0..8 for a number of cards, and back.
int DeckSizeButton(int cards);
int DeckSizeOfButton(int button);

// The values of the three "1000" lists, by index.
std::span<const int> ThousandListValues(SettingId id);

// A number field: what an entry becomes while it is typed. Empty is the minimum; above the maximum
// is the maximum; below the minimum is the minimum, except for the starting money of Poker, which
// one types digit by digit past the small numbers.
int TypedValue(const OptionInfo& option, std::string_view text);
// The value a number field gives when the dialog is applied: always within its range.
int AppliedValue(const OptionInfo& option, int typed);
// A paste into a number field keeps the digits of the pasted text only.
std::string DigitsOf(std::string_view pasted);

// King: never all eighteen deals off; with every box clear the first is ticked.
void KeepOneKingDeal(OptionValues& values);
// The two preset buttons: the plain King (deals 1..14) and King with the praised deals (1..6 and
// 15..18).
void PresetKingDeals(OptionValues& values, bool praised);

enum class DefaultsBox : std::uint8_t { None, OpenPage, AllPages };

// The values the controls show with a default check box ticked: the open page's (or every page's)
// options at their page defaults, the rest as `controls` hold them.
OptionValues WithDefaults(const OptionValues& controls, DefaultsBox box, int openPage);

struct SettingWrite {
    int index;
    int value;
    bool operator==(const SettingWrite&) const = default;
};

struct ApplyRequest {
    OptionValues controls{};
    // The pages whose controls were filled.
    std::array<bool, kSettingsPageCount> shown{};
    DefaultsBox defaults = DefaultsBox::None;
    int openPage = 0;
};

struct ApplyPlan {
    // One write per option of every shown page, in option order.
    std::vector<SettingWrite> writes;
    // The assistant's window and the general page's menu item follow the new values.
    bool refreshAssistant = false;
    bool generalShown = false;
};

ApplyPlan PlanApply(const ApplyRequest& request);

// A changed number of players asks for a new deal when a Durak game is on the table.
bool NewDealAfterApply(int extraPlayersBefore, int extraPlayersAfter, int gameId, bool gameOnTable);

// After a change of the sort order: the user's hand in its new order, in the games whose hand the
// keys sort.
void ResortUserHand(GameState& state, const Settings& settings);

// The sample hand of the cards page: six cards of a Durak deal with hearts as trumps, sorted as the
// page's options say, as the card images of the chosen face design.
std::vector<int> SampleHand(const OptionValues& values);

// The choices that act at once while the dialog is open, as they stood when it opened.
struct AtOnceChoices {
    int colorTheme = 0;
    int colorTrump = 0;
    int colorPlayer = 0;
    int colorOtboi = 0;
    int background = 0;
    int backImage = 0;
};
AtOnceChoices RememberAtOnce(const Settings& settings);

struct CancelPlan {
    // The in-memory values that "Отмена" puts back.
    std::vector<SettingWrite> restore;
    // Those of them written to the file again: the pictures, when their page was shown.
    std::vector<SettingWrite> writes;
    bool themeChanged = false;
};
CancelPlan PlanCancel(const AtOnceChoices& opened, const Settings& now,
                      const std::array<bool, kSettingsPageCount>& shown);

}  // namespace karvolint
