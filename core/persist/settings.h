#pragma once
// The 226 settings of a player: their table (index, name, fresh-file default, largest accepted value,
// check box or number) and the plain struct that holds the settings of the player in use.
//
// One list below generates the struct members, the table and the index enum, so that a setting
// cannot have one index in memory and another on disk.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace karvolint {

// X(index, Name, default, max, kind). A check box is 0 or 1 on disk and a bool in memory. The
// smallest accepted value of every setting is 0. Language accepts 2 (German), which the language
// menu offers. StartFresh takes a slot that files wrote as 0: the game left at close comes back at
// start unless it is set, so that players of older files keep their games too. WinnableDeals takes
// another such slot: off, the deals are dealt as ever.
// clang-format off
#define KARVOLINT_SETTINGS(X) \
    X(0, SettingsVersion, 720, 1000, Number) \
    X(1, FirstMove, 0, 10, Number) \
    X(2, Animation, 1, 1, Check) \
    X(3, Background, 0, 20, Number) \
    X(4, BackImage, 371, 384, Number) \
    X(5, ChangeTrump, 0, 3, Number) \
    X(6, Chat, 0, 1, Number) \
    X(7, Zanachka, 0, 3, Number) \
    X(8, WindowLeft, 0, 10000, Number) \
    X(9, WindowTop, 0, 10000, Number) \
    X(10, WindowWidth, 635, 10000, Number) \
    X(11, WindowHeight, 475, 10000, Number) \
    X(12, SizeWindowGame, 1, 1, Check) \
    X(13, PositionWindowGame, 0, 5000, Check) \
    X(14, WindowMaximized, 0, 1, Number) \
    X(15, ColorTheme, 17, 18, Number) \
    X(16, TrumpChangeEnd, 0, 1, Check) \
    X(17, Travel, 0, 1, Check) \
    X(18, Statistica, 1, 1, Check) \
    X(19, StatisticaPercent, 0, 1, Number) \
    X(20, StatisticaSeparate, 0, 1, Number) \
    X(21, StatisticaExact, 0, 1, Number) \
    X(22, CurrentPlayer, 0, 9, Number) \
    X(23, Circular, 0, 1, Number) \
    X(24, LastCardGame, 0, 1, Check) \
    X(25, PropertiesPage, 0, 22, Number) \
    X(26, SaveGame, 1, 1, Check) \
    X(27, ShowCountPack, 0, 1, Check) \
    X(28, LastCards, 0, 1, Number) \
    X(29, Language, 0, 2, Number) \
    X(30, Effect, 0, 3, Number) \
    X(31, Voice, 0, 1, Number) \
    X(32, Sex, 0, 1, Number) \
    X(33, SoundMessage, 0, 3, Number) \
    X(34, HotKey, 0, 77, Number) \
    X(35, StatusBar, 1, 1, Check) \
    X(36, FirstDiscardTransfer, 0, 1, Check) \
    X(37, AvtoDistribution, 1, 1, Check) \
    X(38, ThrowUpMore6Cards, 0, 1, Check) \
    X(39, DeckStyle, 1, 6, Number) \
    X(40, ShuffleBlock, 0, 3, Number) \
    X(41, ShufflePasses, 600, 10000, Number) \
    X(42, Smailik, 0, 1, Check) \
    X(43, AnimationSpeed, 100, 300, Number) \
    X(44, LastGameId, 0, 97, Number) \
    X(45, LastGameVariant, 1, 7, Number) \
    X(46, ExtraPlayers, 0, 4, Number) \
    X(47, DisconnectGame, 0, 1, Number) \
    X(48, TurnCards, 0, 1, Check) \
    X(49, FirstMoveFool, 0, 1, Number) \
    X(50, WithRefusal, 0, 1, Check) \
    X(51, Minimize, 1, 3, Number) \
    X(52, ReturnBeatCards, 0, 1, Check) \
    X(53, Shustry, 0, 1, Check) \
    X(54, Reserved54, 0, 0, Number) \
    X(55, NaOtboi, 0, 1, Check) \
    X(56, ChastOtboi, 0, 1, Check) \
    X(57, TableSortColumn, 0, 5, Number) \
    X(58, StyleGame1, 5, 5, Number) \
    X(59, StyleGame2, 5, 5, Number) \
    X(60, StyleGame3, 5, 5, Number) \
    X(61, StyleGame4, 5, 5, Number) \
    X(62, StyleGame5, 5, 5, Number) \
    X(63, Level1, 2, 3, Number) \
    X(64, Level2, 2, 3, Number) \
    X(65, Level3, 2, 3, Number) \
    X(66, Level4, 2, 3, Number) \
    X(67, Level5, 2, 3, Number) \
    X(68, LevelSharper1, 0, 2, Number) \
    X(69, LevelSharper2, 0, 2, Number) \
    X(70, LevelSharper3, 0, 2, Number) \
    X(71, LevelSharper4, 0, 2, Number) \
    X(72, LevelSharper5, 0, 2, Number) \
    X(73, VlezatNaBochku, 1, 1, Check) \
    X(74, FirstRunDone, 0, 2, Number) \
    X(75, DeckSize, 36, 52, Number) \
    X(76, PomoshnikVisible, 0, 1, Number) \
    X(77, PomoshnikSide, 0, 1, Number) \
    X(78, PomoshnikOnTop, 1, 1, Number) \
    X(79, PomoshnikMarkTrumps, 1, 1, Number) \
    X(80, PomoshnikStick, 1, 1, Number) \
    X(81, PomoshnikAlignVertical, 1, 1, Number) \
    X(82, PomoshnikMarkPlayer, 1, 1, Number) \
    X(83, PomoshnikGroupVertical, 1, 1, Number) \
    X(84, PomoshnikRemoveOtboi, 1, 1, Number) \
    X(85, PomoshnikRedSuits, 0, 1, Number) \
    X(86, ColorTrump, 3, 7, Number) \
    X(87, ColorPlayer, 0, 7, Number) \
    X(88, ColorOtboi, 4, 7, Number) \
    X(89, Reserved89, 0, 1, Number) \
    X(90, KingGame1, 1, 1, Check) \
    X(91, KingGame2, 1, 1, Check) \
    X(92, KingGame3, 1, 1, Check) \
    X(93, KingGame4, 1, 1, Check) \
    X(94, KingGame5, 1, 1, Check) \
    X(95, KingGame6, 1, 1, Check) \
    X(96, KingGame7, 1, 1, Check) \
    X(97, KingGame8, 1, 1, Check) \
    X(98, KingGame9, 1, 1, Check) \
    X(99, KingGame10, 1, 1, Check) \
    X(100, KingGame11, 1, 1, Check) \
    X(101, KingGame12, 1, 1, Check) \
    X(102, KingGame13, 1, 1, Check) \
    X(103, KingGame14, 1, 1, Check) \
    X(104, KingGame15, 0, 1, Check) \
    X(105, KingGame16, 0, 1, Check) \
    X(106, KingGame17, 0, 1, Check) \
    X(107, KingGame18, 0, 1, Check) \
    X(108, PokerJokerZamenyaet, 0, 1, Number) \
    X(109, PokerChangeCards, 2, 4, Number) \
    X(110, PokerJokerPobeda, 0, 1, Number) \
    X(111, PokerLevel, 2, 3, Number) \
    X(112, PokerNachSumma, 1000, 30000, Number) \
    X(113, PokerNachVel, 5, 1000, Number) \
    X(114, PokerShag, 5, 1000, Number) \
    X(115, PokerKratnost1, 2, 20, Number) \
    X(116, PokerKratnost2, 3, 20, Number) \
    X(117, PokerKratnost3, 4, 20, Number) \
    X(118, PokerKratnost4, 5, 20, Number) \
    X(119, PokerKratnost5, 10, 20, Number) \
    X(120, PokerKratnost6, 20, 20, Number) \
    X(121, Reserved121, 0, 0, Number) \
    X(122, Reserved122, 0, 0, Number) \
    X(123, BuraGame, 0, 1, Number) \
    X(124, BurkozelGame, 0, 1, Number) \
    X(125, BuraEnd, 0, 1, Number) \
    X(126, BurkozelEnd, 0, 1, Number) \
    X(127, BuraRang, 0, 1, Number) \
    X(128, BurkozelRang, 0, 1, Number) \
    X(129, BuraObiyavlatKombinasy, 0, 1, Number) \
    X(130, BurkozelObiyavlatKombinasy, 0, 1, Number) \
    X(131, BuraCombinations, 1, 2, Number) \
    X(132, BurkozelCombinations, 1, 2, Number) \
    X(133, BuraNewSdacha, 0, 1, Number) \
    X(134, BurkozelNewSdacha, 0, 1, Number) \
    X(135, BuraWithoutTrump, 0, 1, Number) \
    X(136, BurkozelWithoutTrump, 0, 1, Number) \
    X(137, BuraKartyMoskvy, 0, 1, Number) \
    X(138, BurkozelKartyMoskvy, 0, 2, Number) \
    X(139, BuraStarshinstvoKombinasy, 0, 5, Number) \
    X(140, BurkozelStarshinstvoKombinasy, 0, 5, Number) \
    X(141, BuraPobedaStarsheiKombinasy, 1, 1, Number) \
    X(142, BurkozelPobedaStarsheiKombinasy, 1, 1, Number) \
    X(143, BuraLevel, 2, 3, Number) \
    X(144, BurkozelLevel, 2, 3, Number) \
    X(145, BuraPerebor, 0, 1, Number) \
    X(146, KingLevel, 2, 3, Number) \
    X(147, KingSkidyvat, 1, 1, Number) \
    X(148, KingBoys, 2, 2, Number) \
    X(149, HeartsZaderzhka, 0, 3, Number) \
    X(150, KingZaderzhka, 0, 3, Number) \
    X(151, TuzatuZaderzhka, 0, 3, Number) \
    X(152, BelkaZaderzhka, 0, 3, Number) \
    X(153, TuzatuSbrosKart, 0, 1, Number) \
    X(154, TuzatuLevel, 2, 3, Number) \
    X(155, KosynkaSdavatKarty, 1, 1, Number) \
    X(156, OchkoDobirat, 2, 4, Number) \
    X(157, OchkoLevel, 2, 3, Number) \
    X(158, OchkoTuzPoints, 1, 1, Number) \
    X(159, Ochko2TuzaPobeda, 0, 1, Number) \
    X(160, OchkoPerebor, 0, 1, Number) \
    X(161, HeartsDinamo, 1, 1, Number) \
    X(162, HeartsDama, 1, 1, Number) \
    X(163, HeartsLevel, 2, 3, Number) \
    X(164, DurakTrumpsCardsMax, 3, 4, Number) \
    X(165, SaperDamaLezhit, 0, 4, Number) \
    X(166, BelkaLevel, 2, 3, Number) \
    X(167, BelkaTuz, 0, 1, Number) \
    X(168, BelkaPodschetOchkov, 0, 1, Number) \
    X(169, OnMoney, 1, 1, Check) \
    X(170, SuitOrder1, 0, 3, Number) \
    X(171, SuitOrder2, 1, 3, Number) \
    X(172, SuitOrder3, 2, 3, Number) \
    X(173, SuitOrder4, 3, 3, Number) \
    X(174, OchkoDeckSize, 36, 52, Number) \
    X(175, ThousandLevel, 3, 3, Number) \
    X(176, ThousandReshuffle1, 0, 1, Check) \
    X(177, ThousandReshuffle1Value, 1, 17, Number) \
    X(178, ThousandReshuffle2, 0, 1, Check) \
    X(179, ThousandReshuffle2Value, 1, 30, Number) \
    X(180, ThousandReshuffle3, 1, 1, Check) \
    X(181, ThousandReshuffle4, 1, 1, Check) \
    X(182, ThousandReshuffle5, 1, 1, Check) \
    X(183, ThousandReshuffle6, 0, 1, Check) \
    X(184, ThousandPenalties1, 0, 1, Check) \
    X(185, ThousandPenalties1Value, 0, 13, Number) \
    X(186, ThousandPenalties2, 0, 1, Check) \
    X(187, ThousandPenalties3, 1, 1, Check) \
    X(188, ThousandPenalties4, 0, 1, Check) \
    X(189, ThousandPenalties5, 1, 1, Check) \
    X(190, ThousandRestrictions1, 0, 1, Check) \
    X(191, ThousandRestrictions2, 0, 1, Check) \
    X(192, ThousandRestrictions3, 0, 1, Check) \
    X(193, ThousandRestrictions4, 0, 1, Check) \
    X(194, ThousandRestrictions5, 1, 1, Check) \
    X(195, ThousandRestrictions6, 0, 1, Check) \
    X(196, ThousandMarriagePanel, 1, 1, Number) \
    X(197, ThousandZaderzhka, 0, 3, Number) \
    X(198, ThousandTrumps1, 0, 1, Check) \
    X(199, ThousandTrumps2, 0, 1, Check) \
    X(200, ThousandTrumps3, 0, 1, Check) \
    X(201, ThousandTrumps4, 0, 1, Check) \
    X(202, ThousandHiddenGolden1, 0, 1, Check) \
    X(203, ThousandHiddenGolden2, 0, 1, Check) \
    X(204, ThousandHiddenGolden3, 0, 1, Check) \
    X(205, ThousandHiddenGolden4, 0, 1, Check) \
    X(206, ThousandHiddenGolden5, 0, 1, Check) \
    X(207, ThousandDistribution1, 0, 1, Check) \
    X(208, ThousandDistribution2, 0, 1, Check) \
    X(209, ThousandDistribution3, 0, 1, Check) \
    X(210, ThousandDistribution4, 0, 1, Check) \
    X(211, ThousandDistribution5, 0, 1, Check) \
    X(212, ThousandDistribution6, 0, 1, Check) \
    X(213, ThousandColor, 1, 1, Number) \
    X(214, TrumpLeftOrRight, 0, 1, Number) \
    X(215, SortSuit, 1, 1, Check) \
    X(216, TrumpSuitOrOld, 1, 2, Number) \
    X(217, TrumpView, 1, 1, Check) \
    X(218, Reserved218, 0, 0, Number) \
    X(219, Reserved219, 0, 0, Number) \
    X(220, Reserved220, 0, 0, Number) \
    X(221, Reserved221, 0, 0, Number) \
    X(222, Reserved222, 0, 0, Number) \
    X(223, WinnableDeals, 0, 1, Check) \
    X(224, StartFresh, 0, 1, Check) \
    X(225, Reserved225, 0, 0, Number)
