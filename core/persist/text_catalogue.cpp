/*
 * Holds the catalogue of numbered interface texts as one constexpr array of TextUse runs sorted by
 * first number, and answers lookups over it. A compile-time check stops the build when a run is
 * reversed, when two runs share a number or come out of order, or when a number falls outside
 * 0..1299. TextCatalogue hands out the whole array as a read-only span, while FindTextUse
 * binary-searches it for the single run holding one number. Numbers between runs are simply absent
 * from the table, and looking one up yields nullptr rather than an error.
 */
#include "core/persist/text_catalogue.h"

#include <algorithm>
#include <array>

namespace karvolint {

namespace {

using enum TextSubsystem;

// The comment is drawn on the table in the window's font, over the user's hand: a narrow window fits
// about thirty characters there, a window wider than 1000 pixels about ninety.
constexpr int kNarrowComment = 30;
// These limits reach the table only through maxChars of the comment runs. A comment's narrow and
// wide forms sit a fixed distance apart: 9 numbers for the per-style runs (style 0 narrow 41..48,
// wide 50..57) and 54 for the shared runs (comment 33 narrow is 131 + 33 = 164, wide is 164 + 54 =
// 218).
constexpr int kWideComment = 90;

// The element type and count are deduced from the TextUse initialisers, so an added entry needs no
// size changed. Fields follow the struct order: first, last, subsystem, note. The later fields
// keep their defaults unless given, so the comment and title-joint runs pass {} for placeholders
// to reach mayBeEmpty or maxChars. A number with two uses, such as 966, still gets one run, and
// its second use is told in the note. Notes give index rules: message k is 505 + k, so message 789
// is 1294; a game name is 239 + GameId, so GameId 61 is 300.
constexpr std::array kCatalogue = {
    TextUse{
        0, 7, Table,
        "action button captions by ButtonCode: move, take, done, draw, pass, enough, waiting, pass cards"},
    TextUse{10, 10, CardGames, "action button caption 10: Loto draws a barrel"},
    TextUse{12, 14, Table, "Ochko buttons: draw, stand, show"},
    TextUse{15, 20, Table, "Poker buttons: bet, exchange, fold, show, raise, call"},
    TextUse{22, 22, Shell, "title joint where a game has no variant or no network mark", {}, true},
    TextUse{
        27, 40, Persistence,
        "name of King's game n (27 + n) for n up to 13: status line and the settings dialog's check boxes"},
    TextUse{41, 48, Table, "comments 0..7 of opponent style 0, narrow window", {}, false, kNarrowComment},
    TextUse{50, 57, Table, "comments 0..7 of opponent style 0, wide window", {}, false, kWideComment},
    TextUse{59, 66, Table, "comments 0..7 of opponent style 1, narrow window", {}, false, kNarrowComment},
    TextUse{68, 75, Table, "comments 0..7 of opponent style 1, wide window", {}, false, kWideComment},
    TextUse{77, 84, Table, "comments 0..7 of opponent style 2, narrow window", {}, false, kNarrowComment},
    TextUse{86, 93, Table, "comments 0..7 of opponent style 2, wide window", {}, false, kWideComment},
    TextUse{95, 102, Table, "comments 0..7 of opponent style 3, narrow window", {}, false, kNarrowComment},
    TextUse{104, 111, Table, "comments 0..7 of opponent style 3, wide window", {}, false, kWideComment},
    TextUse{113, 120, Table, "comments 0..7 of opponent style 4, narrow window", {}, false, kNarrowComment},
    TextUse{122, 129, Table, "comments 0..7 of opponent style 4, wide window", {}, false, kWideComment},
    TextUse{131,
            161,
            Table,
            "comments 0..30 of style 5 and of every other game, narrow; 13 follows the partner's name, "
            "14..21 are followed by the computer's money",
            {},
            false,
            kNarrowComment},
    TextUse{
        164, 165, Table, "comments 33, 34 (Poker: the exchange begins), narrow", {}, false, kNarrowComment},
    TextUse{172,
            175,
            Table,
            "comments 41..44 (fortune telling end and pairs; 42 Believe challenge), narrow",
            {},
            false,
            kNarrowComment},
    TextUse{177, 177, Table, "comment 46 (fortune telling: a match), narrow", {}, false, kNarrowComment},
    TextUse{
        185, 215, Table, "comments 0..30 of style 5 and of every other game, wide", {}, false, kWideComment},
    TextUse{218, 219, Table, "comments 33, 34, wide", {}, false, kWideComment},
    TextUse{226, 229, Table, "comments 41..44, wide", {}, false, kWideComment},
    TextUse{231, 231, Table, "comment 46, wide", {}, false, kWideComment},
    TextUse{239, 285, Shell, "game names 0..46 (239 + GameId): title, proposed save file name"},
    TextUse{300, 336, Shell, "game names 61..97 (239 + GameId); 47..60 are unassigned"},
    TextUse{345, 345, Shell, "title joint before a Durak variant", {}, true},
    TextUse{346, 349, Shell, "title: Durak variants 0..3"},
    TextUse{350, 357, Shell, "title: Czech Durak variants 0..7"},
    TextUse{358, 360, Shell, "title: Spider with 1, 2, 4 suits"},
    TextUse{361, 362, Shell, "title: Memory with 36, 52 cards"},
    TextUse{363, 368, Persistence,
            "opponent style names 0..5: status line and the settings dialog's style group"},
    TextUse{369, 372, Persistence, "status line: level of a professional opponent, joined to the style name"},
    TextUse{373, 375, Persistence,
            "status line: labels before the wins, losses and draws; they follow each other"},
    TextUse{376, 376, Persistence, "status line: before the opponent's style"},
    TextUse{377, 380, Table, "drop-down items of the action button: Believe 377, 378; Pokerfool 379, 380"},
    TextUse{381, 385, Table,
            "points panel headings: any game, Ochko, Poker pot (the pot follows), Terts and Deberts, Bezik"},
    TextUse{386, 389, Table,
            "points panel headings of Bura and Burkozel: to 31, 50, 61 points, to the end of the stock"},
    TextUse{390, 393, Table, "computer's name on the panel, call a suit, declare and close a meld"},
    TextUse{397, 400, Table, "exchange the trump seven; Deberts bidding: keep the trump?, OK, pass"},
    TextUse{401, 408, Patience, "Piramidka: results 0..7 (401 + row of the chosen card, 0 not found)"},
    TextUse{410, 415, Patience, "Duzina: results 1..6 (409 + result)"},
    TextUse{417, 429, Patience, "Destiny: names of the 13 places (417 + place), each followed by a meaning"},
    TextUse{434, 439, Patience, "Destiny: meanings of six to jack (430 + rank code)"},
    TextUse{440, 451, Patience, "Destiny: meanings of queens, kings and aces by suit (440, 444, 448 + suit)"},
    TextUse{452, 455, Patience, "Destiny: one suit more than three times (452 + suit)"},
    TextUse{456, 459, Patience, "Destiny: three or more jacks, queens, kings or aces (456 + rank code - 9)"},
    TextUse{460, 463, Patience, "Destiny: suit names 0..3 after \" - \""},
    TextUse{464, 464, CardGames, "score tables of the four-handed games: heading of the deal number column"},
    TextUse{465, 467, CardGames, "score tables of the four-handed games: names of computer players 1..3"},
    TextUse{468, 468, CardGames, "score tables of the four-handed games: total row"},
    TextUse{499, 500, Dialogs, "dialog buttons OK and Cancel"},
    TextUse{501, 502, Persistence, "Spider and Memory: current score and record, status line and end dialog"},
    TextUse{503, 503, Shell, "title: before the player's name"},
    TextUse{504, 504, Shell, "title: network game mark"},
    TextUse{505, 506, Durak, "messages 0, 1: the user caught the card sharp, or did not"},
    TextUse{507, 511, Dialogs, "messages 2..6: patience solved, draw, won, lost, draw"},
    TextUse{512, 512, Persistence, "message 7: a file cannot be created"},
    TextUse{514, 514, Persistence, "message 9: a file is no saved game"},
    TextUse{515, 518, Network,
            "messages 10..13: cannot listen, cannot connect, the connection broke (follows the partner's "
            "name), socket error"},
    TextUse{519, 519, Persistence, "message 14: a name is missing or too short (players, New friend)"},
    TextUse{520, 521, Network,
            "messages 15, 16: partner's name, address or port missing; the network game has not started"},
    TextUse{522, 525, Persistence,
            "messages 17..20: password missing, no player chosen, wrong password, all places taken"},
    TextUse{526, 526, Persistence, "message 21: a name or password holds a character it cannot keep"},
    TextUse{527, 531, CardGames, "messages 22..26: refused declarations of Terts, Deberts and Bezik"},
    TextUse{532, 532, Dialogs, "message 27: a deal of a longer game is over, the game goes on"},
    TextUse{533, 533, Network, "message 28: the partner folded in Poker (follows the partner's name)"},
    TextUse{534, 534, CardGames, "message 29: a Deberts sequence that could be extended"},
    TextUse{536, 537, Persistence, "messages 31, 32: the default player cannot be deleted, the name exists"},
    TextUse{538, 762, Shell, "captions of the 225 menu items (538 + item index)"},
    TextUse{763, 763, Network, "network dialog: title"},
    TextUse{764, 766, Network, "network dialog: host, connect, disconnect"},
    TextUse{767, 769, Network, "network dialog: labels of partner name, address, port"},
    TextUse{770, 773, Network, "network dialog: partner buttons new, edit, save, delete"},
    TextUse{774, 775, Network,
            "network dialog: external and internal IP labels, also in the invitation's body"},
    TextUse{776, 777, Network, "network dialog: e-mail address label and send button"},
    TextUse{778, 778, Network, "network dialog: subject of the invitation e-mail"},
    TextUse{779, 780, Network, "network dialog: how to play over the network, help button"},
    TextUse{781, 781, Persistence, "players table: title"},
    TextUse{782, 787, Persistence, "players table: columns player, wins, losses, draws, games, IQ"},
    TextUse{788, 790, Persistence, "players table: buttons new, delete, rename"},
    TextUse{791, 794, Persistence, "password dialog: titles of modes 0..3 (new, delete, rename, choose)"},
    TextUse{795, 797, Persistence, "password dialog: name and password labels, length hint"},
    TextUse{801, 802, Dialogs, "end dialog: labels over the wins and the losses"},
    TextUse{803, 807, Dialogs, "end dialog buttons: new, replay, open, help, exit"},
    TextUse{808, 808, Dialogs, "end dialog: title in result mode"},
    TextUse{815, 819, Dialogs,
            "settings dialog, dialog: title, apply, help, defaults on the open page, defaults on all pages"},
    TextUse{820, 841, Dialogs, "settings dialog, tree nodes 0..21, also the captions above the pages"},
    TextUse{842, 849, Dialogs, "settings dialog, cards: deck group and designs 0..6"},
    TextUse{850, 852, Dialogs, "settings dialog, cards: card order group, left, right"},
    TextUse{853, 853, Dialogs, "settings dialog, cards: sort by suits"},
    TextUse{854, 857, Dialogs, "settings dialog, cards: sorting group and its items 0..2"},
    TextUse{
        858, 860, Dialogs,
        "settings dialog, cards: mind the trump; order of suits; the three exchange buttons share one hint"},
    TextUse{861, 863, Dialogs, "settings dialog, cards: animation on, slow, fast"},
    TextUse{864, 865, Dialogs, "settings dialog, cards: turn cards while dealing, show the stock count"},
    TextUse{866, 871, Dialogs,
            "settings dialog, cards: shuffle group, one to four cards a step, number of steps"},
    TextUse{872, 873, Dialogs, "settings dialog, background and back pages: hints"},
    TextUse{874, 878, Dialogs, "settings dialog, sound: effects group and items 0..3"},
    TextUse{879, 881, Dialogs, "settings dialog, sound: voice group, adult, child"},
    TextUse{882, 884, Dialogs, "settings dialog, sound: sex group, male, female"},
    TextUse{885, 889, Dialogs, "settings dialog, sound: network sound group and items 0..3"},
    TextUse{890, 890, Dialogs, "settings dialog, statistics: show statistics and IQ"},
    TextUse{891, 893, Dialogs, "settings dialog, statistics: counts or percent group and items"},
    TextUse{894, 896, Dialogs, "settings dialog, statistics: summed or separate group and items"},
    TextUse{897, 899, Dialogs, "settings dialog, statistics: counting group and items"},
    TextUse{900, 902, Dialogs, "settings dialog, statistics: reset button, current game, all games"},
    TextUse{903, 905, Dialogs, "settings dialog, network: chat output group and items"},
    TextUse{906, 908, Dialogs, "settings dialog, network: on a broken connection group and items"},
    TextUse{909, 910, Dialogs, "settings dialog, general: keep window size, keep window position"},
    TextUse{911, 915, Dialogs, "settings dialog, general: Escape group and items 0..3"},
    TextUse{916, 916, Dialogs, "settings dialog, general: hot key label"},
    TextUse{917, 921, Dialogs,
            "settings dialog, general: save on exit, deal at start, status bar, animated smiley, Online menu "
            "item"},
    TextUse{922, 922, Dialogs, "settings dialog, general: colour theme group"},
    TextUse{923, 924, Dialogs, "settings dialog, general: shortcut in the start menu, on the desktop"},
    TextUse{925, 926, Dialogs, "settings dialog, general: repair button, restart hint"},
    TextUse{927, 929, Dialogs, "settings dialog, assistant: side group, left, right"},
    TextUse{930, 937, Dialogs,
            "settings dialog, assistant: yes/no groups: on top, mark trumps, stick, align, mark the player, "
            "group, remove discards, red suits"},
    TextUse{938, 939, Dialogs, "settings dialog, yes and no, items of every yes/no group"},
    TextUse{940, 942, Dialogs,
            "settings dialog, assistant: colours of trumps, of the player's cards, of discards"},
    TextUse{943, 944, Dialogs,
            "settings dialog, Durak: opponent label, style group (its items are the style names 363..368)"},
    TextUse{950, 952, Sound,
            "effect files 0..2: shuffle, a card laid by the user, a card laid by the computer"},
    TextUse{954, 954, Sound, "effect file 4: a card dropped, a trick cleared"},
    TextUse{956, 960, Sound, "effect files 6..10: win, loss, draw, end of game, chips"},
    TextUse{962, 962, Sound, "effect file 12: a lost Sapper or Loto"},
    TextUse{964, 965, Sound, "network sound files 1, 2"},
    TextUse{966, 969, Sound,
            "phrase 1 (a discard after the computer attacked) by voice 0..3; 966 is network sound 3 too"},
    TextUse{970, 973, Sound, "phrase 4 (a discard after the user attacked) by voice 0..3"},
    TextUse{974, 981, Sound, "phrase 2 (the user won), 4 x variant + voice"},
    TextUse{982, 989, Sound, "phrase 3 (the user takes), 4 x variant + voice"},
    TextUse{990, 1001, Sound, "phrase 0 (a computer takes), 4 x variant + voice"},
    TextUse{1002, 1013, Sound, "phrase 5 (the user lost), 4 x variant + voice"},
    TextUse{1014, 1017, Sound, "phrase 6 (a draw) by voice 0..3"},
    TextUse{1020, 1021, Persistence, "status line: before several opponents; opponents of mixed styles"},
    TextUse{1022, 1027, Persistence, "status line: several opponents all of style 0..5"},
    TextUse{1028, 1028, Shell, "title: before the rank title"},
    TextUse{1029, 1036, Shell, "rank titles by IQ: 190, 150, 130, 90, 70, 50, 25, 0 and above"},
    TextUse{1040, 1045, Patience,
            "Marriage cartomancy: comments 10..15 (1030 + comment): the card came at once, groups 1..5"},
    TextUse{1075, 1075, Patience, "Marriage cartomancy: comment 45, the querent's card is missing"},
    TextUse{1085, 1087, Dialogs,
            "assistant window: caption, menu item settings, status bar before the count of cards in play"},
    TextUse{1088, 1089, Dialogs, "assistant window: rank letters of the jack and the queen"},
    TextUse{1090, 1090, Patience, "New friend: comment 47 (1043 + comment)"},
    TextUse{1091, 1092, Dialogs, "assistant window: rank letters of the king and the ace"},
    TextUse{1093, 1097, Dialogs, "settings dialog, level group and levels 0..3 (every game page)"},
    TextUse{1098, 1101, Dialogs, "settings dialog, Durak: cheating group and its levels 0..2"},
    TextUse{1102, 1102, Dialogs, "settings dialog, Durak and Ochko: deck size label"},
    TextUse{1103, 1108, Dialogs, "settings dialog, Durak: players group and items 0..4"},
    TextUse{1109, 1113, Dialogs, "settings dialog, Durak: first move group and items 0..3"},
    TextUse{1114, 1115, Dialogs, "settings dialog, Durak: from under the fool, to the fool"},
    TextUse{1116, 1118, Dialogs, "settings dialog, Durak: last cards group and items"},
    TextUse{1119, 1123, Dialogs, "settings dialog, Durak: trump exchange at the deal group and items 0..3"},
    TextUse{1124, 1124, Dialogs, "settings dialog, Durak: most trumps in a dealt hand group"},
    TextUse{1125, 1127, Dialogs, "settings dialog, Durak: circular exchange group and items"},
    TextUse{1128, 1129, Dialogs, "settings dialog, Durak: reserve group and its item \"none\""},
    TextUse{1130, 1139, Dialogs,
            "settings dialog, Durak: rule check boxes: partial discard, travel, quick, to the discard, "
            "refusal, no draws, return beaten cards, no transfer in the first bout, more than 6 cards, trump "
            "exchange at the end"},
    TextUse{1140, 1142, Dialogs, "settings dialog, Belka: scoring group, classic, by rescue points"},
    TextUse{1143, 1143, Dialogs, "settings dialog, Belka: discard an ace of an unplayed suit"},
    TextUse{1144, 1148, Dialogs,
            "settings dialog, delay group and items 0..3 (Belka, King, Tous Atouts, 1000, Hearts)"},
    TextUse{1149, 1151, Dialogs, "settings dialog, Bura and Burkozel: game group, open, closed"},
    TextUse{1152, 1155, Dialogs,
            "settings dialog, Bura and Burkozel: game goes to group, 31 points, 61 points, end of stock"},
    TextUse{1156, 1159, Dialogs,
            "settings dialog, Bura and Burkozel: yes/no groups: lead by ranks, deal without combinations, no "
            "trumps, higher combination wins"},
    TextUse{1160, 1162, Dialogs,
            "settings dialog, Bura and Burkozel: announce group, at the deal and after taking, only after "
            "taking"},
    TextUse{1163, 1166, Dialogs,
            "settings dialog, Bura and Burkozel: combinations used group and items 0..2"},
    TextUse{1167, 1170, Dialogs,
            "settings dialog, Bura and Burkozel: Moscow cards group, 3 aces, 2 aces and a trump ace, 4 aces"},
    TextUse{1171, 1177, Dialogs,
            "settings dialog, Bura and Burkozel: order of combinations group and orders 0..5"},
    TextUse{1178, 1179, Dialogs, "settings dialog, Bura: bust items, without, with"},
    TextUse{1180, 1181, Dialogs, "settings dialog, King: presets plain and with trump games"},
    TextUse{1182, 1184, Dialogs, "settings dialog, King: discard the King group and items"},
    TextUse{1185, 1185, Persistence,
            "name of King's trump games 14..17: status line and the settings dialog's check boxes"},
    TextUse{1186, 1189, Dialogs, "settings dialog, King: boys group and items 0..2"},
    TextUse{1190, 1192, Dialogs, "settings dialog, Klondike: deal group, one at a time, three at a time"},
    TextUse{1193, 1193, Dialogs, "settings dialog, Ochko: draw at most group"},
    TextUse{1194, 1194, Persistence, "settings repair: before the count of repaired values"},
    TextUse{1195, 1197, Dialogs, "settings dialog, Ochko: ace counts group, 1 point, 11 points"},
    TextUse{1198, 1199, Dialogs, "settings dialog, Ochko: yes/no groups: two aces win, play with overshoot"},
    TextUse{1200, 1201, Dialogs,
            "settings dialog, Poker: yes/no groups: joker replaces any card, a tie goes to the joker"},
    TextUse{1202, 1202, Dialogs, "settings dialog, Poker: exchange at most group"},
    TextUse{1203, 1206, Dialogs,
            "settings dialog, Poker: starting money, starting stake, stake step, multiples of the step"},
    TextUse{1207, 1212, Dialogs, "settings dialog, Minesweeper: queen of spades group and places 0..4"},
    TextUse{1213, 1215, Dialogs, "settings dialog, Tous Atouts: discard group, any card, only in suit"},
    TextUse{1216, 1221, Dialogs,
            "settings dialog, 1000: group captions: redeals, penalties, restrictions, trumps, blind and "
            "golden deals, write-offs"},
    TextUse{1222, 1227, Dialogs, "settings dialog, 1000: redeal check boxes 1..6"},
    TextUse{1228, 1232, Dialogs, "settings dialog, 1000: penalty check boxes 1..5"},
    TextUse{1233, 1238, Dialogs, "settings dialog, 1000: restriction check boxes 1..6"},
    TextUse{1239, 1239, Dialogs, "settings dialog, 1000: barrel check box"},
    TextUse{1240, 1243, Dialogs, "settings dialog, 1000: trump check boxes 1..4"},
    TextUse{1244, 1248, Dialogs, "settings dialog, 1000: blind and golden check boxes 1..5"},
    TextUse{1249, 1254, Dialogs, "settings dialog, 1000: write-off check boxes 1..6"},
    TextUse{1255, 1255, Dialogs, "settings dialog, Hearts: spin the dynamo check box"},
    TextUse{1256, 1258, Dialogs, "settings dialog, Hearts: queen of spades group, 1 point, 13 points"},
    TextUse{1260, 1262, CardGames, "1000: a computer's thinking label, pass label, marriage button"},
    TextUse{1263, 1265, CardGames, "1000 comments: give two cards away, set the contract, your lead"},
    TextUse{1266, 1267, CardGames, "1000: arrow after the marriage button, panel shown or hidden"},
    TextUse{1268, 1271, CardGames, "1000 bidding buttons: play, write off, blind, open"},
    TextUse{1272, 1272, Shell, "window title: the lead before a patience's deal number"},
    TextUse{1273, 1274, Dialogs, "deal number dialog: the prompt and the refusal of a number it cannot take"},
    TextUse{1275, 1276, Shell, "status line: the hint finds no winning line, proved or within its time"},
    TextUse{1277, 1278, Dialogs,
            "waiting window: the solver seeks a winning line, or a deal that can be won"},
    TextUse{1286, 1288, Durak, "status line: why a dropped card was not taken (no beat, order, not here)"},
    TextUse{1289, 1289, CardGames,
            "Nine, Drunkard, Pass and Donkey: heading of the deals won over the match"},
    TextUse{1294, 1299, CardGames, "messages 789..794: the redeal conditions 0..5 of 1000"},
};

// Runs as a constant expression inside the static_assert below, so every condition is tested by
// the compiler and never at run time. It returns false at the first run whose first number exceeds
// its last, or whose first number is not above the previous run's last.
constexpr bool Ordered()
{
    // Each step checks run i on its own and against run i - 1, so one pass covers every adjacent
    // pair, and with it the order of the whole array.
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        // A reversed run such as {48, 41} could never be returned by FindTextUse, since no n is
        // both at least 48 and at most 41.
        if (kCatalogue[i].first > kCatalogue[i].last)
            return false;
        // Strictly greater is required. Runs may abut, as 345 is followed by 346. A shared number,
        // as in {41, 48} then {48, 57}, is refused, because FindTextUse would then only ever
        // return the later run for 48.
        if (i > 0 && kCatalogue[i - 1].last >= kCatalogue[i].first)
            return false;
    }
    // Checking only the first run's start and the last run's end is enough once the loop has
    // proved the runs ascending, since every number lies between those two. The final run,
    // 1294..1299, reaches the upper bound exactly.
    return kCatalogue.front().first >= 0 && kCatalogue.back().last <= 1299;
}
// An edit that breaks the order stops the build here. This is what lets FindTextUse use a binary
// search instead of scanning every run.
static_assert(Ordered(), "text uses must be ordered, non-overlapping and within 0..1299");

}  // namespace

