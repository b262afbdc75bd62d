/*
 * Builds the settings dialog. A tree on the left picks a page, and each page is built into a
 * stacked widget the first time it is shown. Every option is tied to its slot in values_ by a
 * Binding that holds its widgets and a show callback. User edits go through Changed, which writes
 * values_, sends some settings to hooks_.actAtOnce, refreshes enabled states and the sample hand,
 * and enables Apply. ShowValues pushes values_ back into every control with filling_ raised, so
 * the controls' own signals don't feed back into Changed. OK and Apply pass a plan built by
 * PlanApply to hooks_.apply, Cancel passes the result of PlanCancel to hooks_.cancel, and Finish
 * makes sure hooks_.closed runs once.
 */
#include "app/dialogs/Propertieunit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/dialogs/dialog_text.h"
#include "app/table/art/card_art.h"
#include "core/shell/assistant.h"
#include "core/shell/visual_styles.h"

namespace karvolint {
namespace {

using S = SettingId;
using C = OptionControl;

// Indices passed to T to look up captions in texts_.
constexpr int kOkText = 499;
constexpr int kCancelText = 500;
constexpr int kApplyText = 816;
constexpr int kHelpText = 817;
constexpr int kPageDefaultsText = 818;
constexpr int kAllDefaultsText = 819;
constexpr int kSlowText = 862;
constexpr int kFastText = 863;
constexpr int kSwapText = 860;
constexpr int kResetStatisticsText = 900;
constexpr int kCurrentGameText = 901;
constexpr int kAllGamesText = 902;
constexpr int kRepairText = 925;
constexpr int kRestartText = 926;
constexpr int kRepairedText = 1194;
constexpr int kOpponentText = 943;
constexpr int kPlainKingText = 1180;
constexpr int kPraisedKingText = 1181;
// The hot-key list has three modifiers times 26 letters. Item k takes modifier k / 26 and letter k
// % 26, so item 27 reads "Ctrl+B".
constexpr int kHotKeyLetters = 26;
constexpr int kHotKeyCount = 78;
// One list item per picture, for both the background list and the card-back list.
constexpr int kPictures = 21;
constexpr int kColours = 8;
// Five opponent buttons, captioned 2 to 6.
constexpr int kOpponents = 5;
// Nine deck-size buttons, laid out five to a row, so they fill two rows.
constexpr int kDeckSizeButtons = 9;
// Pages with more options than this are laid out in two columns.
constexpr int kOneColumnOptions = 6;

// Settings that Changed sends to hooks_.actAtOnce as soon as they change, without waiting for
// Apply or OK.
bool ActsAtOnce(S id)
{
    switch (id) {
        case S::Background:
        case S::BackImage:
        case S::ColorTrump:
        case S::ColorPlayer:
        case S::ColorOtboi:
        case S::PomoshnikRedSuits:
        case S::ColorTheme:
            return true;
        default:
            return false;
    }
}

// Builds a fresh Settings with only ColorTrump set to the palette number and asks
// AssistantCellColour for the Trump cell. Each colour button therefore shows the colour that the
// same number gives that cell.
QColor CellColour(int number)
{
    Settings settings;
    settings.ColorTrump = static_cast<std::int16_t>(number);
    const Rgb rgb = AssistantCellColour(AssistantCellState::Trump, settings);
    return QColor(rgb.r, rgb.g, rgb.b);
}

// A number field: a click selects its text, and a paste takes the digits of the clipboard's text
// and leaves the clipboard as it was.
class NumberEdit : public QLineEdit {
public:
    // The validator accepts only runs of digits, including the empty text, and six characters at
    // most.
    explicit NumberEdit(QWidget* parent) : QLineEdit(parent)
    {
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
        setMaxLength(6);
    }

protected:
    // A paste is taken over: the clipboard text goes through DigitsOf, only the result is
    // inserted, and the clipboard itself is not written.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Paste)) {
            const QString digits =
                QString::fromStdString(DigitsOf(QApplication::clipboard()->text().toStdString()));
            insert(digits);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    // The select-all is put off until the press has been handled, so the cursor placement done by
    // the base class does not undo the selection.
    void mousePressEvent(QMouseEvent* event) override
    {
        QLineEdit::mousePressEvent(event);
        QTimer::singleShot(0, this, [this] { selectAll(); });
    }
};

}  // namespace

// values_ holds the edited control values and opened_ holds what RememberAtOnce took from the
// settings at opening. Cancel hands opened_ back through PlanCancel.
TPropertiesForm::TPropertiesForm(const LanguageTexts& texts, CardArt& art, const Settings& settings,
                                 int netRole, int node, PropertiesHooks hooks, QWidget* parent)
    : QDialog(parent),
      texts_(texts),
      art_(art),
      settings_(settings),
      netRole_(netRole),
      hooks_(std::move(hooks)),
      values_(ValuesFromSettings(settings)),
      opened_(RememberAtOnce(settings))
{
    // The window title comes from the text table, like every caption here.
    setObjectName(QStringLiteral("TPropertiesForm"));
    setWindowTitle(T(815));

    auto* outer = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);

    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    tree_->setObjectName(QStringLiteral("TreeViewProperties"));
    QTreeWidgetItem* games = nullptr;
    // Nodes up to kGamesNode are top-level items, and every later node becomes a child of the
    // games node. Each item stores its node number under Qt::UserRole, and nodes_ is indexed by
    // that same number.
    for (int n = 0; n < kSettingsNodeCount; ++n) {
        auto* item = n > kGamesNode ? new QTreeWidgetItem(games) : new QTreeWidgetItem(tree_);
        item->setText(0, T(NodeCaption(n)));
        item->setData(0, Qt::UserRole, n);
        if (n == kGamesNode)
            games = item;
        nodes_.push_back(item);
    }
    tree_->expandAll();
    // The tree is at least 150 pixels wide and 60 pixels wider than its widest caption.
    int widest = 0;
    for (const QTreeWidgetItem* item : nodes_)
        widest = std::max(widest, tree_->fontMetrics().horizontalAdvance(item->text(0)));
    tree_->setFixedWidth(std::max(150, widest + 60));
    middle->addWidget(tree_);

