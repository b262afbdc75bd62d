#pragma once
// The small pictures and the look of the game panels: the opponent pictures of the points panel,
// the bank of Poker, and the style sheet that gives every panel the same frame on the table.

#include <QImage>
#include <QSize>
#include <QString>

namespace karvolint {

// The opponent pictures of the points panel are square.
inline constexpr QSize kOpponentPictureSize{28, 28};
inline constexpr QSize kBankPictureSize{64, 44};

// A computer at the table: a small monitor with a face on its screen.
QImage PaintComputerPicture(qreal pixelRatio);
// The partner of a network game: a person with a link badge.
QImage PaintNetPartnerPicture(qreal pixelRatio);
// The money in the middle of a Poker table: stacks of chips.
QImage PaintBankPicture(qreal pixelRatio);

// The style sheet of a panel frame and everything in it. Panels lie on the table's cloth, so they
// carry their own dark, slightly translucent ground whatever the window's colour theme is.
QString PanelStyleSheet();

}  // namespace karvolint
