#pragma once
// The password dialog of the players table, in its four modes: a new player, deleting, renaming and
// choosing a player. It only collects the name and the password; what they lead to is decided in
// core/persist/players.

#include <QDialog>

#include <functional>

#include "core/persist/language_texts.h"
#include "core/persist/players.h"

class QLabel;
class QLineEdit;

namespace karvolint {

// Shows message n of the message box (text 505 + n).
using ShowMessage = std::function<void(int message)>;

class TFormName : public QDialog {
    Q_OBJECT
public:
    TFormName(const SettingsStore& store, StoreMemory& memory, const LanguageTexts& texts, PasswordMode mode,
              int slot, ShowMessage showMessage, QWidget* parent = nullptr);

    // What the accepted entry changed; meaningful after the dialog was accepted.
    const PasswordAnswer& Answer() const { return answer_; }

    QLineEdit* NameField() const { return name_; }
    QLineEdit* PasswordField() const { return password_; }

    // "OK" and Enter.
    void Confirm();

private:
    const SettingsStore& store_;
    StoreMemory& memory_;
    PasswordMode mode_;
    int slot_;
    ShowMessage showMessage_;
    PasswordAnswer answer_;
    QLineEdit* name_ = nullptr;
    QLineEdit* password_ = nullptr;
};

}  // namespace karvolint
