#pragma once
// What the units of the main window share: its fixed sizes and command tags, and small helpers.
// Only the Mainunit*.cpp files include this.

#include <QAction>
#include <QString>
#include <QTime>

#include <string_view>

namespace karvolint::mainunit {

// The window as designed: the size it opens at when its size is not remembered, and the smallest
// size the table can be laid out in.
inline constexpr int kDefaultWidth = 635;
inline constexpr int kDefaultHeight = 475;
inline constexpr int kMinimumWidth = 632;
inline constexpr int kMinimumHeight = 471;

// The Minimize setting: what Escape does with the window, and how a second copy brings it back.
inline constexpr int kMinimizeToTaskBar = 1;
inline constexpr int kMinimizeToTray = 2;
inline constexpr int kMinimizeInvisible = 3;

// The tags of the dialog commands that the window opens itself.
inline constexpr int kTagProperties = 0;
inline constexpr int kTagPlayers = 1;
inline constexpr int kTagAssistant = 2;
inline constexpr int kTagAbout = 4;
inline constexpr int kTagLibrary = 6;
inline constexpr int kTagHelp = 7;

inline constexpr const char* kLibraryFile = "library.chm";

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The time of day as a fraction of a day, the form in which the game state keeps it.
inline double TimeOfDay()
{
    const QTime now = QTime::currentTime();
    return now.msecsSinceStartOfDay() / (24.0 * 60 * 60 * 1000);
}

// Only the checked items are checkable, so that the others show no empty check box beside them, as
// in a plain menu.
inline void SetMenuCheck(QAction* action, bool checked)
{
    action->setCheckable(checked);
    action->setChecked(checked);
}

}  // namespace karvolint::mainunit
