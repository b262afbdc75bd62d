/*
 * Asks for a deal number in a line edit and closes only when the text parses. OK and Enter go to
 * the overridden accept, which runs ParseDealNumber on the typed text. On failure it shows a red
 * refusal label, grows the dialog and reselects the text, leaving number_ empty. On success it
 * stores the number before closing, so Number() holds it when exec returns. Any edit by the user
 * hides the last refusal.
 */
#include "app/dialogs/Dealnumberunit.h"

#include "app/dialogs/dialog_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvolint {

namespace {

// The menu item's caption names the dialog.
constexpr int kTitleText = 555;
// Language-text ids of the prompt, the refusal reason and the two buttons.
constexpr int kPromptText = 1273;
constexpr int kRefusalText = 1274;
constexpr int kOkText = 499;
constexpr int kCancelText = 500;
// Room for the ten digits of the largest number and a little more.
constexpr int kLongestEntry = 16;

}  // namespace

TFormDealNumber::TFormDealNumber(const LanguageTexts& texts, std::optional<DealNumber> current,
                                 QWidget* parent)
    : QDialog(parent), texts_(texts)
{
    setObjectName(QStringLiteral("FormDealNumber"));
    // Trailing dots and ellipsis characters are chopped one at a time, so a caption ending in
    // "..." loses all three.
    QString title = DialogText(Text(texts, kTitleText));
    while (title.endsWith(QLatin1Char('.')) || title.endsWith(QChar(0x2026)))
        title.chop(1);
    setWindowTitle(title);

    auto* prompt = new QLabel(DialogText(Text(texts, kPromptText)), this);
    prompt->setObjectName(QStringLiteral("LabelPrompt"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("EditNumber"));
    edit_->setMaxLength(kLongestEntry);
    // With no current deal the field starts empty.
    if (current)
        edit_->setText(QString::number(*current));
    // Selected so the first keystroke replaces the offered number.
    edit_->selectAll();
    // The prompt's mnemonic moves focus to the field.
    prompt->setBuddy(edit_);
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("LabelRefusal"));
    refusal_->setWordWrap(true);
    refusal_->setStyleSheet(QStringLiteral("color: #b00000;"));
    refusal_->hide();
    // A new attempt takes the last refusal away.
    connect(edit_, &QLineEdit::textEdited, refusal_, &QLabel::hide);

    ok_ = new QPushButton(DialogText(Text(texts, kOkText)), this);
    ok_->setObjectName(QStringLiteral("ButtonOK"));
    // As the default button it also takes Enter, which therefore passes through the parsing accept
    // too.
    ok_->setDefault(true);
    auto* cancel = new QPushButton(DialogText(Text(texts, kCancelText)), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ok_, &QPushButton::clicked, this, &TFormDealNumber::accept);
    connect(cancel, &QPushButton::clicked, this, &TFormDealNumber::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(edit_);
    layout->addWidget(refusal_);
    layout->addLayout(buttons);
}

void TFormDealNumber::accept()
{
    // The string_view points into typed, which outlives the parse call.
    const QByteArray typed = edit_->text().toUtf8();
    const std::optional<DealNumber> number =
        ParseDealNumber(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())));
    if (!number) {
        refusal_->setText(DialogText(Text(texts_, kRefusalText)));
        refusal_->show();
        // The dialog grows to show the whole reason.
        adjustSize();
        edit_->setFocus();
        edit_->selectAll();
        return;
    }
    // Set before closing, so a caller reading Number() after exec sees it; Cancel never reaches
    // here.
    number_ = number;
    QDialog::accept();
}

}  // namespace karvolint
