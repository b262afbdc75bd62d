#pragma once

#include <QMainWindow>

namespace karvolint {

// The main window: the card table and the owner of all game state.
class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
};

}  // namespace karvolint