    auto* right = new QVBoxLayout;
    pageCaption_ = new QLabel(this);
    QFont captionFont = pageCaption_->font();
    captionFont.setBold(true);
    pageCaption_->setFont(captionFont);
    right->addWidget(pageCaption_);
    stack_ = new QStackedWidget(this);
    right->addWidget(stack_, 1);
    middle->addLayout(right, 1);

    pageDefaults_ = new QCheckBox(T(kPageDefaultsText), this);
    allDefaults_ = new QCheckBox(T(kAllDefaultsText), this);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(pageDefaults_);
    boxes->addWidget(allDefaults_);
    boxes->addStretch(1);
    outer->addLayout(boxes);
    connect(pageDefaults_, &QCheckBox::toggled, this,
            [this](bool on) { DefaultsToggled(pageDefaults_, on); });
    connect(allDefaults_, &QCheckBox::toggled, this, [this](bool on) { DefaultsToggled(allDefaults_, on); });

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    // Each button keeps its text number in the "textNumber" property, which is how Button finds it
    // later. Only OK is the default button, so Enter presses it.
    for (int text : {kOkText, kCancelText, kApplyText, kHelpText}) {
        auto* button = new QPushButton(T(text), this);
        button->setProperty("textNumber", text);
        button->setAutoDefault(text == kOkText);
        button->setDefault(text == kOkText);
        buttonRow->addWidget(button);
        buttons_.push_back(button);
    }
    outer->addLayout(buttonRow);
    applyButton_ = Button(kApplyText);
    // Apply stays disabled until Changed, a defaults box, a statistics reset or a repair enables
    // it.
    applyButton_->setEnabled(false);
    connect(Button(kOkText), &QPushButton::clicked, this, &TPropertiesForm::PressOk);
    connect(Button(kCancelText), &QPushButton::clicked, this, &TPropertiesForm::PressCancel);
    connect(applyButton_, &QPushButton::clicked, this, &TPropertiesForm::PressApply);
    connect(Button(kHelpText), &QPushButton::clicked, this,
            [this] { hooks_.help(SettingsPage(openPage_).helpTopic); });

    // Choosing a node shows the page that PageOfNode maps it to. A null item, as when the
    // selection is cleared, is ignored.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            ShowPage(PageOfNode(item->data(0, Qt::UserRole).toInt()));
    });
    // Large enough for the longest captions, small enough for a screen of 800 x 600.
    resize(760, 540);
    // Selecting the starting node fires currentItemChanged, and that builds and shows its page.
    // The node is clamped first, so a node of -1 opens node 0 and one past the end opens the last
    // node.
    tree_->setCurrentItem(nodes_[static_cast<std::size_t>(std::clamp(node, 0, kSettingsNodeCount - 1))]);
}

TPropertiesForm::~TPropertiesForm() = default;

// Looks up text n in texts_ and passes it through DialogText.
QString TPropertiesForm::T(int n) const
{
    return DialogText(Text(texts_, n));
}

// A negative entry in an option's items stands for a plain number: an entry of -1 - n shows n, so
// -4 shows "3". Any other entry is a text number.
QString TPropertiesForm::Item(const OptionInfo& option, int item) const
{
    const int text = option.items[static_cast<std::size_t>(item)];
    return text < 0 ? QString::number(-1 - text) : T(text);
}

// Linear search over the bottom-row buttons. It returns null for a text number that has no button.
QPushButton* TPropertiesForm::Button(int text) const
{
    for (QPushButton* button : buttons_)
        if (button->property("textNumber").toInt() == text)
            return button;
    return nullptr;
}

// Returns the first widget bound to the option. It returns null when the option has no widgets,
// which includes Kept options.
QWidget* TPropertiesForm::OptionWidget(int option) const
{
    const Binding& binding = bindings_[static_cast<std::size_t>(option)];
    return binding.widgets.empty() ? nullptr : binding.widgets.front();
}

bool TPropertiesForm::OptionEnabledNow(int option) const
{
    return OptionEnabled(option, values_, netRole_);
}

