/*
 * Builds the settings dialog's 200 options once, by walking every page in order through a small
 * writer that stamps each row with the page set last. It then answers the dialog's questions from
 * that table and the page list. Option numbers come from the order of that walk, so the page
 * list's first-option and count fields, the opponent block's start and the Bura/Burkozel offset
 * all depend on the order of the calls. Values travel as one int per option: they are read from
 * the settings through ControlValue and reshaped by defaults, presets and typed entries. PlanApply
 * then turns them into setting writes, and PlanCancel builds the list of values to restore.
 */
#include "core/shell/settings_pages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>

#include "core/games/cards/deals.h"
#include "core/games/catalogue.h"
#include "core/games/game_ids.h"
#include "core/shell/help.h"
#include "core/table/sort.h"

namespace karvolint {
namespace {

using S = SettingId;
using C = OptionControl;

// Texts shared by many groups.
constexpr std::int16_t kNo = 938;
constexpr std::int16_t kYes = 939;
constexpr int kLevelCaption = 1093;
// Four level items, so every Level group ranges 0..3.
constexpr std::initializer_list<std::int16_t> kLevels = {1094, 1095, 1096, 1097};
constexpr int kDelayCaption = 1144;
constexpr std::initializer_list<std::int16_t> kDelays = {1145, 1146, 1147, 1148};
// Node captions run on from this text: node n shows text 820 + n, which puts the games node at
// 828, between the page captions 827 and 829.
constexpr int kFirstNodeText = 820;
constexpr int kFirstKingDealText = 27;
constexpr int kPraisedDealText = 1185;
// Eighteen King deals: the first 14 have their own captions and the last four share
// kPraisedDealText.
constexpr int kKingDeals = 18;
constexpr int kPlainKingDeals = 14;
// The praised preset keeps only the first six plain deals.
constexpr int kPraisedKingFirstDeals = 6;
constexpr int kOpponents = 5;
constexpr int kDeckSizeButtons = 9;
// Deck sizes run 20, 24 .. 52: nine buttons, four cards apart.
constexpr int kSmallestDeck = 20;
constexpr int kDeckSizeStep = 4;
constexpr int kColours = 8;
constexpr int kBackgrounds = 21;

// Each entry holds the caption, first option number, option count and help topic. The first
// options must match the order in which BuildOptions adds rows: 0 + 15 = 15 for the background
// page, and so on up to 196 + 4 = 200. The Preferans page holds none, so its span is empty.
constexpr std::array<PageInfo, kSettingsPageCount> kPages = {{
    {820, 0, 15, help_topic::kCards},       {821, 15, 1, help_topic::kBackground},
    {822, 16, 1, help_topic::kBack},        {823, 17, 4, help_topic::kSound},
    {824, 21, 4, help_topic::kStatistics},  {825, 25, 2, help_topic::kNetwork},
    {826, 27, 10, help_topic::kGeneral},    {827, 37, 12, help_topic::kAssistant},
    {829, 49, 35, help_topic::kDurak},      {830, 84, 4, help_topic::kBelka},
    {831, 88, 12, help_topic::kBura},       {832, 100, 11, help_topic::kBurkozel},
    {833, 111, 22, help_topic::kKing},      {834, 133, 1, help_topic::kKosynka},
    {835, 134, 6, help_topic::kOchko},      {836, 140, 13, help_topic::kPoker},
    {837, 153, 0, help_topic::kPreferans},  {838, 153, 1, help_topic::kSapper},
    {839, 154, 3, help_topic::kTousAtouts}, {840, 157, 39, help_topic::kThousand},
    {841, 196, 4, help_topic::kHearts},
}};

// A ValueList option stores an index into one of these three lists, so its range is 0 to size - 1.
// A page default of 1 means the second entry: 5 here, 10 in the next list.
constexpr std::array<int, 17> kReshuffle1Values = {4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                   18, 24, 25, 26, 30, 31, 32, 33};
constexpr std::array<int, 30> kReshuffle2Values = {9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                   19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                                   29, 30, 32, 33, 34, 40, 41, 42, 43, 44};
constexpr std::array<int, 13> kPenalties1Values = {-100, -105, -110, -115, -120, -125, -130,
                                                   -135, -140, -145, -150, -155, -160};

// The table is written page by page; each Add takes the page being written.
class Table {
public:
    // Every row added afterwards carries this page; each builder calls it before a page's first
    // row.
    void Page(int page) { page_ = page; }

