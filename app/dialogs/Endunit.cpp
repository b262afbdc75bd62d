/*
 * Shows a game message in one of two layouts and records which next step the user picked. The
 * constructor always builds the text panel and OK. It then calls SetUpResultMode for result
 * messages 0..6 (score labels, five tool buttons, the not-counted picture) or SetUpMessageMode for
 * any other message. Every button goes through Choose, which turns a tag into endChoice_ and
 * closes the box, except help and a cancelled open. ShowGameMessage runs the box modally and
 * returns endChoice_. Opening and help are delegated to the callbacks in GameMessage.
 */
#include "app/dialogs/Endunit.h"

#include "app/dialogs/dialog_text.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <array>

namespace karvolint {

namespace {

// Message n shows language text 505 + n; only the first seven messages can use the result layout.
constexpr int kFirstMessageText = 505;
constexpr int kResultMessages = 7;
constexpr int kTitleText = 808;
// The five tool buttons take texts 803 to 807, in button order.
constexpr int kFirstButtonText = 803;
constexpr int kOkText = 499;
constexpr int kPlainTheme = 17;

// "Новая", "Заново", "Открыть", "Справка", "Выход" and their tags.
constexpr int kTagNew = 0;
constexpr int kTagAgain = 1;
constexpr int kTagOpen = 2;
constexpr int kTagHelp = 7;
constexpr int kTagQuit = 4;
constexpr std::array<int, 5> kButtonTags = {kTagNew, kTagAgain, kTagOpen, kTagHelp, kTagQuit};

// Any other netRole, such as -1, disables no button.
constexpr int kNetClient = 0;
constexpr int kNetServer = 1;

// The box in result mode, and the themed enlargement of both modes.
constexpr int kResultWidth = 400;
constexpr int kResultHeight = 200;
constexpr int kMessageWidth = 400;
constexpr int kMessageHeight = 113;
constexpr int kThemeExtraWidth = 8;
constexpr int kThemeExtraHeight = 2;
constexpr int kThemeLabelInset = 14;
constexpr int kMargin = 10;
constexpr int kMessageTop = 20;
constexpr int kResultFontSize = 11;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 26;
constexpr int kOkWidth = 80;
constexpr int kPictureSize = 32;

// The picture that tells the user a result was not counted: a grey disc struck through.
QPixmap NotCountedPicture()
{
    // A transparent 32-pixel square, so only the drawn disc shows.
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(160, 32, 32), 3));
    painter.setBrush(QColor(220, 220, 220));
    // A disc inset 3 pixels, 26 across, with a 3-pixel red outline.
    painter.drawEllipse(3, 3, kPictureSize - 6, kPictureSize - 6);
    // The strike runs from lower left to upper right, 9 pixels in from the edges.
    painter.drawLine(9, kPictureSize - 9, kPictureSize - 9, 9);
    return picture;
}

}  // namespace