// A page is built only once. Building runs with filling_ raised, so the show calls made by Bind
// set the widgets without reaching Changed. shown_ records every page built so far and goes into
// both the apply plan and the cancel plan. RefreshEnabled follows because new widgets start out
// enabled.
void TPropertiesForm::ShowPage(int page)
{
    page = std::clamp(page, 0, kSettingsPageCount - 1);
    openPage_ = page;
    auto& built = pages_[static_cast<std::size_t>(page)];
    if (!built) {
        filling_ = true;
        built = BuildPage(page);
        stack_->addWidget(built);
        shown_[static_cast<std::size_t>(page)] = true;
        filling_ = false;
        RefreshEnabled();
    }
    stack_->setCurrentWidget(built);
    // When the page was asked for directly and the current node belongs to another page, the
    // page's own node is selected. That re-enters ShowPage through currentItemChanged, but the
    // page is already built by then, so the inner call only switches to it.
    const QTreeWidgetItem* item = tree_->currentItem();
    const int node = item ? item->data(0, Qt::UserRole).toInt() : NodeOfPage(page);
    if (PageOfNode(node) != page)
        tree_->setCurrentItem(nodes_[static_cast<std::size_t>(NodeOfPage(page))]);
    pageCaption_->setText(T(NodeCaption(PageOfNode(node) == page ? node : NodeOfPage(page))));
}

// Each page is a frameless scroll area around one content widget. Pages with more than
// kOneColumnOptions options get two column layouts.
QWidget* TPropertiesForm::BuildPage(int page)
{
    auto* scroll = new QScrollArea(stack_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* row = new QHBoxLayout(content);
    const std::span<const OptionInfo> options = PageOptions(page);
    const int columnCount = static_cast<int>(options.size()) > kOneColumnOptions ? 2 : 1;
    std::vector<QVBoxLayout*> columns;
    for (int c = 0; c < columnCount; ++c) {
        columns.push_back(new QVBoxLayout);
        row->addLayout(columns.back(), 1);
    }
    // Option numbers are global, so a page's options are firstOption, firstOption + 1, and so on,
    // in the order PageOptions gives them.
    const int first = SettingsPage(page).firstOption;
    std::vector<QWidget*> widgets;
    // BuildOption returns null for options that share another option's widgets or have no control.
    // Those options add nothing to the layout.
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (QWidget* widget = BuildOption(first + i, content))
            widgets.push_back(widget);
    if (QWidget* extras = BuildPageExtras(page, content))
        widgets.push_back(extras);
    int total = 0;
    for (const QWidget* widget : widgets)
        total += widget->sizeHint().height();
    // The controls run down the first column and on in the second, in option order, so that a
    // list stays under its check box and a row of fields stays together.
    int height = 0;
    // A widget moves to the second column once the heights placed so far reach half the total.
    // With four widgets 100 high (total 400), the first two start at heights 0 and 100 and go
    // left; the third starts at 200 and goes right. Because the height only grows, every later
    // widget stays right.
    for (QWidget* widget : widgets) {
        const int column = columnCount > 1 && height >= total / 2 ? 1 : 0;
        columns[static_cast<std::size_t>(column)]->addWidget(widget);
        height += widget->sizeHint().height();
    }
    for (QVBoxLayout* column : columns)
        column->addStretch(1);
    scroll->setWidget(content);
    // Disabling the content disables every control on the page when PageEnabled refuses it for
    // this net role.
    content->setEnabled(PageEnabled(page, netRole_));
    return scroll;
}

// Stores the option's widgets and show callback and calls show at once with the current value, so
// a newly built control starts out showing values_. Options that share widgets pass a null show
// and are drawn through the option that owns them.
void TPropertiesForm::Bind(int option, std::vector<QWidget*> widgets, std::function<void(int)> show)
{
    Binding& binding = bindings_[static_cast<std::size_t>(option)];
    binding.widgets = std::move(widgets);
    binding.show = std::move(show);
    if (binding.show)
        binding.show(values_[static_cast<std::size_t>(option)]);
}

QWidget* TPropertiesForm::BuildOption(int option, QWidget* parent)
{
    const OptionInfo& info = SettingsOption(option);
    switch (info.control) {
        // The value is 1 when checked and 0 when not.
        case C::Check: {
            auto* box = new QCheckBox(T(info.caption), parent);
            connect(box, &QCheckBox::toggled, this, [this, option](bool on) { Changed(option, on ? 1 : 0); });
            Bind(option, {box}, [box](int value) { box->setChecked(value != 0); });
            return box;
        }
        case C::Radio:
            return BuildRadio(option, parent);
        case C::Edit:
            return BuildEdit(option, parent);
        // The slider's range is the option's min to max, and its position is the value itself.
        case C::Track: {
            auto* holder = new QWidget(parent);
            auto* layout = new QHBoxLayout(holder);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* slider = new QSlider(Qt::Horizontal, holder);
            slider->setObjectName(QStringLiteral("TrackBarSpeed"));
            slider->setRange(info.min, info.max);
            layout->addWidget(new QLabel(T(kSlowText), holder));
            layout->addWidget(slider, 1);
            layout->addWidget(new QLabel(T(kFastText), holder));
            connect(slider, &QSlider::valueChanged, this,
                    [this, option](int value) { Changed(option, value); });
            Bind(option, {holder}, [slider](int value) { slider->setValue(value); });
            return holder;
        }
        case C::DeckSize:
            return BuildDeckSize(option, parent);
        case C::Background:
        case C::Back:
            return BuildPictures(option, parent);
        case C::Colour:
            return BuildColours(option, parent);
        case C::SuitOrder:
            return BuildSuitOrder(option, parent);
        case C::HotKey:
        case C::Theme:
        // For these three kinds the value is the list index. For a value list, index i stands for
        // the i-th number that ThousandListValues gives for the setting.
        case C::ValueList: {
            auto* holder = new QWidget(parent);
            auto* layout = new QHBoxLayout(holder);
            layout->setContentsMargins(0, 0, 0, 0);
            if (info.caption >= 0)
                layout->addWidget(new QLabel(T(info.caption), holder));
            auto* list = new QComboBox(holder);
            if (info.control == C::HotKey) {
                constexpr std::array<const char*, 3> kModifiers = {"Alt+", "Ctrl+", "Shift+"};
                for (int k = 0; k < kHotKeyCount; ++k)
                    list->addItem(
                        QString::fromLatin1(kModifiers[static_cast<std::size_t>(k / kHotKeyLetters)]) +
                        QChar(u'A' + k % kHotKeyLetters));
            } else if (info.control == C::Theme) {
                for (std::string_view name : kVisualStyleNames)
                    list->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
            } else {
                for (int value : ThousandListValues(info.setting))
                    list->addItem(QString::number(value));
                layout->setContentsMargins(24, 0, 0, 0);
            }
            layout->addWidget(list, 1);
            // An index of -1 means no item is current. It is not a value, so it is not passed on.
            connect(list, &QComboBox::currentIndexChanged, this, [this, option](int index) {
                if (index >= 0)
                    Changed(option, index);
            });
            Bind(option, {holder}, [list](int value) { list->setCurrentIndex(value); });
            return holder;
        }
        case C::Opponent:
            return BuildOpponents(option, parent);
        // Two consecutive FoolFirst options share one pair of radio buttons. The first option
        // builds them and captions button k from option + k; a click writes its id, and Changed
        // copies it to the partner option.
        case C::FoolFirst: {
            // The pair is one group; its second option shows and writes the same value.
            if (SettingsOption(option - 1).control == C::FoolFirst) {
                Binding& pair = bindings_[static_cast<std::size_t>(option - 1)];
                Bind(option, pair.widgets, nullptr);
                return nullptr;
            }
            auto* holder = new QWidget(parent);
            auto* layout = new QHBoxLayout(holder);
            layout->setContentsMargins(24, 0, 0, 0);
            auto* group = new QButtonGroup(holder);
            for (int k = 0; k < 2; ++k) {
                auto* button = new QRadioButton(T(SettingsOption(option + k).caption), holder);
                group->addButton(button, k);
                layout->addWidget(button);
            }
            connect(group, &QButtonGroup::idClicked, this, [this, option](int id) { Changed(option, id); });
            Bind(option, {holder}, [group](int value) {
                if (QAbstractButton* button = group->button(value))
                    button->setChecked(true);
            });
            return holder;
        }
        // A Kept option gets no widgets and no show. Its value stays as loaded unless a defaults
        // box or a preset replaces values_.
        case C::Kept:
            Bind(option, {}, nullptr);
            return nullptr;
    }
    return nullptr;
}

// Button k has id k, so the value is the index of the chosen item. A value with no button leaves
// the group as it was.
QWidget* TPropertiesForm::BuildRadio(int option, QWidget* parent)
{
    const OptionInfo& info = SettingsOption(option);
    auto* box = new QGroupBox(T(info.caption), parent);
    // A few short items stand in one row; the others one under the other, so that two columns of
    // groups fit beside the tree in every language.
    constexpr int kRowItems = 3;
    constexpr int kShortItem = 9;
    // Items stand in a row only when there are at most three and each is at most nine characters
    // long. Three items "Yes", "No" and "Ask" go in a row; a fourth item, or one of ten
    // characters, puts them all in a column.
    bool shortItems = info.itemCount <= kRowItems;
    for (int k = 0; k < info.itemCount; ++k)
        shortItems = shortItems && Item(info, k).size() <= kShortItem;
    QBoxLayout* layout = shortItems ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int k = 0; k < info.itemCount; ++k) {
        auto* button = new QRadioButton(Item(info, k), box);
        group->addButton(button, k);
        layout->addWidget(button);
    }
    if (shortItems)
        layout->addStretch(1);
    connect(group, &QButtonGroup::idClicked, this, [this, option](int id) { Changed(option, id); });
    Bind(option, {box}, [group](int value) {
        if (QAbstractButton* button = group->button(value))
            button->setChecked(true);
    });
    return box;
}

