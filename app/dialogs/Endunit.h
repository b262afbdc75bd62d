#pragma once
// The message box of the program (TFormEnd). With a result message it announces the end of a game
// with the score and offers what to do next; with any other message it shows the text and "OK".

#include <QDialog>
#include <QString>

#include <functional>

#include "core/persist/language_texts.h"
#include "core/persist/statistics.h"

class QLabel;
class QToolButton;
class QPushButton;

namespace karvolint {

// What ShowGameMessage puts in the box.
struct GameMessage {
    // Message n: its text is language text 505 + n.
    int message = 0;
    // A name put before the text (a network player's), or empty.
    QString prefix;
    // The result mode applies to messages 0..6 only.
    bool resultMode = false;
    // The result was not counted (the card-tracking window was open): the picture says so.
    bool notCounted = false;
    ResultScore score;
    // -1 without a network game, 1 the serving side, 0 the connecting side.
    int netRole = -1;
    // ColorTheme; every theme but "Windows" makes the box a little larger.
    int colorTheme = 17;
    // The title of a plain message: the main window's caption.
    QString windowCaption;
    // "Открыть": runs the open dialog, true when a game was opened.
    std::function<bool()> openGame;
    // "Справка": opens the help as the main menu does.
    std::function<void()> showHelp;
};

class TFormEnd : public QDialog {
    Q_OBJECT
public:
    TFormEnd(const LanguageTexts& texts, GameMessage content, QWidget* parent = nullptr);

    // EndChoice after the box closed: 0 new game (also "OK" and closing), 1 play the deal again,
    // 2 a game was opened, 4 quit.
    int EndChoice() const { return endChoice_; }
    bool ResultMode() const { return resultMode_; }

    // The controls by their documented names, for the window and the tests.
    QLabel* Panel1() const { return panel1_; }
    QToolButton* ToolButton(int index) const;
    QPushButton* OkButton() const { return ok_; }
    QLabel* ImageStatistica() const { return imageStatistica_; }
    QLabel* LabelPointsVictory() const { return pointsVictory_; }
    QLabel* LabelPointsLoss() const { return pointsLoss_; }

private:
    void SetUpResultMode(const LanguageTexts& texts);
    void SetUpMessageMode();
    void Choose(int tag);

    GameMessage content_;
    bool resultMode_ = false;
    int endChoice_ = 0;
    QLabel* panel1_ = nullptr;
    QToolButton* buttons_[5] = {};
    QPushButton* ok_ = nullptr;
    QLabel* labelVictory_ = nullptr;
    QLabel* pointsVictory_ = nullptr;
    QLabel* labelLoss_ = nullptr;
    QLabel* pointsLoss_ = nullptr;
    QLabel* imageStatistica_ = nullptr;
    QWidget* separator_ = nullptr;
};

// Shows the box modally and returns EndChoice.
int ShowGameMessage(const LanguageTexts& texts, GameMessage content, QWidget* parent = nullptr);

}  // namespace karvolint