// clang-format on

inline constexpr int kSettingCount = 226;

enum class SettingKind : std::uint8_t { Number, Check };

template <SettingKind kind>
struct SettingTypeOf {
    using Type = std::int16_t;
};
template <>
struct SettingTypeOf<SettingKind::Check> {
    using Type = bool;
};

// The index of every setting under its documented name, for the store's write-through.
enum class SettingId : int {
#define KARVOLINT_SETTING_ID(index, name, def, max, kind) name = index,
    KARVOLINT_SETTINGS(KARVOLINT_SETTING_ID)
#undef KARVOLINT_SETTING_ID
};

struct SettingInfo {
    int index;
    std::string_view name;
    std::int16_t defaultValue;
    std::int16_t max;
    SettingKind kind;
};

inline constexpr std::array<SettingInfo, kSettingCount> kSettingTable = {{
#define KARVOLINT_SETTING_INFO(index, name, def, max, kind) {index, #name, def, max, SettingKind::kind},
    KARVOLINT_SETTINGS(KARVOLINT_SETTING_INFO)
#undef KARVOLINT_SETTING_INFO
}};

namespace detail {
constexpr bool TableIsInOrder()
{
    for (int i = 0; i < kSettingCount; ++i) {
        const SettingInfo& info = kSettingTable[static_cast<std::size_t>(i)];
        if (info.index != i || info.defaultValue < 0 || info.defaultValue > info.max)
            return false;
        if (info.kind == SettingKind::Check && info.defaultValue > 1)
            return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::TableIsInOrder(), "every setting sits at its own index with a default within 0..Max");

constexpr const SettingInfo& SettingAt(SettingId id)
{
    return kSettingTable[static_cast<std::size_t>(id)];
}

// The settings of the player in use, under their documented names. A fresh struct holds the
// defaults of a fresh file.
struct Settings {
#define KARVOLINT_SETTING_MEMBER(index, name, def, max, kind) \
    SettingTypeOf<SettingKind::kind>::Type name = def;
    KARVOLINT_SETTINGS(KARVOLINT_SETTING_MEMBER)
#undef KARVOLINT_SETTING_MEMBER

    bool operator==(const Settings&) const = default;
};

// The settings block as it lies on disk: 226 signed 16-bit values in index order.
using SettingsBlock = std::array<std::int16_t, kSettingCount>;

// The index of the setting with this exact name, or nothing.
std::optional<int> FindSetting(std::string_view name);

// The value of setting `index` as stored (a check box as 0 or 1), or nothing for an index outside
// 0..225.
std::optional<int> GetSetting(const Settings& settings, int index);
std::optional<int> GetSetting(const Settings& settings, std::string_view name);
int GetSetting(const Settings& settings, SettingId id);

// Sets setting `index` to the low 16 bits of value, exactly as the store writes it; a check box
// becomes true for any non-zero result. False (and nothing changed) for an unknown index or name.
bool SetSetting(Settings& settings, int index, int value);
bool SetSetting(Settings& settings, std::string_view name, int value);
void SetSetting(Settings& settings, SettingId id, int value);

SettingsBlock ToBlock(const Settings& settings);
Settings FromBlock(const SettingsBlock& block);

// A few settings are used as indexes; a damaged file may hold any value in them, so they are
// clamped where they are used rather than trusted.
inline constexpr int kColorThemeCount = 18;
inline constexpr int kFirstBackImage = 364;
inline constexpr int kLastBackImage = 384;
inline constexpr int kLastPropertiesPage = 21;

// Visual style 0..17.
int ColorThemeInUse(const Settings& settings);
// Card back image 364..384.
int BackImageInUse(const Settings& settings);
// Back number 0..20, as the settings dialog shows it.
int BackNumberInUse(const Settings& settings);
// Number of shuffle steps, at least 1.
int ShufflePassesInUse(const Settings& settings);
// Page 0..21 of the settings dialog; the old program stored 22 for a page the tree does not have.
int PropertiesPageInUse(const Settings& settings);
// Language 0 Russian, 1 English, 2 German.
int LanguageInUse(const Settings& settings);

}  // namespace karvolint