// The caption, or a stretch when there is none, takes the free width. The field is named after the
// setting and is sized for seven zeros plus 12 pixels, which holds the six digits NumberEdit
// allows.
QWidget* TPropertiesForm::BuildEdit(int option, QWidget* parent)
{
    const OptionInfo& info = SettingsOption(option);
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    if (info.caption >= 0)
        layout->addWidget(new QLabel(T(info.caption), holder), 1);
    else
        layout->addStretch(1);
    auto* edit = new NumberEdit(holder);
    edit->setObjectName(QString::fromLatin1(SettingAt(info.setting).name.data(),
                                            static_cast<qsizetype>(SettingAt(info.setting).name.size())));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    layout->addWidget(edit);
    // The filling_ check keeps text set by the show callback from being reported back. The typed
    // text is turned into a value by TypedValue.
    connect(edit, &QLineEdit::textChanged, this, [this, option, edit](const QString& text) {
        if (filling_)
            return;
        const int value = TypedValue(SettingsOption(option), text.toStdString());
        // An empty field or one past its limits shows the limit at once.
        if (text != QString::number(value))
            edit->setText(QString::number(value));
        Changed(option, value);
    });
    Bind(option, {holder}, [edit](int value) { edit->setText(QString::number(value)); });
    return holder;
}

