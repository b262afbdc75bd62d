/*
 * Shows the card-tracking view in a tool window owned by the main window, with a menu bar holding
 * one Parameters action, the painted cells, and a status line with the cards in play. ShowView
 * copies the view into the form and into the Cells widget, refreshes the status text and reapplies
 * the stay-on-top flag. StandBesideMainWindow places the window through PlaceAssistant. When
 * sticking is on, moveEvent snaps a dragged window with SnapAssistant. The placing_ flag marks the
 * window's own moves so they are not snapped again. The parameters and close callbacks are
 * optional and are called only when set.
 */
#include "app/dialogs/Pomoshnikunit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include <array>

#include "app/dialogs/dialog_text.h"
#include "app/table/art/card_art.h"
#include "core/table/cards.h"

namespace karvolint {

namespace {

constexpr int kCaptionText = 1085;
constexpr int kCardsInPlayText = 1087;
constexpr int kParametersText = 1086;
// The picture ranks' letters: jack, queen, king, ace.
constexpr std::array<int, 4> kPictureRankTexts = {1088, 1089, 1091, 1092};
// Side of the suit picture in each cell's lower right corner, in pixels.
constexpr int kSuitPicture = 14;

QColor ToColor(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace

// The cells on the table's background.
class TPomoshnikForm::Cells : public QWidget {
public:
    Cells(const LanguageTexts& texts, CardArt& art, QWidget* parent)
        : QWidget(parent), texts_(texts), art_(art)
    {
        // paintEvent fills the whole widget with the background, so Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Keeps its own copies for painting and takes its fixed size from the view, which the
    // fixed-size layout passes on to the window.
    void Show(const AssistantView& view, const Settings& settings, int background)
    {
        view_ = view;
        settings_ = settings;
        background_ = background;
        setFixedSize(view.width, view.cellsHeight);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(art_.Background(background_)));
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        for (int index = 0; index < kAssistantCells; ++index) {
            const AssistantCell& cell = view_.cells[static_cast<std::size_t>(index)];
            if (!cell.shown)
                continue;
            // The index wraps at the deck size before being split into suit and rank: index kRanks
            // + 1 is suit 1, rank 1.
            const int suit = index % kDeckSize / kRanks;
            const int rank = index % kRanks;
            const QRect box(cell.x, cell.y, kAssistantCellWidth, kAssistantCellHeight);
            painter.fillRect(box, ToColor(AssistantCellColour(cell.state, settings_)));
            painter.setPen(QColor(128, 128, 128));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.setPen(ToColor(AssistantRankColour(suit, settings_)));
            // The rank is drawn in the suit's rank colour, inset 3 pixels from the left and 1 from
            // the top.
            painter.drawText(box.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, RankText(rank));
            // The suit picture is set 3 pixels inside the cell's bottom right corner.
            const QRect picture(box.right() - kSuitPicture - 3, box.bottom() - kSuitPicture - 3, kSuitPicture,
                                kSuitPicture);
            painter.drawImage(picture, art_.SuitSymbol(suit));
        }
    }

private:
    QString RankText(int rank) const
    {
        if (rank >= kRankJack)
            return DialogText(Text(texts_, kPictureRankTexts[static_cast<std::size_t>(rank - kRankJack)]));
        // Ranks below the jack are shown as numbers starting at 2, so rank 0 shows "2".
        return QString::number(rank + 2);
    }

    const LanguageTexts& texts_;
    CardArt& art_;
    AssistantView view_;
    Settings settings_;
    int background_ = 0;
};

TPomoshnikForm::TPomoshnikForm(const LanguageTexts& texts, CardArt& art, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), texts_(texts), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("TPomoshnikForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menu = new QMenuBar(this);
    // Kept inside the window, not handed to the platform's global menu bar.
    menu->setNativeMenuBar(false);
    // Left blank until Retitle sets the caption.
    parameters_ = menu->addAction(QString());
    parameters_->setObjectName(QStringLiteral("MParameters"));
    connect(parameters_, &QAction::triggered, this, [this] {
        if (parametersChosen_)
            parametersChosen_();
    });
    layout->setMenuBar(menu);
    cells_ = new Cells(texts, art, this);
    layout->addWidget(cells_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusBarPomoshnik"));
    status_->setFrameShape(QFrame::StyledPanel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setContentsMargins(4, 1, 4, 1);
    layout->addWidget(status_);
    // The window size follows the layout, so it resizes whenever the cells change size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Retitle();
}

TPomoshnikForm::~TPomoshnikForm() = default;

void TPomoshnikForm::Retitle()
{
    setWindowTitle(DialogText(Text(texts_, kCaptionText)));
    parameters_->setText(DialogText(Text(texts_, kParametersText)));
    status_->setText(StatusText());
}

QString TPomoshnikForm::StatusText() const
{
    return DialogText(Text(texts_, kCardsInPlayText)) + QString::number(view_.cardsInPlay);
}

void TPomoshnikForm::ShowView(const AssistantView& view, const Settings& settings, int background)
{
    view_ = view;
    // Read here and used by moveEvent to decide whether to snap.
    stick_ = settings.PomoshnikStick != 0;
    cells_->Show(view, settings, background);
    status_->setText(StatusText());
    const Qt::WindowFlags flags =
        Qt::Tool | (settings.PomoshnikOnTop != 0 ? Qt::WindowStaysOnTopHint : Qt::WindowFlags());
    // setWindowFlags hides a visible window, so it is shown again; flags that are unchanged are
    // left alone.
    if (windowFlags() != flags) {
        const bool shown = isVisible();
        setWindowFlags(flags);
        if (shown)
            show();
    }
}

void TPomoshnikForm::StandBesideMainWindow(const Settings& settings)
{
    // Brings width() and height() up to date before the placement is worked out.
    adjustSize();
    const QRect main = mainWindow_->frameGeometry();
    const AssistantPlace place =
        PlaceAssistant(main.x(), main.y(), main.width(), main.height(), width(), height(), settings);
    // Marks this move as the window's own, so moveEvent does not snap it.
    placing_ = true;
    move(place.x, place.y);
    placing_ = false;
}

void TPomoshnikForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The window's own moves, sticking switched off and a hidden window are all left where they
    // are.
    if (placing_ || !stick_ || !isVisible())
        return;
    // Dragged near an edge of the main window, the assistant snaps onto it.
    const QRect main = mainWindow_->frameGeometry();
    const QRect own = frameGeometry();
    const AssistantPlace snapped = SnapAssistant({own.x(), own.y()}, own.width(), own.height(), main.x(),
                                                 main.y(), main.width(), main.height());
    // Moves only when the snap changed the position, so an unsnapped drag triggers no further
    // move.
    if (snapped.x != own.x() || snapped.y != own.y()) {
        placing_ = true;
        move(snapped.x, snapped.y);
        placing_ = false;
    }
}

void TPomoshnikForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Called after the base handling, and only when a callback was set.
    if (closed_)
        closed_();
}

}  // namespace karvolint
