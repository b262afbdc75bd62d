/*
 * Shows every player slot in a grid of fixed size, sorted by a column that is kept in the
 * settings, and selects the player in use. Each button turns the current selection into a request
 * from the players core; Follow reads the answer and either shows a message, runs the password
 * dialog, or closes the table while merging the answer's flags into the ones the caller reads
 * afterwards. Until the player in use has confirmed himself, Cancel, Escape and the request
 * functions keep the table open; only a close through the title bar ends it, and that is recorded
 * as a close without a choice.
 */
#include "app/dialogs/Tablenameunit.h"

#include "app/dialogs/dialog_text.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace karvolint {

namespace {

constexpr int kTitleText = 781;
constexpr int kFirstColumnText = 782;
constexpr int kOkText = 499;
constexpr int kCancelText = 500;
constexpr int kNewText = 788;
constexpr int kDeleteText = 789;
constexpr int kRenameText = 790;
constexpr int kMessageCannotWrite = 7;

}  // namespace

TFormTableName::TFormTableName(const SettingsStore& store, StoreMemory& memory, const LanguageTexts& texts,
                               bool confirmed, ShowMessage showMessage, QWidget* parent)
    : QDialog(parent),
      store_(store),
      memory_(memory),
      texts_(texts),
      showMessage_(std::move(showMessage)),
      confirmed_(confirmed)
{
    setObjectName(QStringLiteral("FormTableName"));
    setWindowTitle(DialogText(Text(texts, kTitleText)));

    // The grid always has one row per player slot; rows beyond the filled players stay empty.
    grid_ = new QTableWidget(static_cast<int>(kPlayerSlotCount), kPlayersColumns, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    QStringList captions;
    for (int column = 0; column < kPlayersColumns; ++column)
        captions << DialogText(Text(texts, kFirstColumnText + column));
    grid_->setHorizontalHeaderLabels(captions);
    // Cells are never edited in place; names change only through the password dialog.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(true);
    grid_->horizontalHeader()->setSectionsClickable(true);
    // Every column is seen at once: the name takes what the numbers leave.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A header click re-sorts through SortBy, which also stores the column, instead of using Qt's
    // own sorting.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormTableName::SortBy);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { ChooseSelected(); });

    const auto addButton = [this](int text, const QString& name) {
        auto* button = new QPushButton(DialogText(Text(texts_, text)), this);
        button->setObjectName(name);
        // With auto-default off, Enter always goes to OK, the one default button.
        button->setAutoDefault(false);
        return button;
    };
    QPushButton* ok = addButton(kOkText, QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    cancel_ = addButton(kCancelText, QStringLiteral("ButtonCancel"));
    // Matches reject(): Cancel is useless until the player in use is confirmed.
    cancel_->setEnabled(confirmed_);
    QPushButton* add = addButton(kNewText, QStringLiteral("ButtonNew"));
    QPushButton* remove = addButton(kDeleteText, QStringLiteral("ButtonDelete"));
    QPushButton* rename = addButton(kRenameText, QStringLiteral("ButtonRename"));
    connect(ok, &QPushButton::clicked, this, &TFormTableName::ChooseSelected);
    connect(cancel_, &QPushButton::clicked, this, &TFormTableName::reject);
    connect(add, &QPushButton::clicked, this, &TFormTableName::NewPlayer);
    connect(remove, &QPushButton::clicked, this, &TFormTableName::DeleteSelected);
    connect(rename, &QPushButton::clicked, this, &TFormTableName::RenameSelected);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add, rename, remove})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    resize(700, 400);

    // The default runner shows the password dialog modally over the table; SetPasswordRunner
    // replaces it.
    runPassword_ = [this](PasswordMode mode, int slot) -> std::optional<PasswordAnswer> {
        TFormName dialog(store_, memory_, texts_, mode, slot, showMessage_, this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Answer();
    };

    // A stored column out of range is pulled to the nearest valid one, so 0 or the last column.
    sortColumn_ = std::clamp<int>(memory_.settings.TableSortColumn, 0, kPlayersColumns - 1);
    Fill();
}

void TFormTableName::Fill()
{
    // A failed fill shows message 7, but the grid still shows whatever rows were read.
    if (StoreResult filled = FillPlayersTable(store_, memory_, rows_); !filled.Ok() && showMessage_)
        showMessage_(kMessageCannotWrite);
    SortPlayersTable(rows_, sortColumn_);
    // clearContents keeps the headers and the row count, and the loop never writes past the last
    // slot row.
    grid_->clearContents();
    for (std::size_t r = 0; r < rows_.size() && r < kPlayerSlotCount; ++r) {
        const PlayerRow& row = rows_[r];
        const int gridRow = static_cast<int>(r);
        grid_->setItem(gridRow, 0, new QTableWidgetItem(QString::fromStdString(row.name)));
        for (int column = 1; column < kPlayersColumns; ++column) {
            auto* item = new QTableWidgetItem(QString::number(row.Number(column)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(gridRow, column, item);
        }
    }
    // After every refill the current cell moves back to the player in use, if he has a row.
    SelectPlayerInUse();
}

void TFormTableName::SelectPlayerInUse()
{
    const int inUse = RecordInUse(memory_.settings);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (rows_[r].slot == inUse)
            grid_->setCurrentCell(static_cast<int>(r), 0);
    }
}

void TFormTableName::SortBy(int column)
{
    sortColumn_ = std::clamp(column, 0, kPlayersColumns - 1);
    // The column is stored at once, not at close, and the grid is refilled from the store.
    ChangeSetting(store_, memory_, SettingId::TableSortColumn, sortColumn_);
    Fill();
}

TableSelection TFormTableName::Selection() const
{
    const int row = grid_->currentRow();
    // With no current row the request gets a null row; the request functions decide what that
    // means.
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return {nullptr, grid_->currentColumn()};
    return {&rows_[static_cast<std::size_t>(row)], grid_->currentColumn()};
}

void TFormTableName::ChooseSelected()
{
    Follow(ChoosePlayerRow(store_, memory_, Selection(), confirmed_));
}

void TFormTableName::NewPlayer()
{
    Follow(NewPlayerRequest(memory_));
}

void TFormTableName::DeleteSelected()
{
    Follow(DeletePlayerRequest(Selection()));
}

void TFormTableName::RenameSelected()
{
    Follow(RenamePlayerRequest(Selection()));
}

void TFormTableName::Follow(const TableAnswer& answer)
{
    // The checks go in order: a message, then a failed store, then the password dialog, then
    // closing. Only one branch acts per answer.
    if (answer.message != kNoMessage) {
        if (showMessage_)
            showMessage_(answer.message);
        return;
    }
    if (!answer.store.Ok()) {
        if (showMessage_)
            showMessage_(kMessageCannotWrite);
        return;
    }
    if (answer.openPassword) {
        FollowPassword(answer.mode, answer.slot);
        return;
    }
    if (answer.close) {
        // Flags are OR-ed, so a true from an earlier answer is never lost.
        newDealNeeded_ = newDealNeeded_ || answer.newDealNeeded;
        confirmed_ = confirmed_ || answer.confirmed;
        playersChanged_ = playersChanged_ || answer.playerChanged;
        accept();
    }
}

void TFormTableName::FollowPassword(PasswordMode mode, int slot)
{
    // Without a runner, or when the dialog is rejected, nothing changes.
    const std::optional<PasswordAnswer> answer = runPassword_ ? runPassword_(mode, slot) : std::nullopt;
    if (!answer || !answer->store.Ok() || answer->message != kNoMessage)
        return;
    newDealNeeded_ = newDealNeeded_ || answer->newDealNeeded;
    confirmed_ = confirmed_ || answer->confirmed;
    // Any accepted password step counts as a change of players, whatever the answer says.
    playersChanged_ = true;
    cancel_->setEnabled(confirmed_);
    if (answer->closeTable) {
        accept();
        return;
    }
    if (answer->refillTable) {
        // The sort column goes back to the first only in memory; the stored one stays until the
        // next header click.
        sortColumn_ = 0;
        Fill();
    }
}

void TFormTableName::reject()
{
    // Until the player in use has confirmed himself the table cannot be left without a choice.
    if (confirmed_)
        QDialog::reject();
}

void TFormTableName::closeEvent(QCloseEvent* event)
{
    if (!confirmed_) {
        closedWithoutChoice_ = true;
        // This calls the base reject directly, past the override that would refuse, so the title
        // bar still closes an unconfirmed table.
        QDialog::reject();
    }
    // When confirmed, the base handler closes the dialog the normal way.
    QDialog::closeEvent(event);
}

}  // namespace karvolint