// The span views the static array, so it stays valid for the whole run of the program and copies
// nothing. Its entries come in the same ascending order FindTextUse relies on.
std::span<const TextUse> TextCatalogue()
{
    return kCatalogue;
}

// Any int is accepted, including negatives and numbers past 1299, which simply find nothing. The
// cost grows with the logarithm of the number of runs, not with the range of numbers.
const TextUse* FindTextUse(int n)
{
    // upper_bound calls the comparator as (n, run) and returns the first run whose first number is
    // greater than n, so only the run just before it can hold n. For n = 44 it returns 50..57,
    // leaving 41..48 as the candidate.
    const auto it = std::upper_bound(kCatalogue.begin(), kCatalogue.end(), n,
                                     [](int value, const TextUse& use) { return value < use.first; });
    // No run starts at or below n, as for any negative n, so n lies before the whole table.
    if (it == kCatalogue.begin())
        return nullptr;
    // The candidate is the last run starting at or below n. For n = 2000 upper_bound returns end,
    // and the candidate is 1294..1299.
    const TextUse& use = *(it - 1);
    // n may still fall in the gap after the candidate. For n = 49 the candidate is 41..48, and the
    // result is nullptr because 49 > 48; for n = 44 the same run is returned.
    return n <= use.last ? &use : nullptr;
}

}  // namespace karvolint
