// The settings dialog seen from the main window: what its choices do at once, what OK writes and
// how the table follows, what "Отмена" puts back.

#include <QApplication>
#include <QStatusBar>

#include "app/dialogs/Pomoshnikunit.h"
#include "app/dialogs/Propertieunit.h"
#include "app/shell/Mainunit.h"
#include "app/shell/Mainunit_shared.h"
#include "app/shell/themes.h"
#include "app/table/table_view.h"
#include "app/table/timeline_player.h"
#include "core/shell/settings_pages.h"
#include "core/shell/visual_styles.h"

namespace karvolint {
namespace {

// Clamps the stored theme number before styling the application. When the running core application
// is not a QApplication, the qobject_cast gives null and nothing is styled.
void ApplyTheme(int theme)
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        ApplyVisualStyle(*app, ClampVisualStyle(theme));
}

}  // namespace

// Opens the settings dialog, or only brings it forward while one is open. A page of 0 or more
// opens at that page's node; a negative page opens at the node chosen from the stored settings.
void TFormMain::OpenProperties(int page)
{
    // Any card playback still running is finished before the dialog takes over the window.
    FinishPlayback();
    if (properties_) {
        properties_->raise();
        properties_->activateWindow();
        return;
    }
    const int node = page >= 0 ? NodeOfPage(page) : OpeningNode(memory_.settings);
    PropertiesHooks hooks;
    hooks.actAtOnce = [this](SettingId id, int value) { PropertyActsAtOnce(id, value); };
    hooks.apply = [this](const ApplyPlan& plan) { ApplyProperties(plan); };
    hooks.cancel = [this](const CancelPlan& plan) { CancelProperties(plan); };
    hooks.help = [this](std::string_view topic) { ShowHelp(topic); };
    // When the dialog closes, this hook stores its last node for the next opening and enables the
    // assistant again. It also clears properties_, so the next OpenProperties builds a fresh
    // dialog.
    hooks.closed = [this](int closedNode) {
        StoreSetting(SettingId::PropertiesPage, closedNode);
        if (assistant_)
            assistant_->setEnabled(true);
        // The panels' captions follow the settings they show (the stakes of Poker).
        if (state_.GameOnTable && dealUnderWay_)
            ApplyCaption(state_.StatusCode, state_.ButtonCode);
        properties_ = nullptr;
    };
    // Resets all statistics or only those of the game on the table, reports any store failure, and
    // redraws the counts in the status bar.
    hooks.resetStatistics = [this](bool allGames) {
        ReportStoreProblem(allGames ? store_.ResetStatistics(memory_)
                                    : store_.ResetGameStatistics(memory_, state_.GameId));
        RefreshStatusBar();
    };
    hooks.repair = [this] { return store_.RepairSettings(memory_).repaired; };
    properties_ =
        new TPropertiesForm(texts_, table_->Art(), memory_.settings, netRole_, node, std::move(hooks), this);
    // The dialog deletes itself on close. The closed hook is what keeps properties_ from pointing
    // at it afterwards.
    properties_->setAttribute(Qt::WA_DeleteOnClose);
    // The table and the assistant wait while the dialog is open.
    properties_->setWindowModality(Qt::ApplicationModal);
    if (assistant_)
        assistant_->setEnabled(false);
    properties_->show();
}

// Applied while the dialog is still open, before OK. Only the background and the back image are
// written to the store here; other choices stay in memory until ApplyProperties writes them or
// CancelProperties puts them back.
void TFormMain::PropertyActsAtOnce(SettingId id, int value)
{
    SetSetting(memory_.settings, id, value);
    switch (id) {
        case SettingId::Background:
        case SettingId::BackImage:
            ReportStoreProblem(store_.WriteSetting(memory_, id, value));
            Redraw();
            return;
        case SettingId::ColorTheme:
            ApplyTheme(value);
            return;
        default:
            RefreshAssistant();
            return;
    }
}

// ExtraPlayers is read before the writes so the count before and after OK can be compared below.
// After the writes, the store is reloaded into memory_, so everything after this works from the
// stored values.
void TFormMain::ApplyProperties(const ApplyPlan& plan)
{
    const int playersBefore = memory_.settings.ExtraPlayers;
    for (const SettingWrite& write : plan.writes)
        ReportStoreProblem(store_.WriteSetting(memory_, write.index, write.value));
    ReportStoreProblem(ReloadStore(store_, memory_));
    ApplyTheme(memory_.settings.ColorTheme);
    if (plan.generalShown)
        RefreshMenuCaptions();
    // The face design and the sort order show on the table at once.
    ResortUserHand(state_, memory_.settings);
    session_->SettingsChanged();
    table_->PrefetchFaces(memory_.settings.DeckStyle);
    RefreshStatusBar();
    Redraw();
    if (plan.refreshAssistant && AssistantOpen())
        assistant_->StandBesideMainWindow(memory_.settings);
    // NewDealAfterApply is given the player counts before and after, the game and whether a game
    // is on the table. When it asks for a new deal, the caption is refreshed first.
    if (NewDealAfterApply(playersBefore, memory_.settings.ExtraPlayers, state_.GameId, state_.GameOnTable)) {
        UpdateCaption();
        StartNewDeal();
    }
}

// Puts the remembered values back into memory, then writes the plan's writes to the store. The
// theme is applied again only when the plan says it changed; the table is always redrawn.
void TFormMain::CancelProperties(const CancelPlan& plan)
{
    for (const SettingWrite& restore : plan.restore)
        SetSetting(memory_.settings, restore.index, restore.value);
    for (const SettingWrite& write : plan.writes)
        ReportStoreProblem(store_.WriteSetting(memory_, write.index, write.value));
    if (plan.themeChanged)
        ApplyTheme(memory_.settings.ColorTheme);
    Redraw();
}

}  // namespace karvolint