TFormEnd::TFormEnd(const LanguageTexts& texts, GameMessage content, QWidget* parent)
    : QDialog(parent), content_(std::move(content))
{
    // A message outside 0..6 falls back to the message layout even when result mode was asked for;
    // message 7 with resultMode set shows as a plain message.
    resultMode_ = content_.resultMode && content_.message >= 0 && content_.message < kResultMessages;
    panel1_ = new QLabel(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setWordWrap(true);
    panel1_->setAlignment(Qt::AlignCenter);
    // The prefix is joined to the text directly, with no separator added.
    panel1_->setText(content_.prefix + DialogText(Text(texts, kFirstMessageText + content_.message)));

    ok_ = new QPushButton(DialogText(Text(texts, kOkText)), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    // OK reports the same choice as closing the box, since endChoice_ already starts at 0.
    connect(ok_, &QPushButton::clicked, this, [this] { Choose(kTagNew); });

    if (resultMode_)
        SetUpResultMode(texts);
    else
        SetUpMessageMode();
}

QToolButton* TFormEnd::ToolButton(int index) const
{
    // In message mode every button pointer is null, so valid indexes also return null there.
    return index >= 0 && index < static_cast<int>(kButtonTags.size()) ? buttons_[index] : nullptr;
}

void TFormEnd::SetUpResultMode(const LanguageTexts& texts)
{
    const bool themed = content_.colorTheme != kPlainTheme;
    const int width = kResultWidth + (themed ? kThemeExtraWidth : 0);
    const int height = kResultHeight + (themed ? kThemeExtraHeight : 0);
    setFixedSize(width, height);
    setWindowTitle(DialogText(Text(texts, kTitleText)));

    QFont font = panel1_->font();
    font.setPointSize(kResultFontSize);
    panel1_->setFont(font);
    // Themed, the label is 408 - 14 = 394 wide at x 7; plain, it is 380 wide at x 10.
    const int labelWidth = themed ? width - kThemeLabelInset : width - 2 * kMargin;
    panel1_->setGeometry((width - labelWidth) / 2, kMargin, labelWidth, 60);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(kMargin, 76, width - 2 * kMargin, 4);
    separator_ = line;

    // The row is cut into five equal slots with a button centred in each: plain, step = 380 / 5 =
    // 76, so button i sits at x 12 + 76 i.
    const int step = (width - 2 * kMargin) / static_cast<int>(kButtonTags.size());
    for (std::size_t i = 0; i < kButtonTags.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
        button->setText(DialogText(Text(texts, kFirstButtonText + static_cast<int>(i))));
        button->setGeometry(kMargin + static_cast<int>(i) * step + (step - kButtonWidth) / 2, 86,
                            kButtonWidth, kButtonHeight);
        const int tag = kButtonTags[i];
        connect(button, &QToolButton::clicked, this, [this, tag] { Choose(tag); });
        buttons_[i] = button;
    }
    // The connecting side of a network game leaves new deals to the serving side, and neither side
    // may replay or open a game on its own.
    if (content_.netRole == kNetClient)
        buttons_[0]->setEnabled(false);
    if (content_.netRole == kNetClient || content_.netRole == kNetServer) {
        buttons_[1]->setEnabled(false);
        buttons_[2]->setEnabled(false);
    }

    // The four score labels share row y 124 and a width of 90, differing only in x.
    const auto scoreLabel = [this](const QString& name, const QString& text, int x) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setGeometry(x, 124, 90, 20);
        return label;
    };
    // The score labels' captions are language-text ids carried in the score.
    labelVictory_ = scoreLabel(QStringLiteral("LabelVictory"),
                               DialogText(Text(texts, content_.score.firstLabel)), kMargin);
    pointsVictory_ =
        scoreLabel(QStringLiteral("LabelPointsVictory"), QString::number(content_.score.first), kMargin + 95);
    labelLoss_ = scoreLabel(QStringLiteral("LabelLoss"), DialogText(Text(texts, content_.score.secondLabel)),
                            kMargin + 160);
    pointsLoss_ =
        scoreLabel(QStringLiteral("LabelPointsLoss"), QString::number(content_.score.second), kMargin + 255);

    imageStatistica_ = new QLabel(this);
    imageStatistica_->setObjectName(QStringLiteral("ImageStatistica"));
    imageStatistica_->setPixmap(NotCountedPicture());
    imageStatistica_->setGeometry(width - kMargin - kPictureSize, 118, kPictureSize, kPictureSize);
    // Built in every result box but visible only for an uncounted result.
    imageStatistica_->setVisible(content_.notCounted);

    // Plain theme: OK sits at y 200 - 26 - 10 = 164.
    ok_->setGeometry((width - kOkWidth) / 2, height - kButtonHeight - kMargin, kOkWidth, kButtonHeight);
}

void TFormEnd::SetUpMessageMode()
{
    const bool themed = content_.colorTheme != kPlainTheme;
    const int width = kMessageWidth + (themed ? kThemeExtraWidth : 0);
    const int height = kMessageHeight + (themed ? kThemeExtraHeight : 0);
    setFixedSize(width, height);
    setWindowTitle(content_.windowCaption);
    const int labelWidth = themed ? width - kThemeLabelInset : width - 2 * kMargin;
    // Plain: the label is 56 high and OK is centred in what is left, at 20 + 56 + (113 - 20 - 56 -
    // 26) / 2 = 81; themed, height 115 gives 57 and 83.
    const int labelHeight = height / 2;
    panel1_->setGeometry((width - labelWidth) / 2, kMessageTop, labelWidth, labelHeight);
    const int okTop = kMessageTop + labelHeight + (height - kMessageTop - labelHeight - kButtonHeight) / 2;
    ok_->setGeometry((width - kOkWidth) / 2, okTop, kOkWidth, kButtonHeight);
}

void TFormEnd::Choose(int tag)
{
    switch (tag) {
        case kTagNew:
        case kTagAgain:
            endChoice_ = tag;
            accept();
            break;
        case kTagOpen:
            // A cancelled open dialog leaves the box open with nothing chosen.
            if (content_.openGame && content_.openGame()) {
                endChoice_ = kTagOpen;
                accept();
            }
            break;
        case kTagHelp:
            // Help leaves the box open and the choice unchanged.
            if (content_.showHelp)
                content_.showHelp();
            break;
        case kTagQuit:
            endChoice_ = kTagQuit;
            accept();
            break;
        default:
            break;
    }
}

int ShowGameMessage(const LanguageTexts& texts, GameMessage content, QWidget* parent)
{
    // Closing by the title bar rejects the box without touching endChoice_, so the call returns 0,
    // the same as New.
    TFormEnd box(texts, std::move(content), parent);
    box.exec();
    return box.EndChoice();
}

}  // namespace karvolint
