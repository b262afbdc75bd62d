#pragma once
// "Номер расклада": asks for the number of a patience deal to deal again. A text that is no deal
// number is refused in the dialog itself with the reason, and the dialog stays open; only a number
// it can take closes it with OK.

#include <QDialog>

#include <optional>

#include "core/persist/language_texts.h"
#include "core/table/deal_number.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace karvolint {

class TFormDealNumber : public QDialog {
    Q_OBJECT
public:
    // `current`: the number of the deal on the table, offered as the starting text.
    TFormDealNumber(const LanguageTexts& texts, std::optional<DealNumber> current, QWidget* parent = nullptr);

    // The number taken by OK; nothing before that, or after Cancel.
    std::optional<DealNumber> Number() const { return number_; }

    QLineEdit* Edit() const { return edit_; }
    QLabel* Refusal() const { return refusal_; }
    QPushButton* OkButton() const { return ok_; }

    void accept() override;

private:
    const LanguageTexts& texts_;
    std::optional<DealNumber> number_;
    QLineEdit* edit_ = nullptr;
    QLabel* refusal_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace karvolint
