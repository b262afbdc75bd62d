#pragma once
// ButtonMove, the action button of the table. In Believe and Pokerfool Durak it is a split button:
// pressing its face acts as always, while the arrow at its right end opens the drop-down menu
// PopupMenuPokerFool with the two extra commands of those games. Everywhere else it is a plain
// push button.

#include <QPushButton>

#include <functional>
#include <string>
#include <utility>

#include "core/table/captions.h"

class QAction;
class QMenu;

namespace karvolint {

class ButtonMove : public QPushButton {
    Q_OBJECT
public:
    // Tells whether a command of the drop-down may be chosen now.
    using Permission = std::function<bool()>;

    explicit ButtonMove(QWidget* parent = nullptr);

    // The button becomes a split button for the games that have the drop-down and a plain one for
    // the others; an open menu is closed when the game changes.
    void SetGame(int gameId);
    bool HasDropDown() const { return dropDown_; }

    // The enabling rules of PMF1 and PMF2, asked each time the menu opens. Without a rule the item
    // stays disabled.
    void SetPermissions(Permission mayChoose, Permission mayChange);

    // The button's caption and the captions of the drop-down items after an engine's step.
    void ShowCaptions(const CaptionUpdate& update);

    // Opens the drop-down, as a press on the arrow does; nothing happens for a plain button.
    void OpenDropDown();
    // Where the menu opens, in global coordinates: a little right of the button's left edge and
    // below its bottom, so that the menu leaves the button and the cards beside it readable.
    QPoint DropDownPosition() const;

    QMenu* PopupMenuPokerFool() const { return menu_; }
    QAction* PMF1() const { return pmf1_; }
    QAction* PMF2() const { return pmf2_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // PMF1: bluff in Believe, choose cards to exchange in Pokerfool.
    void ChooseRequested();
    // PMF2: play fair again in Believe, exchange the chosen cards in Pokerfool.
    void ChangeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect ArrowRect() const;
    void RefreshItems();

    bool dropDown_ = false;
    QMenu* menu_ = nullptr;
    QAction* pmf1_ = nullptr;
    QAction* pmf2_ = nullptr;
    Permission mayChoose_;
    Permission mayChange_;
};

}  // namespace karvolint
