#pragma once
// The few messages of the shell that have no number in the language files, in the three interface
// languages (0 Russian, 1 English, 2 German). "%1" stands for a file or folder name.

#include <array>
#include <string_view>

namespace karvolint {

enum class ShellText {
    HelpMissing,
    StoreProblem,
    HelpNoViewer,
    // The tooltip of a game item whose game cannot be played at the table yet.
    GameNotPlayable,
    // A stored setting or a saved file named such a game; "%1" is its name.
    GameReplacedByDurak,
    // The help window's buttons.
    HelpBack,
    HelpForward,
    HelpHome,
    HelpIndex,
    // A page of the help could not be read; "%1" is its file.
    HelpPageMissing,
    // The settings store was damaged and made anew; "%1" is where the damaged file is kept.
    StoreRecreated,
};

constexpr std::string_view ShellMessage(ShellText text, int language)
{
    constexpr std::array<std::array<std::string_view, 3>, 11> kTexts = {{
        {"Файл справки «%1» не найден. Справка не входит в эту установку.",
         "The help file \"%1\" was not found. Help is not installed with this copy.",
         "Die Hilfedatei „%1“ wurde nicht gefunden. Die Hilfe ist in dieser Installation nicht enthalten."},
        {"Не удалось сохранить настройки в папке «%1». Игра продолжится, но изменения могут не сохраниться.",
         "The settings could not be saved in the folder \"%1\". You can go on playing, but changes may be "
         "lost.",
         "Die Einstellungen konnten im Ordner „%1“ nicht gespeichert werden. Sie können weiterspielen, "
         "aber Änderungen gehen eventuell verloren."},
        {"Справку «%1» нечем открыть: в системе не выбрана программа для просмотра веб-страниц.",
         "There is no program to show the help \"%1\": no web browser is set up on this system.",
         "Die Hilfe „%1“ kann nicht angezeigt werden: Auf diesem System ist kein Webbrowser eingerichtet."},
        {"В эту игру пока нельзя играть за столом.", "This game cannot be played at the table yet.",
         "Dieses Spiel kann am Tisch noch nicht gespielt werden."},
        {"В игру «%1» пока нельзя играть за столом, поэтому на столе обычный «Дурак».",
         "\"%1\" cannot be played at the table yet, so plain Durak is on the table instead.",
         "„%1“ kann am Tisch noch nicht gespielt werden, deshalb liegt einfacher Durak auf dem Tisch."},
        {"Назад", "Back", "Zurück"},
        {"Вперёд", "Forward", "Vorwärts"},
        {"Начало", "Home", "Startseite"},
        {"Указатель", "Index", "Index"},
        {"Страница справки «%1» не найдена.", "The help page \"%1\" was not found.",
         "Die Hilfeseite „%1“ wurde nicht gefunden."},
        {"Файл настроек был повреждён и создан заново: игроки, статистика и настройки начинаются сначала. "
         "Повреждённый файл сохранён как «%1».",
         "The settings file was damaged and has been made anew: players, statistics and settings start "
         "afresh. The damaged file is kept as \"%1\".",
         "Die Einstellungsdatei war beschädigt und wurde neu angelegt: Spieler, Statistik und Einstellungen "
         "beginnen von vorn. Die beschädigte Datei ist als „%1“ aufbewahrt."},
    }};
    const int row = static_cast<int>(text);
    const int column = language >= 0 && language < 3 ? language : 1;
    return kTexts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

}  // namespace karvolint