    // A check box stores 0 or 1.
    void Check(S id, int caption, std::optional<std::int16_t> pageDefault)
    {
        Add(id, C::Check, caption, {}, 0, 1, pageDefault);
    }
    // A radio group stores the item's index, so its range is 0 to the item count minus 1: three
    // items give 0..2.
    void Radio(S id, int caption, std::initializer_list<std::int16_t> items, std::int16_t pageDefault)
    {
        Add(id, C::Radio, caption, items, 0, static_cast<int>(items.size()) - 1, pageDefault);
    }
    void NoYes(S id, int caption, std::int16_t pageDefault) { Radio(id, caption, {kNo, kYes}, pageDefault); }
    void Level(S id, std::int16_t pageDefault) { Radio(id, kLevelCaption, kLevels, pageDefault); }
    // Every Delay group defaults to its first item.
    void Delay(S id) { Radio(id, kDelayCaption, kDelays, 0); }
    // One group for each of the five opponents, from `first` on.
    void Opponents(S first, int caption, std::initializer_list<std::int16_t> items, std::int16_t pageDefault)
    {
        // Settings first .. first + 4 must be consecutive in SettingId; in Durak this lays out
        // five style rows, then five level rows, then five cheating-level rows.
        for (int k = 0; k < kOpponents; ++k)
            Add(static_cast<S>(static_cast<int>(first) + k), C::Opponent, caption, items, 0,
                static_cast<int>(items.size()) - 1, pageDefault);
    }
    void Special(S id, C control, int caption, int min, int max, std::optional<std::int16_t> pageDefault)
    {
        Add(id, control, caption, {}, min, max, pageDefault);
    }

    // Filled in call order; count is the next free row and reaches kSettingsOptionCount when every
    // page is written.
    std::array<OptionInfo, kSettingsOptionCount> rows{};
    int count = 0;

private:
    void Add(S id, C control, int caption, std::initializer_list<std::int16_t> items, int min, int max,
             std::optional<std::int16_t> pageDefault)
    {
        // at() throws std::out_of_range if more than kSettingsOptionCount rows are added.
        OptionInfo& row = rows.at(static_cast<std::size_t>(count++));
        row.setting = id;
        row.page = page_;
        row.control = control;
        row.caption = caption;
        row.itemCount = static_cast<int>(items.size());
        // Items past itemCount stay zero, because the rows array is value-initialised.
        std::copy(items.begin(), items.end(), row.items.begin());
        row.min = static_cast<std::int16_t>(min);
        row.max = static_cast<std::int16_t>(max);
        row.pageDefault = pageDefault;
    }

