#pragma once
// The players table ("Таблица игроков"): every player with his wins, losses, draws, games and IQ;
// choosing, adding, renaming and deleting players through the password dialog.

#include <QDialog>

#include <vector>

#include "app/dialogs/Nameunit.h"
#include "core/persist/language_texts.h"
#include "core/persist/players.h"

class QPushButton;
class QTableWidget;

namespace karvolint {

class TFormTableName : public QDialog {
    Q_OBJECT
public:
    // `confirmed`: the player in use has already confirmed himself (always, unless the table opens
    // at start for a player other than slot 0).
    TFormTableName(const SettingsStore& store, StoreMemory& memory, const LanguageTexts& texts,
                   bool confirmed, ShowMessage showMessage, QWidget* parent = nullptr);

    // After the table closed: a new deal is needed, and the player in use has confirmed himself.
    bool NewDealNeeded() const { return newDealNeeded_; }
    bool Confirmed() const { return confirmed_; }
    // The player in use or his name changed: the window refreshes its title and status line.
    bool PlayersChanged() const { return playersChanged_; }
    // The window was closed before the player in use confirmed himself: at start the caller then
    // makes slot 0 the player in use (ChooseDefaultPlayerAtStart).
    bool ClosedWithoutChoice() const { return closedWithoutChoice_; }

    QTableWidget* Grid() const { return grid_; }
    QPushButton* CancelButton() const { return cancel_; }

    // The buttons, also for the tests: the password dialog is run by `runPassword`, which shows it
    // modally and returns its answer when it was accepted.
    void ChooseSelected();
    void NewPlayer();
    void DeleteSelected();
    void RenameSelected();
    void SortBy(int column);

    using RunPassword = std::function<std::optional<PasswordAnswer>(PasswordMode mode, int slot)>;
    void SetPasswordRunner(RunPassword runner) { runPassword_ = std::move(runner); }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Fill();
    TableSelection Selection() const;
    void Follow(const TableAnswer& answer);
    void FollowPassword(PasswordMode mode, int slot);
    void SelectPlayerInUse();

    const SettingsStore& store_;
    StoreMemory& memory_;
    const LanguageTexts& texts_;
    ShowMessage showMessage_;
    RunPassword runPassword_;
    std::vector<PlayerRow> rows_;
    int sortColumn_ = 0;
    bool confirmed_ = false;
    bool newDealNeeded_ = false;
    bool playersChanged_ = false;
    bool closedWithoutChoice_ = false;
    QTableWidget* grid_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace karvolint
