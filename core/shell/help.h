#pragma once
// Where the help lives and which page opens for a topic. The help of each language is a folder of
// plain HTML pages beside the program ("Help/karvolint_rus/index.htm", ".../html/3_1_durak.htm");
// a compiled help file of the same name ("Help/karvolint_rus.chm"), when someone has put one there,
// is preferred and handed to the desktop as a whole, since no viewer can be told a topic in it.

#include <array>
#include <filesystem>
#include <string_view>

namespace karvolint {

// The help topics the program opens. Each is a page of the "html" folder of the help.
namespace help_topic {
inline constexpr std::string_view kIndex = "";
inline constexpr std::string_view kCards = "3_0_karty.htm";
inline constexpr std::string_view kBackground = "3_0_fon.htm";
inline constexpr std::string_view kBack = "3_0_suit.htm";
inline constexpr std::string_view kSound = "3_0_sound.htm";
inline constexpr std::string_view kStatistics = "3_0_stat.htm";
inline constexpr std::string_view kNetwork = "2_network.htm";
inline constexpr std::string_view kGeneral = "3_0_obshie.htm";
inline constexpr std::string_view kAssistant = "3_0_pomoshnik.htm";
inline constexpr std::string_view kDurak = "3_1_durak.htm";
inline constexpr std::string_view kBelka = "3_1_belka.htm";
inline constexpr std::string_view kBura = "3_1_bura.htm";
inline constexpr std::string_view kBurkozel = "3_1_burkozel.htm";
inline constexpr std::string_view kKing = "3_1_king.htm";
inline constexpr std::string_view kKosynka = "3_1_kosynka.htm";
inline constexpr std::string_view kOchko = "3_1_ochko.htm";
inline constexpr std::string_view kPoker = "3_1_poker.htm";
inline constexpr std::string_view kPreferans = "3_1_preferans.htm";
inline constexpr std::string_view kSapper = "3_1_saper.htm";
inline constexpr std::string_view kTousAtouts = "3_1_tuzatu.htm";
inline constexpr std::string_view kThousand = "3_1_tysyacha.htm";
inline constexpr std::string_view kHearts = "3_1_chervy.htm";
}  // namespace help_topic

// The topic of each page of the settings dialog, pages 0..20 in the dialog's order.
inline constexpr std::array<std::string_view, 21> kSettingsPageTopics = {
    help_topic::kCards,      help_topic::kBackground, help_topic::kBack,       help_topic::kSound,
    help_topic::kStatistics, help_topic::kNetwork,    help_topic::kGeneral,    help_topic::kAssistant,
    help_topic::kDurak,      help_topic::kBelka,      help_topic::kBura,       help_topic::kBurkozel,
    help_topic::kKing,       help_topic::kKosynka,    help_topic::kOchko,      help_topic::kPoker,
    help_topic::kPreferans,  help_topic::kSapper,     help_topic::kTousAtouts, help_topic::kThousand,
    help_topic::kHearts,
};

// The help of language 0 Russian, 1 English, 2 German, without an extension: the name of the
// compiled file (+ ".chm") and of the folder of pages.
inline constexpr std::array<std::string_view, 3> kHelpNames = {"karvolint_rus", "karvolint_eng",
                                                               "karvolint_ger"};

// The help file's topic of the settings dialog's page; the index for a page it does not have.
std::string_view SettingsPageTopic(int page);

// The file to open for `topic` of the help of `language` (another number is taken as Russian): the
// compiled help when it exists, else the topic's page, else the index page of that language; empty
// when there is none. A topic that is not a plain page name of the help ("../x", "a/b.htm") opens
// the index instead, so nothing outside the help folder is ever named.
std::filesystem::path HelpTarget(const std::filesystem::path& programFolder, int language,
                                 std::string_view topic);

}  // namespace karvolint
