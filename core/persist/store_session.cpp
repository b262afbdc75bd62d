// The fixed sequences of store operations that the main window runs at start, on reload and at
// close.

#include <initializer_list>
#include <utility>

#include "core/persist/store.h"

namespace karvolint {

namespace {

constexpr int kUpgradedVersion = 711;
constexpr std::string_view kRussianLanguageName = "Russian";

// Applies the changes one at a time in list order through ChangeSetting, folding each result into
// news with WithNews. It stops at the first failing change: the settings before it are already set
// in memory and written, and those after it are neither set nor written.
StoreResult ChangeSettings(const SettingsStore& store, StoreMemory& memory,
                           std::initializer_list<std::pair<SettingId, int>> changes)
{
    StoreResult news;
    for (const auto& [id, value] : changes) {
        StoreResult result = ChangeSetting(store, memory, id, value);
        news = WithNews(result, news);
        if (!result.Ok())
            return WithNews(news, result);
    }
    return news;
}

}  // namespace

StoreResult ChangeSetting(const SettingsStore& store, StoreMemory& memory, SettingId id, int value)
{
    // The check comes before SetSetting, so any value outside 0..kPlayerSlotCount - 1, negatives
    // included, is refused with memory and file untouched.
    if (id == SettingId::CurrentPlayer && (value < 0 || value >= static_cast<int>(kPlayerSlotCount))) {
        return {StoreError::BadArgument, false, "CurrentPlayer must be a player slot 0..9", {}};
    }
    // Memory is set before the write, so a failed write still leaves memory holding the new value.
    SetSetting(memory.settings, id, value);
    return store.WriteSetting(memory, id, value);
}

StoreResult ReloadStore(const SettingsStore& store, StoreMemory& memory)
{
    // Only the first call can find the file missing or damaged; its news is kept for the caller.
    StoreResult players = store.ReadPlayers(memory);
    if (!players.Ok())
        return players;
    StoreResult result = store.LoadSettings(memory);
    // Statistics are loaded only after the settings load succeeds; otherwise the settings failure
    // is what comes back.
    if (result.Ok())
        result = store.LoadStatistics(memory);
    // The news from ReadPlayers is copied onto whichever result is returned, so it survives even a
    // settings or statistics failure.
    result.recreated = players.recreated;
    result.keptDamaged = players.keptDamaged;
    return result;
}

StoreResult LoadAtStart(const SettingsStore& store, StoreMemory& memory)
{
    // The settings are read from record 0, whose CurrentPlayer names the player of the last run.
    memory.settings.CurrentPlayer = 0;
    return ReloadStore(store, memory);
}

StoreResult StoreFirstRunLanguage(const SettingsStore& store, StoreMemory& memory,
                                  std::string_view languageName)
{
    if (memory.settings.FirstRunDone != 0)
        return {};
    // Any name other than exactly "Russian", an empty one included, selects language 1.
    const int language = languageName == kRussianLanguageName ? 0 : 1;
    // Language is written before FirstRunDone, so if the language write fails, the flag is never
    // set and the next start runs this again.
    return ChangeSettings(store, memory, {{SettingId::Language, language}, {SettingId::FirstRunDone, 1}});
}

StoreResult UpgradeSettings(const SettingsStore& store, StoreMemory& memory)
{
    // Only settings whose stored version is below 711 are changed; at 711 or above this returns an
    // empty result and writes nothing.
    if (memory.settings.SettingsVersion >= kUpgradedVersion)
        return {};
    return ChangeSettings(store, memory,
                          {{SettingId::SettingsVersion, kUpgradedVersion},
                           {SettingId::ShufflePasses, 100},
                           {SettingId::HeartsDinamo, 1},
                           {SettingId::HeartsDama, 1},
                           {SettingId::HeartsLevel, 1},
                           {SettingId::HeartsZaderzhka, 0}});
}

StoreResult StoreAtClose(const SettingsStore& store, StoreMemory& memory, const ClosingWindow& window)
{
    // The window values are written in list order; maximized is stored as 1 or 0.
    return ChangeSettings(store, memory,
                          {{SettingId::WindowWidth, window.width},
                           {SettingId::WindowHeight, window.height},
                           {SettingId::WindowTop, window.top},
                           {SettingId::WindowLeft, window.left},
                           {SettingId::WindowMaximized, window.maximized ? 1 : 0},
                           {SettingId::LastGameId, window.gameId},
                           {SettingId::LastGameVariant, window.gameVariant},
                           {SettingId::ExtraPlayers, window.extraPlayers}});
}

}  // namespace karvolint