// Button ids are 0 to 8 and become deck sizes through DeckSizeOfButton; the show callback maps
// back with DeckSizeButton. Button 7 sits in row 1, column 2.
QWidget* TPropertiesForm::BuildDeckSize(int option, QWidget* parent)
{
    const OptionInfo& info = SettingsOption(option);
    auto* box = new QGroupBox(T(info.caption), parent);
    auto* layout = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    constexpr int kButtonsInRow = 5;
    for (int k = 0; k < kDeckSizeButtons; ++k) {
        auto* button = new QRadioButton(QString::number(DeckSizeOfButton(k)), box);
        group->addButton(button, k);
        layout->addWidget(button, k / kButtonsInRow, k % kButtonsInRow);
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this, option](int id) { Changed(option, DeckSizeOfButton(id)); });
    Bind(option, {box}, [group](int value) {
        if (QAbstractButton* button = group->button(DeckSizeButton(value)))
            button->setChecked(true);
    });
    return box;
}

// Background items carry values 0 to 20. Back items carry kFirstBackImage to kFirstBackImage + 20,
// and the show callback subtracts the same base to find the row. A value whose row is out of range
// gives a null item, which clears the current item.
QWidget* TPropertiesForm::BuildPictures(int option, QWidget* parent)
{
    const OptionInfo& info = SettingsOption(option);
    const bool backs = info.control == C::Back;
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(T(info.caption), holder);
    caption->setWordWrap(true);
    layout->addWidget(caption);
    auto* list = new QListWidget(holder);
    list->setObjectName(backs ? QStringLiteral("ListBacks") : QStringLiteral("ListBackgrounds"));
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(4);
    const QSize icon = backs ? QSize(36, 48) : QSize(64, 48);
    list->setIconSize(icon);
    for (int k = 0; k < kPictures; ++k) {
        // The program's own painter draws each picture; the list shows it small.
        const QImage& picture = backs ? art_.CardBack(kFirstBackImage + k) : art_.Background(k);
        // The picture is scaled to the icon size times its device pixel ratio, filling the whole
        // icon while keeping its shape, and the ratio is set back on the pixmap so it is not drawn
        // at double size.
        QPixmap thumb = QPixmap::fromImage(picture.scaled(
            icon * picture.devicePixelRatio(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        thumb.setDevicePixelRatio(picture.devicePixelRatio());
        auto* item = new QListWidgetItem(QIcon(thumb), QString::number(k + 1), list);
        item->setData(Qt::UserRole, backs ? kFirstBackImage + k : k);
    }
    // The list is kept tall enough for three rows of icons, 30 pixels extra per row for the number
    // caption.
    list->setMinimumHeight(3 * (icon.height() + 30));
    layout->addWidget(list, 1);
    connect(list, &QListWidget::itemClicked, this,
            [this, option](QListWidgetItem* item) { Changed(option, item->data(Qt::UserRole).toInt()); });
    // A double click chooses the picture and then presses OK, so the dialog applies and closes.
    connect(list, &QListWidget::itemDoubleClicked, this, [this, option](QListWidgetItem* item) {
        Changed(option, item->data(Qt::UserRole).toInt());
        PressOk();
    });
    const int base = backs ? kFirstBackImage : 0;
    Bind(option, {holder}, [list, base](int value) {
        QListWidgetItem* item = list->item(value - base);
        list->setCurrentItem(item);
    });
    return holder;
}

// Each of the eight tool buttons is painted with CellColour(k), and button id k is the value
// written.
QWidget* TPropertiesForm::BuildColours(int option, QWidget* parent)
{
    const OptionInfo& info = SettingsOption(option);
    auto* box = new QGroupBox(T(info.caption), parent);
    auto* layout = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int k = 0; k < kColours; ++k) {
        auto* button = new QToolButton(box);
        button->setCheckable(true);
        button->setFixedSize(22, 22);
        button->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #777; }"
                                             "QToolButton:checked { border: 3px solid #000; }")
                                  .arg(CellColour(k).name()));
        group->addButton(button, k);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    connect(group, &QButtonGroup::idClicked, this, [this, option](int id) { Changed(option, id); });
    // The checked button is marked with "▲" and every other button's text is cleared. Changed
    // calls this again for a colour click, so the mark follows the chosen colour.
    Bind(option, {box}, [group](int value) {
        if (QAbstractButton* button = group->button(value))
            button->setChecked(true);
        for (QAbstractButton* button : group->buttons())
            button->setText(button->isChecked() ? QStringLiteral("▲") : QString());
    });
    return box;
}

// SuitOrder1 and the three options after it are the four places of one row. Each holds the suit
// shown in that place, clamped to 0..3 when drawn. The first option builds the row, and the other
// three bind to its widgets and redraw it.
QWidget* TPropertiesForm::BuildSuitOrder(int option, QWidget* parent)
{
    const int first = *OptionOf(S::SuitOrder1);
    if (option != first) {
        // The four places are one picture row, built with the first.
        const Binding& row = bindings_[static_cast<std::size_t>(first)];
        Bind(option, row.widgets, nullptr);
        // The row's show ignores its argument and reads all four places from values_, so any
        // number will do here.
        if (row.show)
            row.show(0);
        return nullptr;
    }
    const OptionInfo& info = SettingsOption(option);
    auto* box = new QGroupBox(T(info.caption), parent);
    auto* layout = new QHBoxLayout(box);
    std::array<QLabel*, 4> places{};
    for (int k = 0; k < 4; ++k) {
        places[static_cast<std::size_t>(k)] = new QLabel(box);
        places[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("SuitPlace%1").arg(k + 1));
        layout->addWidget(places[static_cast<std::size_t>(k)]);
        if (k == 3)
            break;
        auto* swap = new QToolButton(box);
        swap->setText(QStringLiteral("⇄"));
        swap->setToolTip(T(kSwapText));
        layout->addWidget(swap);
        // Swap k exchanges places k and k + 1, so k = 1 swaps the second and third suits. Changed
        // does not redraw this control, so the row is redrawn by hand afterwards.
        connect(swap, &QToolButton::clicked, this, [this, first, k] {
            const int left = values_[static_cast<std::size_t>(first + k)];
            const int right = values_[static_cast<std::size_t>(first + k + 1)];
            Changed(first + k, right);
            Changed(first + k + 1, left);
            bindings_[static_cast<std::size_t>(first)].show(0);
        });
    }
    layout->addStretch(1);
    Bind(option, {box}, [this, places, first](int) {
        for (int k = 0; k < 4; ++k) {
            const QImage& symbol =
                art_.SuitSymbol(std::clamp(values_[static_cast<std::size_t>(first + k)], 0, 3));
            places[static_cast<std::size_t>(k)]->setPixmap(QPixmap::fromImage(symbol));
        }
    });
    return box;
}

// Opponent options come in three groups of kOpponents consecutive options, one per opponent.
// OpponentOf gives the place within the group, so option - OpponentOf(option) is the group's
// option for opponent 0. Only those three options build widgets; the other options of each group
// share them.
QWidget* TPropertiesForm::BuildOpponents(int option, QWidget* parent)
{
    const int first = *OptionOf(S::StyleGame1);
    const int group = OpponentGroupOf(option);
    // One set of three groups shows the opponent chosen by the buttons "2".."6".
    const auto showChosen = [this, option](QButtonGroup* buttons) {
        return [this, option, buttons](int) {
            const int value = values_[static_cast<std::size_t>(option - OpponentOf(option) + opponent_)];
            if (QAbstractButton* button = buttons->button(value))
                button->setChecked(true);
        };
    };
    if (OpponentOf(option) != 0) {
        const Binding& shared = bindings_[static_cast<std::size_t>(option - OpponentOf(option))];
        Bind(option, shared.widgets, nullptr);
        return nullptr;
    }
    QWidget* result = nullptr;
    // The group 0 option also builds the outer box with the five opponent buttons. The other two
    // groups put their boxes inside opponentBox_, so group 0 has to be built before them, and only
    // group 0 returns a widget to the page.
    if (group == 0) {
        auto* box = new QGroupBox(T(kOpponentText), parent);
        opponentBox_ = box;
        auto* layout = new QVBoxLayout(box);
        auto* row = new QHBoxLayout;
        auto* choice = new QButtonGroup(box);
        for (int k = 0; k < kOpponents; ++k) {
            auto* button = new QToolButton(box);
            button->setText(QString::number(k + 2));
            button->setCheckable(true);
            button->setObjectName(QStringLiteral("ButtonOpponent%1").arg(k + 2));
            choice->addButton(button, k);
            row->addWidget(button);
            opponentButtons_[static_cast<std::size_t>(k)] = button;
        }
        row->addStretch(1);
        layout->addLayout(row);
        // Choosing an opponent redraws the three groups with filling_ raised, so setting their
        // buttons doesn't write values, and then refreshes enabled states, which follow the chosen
        // opponent.
        connect(choice, &QButtonGroup::idClicked, this, [this, first](int id) {
            opponent_ = id;
            filling_ = true;
            for (int g = 0; g < 3; ++g)
                if (const auto& show = bindings_[static_cast<std::size_t>(first + g * kOpponents)].show)
                    show(0);
            filling_ = false;
            RefreshEnabled();
        });
        result = box;
    }
    // The style and both levels stand in the opponent box, under its buttons.
    const OptionInfo& info = SettingsOption(option);
    auto* box = new QGroupBox(T(info.caption), opponentBox_);
    auto* items = new QVBoxLayout(box);
    auto* buttons = new QButtonGroup(box);
    for (int k = 0; k < info.itemCount; ++k) {
        auto* button = new QRadioButton(Item(info, k), box);
        buttons->addButton(button, k);
        items->addWidget(button);
    }
    // A click writes the option of the chosen opponent: if the group's first option is 40 and
    // opponent_ is 3, option 43 is written.
    connect(buttons, &QButtonGroup::idClicked, this,
            [this, option](int id) { Changed(option - OpponentOf(option) + opponent_, id); });
    opponentBox_->layout()->addWidget(box);
    Bind(option, {box}, showChosen(buttons));
    return result;
}

QWidget* TPropertiesForm::BuildPageExtras(int page, QWidget* parent)
{
    if (page == settings_page::kCards) {
        sample_ = new QLabel(parent);
        sample_->setObjectName(QStringLiteral("SampleHand"));
        RefreshSample();
        return sample_;
    }
    // The statistics reset acts at once through hooks_.resetStatistics, passing whether "all
    // games" is chosen. Its controls are then disabled, so the reset runs at most once per dialog.
    if (page == settings_page::kStatistics) {
        auto* box = new QGroupBox(parent);
        auto* layout = new QVBoxLayout(box);
        auto* current = new QRadioButton(T(kCurrentGameText), box);
        auto* all = new QRadioButton(T(kAllGamesText), box);
        current->setChecked(true);
        auto* reset = new QPushButton(T(kResetStatisticsText), box);
        layout->addWidget(current);
        layout->addWidget(all);
        layout->addWidget(reset);
        connect(reset, &QPushButton::clicked, this, [this, reset, current, all] {
            hooks_.resetStatistics(all->isChecked());
            for (QWidget* w : std::initializer_list<QWidget*>{reset, current, all})
                w->setEnabled(false);
            applyButton_->setEnabled(true);
        });
        return box;
    }
    if (page == settings_page::kGeneral) {
        auto* box = new QWidget(parent);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* repair = new QPushButton(T(kRepairText), box);
        auto* result = new QLabel(box);
        auto* restart = new QLabel(T(kRestartText), box);
        restart->hide();
        layout->addWidget(repair);
        layout->addWidget(result);
        layout->addWidget(restart);
        // Repair runs at once. The label shows how many items hooks_.repair reports, the restart
        // note is shown only when that count is above zero, and the button is disabled afterwards.
        connect(repair, &QPushButton::clicked, this, [this, repair, result, restart] {
            const int repaired = hooks_.repair();
            result->setText(T(kRepairedText) + QString::number(repaired));
            restart->setVisible(repaired > 0);
            repair->setEnabled(false);
            applyButton_->setEnabled(true);
        });
        return box;
    }
    if (page == settings_page::kKing) {
        auto* box = new QWidget(parent);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        for (const auto& [text, praised] :
             {std::pair{kPlainKingText, false}, std::pair{kPraisedKingText, true}}) {
            auto* button = new QPushButton(T(text), box);
            layout->addWidget(button);
            // The preset is worked out on a copy of values_ and written deal by deal to the 18
            // options from KingGame1. Changed is called even when a deal has no show, as on a page
            // not yet built, so values_ always takes the preset.
            connect(button, &QPushButton::clicked, this, [this, praised = praised] {
                OptionValues preset = values_;
                PresetKingDeals(preset, praised);
                const int first = *OptionOf(S::KingGame1);
                for (int deal = 0; deal < 18; ++deal) {
                    const auto i = static_cast<std::size_t>(first + deal);
                    if (bindings_[i].show)
                        bindings_[i].show(preset[i]);
                    Changed(first + deal, preset[i]);
                }
            });
        }
        return box;
    }
    return nullptr;
}

// Lets outside code choose a value. An opponent option first makes its own opponent the chosen
// one, so the groups show that value. Then every control is redrawn, because Changed redraws only
// colour buttons.
void TPropertiesForm::ChooseValue(int option, int value)
{
    const auto i = static_cast<std::size_t>(std::clamp(option, 0, kSettingsOptionCount - 1));
    if (SettingsOption(option).control == C::Opponent)
        opponent_ = OpponentOf(option);
    Changed(static_cast<int>(i), value);
    ShowValues();
}

// The only path by which user edits reach values_. It does nothing while filling_ is raised, so
// values set into the controls by code are not counted as edits.
void TPropertiesForm::Changed(int option, int value)
{
    if (filling_)
        return;
    const OptionInfo& info = SettingsOption(option);
    values_[static_cast<std::size_t>(option)] = value;
    if (info.control == C::FoolFirst) {
        // The FoolFirst partner is the option before when that option is also FoolFirst, and the
        // option after otherwise.
        const int pair = SettingsOption(option - 1).control == C::FoolFirst ? option - 1 : option + 1;
        values_[static_cast<std::size_t>(pair)] = value;
    }
    if (ActsAtOnce(info.setting) && hooks_.actAtOnce)
        hooks_.actAtOnce(info.setting, value);
    // idClicked has already checked the button, so this only moves the "▲" mark, with filling_
    // raised.
    if (info.control == C::Colour) {
        filling_ = true;
        bindings_[static_cast<std::size_t>(option)].show(value);
        filling_ = false;
    }
    // Options can enable or disable each other, so every edit refreshes all enabled states. Only
    // options on the cards page can change the sample hand.
    RefreshEnabled();
    if (info.page == settings_page::kCards)
        RefreshSample();
    applyButton_->setEnabled(true);
}

// The old filling_ value is saved and put back, so a call made while a page is being built does
// not lower the flag before the build is done.
void TPropertiesForm::ShowValues()
{
    const bool wasFilling = filling_;
    filling_ = true;
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].show)
            bindings_[i].show(values_[i]);
    filling_ = wasFilling;
    RefreshEnabled();
    RefreshSample();
}