    int page_ = 0;
};

// Pages 0 to 7, the pages shared by all games, in page order.
void CardsToAssistant(Table& t)
{
    t.Page(settings_page::kCards);
    t.Radio(S::DeckStyle, 842, {843, 844, 845, 846, 847, 848, 849}, 1);
    t.Radio(S::TrumpLeftOrRight, 850, {851, 852}, 0);
    t.Check(S::SortSuit, 853, 1);
    t.Radio(S::TrumpSuitOrOld, 854, {855, 856, 857}, 1);
    t.Check(S::TrumpView, 858, 1);
    // Place k of the suit order stores a suit 0..3; the defaults 0, 1, 2, 3 give each place a
    // different suit.
    for (int place = 0; place < 4; ++place)
        t.Special(static_cast<S>(static_cast<int>(S::SuitOrder1) + place), C::SuitOrder, 859, 0, 3,
                  static_cast<std::int16_t>(place));
    // No caption; the upper bound comes from the setting's own range.
    t.Special(S::AnimationSpeed, C::Track, -1, 0, SettingAt(S::AnimationSpeed).max, 100);
    t.Check(S::Animation, 861, 1);
    t.Check(S::TurnCards, 864, 0);
    t.Check(S::ShowCountPack, 865, 0);
    t.Radio(S::ShuffleBlock, 866, {867, 868, 869, 870}, 0);
    t.Special(S::ShufflePasses, C::Edit, 871, 1, SettingAt(S::ShufflePasses).max, 600);

    t.Page(settings_page::kBackground);
    t.Special(S::Background, C::Background, 872, 0, kBackgrounds - 1, 0);
    t.Page(settings_page::kBack);
    t.Special(S::BackImage, C::Back, 873, kFirstBackImage, kLastBackImage, 371);

    t.Page(settings_page::kSound);
    t.Radio(S::Effect, 874, {875, 876, 877, 878}, 0);
    t.Radio(S::Voice, 879, {880, 881}, 0);
    t.Radio(S::Sex, 882, {883, 884}, 0);
    t.Radio(S::SoundMessage, 885, {886, 887, 888, 889}, 0);

    t.Page(settings_page::kStatistics);
    t.Check(S::Statistica, 890, 1);
    t.Radio(S::StatisticaPercent, 891, {892, 893}, 0);
    t.Radio(S::StatisticaSeparate, 894, {895, 896}, 0);
    t.Radio(S::StatisticaExact, 897, {898, 899}, 0);

    t.Page(settings_page::kNetwork);
    t.Radio(S::Chat, 903, {904, 905}, 0);
    t.Radio(S::DisconnectGame, 906, {907, 908}, 0);

    t.Page(settings_page::kGeneral);
    t.Check(S::SizeWindowGame, 909, 1);
    t.Check(S::PositionWindowGame, 910, 0);
    t.Radio(S::Minimize, 911, {912, 913, 914, 915}, 1);
    t.Check(S::SaveGame, 917, 1);
    t.Check(S::AvtoDistribution, 918, 1);
    t.Check(S::StatusBar, 919, 1);
    t.Special(S::HotKey, C::HotKey, 916, 0, SettingAt(S::HotKey).max, 0);
    t.Special(S::ColorTheme, C::Theme, 922, 0, kColorThemeCount - 1, 0);
    t.Check(S::OnMoney, 921, 1);
    t.Check(S::Smailik, 920, 0);

    t.Page(settings_page::kAssistant);
    t.Radio(S::PomoshnikSide, 927, {928, 929}, 0);
    t.NoYes(S::PomoshnikOnTop, 930, 1);
    t.NoYes(S::PomoshnikMarkTrumps, 931, 1);
    t.NoYes(S::PomoshnikStick, 932, 1);
    t.NoYes(S::PomoshnikAlignVertical, 933, 1);
    t.NoYes(S::PomoshnikMarkPlayer, 934, 1);
    t.NoYes(S::PomoshnikGroupVertical, 935, 1);
    t.NoYes(S::PomoshnikRemoveOtboi, 936, 1);
    t.NoYes(S::PomoshnikRedSuits, 937, 0);
    t.Special(S::ColorTrump, C::Colour, 940, 0, kColours - 1, 3);
    t.Special(S::ColorPlayer, C::Colour, 941, 0, kColours - 1, 0);
    t.Special(S::ColorOtboi, C::Colour, 942, 0, kColours - 1, 4);
}

// Page 8 holds options 49 to 83; kFirstOpponentOption relies on the opponent rows starting here.
void Durak(Table& t)
{
    t.Page(settings_page::kDurak);
    constexpr int kStyleCaption = 944;
    constexpr int kSharperCaption = 1098;
    // The style names of the status line serve the dialog too: "Дитя" .. "Профи".
    constexpr std::int16_t kProfessional = 5;
    // Styles are options 49..53, levels 54..58 and cheating levels 59..63. Their defaults are the
    // professional style, the third level and the first cheating level.
    t.Opponents(S::StyleGame1, kStyleCaption, {363, 364, 365, 366, 367, 368}, kProfessional);
    t.Opponents(S::Level1, kLevelCaption, kLevels, 2);
    t.Opponents(S::LevelSharper1, kSharperCaption, {1099, 1100, 1101}, 0);
    // Range 20..52 cards; with no page default, the default boxes keep the deck size shown.
    t.Special(S::DeckSize, C::DeckSize, 1102, kSmallestDeck, kSmallestDeck + kDeckSizeStep * 8, std::nullopt);
    t.Radio(S::ExtraPlayers, 1103, {1104, 1105, 1106, 1107, 1108}, 0);
    t.Radio(S::FirstMove, 1109, {1110, 1111, 1112, 1113}, 0);
    // Both rows write FirstMoveFool; PlanApply makes the second row write the first row's value.
    t.Special(S::FirstMoveFool, C::FoolFirst, 1114, 0, 1, 0);
    t.Special(S::FirstMoveFool, C::FoolFirst, 1115, 0, 1, 0);
    t.Radio(S::LastCards, 1116, {1117, 1118}, 0);
    t.Check(S::ChastOtboi, 1130, 0);
    t.Radio(S::ChangeTrump, 1119, {1120, 1121, 1122, 1123}, 0);
    // Items are shown as the numbers 0 to 4; the default index 3 shows 3.
    t.Radio(S::DurakTrumpsCardsMax, 1124,
            {LiteralItem(0), LiteralItem(1), LiteralItem(2), LiteralItem(3), LiteralItem(4)}, 3);
    t.Radio(S::Circular, 1125, {1126, 1127}, 0);
    t.Radio(S::Zanachka, 1128, {1129, LiteralItem(1), LiteralItem(2), LiteralItem(3)}, 0);
    t.Check(S::Travel, 1131, 0);
    t.Check(S::Shustry, 1132, 0);
    t.Check(S::NaOtboi, 1133, 0);
    t.Check(S::WithRefusal, 1134, 0);
    t.Check(S::LastCardGame, 1135, 0);
    t.Check(S::ReturnBeatCards, 1136, 0);
    t.Check(S::FirstDiscardTransfer, 1137, 0);
    t.Check(S::ThrowUpMore6Cards, 1138, 0);
    t.Check(S::TrumpChangeEnd, 1139, 0);
}

// Bura and Burkozel have the same rules to choose; each Burkozel setting follows its Bura one.
void BuraPage(Table& t, bool burkozel)
{
    // Burkozel's setting is the Bura one plus one, so SettingId must interleave the two games'
    // settings wherever this lambda is used.
    const auto id = [burkozel](S bura) {
        return static_cast<S>(static_cast<int>(bura) + (burkozel ? 1 : 0));
    };
    const std::int16_t pointsLimit = burkozel ? 1154 : 1153;
    t.Radio(id(S::BuraGame), 1149, {1150, 1151}, 0);
    t.Radio(id(S::BuraEnd), 1152, {pointsLimit, 1155}, 0);
    t.NoYes(id(S::BuraRang), 1156, 0);
    t.Radio(id(S::BuraObiyavlatKombinasy), 1160, {1161, 1162}, 0);
    t.Radio(id(S::BuraCombinations), 1163, {1164, 1165, 1166}, 1);
    t.NoYes(id(S::BuraNewSdacha), 1157, 0);
    t.NoYes(id(S::BuraWithoutTrump), 1158, 0);
    // Burkozel has a third item here and its own setting outside the interleaved pair.
    if (burkozel)
        t.Radio(S::BurkozelKartyMoskvy, 1167, {1168, 1169, 1170}, 0);
    else
        t.Radio(S::BuraKartyMoskvy, 1167, {1168, 1169}, 0);
    t.Radio(id(S::BuraStarshinstvoKombinasy), 1171, {1172, 1173, 1174, 1175, 1176, 1177}, 0);
    t.NoYes(id(S::BuraPobedaStarsheiKombinasy), 1159, 1);
    t.Level(id(S::BuraLevel), 2);
    // Only Bura has this group, so its page is one row longer: 12 rows against 11.
    if (!burkozel)
        t.Radio(S::BuraPerebor, 1149, {1178, 1179}, 0);
}

// Pages 9, 10 and 11: Belka, then Bura and Burkozel from the same builder.
void BuraAndBurkozel(Table& t)
{
    t.Page(settings_page::kDurak + 1);
    t.Radio(S::BelkaPodschetOchkov, 1140, {1141, 1142}, 0);
    t.NoYes(S::BelkaTuz, 1143, 0);
    t.Delay(S::BelkaZaderzhka);
    t.Level(S::BelkaLevel, 2);

    t.Page(settings_page::kDurak + 2);
    BuraPage(t, false);
    t.Page(settings_page::kDurak + 3);
    BuraPage(t, true);
}

// Pages 12 to 15.
void KingToPoker(Table& t)
{
    t.Page(settings_page::kKing);
    // Deals 0..13 show captions 27..40 and start ticked; deals 14..17 share one caption and start
    // clear.
    for (int deal = 0; deal < kKingDeals; ++deal)
        t.Check(static_cast<S>(static_cast<int>(S::KingGame1) + deal),
                deal < kPlainKingDeals ? kFirstKingDealText + deal : kPraisedDealText,
                deal < kPlainKingDeals ? 1 : 0);
    t.Level(S::KingLevel, 2);
    t.Radio(S::KingSkidyvat, 1182, {1183, 1184}, 1);
    t.Radio(S::KingBoys, 1186, {1187, 1188, 1189}, 2);
    t.Delay(S::KingZaderzhka);

    t.Page(settings_page::kKing + 1);
    t.Radio(S::KosynkaSdavatKarty, 1190, {1191, 1192}, 1);

    // Items are shown as the numbers 1 to 5; the default index 2 shows 3.
    const std::initializer_list<std::int16_t> kOneToFive = {LiteralItem(1), LiteralItem(2), LiteralItem(3),
                                                            LiteralItem(4), LiteralItem(5)};
    t.Page(settings_page::kKing + 2);
    t.Radio(S::OchkoDobirat, 1193, kOneToFive, 2);
    t.Level(S::OchkoLevel, 2);
    t.Radio(S::OchkoTuzPoints, 1195, {1196, 1197}, 1);
    t.NoYes(S::Ochko2TuzaPobeda, 1198, 0);
    t.NoYes(S::OchkoPerebor, 1199, 0);
    t.Special(S::OchkoDeckSize, C::DeckSize, 1102, kSmallestDeck, kSmallestDeck + kDeckSizeStep * 8,
              std::nullopt);

    t.Page(settings_page::kPoker);
    t.NoYes(S::PokerJokerZamenyaet, 1200, 0);
    t.Radio(S::PokerChangeCards, 1202, kOneToFive, 2);
    t.NoYes(S::PokerJokerPobeda, 1201, 0);
    t.Level(S::PokerLevel, 2);
    // The pot holds both players' money in a 16-bit value, hence the smaller top of the field.
    t.Special(S::PokerNachSumma, C::Edit, 1203, 100, cards::kPokerLargestStartingMoney, 1000);
    t.Special(S::PokerNachVel, C::Edit, 1204, 1, 1000, 5);
    t.Special(S::PokerShag, C::Edit, 1205, 1, 1000, 5);
    // Six number fields of 0..20. Only the first has a caption, and each default comes from this
    // list by index.
    constexpr std::array<std::int16_t, 6> kMultiples = {2, 3, 4, 5, 10, 20};
    for (int k = 0; k < 6; ++k)
        t.Special(static_cast<S>(static_cast<int>(S::PokerKratnost1) + k), C::Edit, k == 0 ? 1206 : -1, 0, 20,
                  kMultiples[static_cast<std::size_t>(k)]);
}

// Pages 17 to 20; page 16 gets no rows.
void SapperToHearts(Table& t)
{
    t.Page(settings_page::kPreferans + 1);
    t.Radio(S::SaperDamaLezhit, 1207, {1208, 1209, 1210, 1211, 1212}, 0);

    t.Page(settings_page::kPreferans + 2);
    t.Radio(S::TuzatuSbrosKart, 1213, {1214, 1215}, 0);
    t.Level(S::TuzatuLevel, 2);
    t.Delay(S::TuzatuZaderzhka);

    t.Page(settings_page::kThousand);
    t.Level(S::ThousandLevel, 2);
    t.Check(S::ThousandReshuffle1, 1222, 0);
    // Stores the index into kReshuffle1Values.
    t.Special(S::ThousandReshuffle1Value, C::ValueList, -1, 0, static_cast<int>(kReshuffle1Values.size()) - 1,
              1);
    t.Check(S::ThousandReshuffle2, 1223, 0);
    t.Special(S::ThousandReshuffle2Value, C::ValueList, -1, 0, static_cast<int>(kReshuffle2Values.size()) - 1,
              1);
    t.Check(S::ThousandReshuffle3, 1224, 1);
    t.Check(S::ThousandReshuffle4, 1225, 1);
    t.Check(S::ThousandReshuffle5, 1226, 1);
    t.Check(S::ThousandReshuffle6, 1227, 0);
    t.Check(S::ThousandPenalties1, 1228, 0);
    t.Special(S::ThousandPenalties1Value, C::ValueList, -1, 0, static_cast<int>(kPenalties1Values.size()) - 1,
              0);
    for (int k = 0; k < 4; ++k)
        t.Check(static_cast<S>(static_cast<int>(S::ThousandPenalties2) + k), 1229 + k, 0);
    // Only the fifth restriction starts ticked.
    constexpr std::array<std::int16_t, 6> kRestrictions = {0, 0, 0, 0, 1, 0};
    for (int k = 0; k < 6; ++k)
        t.Check(static_cast<S>(static_cast<int>(S::ThousandRestrictions1) + k), 1233 + k,
                kRestrictions[static_cast<std::size_t>(k)]);
    // No page default, so the default boxes leave this value as the controls hold it.
    t.Special(S::ThousandMarriagePanel, C::Kept, -1, 0, 1, std::nullopt);
    t.Delay(S::ThousandZaderzhka);
    for (int k = 0; k < 4; ++k)
        t.Check(static_cast<S>(static_cast<int>(S::ThousandTrumps1) + k), 1240 + k, 0);
    for (int k = 0; k < 5; ++k)
        t.Check(static_cast<S>(static_cast<int>(S::ThousandHiddenGolden1) + k), 1244 + k, 0);
    // Only the sixth distribution box starts ticked.
    for (int k = 0; k < 6; ++k)
        t.Check(static_cast<S>(static_cast<int>(S::ThousandDistribution1) + k), 1249 + k, k == 5 ? 1 : 0);
    t.Check(S::VlezatNaBochku, 1239, 1);

    t.Page(settings_page::kThousand + 1);
    t.NoYes(S::HeartsDinamo, 1255, 1);
    t.Radio(S::HeartsDama, 1256, {1257, 1258}, 1);
    t.Level(S::HeartsLevel, 2);
    t.Delay(S::HeartsZaderzhka);
}

// The builders must run in page order so the rows match kPages; the filled table is returned by
// value.
std::array<OptionInfo, kSettingsOptionCount> BuildOptions()
{
    Table t;
    CardsToAssistant(t);
    Durak(t);
    BuraAndBurkozel(t);
    KingToPoker(t);
    SapperToHearts(t);
    return t.rows;
}

int OptionNumber(S id)
{
    // Falls back to option 0 when no page shows id, so callers then read or write option 0.
    return OptionOf(id).value_or(0);
}

int ValueOf(const OptionValues& values, S id)
{
    return values[static_cast<std::size_t>(OptionNumber(id))];
}

// The five style rows start here; the level and cheating-level blocks follow at 54 and 59.
constexpr int kFirstOpponentOption = 49;

}  // namespace

const std::array<OptionInfo, kSettingsOptionCount>& SettingsOptions()
{
    // Built on the first call only; a static local is initialised once, even with concurrent
    // callers.
    static const std::array<OptionInfo, kSettingsOptionCount> options = BuildOptions();
    return options;
}

const OptionInfo& SettingsOption(int option)
{
    // Out-of-range numbers are clamped: -1 gives option 0 and 500 gives option 199.
    return SettingsOptions()[static_cast<std::size_t>(std::clamp(option, 0, kSettingsOptionCount - 1))];
}

const PageInfo& SettingsPage(int page)
{
    return kPages[static_cast<std::size_t>(std::clamp(page, 0, kSettingsPageCount - 1))];
}

std::span<const OptionInfo> PageOptions(int page)
{
    const PageInfo& info = SettingsPage(page);
    // A view into the static array, valid for the program's life.
    return std::span<const OptionInfo>(SettingsOptions())
        .subspan(static_cast<std::size_t>(info.firstOption), static_cast<std::size_t>(info.optionCount));
}

std::optional<int> OptionOf(SettingId id)
{
    const auto& options = SettingsOptions();
    // Linear scan; for FirstMoveFool, which two rows write, the first match (option 67) is
    // returned.
    for (int i = 0; i < kSettingsOptionCount; ++i)
        if (options[static_cast<std::size_t>(i)].setting == id)
            return i;
    return std::nullopt;
}

int NodeOfPage(int page)
{
    page = std::clamp(page, 0, kSettingsPageCount - 1);
    // The games node takes node 8, so page 8 sits at node 9 and page 20 at node 21.
    return page < kFirstGamePage ? page : page + 1;
}

int PageOfNode(int node)
{
    node = std::clamp(node, 0, kSettingsNodeCount - 1);
    // Nodes 0..8 map to the same page number, with the games node 8 showing page 8; nodes 9..21
    // map to pages 8..20.
    return node <= kGamesNode ? std::min(node, kFirstGamePage) : node - 1;
}

int NodeCaption(int node)
{
    // Node 9 gives 829, the Durak page's caption, and node 8 gives 828 for the games node.
    return kFirstNodeText + std::clamp(node, 0, kSettingsNodeCount - 1);
}

int OpeningNode(const Settings& settings)
{
    return PropertiesPageInUse(settings);
}

int ControlValue(const OptionInfo& option, int stored)
{
    // Deck sizes snap down to a button. 37 cards gives button 4 and so 36, while 10 gives (10 -
    // 20) / 4 = -2, clamped to button 0, so 20.
    if (option.control == C::DeckSize)
        return DeckSizeOfButton(DeckSizeButton(stored));
    return std::clamp(stored, static_cast<int>(option.min), static_cast<int>(option.max));
}

OptionValues ValuesFromSettings(const Settings& settings)
{
    OptionValues values{};
    const auto& options = SettingsOptions();
    // Every row reads its setting, the second FirstMoveFool row included.
    for (std::size_t i = 0; i < options.size(); ++i)
        values[i] = ControlValue(options[i], GetSetting(settings, options[i].setting));
    return values;
}

// netRole 0 disables pages 8 and on; every other combination is enabled.
bool PageEnabled(int page, int netRole)
{
    // The connecting side plays by the rules of the side that serves.
    return !(netRole == 0 && page >= kFirstGamePage);
}

bool OpponentExists(int opponent, int extraPlayers)
{
    // Two extra players make opponents 0, 1 and 2 exist.
    return opponent >= 0 && opponent <= extraPlayers;
}

int OpponentOf(int option)
{
    // Meaningful only for options 49..63: option 56 is opponent (56 - 49) % 5 = 2, in group 7 / 5
    // = 1, a level row.
    return (option - kFirstOpponentOption) % kOpponents;
}

int OpponentGroupOf(int option)
{
    return (option - kFirstOpponentOption) / kOpponents;
}

bool OptionEnabled(int option, const OptionValues& values, int netRole)
{
    const OptionInfo& info = SettingsOption(option);
    // A disabled page disables every option on it before any other rule applies.
    if (!PageEnabled(info.page, netRole))
        return false;
    constexpr int kVoiceEffects = 1;
    constexpr int kInvisibleWindow = 3;
    constexpr int kAllCombinations = 2;
    constexpr int kSharperStyle = 4;
    constexpr int kProfessionalStyle = 5;
    constexpr int kTraditionalFirstMove = 0;
    // Each dependent option looks at the shown value of the option it follows, not at the stored
    // settings, so changes in the dialog take effect before apply.
    switch (info.setting) {
        case S::AnimationSpeed:
            return ValueOf(values, S::Animation) != 0;
        case S::Voice:
        case S::Sex:
            // Voice and sex need an effect item above index 1.
            return ValueOf(values, S::Effect) > kVoiceEffects;
        case S::HotKey:
            return ValueOf(values, S::Minimize) == kInvisibleWindow;
        case S::PomoshnikAlignVertical:
            return ValueOf(values, S::PomoshnikStick) != 0;
        case S::FirstMoveFool:
            return ValueOf(values, S::FirstMove) == kTraditionalFirstMove;
        case S::BuraStarshinstvoKombinasy:
        case S::BuraPobedaStarsheiKombinasy:
            return ValueOf(values, S::BuraCombinations) == kAllCombinations;
        case S::BurkozelStarshinstvoKombinasy:
        case S::BurkozelPobedaStarsheiKombinasy:
            return ValueOf(values, S::BurkozelCombinations) == kAllCombinations;
        case S::BuraPerebor:
            return ValueOf(values, S::BuraEnd) == 0;
        case S::PokerJokerPobeda:
            return ValueOf(values, S::PokerJokerZamenyaet) != 0;
        case S::ThousandReshuffle1Value:
            return ValueOf(values, S::ThousandReshuffle1) != 0;
        case S::ThousandReshuffle2Value:
            return ValueOf(values, S::ThousandReshuffle2) != 0;
        case S::ThousandPenalties1Value:
            return ValueOf(values, S::ThousandPenalties1) != 0;
        default:
            break;
    }
    // Opponent rows follow their own opponent's style row: levels only with style 5, cheating
    // levels only with style 4, and style rows always.
    if (info.control == C::Opponent) {
        const int style = values[static_cast<std::size_t>(kFirstOpponentOption + OpponentOf(option))];
        switch (OpponentGroupOf(option)) {
            case 1:
                return style == kProfessionalStyle;
            case 2:
                return style == kSharperStyle;
            default:
                return true;
        }
    }
    return true;
}

int DeckSizeButton(int cards)
{
    // Integer division rounds toward zero: 23 cards gives button 0, 52 gives 8, and 60 gives 10,
    // clamped to 8.
    return std::clamp((cards - kSmallestDeck) / kDeckSizeStep, 0, kDeckSizeButtons - 1);
}

int DeckSizeOfButton(int button)
{
    return kSmallestDeck + kDeckSizeStep * std::clamp(button, 0, kDeckSizeButtons - 1);
}

std::span<const int> ThousandListValues(SettingId id)
{
    // Any other setting gets an empty span.
    switch (id) {
        case S::ThousandReshuffle1Value:
            return kReshuffle1Values;
        case S::ThousandReshuffle2Value:
            return kReshuffle2Values;
        case S::ThousandPenalties1Value:
            return kPenalties1Values;
        default:
            return {};
    }
}

std::string DigitsOf(std::string_view pasted)
{
    std::string digits;
    for (char c : pasted)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    return digits;
}

int TypedValue(const OptionInfo& option, std::string_view text)
{
    const std::string digits = DigitsOf(text);
    // An entry without digits shows the minimum.
    if (digits.empty())
        return option.min;
    // Anything longer than the field's largest number is above it.
    constexpr std::size_t kLongest = 6;
    // Seven or more digits go straight to the maximum, which also keeps from_chars within int
    // range.
    if (digits.size() > kLongest)
        return option.max;
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (value > option.max)
        return option.max;
    // Poker's starting money keeps a small value so 5 can grow to 500 as digits are typed;
    // AppliedValue raises it to 100 on apply.
    if (value < option.min && option.setting != S::PokerNachSumma)
        return option.min;
    return value;
}

int AppliedValue(const OptionInfo& option, int typed)
{
    // Number fields are clamped here on apply, so a Poker entry of 5 becomes 100.
    return std::clamp(typed, static_cast<int>(option.min), static_cast<int>(option.max));
}

void KeepOneKingDeal(OptionValues& values)
{
    const int first = OptionNumber(S::KingGame1);
    const auto begin = values.begin() + first;
    // Ticks deal 1 only when all 18 boxes are clear; any ticked box leaves the values alone.
    if (std::all_of(begin, begin + kKingDeals, [](int v) { return v == 0; }))
        *begin = 1;
}

void PresetKingDeals(OptionValues& values, bool praised)
{
    const int first = OptionNumber(S::KingGame1);
    for (int deal = 0; deal < kKingDeals; ++deal) {
        // The praised preset ticks deals 0..5 and 14..17, ten in all; the plain preset ticks deals
        // 0..13.
        const bool played =
            praised ? (deal < kPraisedKingFirstDeals || deal >= kPlainKingDeals) : deal < kPlainKingDeals;
        values[static_cast<std::size_t>(first + deal)] = played ? 1 : 0;
    }
}

OptionValues WithDefaults(const OptionValues& controls, DefaultsBox box, int openPage)
{
    OptionValues values = controls;
    // With no box ticked, the controls come back unchanged.
    if (box == DefaultsBox::None)
        return values;
    const auto& options = SettingsOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionInfo& option = options[i];
        // Options without a page default (the deck sizes and the Kept row) keep the control value;
        // OpenPage limits the change to rows of openPage.
        if ((box == DefaultsBox::AllPages || option.page == openPage) && option.pageDefault)
            values[i] = *option.pageDefault;
    }
    return values;
}

