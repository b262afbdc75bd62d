/*
 * Builds a fixed-size About dialog whose widgets are placed at absolute pixel positions, with its
 * captions taken from a built-in table row chosen by language rather than from the language files.
 * LinkLabel is a clickable label that repaints itself in the link or hover colour as the mouse
 * enters and leaves. On a left-button release inside the label it opens its address, either
 * through the opener callback or through QDesktopServices. The dialog uses one LinkLabel for the
 * help page and a second one for the contact address, which is added only when that address is not
 * empty.
 */
#include "app/dialogs/Aboutunit.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <array>

#include "core/shell/contact.h"

namespace karvolint {

namespace {

// One row per language, in the order 0 Russian, 1 English, 2 German, which is how the constructor
// indexes it. descriptionWidth is the pixel width of the bold, enlarged description label.
struct AboutTexts {
    const char* title;
    const char* description;
    int descriptionWidth;
    const char* version;
    const char* webLabel;
    const char* contactLabel;
    const char* makers;
};

// The box's own texts, by language; they are not in the language files.
constexpr std::array<AboutTexts, 3> kAboutTexts = {{
    {"О программе", "Карточная игра в дурака", 262, "Версия 7.2 - 1 марта 2013 г. ", "Веб сайт", "Контакт",
     "Разработчики Karvolint"},
    {"About Karvolint", "Karvolint", 190, "Version 7.2 - march 1 2013 y.", "Web site", "Contact",
     "The Karvolint developers"},
    {"Uber Karvolint", "Karvolint", 190, "Version 7.2 - march 1, 2013 j.", "Web seite", "Kontakt",
     "Die Entwickler von Karvolint"},
}};

// Language-text id of the OK caption.
constexpr int kOkText = 499;
// Colour theme treated as plain; any other value makes the box and its OK offset slightly larger.
constexpr int kPlainTheme = 17;
constexpr int kWidth = 330;
constexpr int kHeight = 200;
constexpr int kThemeExtraWidth = 8;
constexpr int kThemeExtraHeight = 2;
constexpr int kThemeOkShift = 2;
constexpr int kLeft = 16;
// X where the link column starts; the captions on its left are kLinkLeft - kLeft = 94 pixels wide.
constexpr int kLinkLeft = 110;

const QColor kLinkColour(44, 89, 168);
const QColor kHoverColour(255, 128, 0);

}  // namespace

// Paint runs at once so the label starts in the link colour, since hovered_ begins false.
LinkLabel::LinkLabel(const QString& text, QUrl target, QWidget* parent)
    : QLabel(text, parent), target_(std::move(target))
{
    setCursor(Qt::PointingHandCursor);
    Paint();
}

void LinkLabel::Paint()
{
    // palette() gives a const reference, so a copy is changed and set back.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, hovered_ ? kHoverColour : kLinkColour);
    setPalette(palette);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    Paint();
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    hovered_ = false;
    Paint();
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The click counts only if the release lands inside the label, so pressing and then dragging
    // out opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        if (opener_)
            opener_(target_);
        else
            QDesktopServices::openUrl(target_);
    }
    QLabel::mouseReleaseEvent(event);
}

TFormAbout::TFormAbout(const LanguageTexts& texts, int language, int colorTheme, QUrl helpPage,
                       QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    // An out-of-range language is clamped: -1 gives the Russian row, 5 the German one.
    const AboutTexts& about = kAboutTexts[static_cast<std::size_t>(std::clamp(language, 0, 2))];
    const bool themed = colorTheme != kPlainTheme;
    // The plain theme gives 330x200; any other theme gives 338x202.
    const int width = kWidth + (themed ? kThemeExtraWidth : 0);
    const int height = kHeight + (themed ? kThemeExtraHeight : 0);
    setFixedSize(width, height);
    setWindowTitle(QString::fromUtf8(about.title));

    description_ = new QLabel(QString::fromUtf8(about.description), this);
    QFont font = description_->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    description_->setFont(font);
    description_->setGeometry(kLeft, 14, about.descriptionWidth, 26);
    version_ = new QLabel(QString::fromUtf8(about.version), this);
    // Spans the width between both margins: 330 - 32 = 298 pixels on the plain theme.
    version_->setGeometry(kLeft, 46, width - 2 * kLeft, 20);
    maker_ = new QLabel(QString::fromUtf8(about.makers), this);
    maker_->setGeometry(kLeft, 70, width - 2 * kLeft, 20);

    auto* webLabel = new QLabel(QString::fromUtf8(about.webLabel) + QLatin1Char(':'), this);
    webLabel->setGeometry(kLeft, 100, kLinkLeft - kLeft, 20);
    // Only the file name is shown and the full address goes in the tooltip; a URL that is not a
    // local file yields an empty text.
    web_ = new LinkLabel(QFileInfo(helpPage.toLocalFile()).fileName(), helpPage, this);
    web_->setObjectName(QStringLiteral("LabelWeb"));
    web_->setToolTip(helpPage.toDisplayString());
    // The link runs from x 110 to 16 pixels short of the right edge, 204 pixels wide on the plain
    // theme.
    web_->setGeometry(kLinkLeft, 100, width - kLinkLeft - kLeft, 20);

    // The contact line appears once the makers have given an address to write to.
    const QString address = QString::fromUtf8(kContactAddress);
    // With an empty address neither contact widget is made and mail_ stays null.
    if (!address.isEmpty()) {
        auto* contactLabel = new QLabel(QString::fromUtf8(about.contactLabel) + QLatin1Char(':'), this);
        contactLabel->setGeometry(kLeft, 124, kLinkLeft - kLeft, 20);
        mail_ = new LinkLabel(address, QUrl(QStringLiteral("mailto:") + address), this);
        mail_->setObjectName(QStringLiteral("LabelMail"));
        mail_->setGeometry(kLinkLeft, 124, width - kLinkLeft - kLeft, 20);
    }

    // The OK caption is the one text here that comes from the language files.
    auto* ok = new QPushButton(QString::fromUtf8(Text(texts, kOkText).c_str()), this);
    ok->setDefault(true);
    // Centred 80-pixel button, shifted 2 pixels when themed: x = 125 on the plain theme and (338 -
    // 80) / 2 + 2 = 131 otherwise, with its top 38 pixels above the bottom.
    ok->setGeometry((width - 80) / 2 + (themed ? kThemeOkShift : 0), height - 38, 80, 26);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace karvolint
