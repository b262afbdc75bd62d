/*
 * A push button that can grow a split arrow part. When the current game has a drop-down text, the
 * button widens by the arrow, paints the arrow behind a separator, and opens a menu of two actions
 * when the arrow is pressed. The actions forward their clicks as ChooseRequested and
 * ChangeRequested. Their enabled state comes from permission callbacks, which are asked again each
 * time the menu is about to show. Captions for the button and both actions arrive through
 * ShowCaptions.
 */
#include "app/table/button_move.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "app/dialogs/dialog_text.h"
#include "core/games/catalogue.h"

namespace karvolint {

namespace {

// The arrow part at the right end of the split button.
inline constexpr int kArrowWidth = 18;
// Where the menu opens relative to the button's bottom left corner.
inline constexpr int kMenuOffsetX = 10;
inline constexpr int kMenuOffsetY = 48;

bool Allowed(const ButtonMove::Permission& permission)
{
    // An unset permission counts as refused.
    return permission && permission();
}

}  // namespace

ButtonMove::ButtonMove(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("ButtonMove"));
    // The menu has the button as its parent, so it lives as long as the button.
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("PopupMenuPokerFool"));
    pmf1_ = menu_->addAction(QString());
    pmf1_->setObjectName(QStringLiteral("PMF1"));
    pmf2_ = menu_->addAction(QString());
    pmf2_->setObjectName(QStringLiteral("PMF2"));
    connect(pmf1_, &QAction::triggered, this, &ButtonMove::ChooseRequested);
    connect(pmf2_, &QAction::triggered, this, &ButtonMove::ChangeRequested);
    // The rules can change between two openings, so they are asked again every time.
    connect(menu_, &QMenu::aboutToShow, this, &ButtonMove::RefreshItems);
    // Runs once at construction: with no permissions set yet, both actions start disabled.
    RefreshItems();
}

void ButtonMove::SetGame(int gameId)
{
    const bool dropDown = GameRow(gameId).captions.dropDownText > 0;
    // The menu is hidden whenever the new game has no drop-down, even if the state did not change.
    if (!dropDown)
        menu_->hide();
    if (dropDown == dropDown_)
        return;
    dropDown_ = dropDown;
    // The size hints change by the arrow width, so the layout must be told before repainting.
    updateGeometry();
    update();
}

void ButtonMove::SetPermissions(Permission mayChoose, Permission mayChange)
{
    mayChoose_ = std::move(mayChoose);
    mayChange_ = std::move(mayChange);
    // Refreshing at once keeps an open menu in step with the new callbacks.
    RefreshItems();
}

void ButtonMove::ShowCaptions(const CaptionUpdate& update)
{
    // An update that does not apply leaves both captions untouched; otherwise the button text and
    // the popup items change independently.
    if (!update.applies)
        return;
    if (update.buttonChanged)
        setText(DialogText(update.buttonCaption));
    if (update.popupItems) {
        pmf1_->setText(DialogText(update.pmf1));
        pmf2_->setText(DialogText(update.pmf2));
    }
}

void ButtonMove::OpenDropDown()
{
    // Does nothing without a drop-down or while the button is disabled.
    if (!dropDown_ || !isEnabled())
        return;
    menu_->popup(DropDownPosition());
}

QPoint ButtonMove::DropDownPosition() const
{
    // Converted to screen coordinates because popup expects a global position.
    return mapToGlobal(QPoint(kMenuOffsetX, height() + kMenuOffsetY));
}

QSize ButtonMove::sizeHint() const
{
    QSize size = QPushButton::sizeHint();
    if (dropDown_)
        size.rwidth() += kArrowWidth;
    return size;
}

QSize ButtonMove::minimumSizeHint() const
{
    QSize size = QPushButton::minimumSizeHint();
    if (dropDown_)
        size.rwidth() += kArrowWidth;
    return size;
}

QRect ButtonMove::ArrowRect() const
{
    // Empty without a drop-down, and an empty rectangle contains no point, so the mouse handlers
    // below then behave like a plain button.
    return dropDown_ ? QRect(width() - kArrowWidth, 0, kArrowWidth, height()) : QRect();
}

void ButtonMove::RefreshItems()
{
    pmf1_->setEnabled(Allowed(mayChoose_));
    pmf2_->setEnabled(Allowed(mayChange_));
}

void ButtonMove::paintEvent(QPaintEvent* event)
{
    if (!dropDown_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The bevel covers the whole button, arrow part included; only the label is narrowed.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // The caption centres on the face, the arrow sits apart behind a thin line.
    const QRect arrow = ArrowRect();
    QStyleOptionButton label = option;
    label.rect = option.rect.adjusted(0, 0, -kArrowWidth, 0);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
    const QColor line = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Mid);
    painter.setPen(line);
    // The separator stops 5 pixels short of the top and bottom edges.
    painter.drawLine(arrow.left(), arrow.top() + 5, arrow.left(), arrow.bottom() - 5);
    QStyleOption indicator;
    indicator.initFrom(this);
    indicator.rect = arrow.adjusted(4, 0, -4, 0);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, indicator);
}

void ButtonMove::mousePressEvent(QMouseEvent* event)
{
    // A left press on the arrow opens the menu and is accepted, so the button is never pressed
    // down from there.
    if (dropDown_ && event->button() == Qt::LeftButton && ArrowRect().contains(event->position().toPoint())) {
        OpenDropDown();
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

bool ButtonMove::hitButton(const QPoint& pos) const
{
    // Clicks on the arrow part never count as hits, so releasing the mouse there does not click
    // the button.
    if (dropDown_ && ArrowRect().contains(pos))
        return false;
    return QPushButton::hitButton(pos);
}

}  // namespace karvolint