ApplyPlan PlanApply(const ApplyRequest& request)
{
    OptionValues controls = request.controls;
    // The King check runs on what the user left, before the defaults are laid over it.
    KeepOneKingDeal(controls);
    const OptionValues values = WithDefaults(controls, request.defaults, request.openPage);
    // With every page defaulted, every page counts as shown, even one whose controls were never
    // filled.
    const bool allShown = request.defaults == DefaultsBox::AllPages;
    const auto shown = [&](int page) { return allShown || request.shown[static_cast<std::size_t>(page)]; };
    ApplyPlan plan;
    const auto& options = SettingsOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionInfo& option = options[i];
        // Rows of pages never filled are skipped, so their settings are not written.
        if (!shown(option.page))
            continue;
        // Only number fields are clamped here; other values pass as they are.
        int value = option.control == C::Edit ? AppliedValue(option, values[i]) : values[i];
        // The pair "Из-под дурака" / "Под дурака" is one group: both write what it shows.
        if (option.control == C::FoolFirst && i > 0 && options[i - 1].control == C::FoolFirst)
            value = values[i - 1];
        // The write is keyed by the SettingId's integer value, not by option number.
        plan.writes.push_back({static_cast<int>(option.setting), value});
    }
    // Any default box sets both flags; otherwise each follows whether its page was shown.
    const bool defaults = request.defaults != DefaultsBox::None;
    plan.refreshAssistant = defaults || shown(settings_page::kAssistant);
    plan.generalShown = defaults || shown(settings_page::kGeneral);
    return plan;
}

