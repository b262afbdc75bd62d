#pragma once
// "Параметры": the settings of the player in use on 21 pages chosen from a tree. The pages are
// built from the core's description of the options the first time each is shown; the dialog keeps
// the value of every option and leaves writing, reloading and redrawing to the main window.

#include <QDialog>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/persist/language_texts.h"
#include "core/persist/settings.h"
#include "core/shell/settings_pages.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace karvolint {

class CardArt;

// What the dialog asks of the main window.
struct PropertiesHooks {
    // A choice that acts at once: a picture, an assistant colour, the red suits, the colour theme.
    std::function<void(SettingId, int)> actAtOnce;
    // OK or "Применить".
    std::function<void(const ApplyPlan&)> apply;
    // "Отмена" and Escape.
    std::function<void(const CancelPlan&)> cancel;
    // The help topic of the open page.
    std::function<void(std::string_view)> help;
    // The dialog closed, any way, on this tree node.
    std::function<void(int)> closed;
    // "Обнулить статистику (IQ)": of every game, or of the current one.
    std::function<void(bool)> resetStatistics;
    // "Поиск и исправление ошибок": the number of values repaired.
    std::function<int()> repair;
};

class TPropertiesForm : public QDialog {
    Q_OBJECT
public:
    // `settings` are the in-memory settings of the main window; they are read when the dialog
    // opens and again when a default box is cleared.
    TPropertiesForm(const LanguageTexts& texts, CardArt& art, const Settings& settings, int netRole, int node,
                    PropertiesHooks hooks, QWidget* parent = nullptr);
    ~TPropertiesForm() override;

    // The page on show, and showing another (as a click on its tree node does).
    int OpenPage() const { return openPage_; }
    void ShowPage(int page);
    bool PageShown(int page) const { return shown_[static_cast<std::size_t>(page)]; }

    // The value of an option as its control shows it, and a change of it as the user makes it.
    int Value(int option) const { return values_[static_cast<std::size_t>(option)]; }
    void ChooseValue(int option, int value);
    // The widgets an option is shown with (the first for a group), nullptr before its page was built.
    QWidget* OptionWidget(int option) const;
    bool OptionEnabledNow(int option) const;

    QCheckBox* OpenPageDefaults() const { return pageDefaults_; }
    QCheckBox* AllPageDefaults() const { return allDefaults_; }
    QPushButton* ApplyButton() const { return applyButton_; }
    QTreeWidget* Tree() const { return tree_; }
    QPushButton* Button(int text) const;

    // OK, "Применить" and "Отмена" as their buttons do.
    void PressOk();
    void PressApply();
    void PressCancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    struct Binding {
        std::vector<QWidget*> widgets;
        std::function<void(int)> show;
    };

    QWidget* BuildPage(int page);
    QWidget* BuildOption(int option, QWidget* parent);
    QWidget* BuildRadio(int option, QWidget* parent);
    QWidget* BuildEdit(int option, QWidget* parent);
    QWidget* BuildPictures(int option, QWidget* parent);
    QWidget* BuildColours(int option, QWidget* parent);
    QWidget* BuildSuitOrder(int option, QWidget* parent);
    QWidget* BuildOpponents(int option, QWidget* parent);
    QWidget* BuildDeckSize(int option, QWidget* parent);
    QWidget* BuildPageExtras(int page, QWidget* parent);
    void Bind(int option, std::vector<QWidget*> widgets, std::function<void(int)> show);
    // The user changed an option: its value, the dependent controls, "Применить".
    void Changed(int option, int value);
    void ShowValues();
    void RefreshEnabled();
    // The cards page's sample hand in the face design and order the page shows.
    void RefreshSample();
    void DefaultsToggled(QCheckBox* box, bool on);
    ApplyPlan Plan() const;
    void Finish();
    QString T(int n) const;
    QString Item(const OptionInfo& option, int item) const;

    const LanguageTexts& texts_;
    CardArt& art_;
    const Settings& settings_;
    int netRole_;
    PropertiesHooks hooks_;
    OptionValues values_{};
    std::array<bool, kSettingsPageCount> shown_{};
    std::array<QWidget*, kSettingsPageCount> pages_{};
    std::array<Binding, kSettingsOptionCount> bindings_{};
    AtOnceChoices opened_;
    int openPage_ = 0;
    int opponent_ = 0;
    bool filling_ = false;
    bool finished_ = false;

    QTreeWidget* tree_ = nullptr;
    std::vector<QTreeWidgetItem*> nodes_;
    QLabel* pageCaption_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QCheckBox* pageDefaults_ = nullptr;
    QCheckBox* allDefaults_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    std::vector<QPushButton*> buttons_;
    std::array<QAbstractButton*, 5> opponentButtons_{};
    QWidget* opponentBox_ = nullptr;
    QLabel* sample_ = nullptr;
};

}  // namespace karvolint
