/*
 * Both file dialogs are built the same way: Qt's own widget, the saved-game filter and suffix, and
 * a start folder that is created on the way. The open and save variants then only set how a file
 * is accepted, and the save one proposes a file name taken from the language texts. Run takes
 * ownership of any dialog made here, runs it modally and turns its outcome into an optional path.
 * The messages that refuse a file are warning boxes titled with the product name.
 */
#include "app/dialogs/SaveDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include <memory>
#include <system_error>

#include "core/persist/saved_game_file.h"
#include "core/persist/saved_games.h"
#include "core/shell/product.h"

namespace karvolint {

namespace {

QString FromUtf8(const std::string& text)
{
    // The size is passed explicitly so the whole byte string is converted, not only the part
    // before a first zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FolderOf(const std::filesystem::path& dataFolder)
{
    // A folder that cannot be made leaves the dialog in its own start folder.
    std::error_code ignored;
    // The error_code form keeps a failure from throwing; the path is returned either way.
    std::filesystem::create_directories(dataFolder, ignored);
    return QString::fromStdString(dataFolder.string());
}

// Qt's own dialog, so that it looks and behaves the same on every desktop and under test.
QFileDialog* MakeDialog(QWidget* parent, const std::filesystem::path& dataFolder, const QString& title)
{
    auto* dialog =
        new QFileDialog(parent, title, FolderOf(dataFolder), QString::fromLatin1(kSavedGameFilter));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // A typed name without an extension gets this suffix, so "game" is accepted as "game.sav".
    dialog->setDefaultSuffix(QString::fromLatin1(kSavedGameSuffix));
    return dialog;
}

// Takes ownership of `made` and deletes it on return, whatever the outcome.
std::optional<std::filesystem::path> Run(QFileDialog* made)
{
    const std::unique_ptr<QFileDialog> dialog(made);
    // Cancel, or an accept with no file selected, gives no path.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    // Only the first selected file counts; both dialogs allow choosing just one.
    return std::filesystem::path(dialog->selectedFiles().first().toStdString());
}

}  // namespace

QFileDialog* MakeOpenDialog(QWidget* parent, const std::filesystem::path& dataFolder, const QString& title)
{
    QFileDialog* dialog = MakeDialog(parent, dataFolder, title);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the dialog accept only a file that is already there.
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

QFileDialog* MakeSaveDialog(QWidget* parent, const std::filesystem::path& dataFolder, const QString& title,
                            const LanguageTexts& texts, int gameId)
{
    QFileDialog* dialog = MakeDialog(parent, dataFolder, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile allows a new name; the dialog itself decides whether to ask before overwriting.
    dialog->setFileMode(QFileDialog::AnyFile);
    // The game's name comes from the language file; it is made a plain file name first.
    dialog->selectFile(FromUtf8(FileNamePart(Text(texts, kGameNameText + gameId))));
    return dialog;
}

std::optional<std::filesystem::path> ChooseGameToOpen(QWidget* parent,
                                                      const std::filesystem::path& dataFolder,
                                                      const QString& title)
{
    return Run(MakeOpenDialog(parent, dataFolder, title));
}

std::optional<std::filesystem::path> ChooseFileToSave(QWidget* parent,
                                                      const std::filesystem::path& dataFolder,
                                                      const LanguageTexts& texts, int gameId,
                                                      const QString& title)
{
    return Run(MakeSaveDialog(parent, dataFolder, title, texts, gameId));
}

void ShowSavedGameMessage(QWidget* parent, const LanguageTexts& texts, int message)
{
    // `message` is a message number; MessageText maps it to the text shown.
    QMessageBox::warning(parent, QString::fromLatin1(kProductName),
                         FromUtf8(Text(texts, MessageText(message))));
}

}  // namespace karvolint
