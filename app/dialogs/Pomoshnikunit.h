#pragma once
// "Помощник": the card-tracking assistant, a small tool window beside the main window. It paints
// what the core worked out (ShowAssistant): a cell per card of the deck in use, coloured by what
// the user knows of it, on the table's background, and the cards still in play below.

#include <QWidget>

#include <functional>

#include "core/persist/language_texts.h"
#include "core/persist/settings.h"
#include "core/shell/assistant.h"

class QAction;
class QLabel;

namespace karvolint {

class CardArt;

class TPomoshnikForm : public QWidget {
    Q_OBJECT
public:
    // `art` gives the background and the suit pictures; the window stays above `mainWindow`.
    TPomoshnikForm(const LanguageTexts& texts, CardArt& art, QWidget* mainWindow);
    ~TPomoshnikForm() override;

    // Shows `view` in the colours of `settings` on background `background`, sizing the window
    // to the deck in use.
    void ShowView(const AssistantView& view, const Settings& settings, int background);
    // The captions in the interface language.
    void Retitle();
    // Puts the window beside the main window as the settings say.
    void StandBesideMainWindow(const Settings& settings);
    // The menu item "Параметры": the settings dialog on the assistant's page.
    void OnParameters(std::function<void()> chosen) { parametersChosen_ = std::move(chosen); }
    QAction* ParametersItem() const { return parameters_; }
    // Called when the user closed the window.
    void OnClosed(std::function<void()> closed) { closed_ = std::move(closed); }

    const AssistantView& View() const { return view_; }
    QString StatusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    class Cells;

    const LanguageTexts& texts_;
    QWidget* mainWindow_;
    Cells* cells_ = nullptr;
    QLabel* status_ = nullptr;
    AssistantView view_;
    bool stick_ = true;
    bool placing_ = false;
    std::function<void()> closed_;
    QAction* parameters_ = nullptr;
    std::function<void()> parametersChosen_;
};

}  // namespace karvolint