bool NewDealAfterApply(int extraPlayersBefore, int extraPlayersAfter, int gameId, bool gameOnTable)
{
    // All of these must hold: a game on the table, a changed player count, and a game id within
    // 0..kRoad.
    return gameOnTable && extraPlayersBefore != extraPlayersAfter && gameId >= 0 && gameId <= kRoad;
}

void ResortUserHand(GameState& state, const Settings& settings)
{
    constexpr int kUserHand = 0;
    // Sorts hand 0 only when a game is on the table and its row in the game table has sort keys.
    if (state.GameOnTable && GameRow(state.GameId).table.sortKeys)
        SortHand(state, kUserHand, SortOptionsFrom(settings));
}

std::vector<int> SampleHand(const OptionValues& values)
{
    // A fresh Settings with only the cards page's options copied in, so the sort follows the
    // dialog's values; each of those options has a row, so OptionOf yields a value.
    Settings settings;
    for (const OptionInfo& option : PageOptions(settings_page::kCards))
        SetSetting(settings, option.setting, values[static_cast<std::size_t>(*OptionOf(option.setting))]);
    constexpr int kUserHand = 0;
    constexpr int kHearts = 3;
    // Seven of spades, ace of hearts, ten of clubs, queen of diamonds, six of hearts, king of spades.
    constexpr std::array<CardSlot, 6> kCards = {
        {{1, 5, 1}, {3, 12, 1}, {0, 8, 1}, {2, 10, 1}, {3, 4, 1}, {1, 11, 1}}};
    GameState state;
    state.GameId = kDurakSimple;
    state.PlayerTrump[0] = kHearts;
    // Fills hand slots 0..5, then sets the pile count before sorting.
    for (std::size_t slot = 0; slot < kCards.size(); ++slot)
        PileSlot(state, kUserHand, static_cast<int>(slot)) = kCards[slot];
    state.PileCount[kUserHand] = static_cast<int>(kCards.size());
    // The images follow the sorted slot order, as many as SortHand returns.
    const int count = SortHand(state, kUserHand, SortOptionsFrom(settings));
    std::vector<int> images;
    for (int slot = 0; slot < count; ++slot)
        images.push_back(CardImageIndex(PileSlot(state, kUserHand, slot), settings.DeckStyle));
    return images;
}

