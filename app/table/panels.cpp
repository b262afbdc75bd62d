/*
 * Builds and places the side panels of the table for the games that need them: suit choice, the
 * Ochko and Poker buttons, the Deberts bidding question, the bids and score sheet of "1000", the
 * King and Hearts sheet, the points panel and three text fields. The widgets are made by Build
 * when a game first shows a panel; texts and the player name handed in earlier are kept and
 * applied at that point. Apply switches visibility from a PanelVisibility, ShowCaptions writes
 * captions and button states after each engine step, and Place lays the shown panels out,
 * information down from the top right and actions up from above the user's cards. Presses leave as
 * signals carrying an index or tag.
 */
#include "app/table/panels.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/dialogs/dialog_text.h"
#include "app/table/art/symbols.h"
#include "app/table/fit_label.h"
#include "app/table/panel_art.h"
#include "core/games/game_ids.h"

namespace karvolint {

namespace {

// ---- Texts of the panels ----

inline constexpr int kTextPoints = 381;
inline constexpr int kTextComputer = 390;
inline constexpr int kTextOrderSuit = 391;
inline constexpr int kFirstOchkoText = 12;
inline constexpr int kFirstPokerText = 15;
inline constexpr int kTextKeepTrump = 398;
inline constexpr int kTextOk = 399;
inline constexpr int kTextPass = 400;
// The score sheets: the number column, the three computers and the total row.
inline constexpr int kTextNumber = 464;
inline constexpr int kTextFirstComputer = 465;
inline constexpr int kTextTotal = 468;
// "1000": "Марьяж", then "Игра", "Расписать", "В темную", "В светлую".
inline constexpr int kTextMarriage = 1262;
inline constexpr int kTextPlay = 1268;
inline constexpr int kTextWriteOff = 1269;
inline constexpr int kTextBlind = 1270;
inline constexpr int kTextOpen = 1271;

// The bid menu of "1000" offers 100 to 500 in steps of five.
inline constexpr int kFirstBid = 100;
inline constexpr int kBidStep = 5;

// ---- Geometry ----

inline constexpr int kMargin = 8;
inline constexpr int kGap = 6;
// The right column of panels: a sixth of the table, between these widths. At the smallest window
// this keeps the column right of a five-card hand.
inline constexpr int kMinColumn = 104;
inline constexpr int kMaxColumn = 180;
inline constexpr int kSuitButton = 36;
inline constexpr int kSuitTile = 40;
inline constexpr int kHeartsKingColumns = 5;
inline constexpr int kHeartsKingWidth = 520;
inline constexpr int kThousandColumns = 3;
inline constexpr int kThousandSheetHeight = 180;
inline constexpr int kDestinyMinWidth = 200;
inline constexpr int kEditMinWidth = 160;
// The talon count is written this far right of the talon's second card, which lies 2 pixels
// right of its first.
inline constexpr int kTalonLabelOffset = 33;
// The computers' hands of "1000" lie along the top edge, 10 pixels down.
inline constexpr int kThousandHandsBottom = 10 + kCardHeight;

// Both overloads pass the text through DialogText; this one first looks up entry n of the language
// texts.
QString Q(const LanguageTexts& texts, int n)
{
    return DialogText(Text(texts, n));
}

QString Q(const std::string& text)
{
    return DialogText(text);
}

// The panels keep the interface's own font; the table around them writes in a large italic.
QFont PanelFont()
{
    QFont font = QApplication::font();
    // Each attribute is set to the value it already has, which marks it as set on the font, so it
    // is not filled in from the table's italic font when a panel's font is resolved against its
    // parent.
    font.setFamily(font.family());
    font.setItalic(false);
    // A font sized in pixels reports a point size of -1, so the size is set again in whichever
    // unit the font uses.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF());
    else
        font.setPixelSize(font.pixelSize());
    return font;
}

QPixmap Pixmap(const QImage& image)
{
    return QPixmap::fromImage(image);
}

// The role property is what the style sheet's QLabel[role=...] rules match; the object name is
// optional.
QLabel* RoleLabel(QWidget* parent, const char* role, const char* name = nullptr)
{
    auto* label = new QLabel(parent);
    label->setProperty("role", role);
    if (name != nullptr)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The icon is painted at the parent's device pixel ratio. The button takes no keyboard focus when
// pressed.
QToolButton* SuitButton(QWidget* parent, int suit, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(Pixmap(PaintSuitSymbol(suit, parent->devicePixelRatioF())));
    button->setIconSize(kSuitSymbolSize);
    button->setFixedSize(kSuitButton, kSuitButton);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* PanelButton(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// Suits go two per row: suit s lands in row s / 2 and column s % 2, so suit 3 sits in row 1,
// column 1.
QGridLayout* SuitGrid(const std::array<QToolButton*, GamePanels::kSuits>& buttons)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    for (int suit = 0; suit < GamePanels::kSuits; ++suit)
        grid->addWidget(buttons[static_cast<std::size_t>(suit)], suit / 2, suit % 2, Qt::AlignCenter);
    return grid;
}

// The sheet starts with no rows and cannot be edited or selected; its columns share the width
// equally, and header texts that do not fit are elided.
QTableWidget* ScoreSheet(QWidget* parent, const char* name, int columns)
{
    auto* grid = new QTableWidget(0, columns, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    return grid;
}

// Header items are made on first use, so header texts can be set in any order and set again later.
void SetHeader(QTableWidget* grid, int column, const QString& text)
{
    auto* item = grid->horizontalHeaderItem(column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        grid->setHorizontalHeaderItem(column, item);
    }
    item->setText(text);
}

// The sheet starts with its total row, which the games fill as deals are scored.
void SetTotalRow(QTableWidget* grid, const QString& caption, int captionColumn)
{
    // Only an empty sheet gets a row. On later calls the caption goes into the last existing row
    // and replaces the item there.
    if (grid->rowCount() == 0)
        grid->setRowCount(1);
    const int row = grid->rowCount() - 1;
    auto* item = new QTableWidgetItem(caption);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    grid->setItem(row, captionColumn, item);
}

// Whether any of the panels is shown; the action button is the window's, not a panel.
bool AnyPanel(const PanelVisibility& p)
{
    // The labelTrump and totals flags are left out, because they only change widgets inside the
    // panels listed here.
    return p.kingTrump || p.imageBank || p.points || p.trump || p.ochko || p.poker || p.heartsKingSheet ||
           p.trumpDeberts || p.thousand || p.thousandPoints || p.editPiramidka || p.editNewFriend ||
           p.richEditDestiny;
}

}  // namespace

// GamePanels is a QObject child of the table, and every widget it makes hangs under the table.
GamePanels::GamePanels(QWidget* table) : QObject(table), table_(table) {}

void GamePanels::Build()
{
    // built_ is set before any Build step because the steps call methods that call Build again,
    // ShowSuitToFollow from BuildTrump and SetSuitOrderActive from Apply. The flag makes those
    // inner calls return at once.
    if (built_)
        return;
    built_ = true;
    BuildPoints();
    BuildTrump();
    BuildBank();
    BuildOchko();
    BuildPoker();
    BuildDeberts();
    BuildHeartsKingSheet();
    BuildThousand();
    BuildThousandPoints();
    BuildKingTrump();
    BuildFortuneFields();
    // Every panel starts hidden and idle; the game's own visibility stays what was handed in.
    const PanelVisibility shown = panels_;
    // Apply overwrites panels_, so the visibility saved just before is put back afterwards; inside
    // Apply, the Build call returns at once.
    Apply(-1, PanelVisibility{});
    panels_ = shown;
    // Texts handed in before the build were kept in texts_. Moving them out applies them once and
    // leaves texts_ empty.
    if (const std::unique_ptr<LanguageTexts> texts = std::move(texts_))
        SetTexts(*texts);
    // This puts a name handed in before the build into labelPlay_ and both sheet headers.
    SetPlayerName(playerName_);
}

// The panel property matches the QFrame[panel="true"] rule of the style sheet, which gives the
// frame its dark ground and rounded border. The panel stays hidden until Apply shows it.
QFrame* GamePanels::NewPanel(const char* name)
{
    auto* panel = new QFrame(table_);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setProperty("panel", true);
    panel->setFont(PanelFont());
    panel->setStyleSheet(PanelStyleSheet());
    panel->setAutoFillBackground(false);
    panel->hide();
    return panel;
}

void GamePanels::BuildPoints()
{
    points_ = NewPanel("PanelPoints");
    labelPoints_ = new FitLabel(points_);
    labelPoints_->setObjectName(QStringLiteral("LabelPoints"));
    labelPoints_->setProperty("role", "title");
    labelPoints_->setAlignment(Qt::AlignCenter);

    const qreal ratio = table_->devicePixelRatioF();
    imageComp_ = RoleLabel(points_, "picture", "ImageComp");
    imageComp_->setPixmap(Pixmap(PaintComputerPicture(ratio)));
    // Both pictures share one grid cell, and ShowCaptions shows exactly one of them: the partner's
    // or the computer's.
    imagePlayerNet_ = RoleLabel(points_, "picture", "ImagePlayerNet");
    imagePlayerNet_->setPixmap(Pixmap(PaintNetPartnerPicture(ratio)));
    imagePlayerNet_->hide();
    for (QLabel* image : {imageComp_, imagePlayerNet_})
        image->setFixedSize(kOpponentPictureSize);

    labelComp_ = new FitLabel(points_);
    labelComp_->setObjectName(QStringLiteral("LabelComp"));
    labelComp_->setProperty("role", "name");
    labelPlay_ = new FitLabel(points_);
    labelPlay_->setObjectName(QStringLiteral("LabelPlay"));
    labelPlay_->setProperty("role", "name");
    labelComp1_ = RoleLabel(points_, "points", "LabelComp1");
    labelPlay1_ = RoleLabel(points_, "points", "LabelPlay1");
    labelComp2_ = RoleLabel(points_, "total", "LabelComp2");
    labelPlay2_ = RoleLabel(points_, "total", "LabelPlay2");
    for (QLabel* label : {labelComp1_, labelPlay1_, labelComp2_, labelPlay2_})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* rule = new QFrame(points_);
    rule->setProperty("role", "rule");
    rule->setFixedHeight(1);

    // The opponent sits at the top of the table and the user at the bottom; the panel keeps that
    // order. Each name has the panel's whole width; below it the deal's points and the total of
    // finished deals, the opponent's beside his picture.
    auto* grid = new QGridLayout(points_);
    grid->setContentsMargins(6, 4, 6, 5);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    grid->addWidget(labelPoints_, 0, 0, 1, 3);
    grid->addWidget(labelComp_, 1, 0, 1, 3);
    grid->addWidget(imageComp_, 2, 0);
    grid->addWidget(imagePlayerNet_, 2, 0);
    grid->addWidget(labelComp1_, 2, 1);
    grid->addWidget(labelComp2_, 2, 2);
    grid->addWidget(rule, 3, 0, 1, 3);
    grid->addWidget(labelPlay_, 4, 0, 1, 3);
    grid->addWidget(labelPlay1_, 5, 1);
    grid->addWidget(labelPlay2_, 5, 2);
    // Column 0 keeps the picture's width even in the user's rows, which have no picture, so the
    // two rows of numbers line up.
    grid->setColumnMinimumWidth(0, kOpponentPictureSize.width());
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
}

void GamePanels::BuildTrump()
{
    trump_ = NewPanel("PanelTrump");
    labelTrump_ = RoleLabel(trump_, "title", "LabelTrump");
    labelTrump_->setWordWrap(true);
    labelTrump_->setAlignment(Qt::AlignCenter);
    for (int suit = 0; suit < kSuits; ++suit) {
        QToolButton* button = SuitButton(trump_, suit, QStringLiteral("ButtonTrump%1").arg(suit));
        suitButtons_[static_cast<std::size_t>(suit)] = button;
        connect(button, &QToolButton::clicked, this, [this, suit] { Q_EMIT SuitChosen(suit); });
    }
    auto* column = new QVBoxLayout(trump_);
    column->setContentsMargins(6, 5, 6, 6);
    column->setSpacing(4);
    column->addWidget(labelTrump_);
    column->addLayout(SuitGrid(suitButtons_));

    // The suit to follow stands on its own small tile beside the panel, where the eye finds it
    // while the user looks over his cards.
    suitToFollow_ = new QLabel(table_);
    suitToFollow_->setObjectName(QStringLiteral("ImageSuitToFollow"));
    // QLabel derives from QFrame, so the tile also matches the frame rule of the panel style
    // sheet.
    suitToFollow_->setProperty("panel", true);
    suitToFollow_->setStyleSheet(PanelStyleSheet());
    suitToFollow_->setAlignment(Qt::AlignCenter);
    suitToFollow_->setFixedSize(kSuitTile, kSuitTile);
    suitToFollow_->hide();
    // The tile is painted once with kSuits, one past the last suit index, which ShowSuitToFollow
    // accepts after clamping.
    ShowSuitToFollow(kSuits);
}

void GamePanels::BuildBank()
{
    imageBank_ = new QLabel(table_);
    imageBank_->setObjectName(QStringLiteral("ImageBank"));
    imageBank_->setPixmap(Pixmap(PaintBankPicture(table_->devicePixelRatioF())));
    imageBank_->setAlignment(Qt::AlignCenter);
    // The bank is not made by NewPanel, so it has no frame and no dark ground around the chips.
    imageBank_->setAttribute(Qt::WA_TranslucentBackground);
    imageBank_->setFixedHeight(kBankPictureSize.height());
    imageBank_->hide();
}

void GamePanels::BuildOchko()
{
    ochko_ = NewPanel("PanelOchko");
    auto* column = new QVBoxLayout(ochko_);
    column->setContentsMargins(7, 7, 7, 7);
    column->setSpacing(5);
    // Buttons are named from 1, but each emits OchkoPressed with its zero-based index.
    for (int i = 0; i < kOchkoButtons; ++i) {
        QPushButton* button = PanelButton(ochko_, QStringLiteral("ButtonOchko%1").arg(i + 1));
        ochkoButtons_[static_cast<std::size_t>(i)] = button;
        column->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { Q_EMIT OchkoPressed(i); });
    }
}

void GamePanels::BuildPoker()
{
    poker_ = NewPanel("PanelPoker");
    auto* column = new QVBoxLayout(poker_);
    column->setContentsMargins(7, 7, 7, 7);
    column->setSpacing(5);
    for (int i = 0; i < kPokerButtons; ++i) {
        QPushButton* button = PanelButton(poker_, QStringLiteral("ButtonPoker%1").arg(i + 1));
        pokerButtons_[static_cast<std::size_t>(i)] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { Q_EMIT PokerPressed(i); });
    }
    // Raise and call take the places of bet and exchange; only one pair is shown at a time.
    for (int i : {0, 4, 1, 5, 2, 3})
        column->addWidget(pokerButtons_[static_cast<std::size_t>(i)]);
}

void GamePanels::BuildDeberts()
{
    deberts_ = NewPanel("PanelTrumpDeberts");
    debertsQuestion_ = RoleLabel(deberts_, "title", "LabelTrumpDeberts");
    debertsQuestion_->setWordWrap(true);
    debertsQuestion_->setAlignment(Qt::AlignCenter);
    debertsOk_ = PanelButton(deberts_, QStringLiteral("ButtonTrumpDebertsOk"));
    debertsPass_ = PanelButton(deberts_, QStringLiteral("ButtonTrumpDebertsPass"));
    // OK answers true and pass answers false through the same signal.
    connect(debertsOk_, &QPushButton::clicked, this, [this] { Q_EMIT DebertsAnswered(true); });
    connect(debertsPass_, &QPushButton::clicked, this, [this] { Q_EMIT DebertsAnswered(false); });
    auto* column = new QVBoxLayout(deberts_);
    column->setContentsMargins(7, 5, 7, 7);
    column->setSpacing(5);
    column->addWidget(debertsQuestion_);
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    row->addWidget(debertsOk_);
    row->addWidget(debertsPass_);
    column->addLayout(row);
}

void GamePanels::BuildHeartsKingSheet()
{
    heartsKing_ = NewPanel("PanelHKTB");
    gridHeartsKing_ = ScoreSheet(heartsKing_, "StringGridHKTB", kHeartsKingColumns);
    // The number column shrinks to its contents, and the four name columns share what is left.
    gridHeartsKing_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* column = new QVBoxLayout(heartsKing_);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(gridHeartsKing_);
}

void GamePanels::BuildThousand()
{
    thousand_ = NewPanel("Panel1000");
    label1000Points_ = RoleLabel(thousand_, "points", "Label1000Points");
    label1000Points_->setAlignment(Qt::AlignCenter);
    QFont big = label1000Points_->font();
    // A font sized in pixels reports -1 points, so the max makes the bid at least 9 × 1.6 = 14.4
    // points tall.
    big.setPointSizeF(std::max(big.pointSizeF(), 9.0) * 1.6);
    label1000Points_->setFont(big);
    label1000Points_->setText(QString::number(kFirstBid));

    auto* plus = PanelButton(thousand_, QStringLiteral("Button1000Plus5"));
    plus->setText(QStringLiteral("+5"));
    auto* minus = PanelButton(thousand_, QStringLiteral("Button1000Minus5"));
    minus->setText(QStringLiteral("-5"));
    auto* more = PanelButton(thousand_, QStringLiteral("Button1000PopupMenu"));
    more->setText(QStringLiteral("..."));
    // Plus and minus send the tags kThousandPlus5 and kThousandMinus5 through the same signal as
    // the menu items.
    connect(plus, &QPushButton::clicked, this, [this] { Q_EMIT ThousandBidChosen(kThousandPlus5); });
    connect(minus, &QPushButton::clicked, this, [this] { Q_EMIT ThousandBidChosen(kThousandMinus5); });

    popupMenu1000_ = new QMenu(thousand_);
    popupMenu1000_->setObjectName(QStringLiteral("PopupMenu1000"));
    for (int tag = 0; tag < kThousandBidItems; ++tag) {
        // Item tag t is labelled with the bid 100 + 5t, so tag 3 reads 115. It emits t itself, not
        // the bid.
        QAction* item = popupMenu1000_->addAction(QString::number(kFirstBid + kBidStep * tag));
        item->setObjectName(QStringLiteral("M1000_%1").arg(tag));
        connect(item, &QAction::triggered, this, [this, tag] { Q_EMIT ThousandBidChosen(tag); });
    }
    // The menu drops down from the button's bottom left corner.
    connect(more, &QPushButton::clicked, this,
            [this, more] { popupMenu1000_->popup(more->mapToGlobal(QPoint(0, more->height()))); });

    button1000Play_ = PanelButton(thousand_, QStringLiteral("Button1000Play"));
    button1000Pass_ = PanelButton(thousand_, QStringLiteral("Button1000Pass"));
    button1000Dark_ = PanelButton(thousand_, QStringLiteral("Button1000Vtemnuyu"));
    button1000Light_ = PanelButton(thousand_, QStringLiteral("Button1000Vsvetluyu"));
    button1000Marriage_ = PanelButton(thousand_, QStringLiteral("Button1000Marriage"));
    // Play sends 0 and write-off sends 1; below them, the open button sends 0 and the blind one
    // sends 1.
    connect(button1000Play_, &QPushButton::clicked, this, [this] { Q_EMIT ThousandPlayPressed(0); });
    connect(button1000Pass_, &QPushButton::clicked, this, [this] { Q_EMIT ThousandPlayPressed(1); });
    connect(button1000Light_, &QPushButton::clicked, this, [this] { Q_EMIT ThousandBlindPressed(0); });
    connect(button1000Dark_, &QPushButton::clicked, this, [this] { Q_EMIT ThousandBlindPressed(1); });
    connect(button1000Marriage_, &QPushButton::clicked, this, [this] { Q_EMIT ThousandMarriagePressed(); });

    auto* grid = new QGridLayout(thousand_);
    grid->setContentsMargins(7, 5, 7, 7);
    grid->setSpacing(4);
    grid->addWidget(label1000Points_, 0, 0, 1, 3);
    grid->addWidget(minus, 1, 0);
    grid->addWidget(more, 1, 1);
    grid->addWidget(plus, 1, 2);
    grid->addWidget(button1000Play_, 2, 0, 1, 3);
    grid->addWidget(button1000Pass_, 3, 0, 1, 3);
    grid->addWidget(button1000Dark_, 4, 0, 1, 3);
    grid->addWidget(button1000Light_, 5, 0, 1, 3);
    grid->addWidget(button1000Marriage_, 6, 0, 1, 3);
}

void GamePanels::BuildThousandPoints()
{
    thousandPoints_ = NewPanel("Panel1000Points");
    grid1000_ = ScoreSheet(thousandPoints_, "StringGrid1000", kThousandColumns);
    auto* column = new QVBoxLayout(thousandPoints_);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(grid1000_);
}

void GamePanels::BuildKingTrump()
{
    kingTrump_ = NewPanel("PanelKingTrump");
    for (int suit = 0; suit < kSuits; ++suit) {
        QToolButton* button = SuitButton(kingTrump_, suit, QStringLiteral("ButtonKingTrump%1").arg(suit));
        kingTrumpButtons_[static_cast<std::size_t>(suit)] = button;
        connect(button, &QToolButton::clicked, this, [this, suit] { Q_EMIT KingTrumpChosen(suit); });
    }
    auto* layout = SuitGrid(kingTrumpButtons_);
    layout->setContentsMargins(7, 7, 7, 7);
    kingTrump_->setLayout(layout);
}

void GamePanels::BuildFortuneFields()
{
    // These three fields are direct children of the table, not of a panel frame, and Place stacks
    // them together with the frames.
    editPiramidka_ = new QLineEdit(table_);
    editPiramidka_->setObjectName(QStringLiteral("EditPiramidka"));
    editNewFriend_ = new QLineEdit(table_);
    editNewFriend_->setObjectName(QStringLiteral("EditNewFriend"));
    richEditDestiny_ = new QTextEdit(table_);
    richEditDestiny_->setObjectName(QStringLiteral("RichEditDestiny"));
    richEditDestiny_->setReadOnly(true);
    // Each field gets the font and style sheet itself, because it has no panel frame around it to
    // inherit them from.
    for (QWidget* field : std::initializer_list<QWidget*>{editPiramidka_, editNewFriend_, richEditDestiny_}) {
        field->setFont(PanelFont());
        field->setStyleSheet(PanelStyleSheet());
        field->hide();
    }
}

void GamePanels::SetTexts(const LanguageTexts& texts)
{
    // Before the build there are no widgets to write to. A copy of the texts is kept for Build and
    // replaces any copy kept earlier.
    if (!built_) {
        texts_ = std::make_unique<LanguageTexts>(texts);
        return;
    }
    labelPoints_->SetFullText(Q(texts, kTextPoints));
    labelComp_->SetFullText(Q(texts, kTextComputer));
    labelTrump_->setText(Q(texts, kTextOrderSuit));
    for (int i = 0; i < kOchkoButtons; ++i)
        ochkoButtons_[static_cast<std::size_t>(i)]->setText(Q(texts, kFirstOchkoText + i));
    for (int i = 0; i < kPokerButtons; ++i)
        pokerButtons_[static_cast<std::size_t>(i)]->setText(Q(texts, kFirstPokerText + i));
    debertsQuestion_->setText(Q(texts, kTextKeepTrump));
    debertsOk_->setText(Q(texts, kTextOk));
    debertsPass_->setText(Q(texts, kTextPass));

    SetHeader(gridHeartsKing_, 0, Q(texts, kTextNumber));
    // Column 1 is the user; columns 2 to 4 read computer texts 465, 466 and 467 for c = 0, 1 and
    // 2.
    SetHeader(gridHeartsKing_, 1, playerName_);
    for (int c = 0; c < kHeartsKingColumns - 2; ++c)
        SetHeader(gridHeartsKing_, c + 2, Q(texts, kTextFirstComputer + c));
    SetTotalRow(gridHeartsKing_, Q(texts, kTextTotal), 0);
    // In the "1000" sheet the user is column 0, and the two computers are columns 1 and 2.
    SetHeader(grid1000_, 0, playerName_);
    for (int c = 0; c < kThousandColumns - 1; ++c)
        SetHeader(grid1000_, c + 1, Q(texts, kTextFirstComputer + c));

    button1000Play_->setText(Q(texts, kTextPlay));
    button1000Pass_->setText(Q(texts, kTextWriteOff));
    button1000Dark_->setText(Q(texts, kTextBlind));
    button1000Light_->setText(Q(texts, kTextOpen));
    button1000Marriage_->setText(Q(texts, kTextMarriage));
}

void GamePanels::SetPlayerName(const QString& name)
{
    // The name is stored even before the build, so that Build and SetTexts can use it later.
    playerName_ = name;
    if (!built_)
        return;
    SetHeader(gridHeartsKing_, 1, name);
    SetHeader(grid1000_, 0, name);
    labelPlay_->SetFullText(name);
}

void GamePanels::Apply(int gameId, const PanelVisibility& panels)
{
    // panels_ is stored even when nothing is built, because ShowCaptions and Place decide by it.
    panels_ = panels;
    // Most games show no panel at all; the widgets are made when a game first shows one.
    if (!built_ && !AnyPanel(panels))
        return;
    Build();
    kingTrump_->setVisible(panels.kingTrump);
    trump_->setVisible(panels.trump);
    suitToFollow_->setVisible(panels.trump);
    labelTrump_->setVisible(panels.labelTrumpShown);
    SetSuitOrderActive(panels.labelTrumpEnabled);
    imageBank_->setVisible(panels.imageBank);
    points_->setVisible(panels.points);
    // The totals flag hides only the second column of numbers; the rest of the points panel stays.
    labelComp2_->setVisible(panels.totals);
    labelPlay2_->setVisible(panels.totals);
    ochko_->setVisible(panels.ochko);
    poker_->setVisible(panels.poker);
    heartsKing_->setVisible(panels.heartsKingSheet);
    deberts_->setVisible(panels.trumpDeberts);
    thousand_->setVisible(panels.thousand);
    thousandPoints_->setVisible(panels.thousandPoints);
    editPiramidka_->setVisible(panels.editPiramidka);
    editNewFriend_->setVisible(panels.editNewFriend);
    richEditDestiny_->setVisible(panels.richEditDestiny);

    // A deal starts with the game's own buttons ready: all of Ochko's, Poker's opening stakes and
    // both answers of Deberts' bidding.
    for (QPushButton* button : ochkoButtons_)
        button->setEnabled(panels.ochko);
    // Shows the bet and exchange buttons and hides raise and call before all of Poker's buttons
    // are enabled below.
    SetPokerRaising(false);
    for (QPushButton* button : pokerButtons_)
        button->setEnabled(panels.poker);
    debertsOk_->setEnabled(panels.trumpDeberts);
    debertsPass_->setEnabled(panels.trumpDeberts);
}

// The label is greyed out through the style sheet's QLabel:disabled rule, and the suit buttons
// through the QToolButton:disabled rule.
void GamePanels::SetSuitOrderActive(bool active)
{
    Build();
    labelTrump_->setEnabled(active);
    for (QToolButton* button : suitButtons_)
        button->setEnabled(active);
}

void GamePanels::ShowSuitToFollow(int suit)
{
    Build();
    // Values outside 0..kSuits are pulled to the nearest end: -1 becomes 0, and anything above
    // kSuits becomes kSuits. The suit is also stored as a property on the tile.
    suit = std::clamp(suit, 0, kSuits);
    suitToFollow_->setPixmap(Pixmap(PaintSuitSymbol(suit, table_->devicePixelRatioF())));
    suitToFollow_->setProperty("suit", suit);
}

void GamePanels::SetPokerRaising(bool raising)
{
    Build();
    // Indexes 0 and 1 are the opening stakes and 4 and 5 the raises; the other buttons are left as
    // they are.
    constexpr std::array<int, 2> kStakes = {0, 1};
    constexpr std::array<int, 2> kRaises = {4, 5};
    for (int i : kStakes)
        pokerButtons_[static_cast<std::size_t>(i)]->setVisible(!raising);
    for (int i : kRaises)
        pokerButtons_[static_cast<std::size_t>(i)]->setVisible(raising);
}

QWidget* GamePanels::Panel(const QString& name) const
{
    // Searches only widgets made directly on the table, by object name: the panel frames, the suit
    // tile, the bank and the text fields. It returns null when no direct child has that name.
    return table_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void GamePanels::ShowCaptions(const CaptionUpdate& update)
{
    // An update that does not apply, or leaves the points unchanged, changes nothing here, not
    // even the buttons.
    if (!update.applies || !update.pointsChanged)
        return;
    Build();
    const PointsCaptions& p = update.points;
    labelPoints_->SetFullText(Q(p.labelPoints));
    labelComp_->SetFullText(Q(p.labelComp));
    // Exactly one picture is shown: the partner's for a network game, the computer's otherwise.
    imageComp_->setVisible(!p.partnerImage);
    imagePlayerNet_->setVisible(p.partnerImage);
    // An empty name keeps the current one. A new name also reaches both sheet headers through
    // SetPlayerName.
    if (!p.labelPlay.empty())
        SetPlayerName(Q(p.labelPlay));
    labelPlay1_->setText(Q(p.labelPlay1));
    labelComp1_->setText(Q(p.labelComp1));
    labelPlay2_->setText(Q(p.labelPlay2));
    labelComp2_->setText(Q(p.labelComp2));
    if (!p.labelTrump.empty())
        labelTrump_->setText(Q(p.labelTrump));
    // The games that order suits say after every step whether the order waits for the user and
    // which suit is to be followed.
    if (panels_.trump) {
        SetSuitOrderActive(p.suitButtonsActive);
        ShowSuitToFollow(p.suitToFollow);
    }

    // Only entries from firstButton (at least 0) that lie below both buttonCount and the number of
    // captions are written. For example, firstButton 2 and buttonCount 4 with six captions writes
    // buttons 2 and 3.
    const int last = std::min(p.buttonCount, static_cast<int>(p.buttons.size()));
    for (int i = std::max(p.firstButton, 0); i < last; ++i) {
        const QString caption = Q(p.buttons[static_cast<std::size_t>(i)]);
        // Ochko takes the caption when its panel is flagged and the index fits its buttons;
        // otherwise the caption goes to Poker if Poker is flagged.
        if (panels_.ochko && i < kOchkoButtons)
            ochkoButtons_[static_cast<std::size_t>(i)]->setText(caption);
        else if (panels_.poker)
            pokerButtons_[static_cast<std::size_t>(i)]->setText(caption);
    }
    // Poker keeps which of its buttons are enabled and shown; they follow every step.
    if (panels_.poker && p.buttonStates) {
        for (std::size_t i = 0; i < pokerButtons_.size(); ++i) {
            pokerButtons_[i]->setEnabled(p.buttonEnabled[i]);
            pokerButtons_[i]->setVisible(p.buttonVisible[i]);
        }
    }
    // Ochko's buttons open and close as the deal goes on, and the panel goes when the cards are
    // shown; the next deal's panels bring it back.
    if (p.buttonStates && panels_.ochko) {
        for (int i = 0; i < kOchkoButtons; ++i)
            ochkoButtons_[static_cast<std::size_t>(i)]->setEnabled(
                p.buttonEnabled[static_cast<std::size_t>(i)]);
        // The panel stays shown while any of Ochko's visibility flags is set, and hides when all
        // of them are cleared.
        ochko_->setVisible(std::any_of(p.buttonVisible.begin(), p.buttonVisible.begin() + kOchkoButtons,
                                       [](bool shown) { return shown; }));
    }
    // The bidding captions come as the question, then OK, then the pass button.
    if (p.biddingCount == static_cast<int>(p.bidding.size())) {
        debertsQuestion_->setText(Q(p.bidding[0]));
        debertsOk_->setText(Q(p.bidding[1]));
        debertsPass_->setText(Q(p.bidding[2]));
    }
}

// Panels with word-wrapped labels report through their layout the height they need at this width;
// other panels fall back to their size hint.
int GamePanels::PanelHeight(QWidget* panel, int width)
{
    QLayout* layout = panel->layout();
    if (layout != nullptr && layout->hasHeightForWidth())
        return layout->totalHeightForWidth(width);
    return panel->sizeHint().height();
}

// Puts a shown panel against the right edge at top, then moves top past it and one gap; hidden
// panels take no room. A height of 0 or less means the height the panel needs at this width. For
// example, right 900, width 150, top 8 and height 100 give x 750 and a next top of 114 with a gap
// of 6.
void GamePanels::StackDown(QWidget* panel, int right, int width, int& top, int height)
{
    if (panel->isHidden())
        return;
    // A panel is never made narrower than its minimum, even when it then reaches left of the
    // column.
    width = std::max(width, panel->minimumSizeHint().width());
    if (height <= 0)
        height = PanelHeight(panel, width);
    panel->setGeometry(right - width, top, width, height);
    // Raising keeps the panel above its sibling widgets on the table.
    panel->raise();
    top += height + gap_;
}

// Works like StackDown in reverse: bottom is the lower edge for the next panel and moves up by the
// panel's height and one gap.
void GamePanels::StackUp(QWidget* panel, int right, int width, int& bottom)
{
    if (panel->isHidden())
        return;
    width = std::max(width, panel->minimumSizeHint().width());
    const int height = PanelHeight(panel, width);
    bottom -= height;
    panel->setGeometry(right - width, bottom, width, height);
    panel->raise();
    bottom -= gap_;
}

void GamePanels::Place(const TableLayout& layout, QSize table, QRect keepClear, double scale)
{
    if (!built_)
        return;
    // The table is painted `scale` times larger than its layout; the panels keep their distances
    // to the cards in the same measure.
    margin_ = int(kMargin * scale);
    gap_ = int(kGap * scale);
    const int userRowY = int(layout.userRowY * scale);
    const int attackRowY = int(layout.attackRowY * scale);
    const int talonLabelX = int(layout.talonLabelX * scale);
    const int cardHeight = int(kCardHeight * scale);
    // A sixth of the table's width, held between 104 and 180: a width of 800 gives 133, 500 gives
    // 104 and 1200 gives 180.
    const int column = std::clamp(table.width() / 6, kMinColumn, kMaxColumn);
    const int right = table.width() - margin_;

    // What the game tells: from the top right corner down. "1000" lays both computers' hands
    // along the top edge, so there the column starts below them.
    int top = panels_.thousand || panels_.thousandPoints ? kThousandHandsBottom + gap_ : margin_;
    StackDown(points_, right, column, top);
    // The "1000" sheet is at most 180 high and no taller than the room left above the bottom
    // margin. With no room left the height is 0, which makes StackDown use the panel's own height.
    StackDown(thousandPoints_, right, column, top,
              std::min(kThousandSheetHeight, std::max(table.height() - top - margin_, 0)));
    StackDown(editPiramidka_, right, std::max(column, kEditMinWidth), top);
    StackDown(editNewFriend_, right, std::max(column, kEditMinWidth), top);
    // The destiny text gets half of the table's height.
    StackDown(richEditDestiny_, right, std::max(column, kDestinyMinWidth), top,
              std::max(table.height() / 2, 0));
    // infoLeft ends as the leftmost edge of the shown information panels, or stays at right when
    // none of them is shown.
    int infoLeft = right;
    for (QWidget* panel : std::initializer_list<QWidget*>{points_, thousandPoints_, editPiramidka_,
                                                          editNewFriend_, richEditDestiny_}) {
        if (!panel->isHidden())
            infoLeft = std::min(infoLeft, panel->x());
    }

    // What the user presses: from just above his row of cards upwards, clear of the action button.
    int bottom = table.height() - margin_;
    // Only a positive userRowY lowers the limit below the bottom margin.
    if (userRowY > 0)
        bottom = std::min(bottom, userRowY - gap_);
    // The clear area lowers the limit only when it reaches into the column, meaning its right edge
    // is at or right of the column's left edge.
    if (keepClear.isValid() && keepClear.right() >= right - column)
        bottom = std::min(bottom, keepClear.top() - gap_);
    const std::initializer_list<QWidget*> actions = {kingTrump_, trump_, ochko_, poker_, deberts_, thousand_};
    int actionTop = bottom;
    for (QWidget* panel : actions)
        StackUp(panel, right, column, actionTop);
    // Where the game's information reaches down that far, its buttons stand beside it instead.
    if (actionTop < top - gap_ && infoLeft < right) {
        actionTop = bottom;
        for (QWidget* panel : actions)
            StackUp(panel, infoLeft - gap_, column, actionTop);
    }
    if (!trump_->isHidden())
        suitToFollow_->move(trump_->x() - gap_ - kSuitTile, trump_->y());

    // The bank lies on the cloth just left of the talon, in the middle of the table.
    if (!imageBank_->isHidden()) {
        // For example, with scale 1 and talonLabelX 300 the talon starts at 267 and the bank at x
        // 197. The bank's 44-pixel height is centred on the attack row's cards, and it never goes
        // left of the margin.
        const int talonX = talonLabelX - int(kTalonLabelOffset * scale);
        const int x = std::max(margin_, talonX - gap_ - kBankPictureSize.width());
        const int y = attackRowY + (cardHeight - kBankPictureSize.height()) / 2;
        imageBank_->setGeometry(x, y, kBankPictureSize.width(), kBankPictureSize.height());
    }

    // The score sheet of King and Hearts is read between deals, in the middle of the table.
    if (!heartsKing_->isHidden()) {
        const int width = std::min(kHeartsKingWidth, table.width() - 2 * margin_);
        // The height needed to show every row: the header, all rows (the hidden vertical header's
        // length is still the sum of the row heights) and the frame on both sides.
        const int rows = gridHeartsKing_->horizontalHeader()->sizeHint().height() +
                         gridHeartsKing_->verticalHeader()->length() + 2 * gridHeartsKing_->frameWidth();
        const QMargins m = heartsKing_->layout()->contentsMargins();
        const int height = std::min(rows + m.top() + m.bottom(), table.height() - 2 * margin_);
        // The sheet is centred on the table, at most 520 wide, and never reaches past the margins
        // in width or height.
        heartsKing_->setGeometry((table.width() - width) / 2, (table.height() - height) / 2, width, height);
        heartsKing_->raise();
    }
}

}  // namespace karvolint