void TPropertiesForm::RefreshEnabled()
{
    for (int option = 0; option < kSettingsOptionCount; ++option) {
        const Binding& binding = bindings_[static_cast<std::size_t>(option)];
        const OptionInfo& info = SettingsOption(option);
        // The opponent groups follow the opponent they show.
        if (info.control == C::Opponent && OpponentOf(option) != opponent_)
            continue;
        const bool enabled = OptionEnabled(option, values_, netRole_);
        for (QWidget* widget : binding.widgets)
            widget->setEnabled(enabled);
    }
    const int extraPlayers = values_[static_cast<std::size_t>(*OptionOf(S::ExtraPlayers))];
    // When the chosen opponent no longer exists for the current extra-player count, the choice
    // falls back to opponent 0 and everything is redrawn. This happens only once the opponent
    // buttons exist.
    if (!OpponentExists(opponent_, extraPlayers) && opponentButtons_[0]) {
        opponent_ = 0;
        ShowValues();
        return;
    }
    for (int k = 0; k < kOpponents; ++k) {
        QAbstractButton* button = opponentButtons_[static_cast<std::size_t>(k)];
        if (!button)
            continue;
        // A button is usable only when its opponent exists and the durak page is enabled for this
        // net role.
        button->setEnabled(OpponentExists(k, extraPlayers) && PageEnabled(settings_page::kDurak, netRole_));
        button->setChecked(k == opponent_);
        // The chosen opponent's button is green, the others red.
        button->setStyleSheet(k == opponent_
                                  ? QStringLiteral("QToolButton { color: #0a8a0a; font-weight: bold; }")
                                  : QStringLiteral("QToolButton { color: #c01010; }"));
    }
}

