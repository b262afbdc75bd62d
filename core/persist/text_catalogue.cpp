#include "core/persist/text_catalogue.h"

#include <algorithm>
#include <array>

namespace karvolint {

namespace {

using enum TextSubsystem;

constexpr std::array kCatalogue = {
    TextUse{
        0, 7, Table,
        "action button captions by ButtonCode: move, take, done, draw, pass, enough, waiting, pass cards"},
    TextUse{12, 14, Table, "Ochko buttons: draw, stand, show"},
    TextUse{15, 20, Table, "Poker buttons: bet, exchange, fold, show, raise, call"},
    TextUse{22, 22, Shell, "title joint where a game has no variant or no network mark", {}, true},
    TextUse{27, 40, Persistence, "status line: name of King's game n (27 + n) for n up to 13"},
    TextUse{41, 48, Table, "comments 0..7 of opponent style 0, narrow window"},
    TextUse{50, 57, Table, "comments 0..7 of opponent style 0, wide window"},
    TextUse{59, 66, Table, "comments 0..7 of opponent style 1, narrow window"},
    TextUse{68, 75, Table, "comments 0..7 of opponent style 1, wide window"},
    TextUse{77, 84, Table, "comments 0..7 of opponent style 2, narrow window"},
    TextUse{86, 93, Table, "comments 0..7 of opponent style 2, wide window"},
    TextUse{95, 102, Table, "comments 0..7 of opponent style 3, narrow window"},
    TextUse{104, 111, Table, "comments 0..7 of opponent style 3, wide window"},
    TextUse{113, 120, Table, "comments 0..7 of opponent style 4, narrow window"},
    TextUse{122, 129, Table, "comments 0..7 of opponent style 4, wide window"},
    TextUse{131, 161, Table,
            "comments 0..30 of style 5 and of every other game, narrow; 13 follows the partner's name, "
            "14..21 are followed by the computer's money"},
    TextUse{164, 165, Table, "comments 33, 34 (Poker: the exchange begins), narrow"},
    TextUse{172, 175, Table, "comments 41..44 (fortune telling end and pairs; 42 Believe challenge), narrow"},
    TextUse{177, 177, Table, "comment 46 (fortune telling: a match), narrow"},
    TextUse{185, 215, Table, "comments 0..30 of style 5 and of every other game, wide"},
    TextUse{218, 219, Table, "comments 33, 34, wide"},
    TextUse{226, 229, Table, "comments 41..44, wide"},
    TextUse{231, 231, Table, "comment 46, wide"},
    TextUse{239, 285, Shell, "game names 0..46 (239 + GameId): title, proposed save file name"},
    TextUse{300, 336, Shell, "game names 61..97 (239 + GameId); 47..60 are unassigned"},
    TextUse{345, 345, Shell, "title joint before a Durak variant", {}, true},
    TextUse{346, 349, Shell, "title: Durak variants 0..3"},
    TextUse{350, 357, Shell, "title: Czech Durak variants 0..7"},
    TextUse{358, 360, Shell, "title: Spider with 1, 2, 4 suits"},
    TextUse{361, 362, Shell, "title: Memory with 36, 52 cards"},
    TextUse{363, 368, Persistence, "status line: opponent style names 0..5"},
    TextUse{369, 372, Persistence, "status line: level of a professional opponent, joined to the style name"},
    TextUse{373, 375, Persistence,
            "status line: labels before the wins, losses and draws; they follow each other"},
    TextUse{376, 376, Persistence, "status line: before the opponent's style"},
    TextUse{377, 380, Table, "drop-down items of the action button: Believe 377, 378; Pokerfool 379, 380"},
    TextUse{381, 385, Table,
            "points panel headings: any game, Ochko, Poker pot (the pot follows), Terts and Deberts, Bezik"},
    TextUse{390, 393, Table, "computer's name on the panel, call a suit, declare and close a meld"},
    TextUse{397, 400, Table, "exchange the trump seven; Deberts bidding: keep the trump?, OK, pass"},
    TextUse{499, 500, Dialogs, "dialog buttons OK and Cancel"},
    TextUse{501, 502, Persistence, "Spider and Memory: current score and record, status line and end dialog"},
    TextUse{503, 503, Shell, "title: before the player's name"},
    TextUse{504, 504, Shell, "title: network game mark"},
    TextUse{505, 506, Durak, "messages 0, 1: the user caught the card sharp, or did not"},
    TextUse{512, 512, Persistence, "message 7: a file cannot be created"},
    TextUse{514, 514, Persistence, "message 9: a file is no saved game"},
    TextUse{519, 519, Persistence, "message 14: a name is missing or too short (players, New friend)"},
    TextUse{522, 525, Persistence,
            "messages 17..20: password missing, no player chosen, wrong password, all places taken"},
    TextUse{536, 537, Persistence, "messages 31, 32: the default player cannot be deleted, the name exists"},
    TextUse{538, 762, Shell, "captions of the 225 menu items (538 + item index)"},
    TextUse{781, 781, Persistence, "players table: title"},
    TextUse{782, 787, Persistence, "players table: columns player, wins, losses, draws, games, IQ"},
    TextUse{788, 790, Persistence, "players table: buttons new, delete, rename"},
    TextUse{791, 794, Persistence, "password dialog: titles of modes 0..3 (new, delete, rename, choose)"},
    TextUse{795, 797, Persistence, "password dialog: name and password labels, length hint"},
    TextUse{1020, 1021, Persistence, "status line: before several opponents; opponents of mixed styles"},
    TextUse{1022, 1027, Persistence, "status line: several opponents all of style 0..5"},
    TextUse{1028, 1028, Shell, "title: before the rank title"},
    TextUse{1029, 1036, Shell, "rank titles by IQ: 190, 150, 130, 90, 70, 50, 25, 0 and above"},
    TextUse{1185, 1185, Persistence, "status line: name of King's trump games 14..17"},
    TextUse{1194, 1194, Persistence, "settings repair: before the count of repaired values"},
};

constexpr bool Ordered()
{
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (kCatalogue[i].first > kCatalogue[i].last)
            return false;
        if (i > 0 && kCatalogue[i - 1].last >= kCatalogue[i].first)
            return false;
    }
    return kCatalogue.front().first >= 0 && kCatalogue.back().last <= 1299;
}
static_assert(Ordered(), "text uses must be ordered, non-overlapping and within 0..1299");

}  // namespace

std::span<const TextUse> TextCatalogue()
{
    return kCatalogue;
}

const TextUse* FindTextUse(int n)
{
    const auto it = std::upper_bound(kCatalogue.begin(), kCatalogue.end(), n,
                                     [](int value, const TextUse& use) { return value < use.first; });
    if (it == kCatalogue.begin())
        return nullptr;
    const TextUse& use = *(it - 1);
    return n <= use.last ? &use : nullptr;
}

}  // namespace karvolint
