/*
 * Collects a player's name and password for one of the four password modes. PasswordDialogFields
 * decides which of the two fields are shown and which name is preset. OK goes to Confirm rather
 * than straight to accept. Confirm hands the entry to ApplyPasswordEntry, which changes memory and
 * the store and returns the answer. A message or a failed store write is reported through the
 * showMessage callback and keeps the dialog open; it closes only when the answer asks for it.
 */
#include "app/dialogs/Nameunit.h"

#include "app/dialogs/dialog_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvolint {

namespace {

// The title is text 791 plus the mode's numeric value.
constexpr int kFirstTitleText = 791;
constexpr int kNameText = 795;
constexpr int kPasswordText = 796;
constexpr int kHintText = 797;
constexpr int kOkText = 499;
constexpr int kCancelText = 500;
// Field limits in characters: 10 for the name, 6 for the password.
constexpr int kNameLength = 10;
constexpr int kPasswordLength = 6;
// The store could not be written.
constexpr int kMessageCannotWrite = 7;

}  // namespace

TFormName::TFormName(const SettingsStore& store, StoreMemory& memory, const LanguageTexts& texts,
                     PasswordMode mode, int slot, ShowMessage showMessage, QWidget* parent)
    : QDialog(parent),
      store_(store),
      memory_(memory),
      mode_(mode),
      slot_(slot),
      showMessage_(std::move(showMessage))
{
    setObjectName(QStringLiteral("FormName"));
    setWindowTitle(DialogText(Text(texts, kFirstTitleText + static_cast<int>(mode))));
    const PasswordFields fields = PasswordDialogFields(memory_.players, mode, slot);

    name_ = new QLineEdit(DialogText(fields.presetName), this);
    name_->setObjectName(QStringLiteral("EditName"));
    name_->setMaxLength(kNameLength);
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("EditPassword"));
    password_->setMaxLength(kPasswordLength);
    password_->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    auto* nameLabel = new QLabel(DialogText(Text(texts, kNameText)), this);
    auto* passwordLabel = new QLabel(DialogText(Text(texts, kPasswordText)), this);
    form->addRow(nameLabel, name_);
    form->addRow(passwordLabel, password_);
    // A hidden field hides its label too, so the form shows only the rows the mode needs.
    nameLabel->setVisible(fields.name);
    name_->setVisible(fields.name);
    passwordLabel->setVisible(fields.password);
    password_->setVisible(fields.password);

    auto* hint = new QLabel(DialogText(Text(texts, kHintText)), this);
    hint->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(DialogText(Text(texts, kOkText)), QDialogButtonBox::AcceptRole);
    buttons->addButton(DialogText(Text(texts, kCancelText)), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    // The accept role runs Confirm, so OK and Enter close the dialog only when Confirm calls
    // accept.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormName::Confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    (fields.name ? name_ : password_)->setFocus();
}

void TFormName::Confirm()
{
    // Both fields go in as UTF-8, read even when hidden.
    const PasswordEntry entry{name_->text().toStdString(), password_->text().toStdString()};
    // Each attempt overwrites answer_, so Answer() reflects the last try.
    answer_ = ApplyPasswordEntry(store_, memory_, mode_, slot_, entry);
    // The password is cleared as the answer says, even when a message follows.
    if (answer_.clearPassword)
        password_->clear();
    // The core's own message wins over the store check, and returning leaves the dialog open for
    // another try.
    if (answer_.message != kNoMessage) {
        if (showMessage_)
            showMessage_(answer_.message);
        return;
    }
    // The core accepted the entry but the store was not written; message 7 is shown and the dialog
    // stays open.
    if (!answer_.store.Ok()) {
        if (showMessage_)
            showMessage_(kMessageCannotWrite);
        return;
    }
    // Without closeDialog, a fully successful attempt still leaves the dialog open.
    if (answer_.closeDialog)
        accept();
}

}  // namespace karvolint
