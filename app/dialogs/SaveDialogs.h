#pragma once
// The open and save dialogs of saved games and the two messages that refuse a file. Both dialogs
// show only saved games ("Karvolint (*.sav)"), start in the data folder (made when missing) and
// hand back the chosen path, or nothing when the user cancels.

#include <QString>

#include <filesystem>
#include <optional>

#include "core/persist/language_texts.h"

class QFileDialog;
class QWidget;

namespace karvolint {

inline constexpr const char* kSavedGameFilter = "Karvolint (*.sav)";
inline constexpr const char* kSavedGameSuffix = "sav";
// The save dialog proposes the game's name, text kGameNameText + GameId.
inline constexpr int kGameNameText = 239;

// The dialogs as they are set up before they are shown, for the window and for tests.
QFileDialog* MakeOpenDialog(QWidget* parent, const std::filesystem::path& dataFolder, const QString& title);
QFileDialog* MakeSaveDialog(QWidget* parent, const std::filesystem::path& dataFolder, const QString& title,
                            const LanguageTexts& texts, int gameId);

// "Открыть...": the saved game to open.
std::optional<std::filesystem::path> ChooseGameToOpen(QWidget* parent,
                                                      const std::filesystem::path& dataFolder,
                                                      const QString& title = {});
// "Сохранить...": the file to save the game on the table to, proposed under the game's name.
std::optional<std::filesystem::path> ChooseFileToSave(QWidget* parent,
                                                      const std::filesystem::path& dataFolder,
                                                      const LanguageTexts& texts, int gameId,
                                                      const QString& title = {});

// Message 7 (a file could not be created) or 9 (a file could not be opened as a saved game), in the
// language in use.
void ShowSavedGameMessage(QWidget* parent, const LanguageTexts& texts, int message);

}  // namespace karvolint
