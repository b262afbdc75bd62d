#pragma once
// The game panels that lie on the table beside the cards: the points panel with the opponent's
// picture, the suit order of Czech Durak and Eights, the bank and the buttons of Poker, the buttons
// of Ochko, Deberts' bidding, the score sheets of King and Hearts and of "1000", King's trump choice
// and the text fields of the fortune tellings. Which of them a game shows and what their captions
// say is decided in the core; this class owns the widgets, places them and reports their buttons.

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <memory>

#include "core/persist/language_texts.h"
#include "core/table/captions.h"
#include "core/table/layout.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QToolButton;
class QWidget;

namespace karvolint {

class FitLabel;

class GamePanels : public QObject {
    Q_OBJECT
public:
    static constexpr int kSuits = 4;
    static constexpr int kOchkoButtons = 3;
    static constexpr int kPokerButtons = 6;
    // The "1000" bid buttons carry the tags of their handler: +5, -5, and the items "100" to "500".
    static constexpr int kThousandPlus5 = 82;
    static constexpr int kThousandMinus5 = 83;
    static constexpr int kThousandBidItems = 81;

    // Every panel becomes a child of `table`, hidden until Apply shows it. The panels are made when
    // a game first needs one, so that a start into a game without panels does not wait for them.
    explicit GamePanels(QWidget* table);

    // The fixed captions of the panels from the interface language; call again when it changes.
    void SetTexts(const LanguageTexts& texts);
    // The name of the player in use, for the points panel and the score sheets.
    void SetPlayerName(const QString& name);

    // Shows the panels of `gameId` at a new deal and sets up their buttons as a deal starts.
    void Apply(int gameId, const PanelVisibility& panels);

    // Places the shown panels on a table of size `table`: the game's information at the top right,
    // its buttons at the bottom right above the user's row of cards and clear of `keepClear` (the
    // action button, when it is shown), Poker's bank beside the talon and the score sheet of King
    // and Hearts in the middle. The table is painted `scale` times larger than `layout` says.
    void Place(const TableLayout& layout, QSize table, QRect keepClear = QRect(), double scale = 1.0);

    // The captions of the points panel and of the game's own buttons after an engine's step.
    void ShowCaptions(const CaptionUpdate& update);

    // LabelTrump and the four suit buttons become active once the user must order a suit.
    void SetSuitOrderActive(bool active);
    // The symbol on its tile beside PanelTrump: the suit to follow, 0..3, or 4 for none.
    void ShowSuitToFollow(int suit);
    // Poker shows either bet and exchange (buttons 0 and 1) or raise and call (4 and 5) in their place.
    void SetPokerRaising(bool raising);

    // A panel by its object name; nullptr while no game has needed the panels yet.
    QWidget* Panel(const QString& name) const;

Q_SIGNALS:
    void SuitChosen(int suit);
    void KingTrumpChosen(int suit);
    void OchkoPressed(int button);
    void PokerPressed(int button);
    // Deberts' bidding: OK keeps the trump, the pass button passes.
    void DebertsAnswered(bool keepTrump);
    // "+5", "-5" (tags 82, 83) and the items "100" to "500" of the bid menu (tags 0 to 80).
    void ThousandBidChosen(int tag);
    // "Игра" (tag 0) and "Расписать" (tag 1).
    void ThousandPlayPressed(int tag);
    // "В светлую" (tag 0) and "В темную" (tag 1).
    void ThousandBlindPressed(int tag);
    void ThousandMarriagePressed();

private:
    // Makes every panel once, with the texts and name handed in before.
    void Build();
    QFrame* NewPanel(const char* name);
    void BuildPoints();
    void BuildTrump();
    void BuildBank();
    void BuildOchko();
    void BuildPoker();
    void BuildDeberts();
    void BuildHeartsKingSheet();
    void BuildThousand();
    void BuildThousandPoints();
    void BuildKingTrump();
    void BuildFortuneFields();
    static int PanelHeight(QWidget* panel, int width);
    // Puts a shown panel right-aligned at `right`, below `top` or above `bottom`, and moves that
    // edge past it. A height of 0 takes the panel's own.
    void StackDown(QWidget* panel, int right, int width, int& top, int height = 0);
    void StackUp(QWidget* panel, int right, int width, int& bottom);

    QWidget* table_;
    bool built_ = false;
    PanelVisibility panels_;
    QString playerName_;
    // The texts handed in before the panels were made.
    std::unique_ptr<LanguageTexts> texts_;

    QFrame* points_ = nullptr;
    FitLabel* labelPoints_ = nullptr;
    FitLabel* labelPlay_ = nullptr;
    FitLabel* labelComp_ = nullptr;
    QLabel* labelPlay1_ = nullptr;
    QLabel* labelComp1_ = nullptr;
    QLabel* labelPlay2_ = nullptr;
    QLabel* labelComp2_ = nullptr;
    QLabel* imageComp_ = nullptr;
    QLabel* imagePlayerNet_ = nullptr;

    QFrame* trump_ = nullptr;
    QLabel* labelTrump_ = nullptr;
    QLabel* suitToFollow_ = nullptr;
    std::array<QToolButton*, kSuits> suitButtons_{};

    QLabel* imageBank_ = nullptr;

    QFrame* ochko_ = nullptr;
    std::array<QPushButton*, kOchkoButtons> ochkoButtons_{};

    QFrame* poker_ = nullptr;
    std::array<QPushButton*, kPokerButtons> pokerButtons_{};

    QFrame* deberts_ = nullptr;
    QLabel* debertsQuestion_ = nullptr;
    QPushButton* debertsOk_ = nullptr;
    QPushButton* debertsPass_ = nullptr;

    QFrame* heartsKing_ = nullptr;
    QTableWidget* gridHeartsKing_ = nullptr;

    QFrame* thousand_ = nullptr;
    QLabel* label1000Points_ = nullptr;
    QMenu* popupMenu1000_ = nullptr;
    QPushButton* button1000Play_ = nullptr;
    QPushButton* button1000Pass_ = nullptr;
    QPushButton* button1000Dark_ = nullptr;
    QPushButton* button1000Light_ = nullptr;
    QPushButton* button1000Marriage_ = nullptr;

    QFrame* thousandPoints_ = nullptr;
    QTableWidget* grid1000_ = nullptr;

    QFrame* kingTrump_ = nullptr;
    std::array<QToolButton*, kSuits> kingTrumpButtons_{};

    QLineEdit* editPiramidka_ = nullptr;
    QLineEdit* editNewFriend_ = nullptr;
    QTextEdit* richEditDestiny_ = nullptr;

    // The distances of the last Place, grown with the table.
    int margin_ = 8;
    int gap_ = 6;
};

}  // namespace karvolint
