#pragma once
// Which numbered interface texts the program uses, who uses them and what they say. The language
// files must define every one of them in every language; a check over the shipped files reads this
// table, so a new use of a text number belongs here first.

#include <span>
#include <string_view>

namespace karvolint {

// The part of the program that shows a text.
enum class TextSubsystem {
    Shell,        // menus, window title
    Table,        // status comments, action button, game panels
    Durak,        // the Durak family
    CardGames,    // the other card games
    Patience,     // solitaires, fortune telling, Sapper
    Persistence,  // settings repair, saved games, players and statistics
    Network,      // network play and its dialog
    Dialogs,      // settings, assistant, end-of-game and About dialogs
    Sound,        // file names of voices and effects
};

// One text number or a run of consecutive numbers of the same kind.
struct TextUse {
    int first;
    int last;
    TextSubsystem subsystem;
    std::string_view note;
    // The placeholders each text of the run must carry, in the form "%1", "%1 %2", or empty for none.
    std::string_view placeholders = {};
    // Joints of composed texts (the window title) that are empty in every language.
    bool mayBeEmpty = false;
    // The most characters (not bytes) a text of the run may have where its place is small, 0 for no limit.
    int maxChars = 0;
};

// The whole table, ordered by first number, runs never overlapping.
std::span<const TextUse> TextCatalogue();

// The entry that holds text n, or nullptr when the program does not use that number.
const TextUse* FindTextUse(int n);

}  // namespace karvolint