// The sample exists only after the cards page has been built, and until then this does nothing.
void TPropertiesForm::RefreshSample()
{
    if (!sample_)
        return;
    const std::vector<int> hand = SampleHand(values_);
    // The cards overlap as in a hand on the table, a third of a card apart.
    constexpr int kCardWidth = 71;
    constexpr int kCardHeight = 96;
    constexpr int kStep = 24;
    const qreal ratio = devicePixelRatioF();
    // The strip is one card wide plus one step for each further card: six cards give 71 + 5 × 24 =
    // 191 pixels. The pixmap is made at the screen's pixel ratio so the cards stay sharp.
    QPixmap picture(QSize(kCardWidth + kStep * (static_cast<int>(hand.size()) - 1), kCardHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t k = 0; k < hand.size(); ++k)
        painter.drawImage(QRect(kStep * static_cast<int>(k), 0, kCardWidth, kCardHeight), art_.Card(hand[k]));
    painter.end();
    sample_->setPixmap(picture);
    // The card numbers of the hand are kept on the label as its "hand" property.
    sample_->setProperty("hand", QVariant::fromValue(QList<int>(hand.begin(), hand.end())));
}

// The two boxes exclude each other. The other box is unchecked with its signals blocked, so its
// own handler doesn't reload values_. Checking a box rebuilds values_ from the stored settings
// with defaults for the open page or for all pages. Unchecking reloads the stored settings, so
// edits made in the dialog since then are dropped.
void TPropertiesForm::DefaultsToggled(QCheckBox* box, bool on)
{
    if (filling_)
        return;
    QCheckBox* other = box == pageDefaults_ ? allDefaults_ : pageDefaults_;
    if (on) {
        const QSignalBlocker blocker(other);
        other->setChecked(false);
        values_ =
            WithDefaults(ValuesFromSettings(settings_),
                         box == pageDefaults_ ? DefaultsBox::OpenPage : DefaultsBox::AllPages, openPage_);
    } else {
        values_ = ValuesFromSettings(settings_);
    }
    ShowValues();
    applyButton_->setEnabled(true);
}

// When both boxes are checked, all-pages defaults win over the open page.
ApplyPlan TPropertiesForm::Plan() const
{
    ApplyRequest request;
    request.controls = values_;
    request.shown = shown_;
    request.openPage = openPage_;
    request.defaults = allDefaults_->isChecked()    ? DefaultsBox::AllPages
                       : pageDefaults_->isChecked() ? DefaultsBox::OpenPage
                                                    : DefaultsBox::None;
    return PlanApply(request);
}

void TPropertiesForm::PressApply()
{
    if (hooks_.apply)
        hooks_.apply(Plan());
    // From now on the memory holds what was applied; "Отмена" goes back to it.
    values_ = ValuesFromSettings(settings_);
    opened_ = RememberAtOnce(settings_);
    filling_ = true;
    pageDefaults_->setChecked(false);
    allDefaults_->setChecked(false);
    filling_ = false;
    ShowValues();
    applyButton_->setEnabled(false);
}

void TPropertiesForm::PressOk()
{
    // finished_ keeps a second OK, as from a double click on a picture after closing began, from
    // applying twice.
    if (finished_)
        return;
    if (hooks_.apply)
        hooks_.apply(Plan());
    Finish();
    QDialog::accept();
}

void TPropertiesForm::PressCancel()
{
    reject();
}

// Reports the current node to hooks_.closed, or the open page's node when nothing is selected. The
// finished_ flag makes sure this runs at most once, whichever way the dialog closes.
void TPropertiesForm::Finish()
{
    if (finished_)
        return;
    finished_ = true;
    const QTreeWidgetItem* item = tree_->currentItem();
    if (hooks_.closed)
        hooks_.closed(item ? item->data(0, Qt::UserRole).toInt() : NodeOfPage(openPage_));
}

void TPropertiesForm::keyPressEvent(QKeyEvent* event)
{
    // F1 opens help for the open page. Every other key, Escape included, goes to QDialog, which
    // sends Escape on to reject.
    if (event->key() == Qt::Key_F1) {
        if (hooks_.help)
            hooks_.help(SettingsPage(openPage_).helpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Cancel, Escape and closing the window all end here. The cancel hook gets what PlanCancel makes
// of opened_, settings_ and the pages shown. After OK has already finished, only the base reject
// runs.
void TPropertiesForm::reject()
{
    if (!finished_) {
        if (hooks_.cancel)
            hooks_.cancel(PlanCancel(opened_, settings_, shown_));
        Finish();
    }
    QDialog::reject();
}

}  // namespace karvolint