AtOnceChoices RememberAtOnce(const Settings& settings)
{
    // Taken when the dialog opens, before any at-once change reaches the settings.
    return AtOnceChoices{settings.ColorTheme, settings.ColorTrump, settings.ColorPlayer,
                         settings.ColorOtboi, settings.Background, settings.BackImage};
}

CancelPlan PlanCancel(const AtOnceChoices& opened, const Settings& now,
                      const std::array<bool, kSettingsPageCount>& shown)
{
    CancelPlan plan;
    const auto restore = [&](S id, int value) { plan.restore.push_back({static_cast<int>(id), value}); };
    // The three assistant colours are always put back in memory, changed or not.
    restore(S::ColorTrump, opened.colorTrump);
    restore(S::ColorPlayer, opened.colorPlayer);
    restore(S::ColorOtboi, opened.colorOtboi);
    // The theme is restored only when it differs, and themeChanged reports that it was.
    if (now.ColorTheme != opened.colorTheme) {
        restore(S::ColorTheme, opened.colorTheme);
        plan.themeChanged = true;
    }
    // The table picture and the card back are restored and written again together, and only when
    // one of their two pages was shown.
    if (shown[settings_page::kBackground] || shown[settings_page::kBack]) {
        restore(S::Background, opened.background);
        restore(S::BackImage, opened.backImage);
        plan.writes.push_back({static_cast<int>(S::Background), opened.background});
        plan.writes.push_back({static_cast<int>(S::BackImage), opened.backImage});
    }
    return plan;
}

}  // namespace karvolint
