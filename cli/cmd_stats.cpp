// karvolint-cli stats --data DIR [--player K] [--game G]: a player's IQ, his counters of one game and
// the four status-bar texts the program would show for that game.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/command.h"
#include "cli/program_folder.h"
#include "core/persist/folders.h"
#include "core/persist/language.h"
#include "core/persist/statistics.h"
#include "core/text/cp1251.h"

namespace karvolint::cli {

namespace {

// Player and game are optional, so that leaving them out can be told apart from slot 0 or game 0.
// Run fills them from the stored settings.
struct StatsOptions {
    std::string data;
    std::string programDir;
    std::optional<int> player;
    std::optional<int> game;
};

// The window width the status texts are measured for; the texts themselves do not depend on it.
constexpr int kDefaultWindowWidth = 635;

// An unset variable gives nullopt, while a set but empty one gives an empty string, so DataFolder
// can tell the two apart.
std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// --data wins. Otherwise the folder comes from the same three environment variables the store
// command reads.
std::filesystem::path DataFolderOf(const StatsOptions& options)
{
    if (!options.data.empty())
        return options.data;
    return DataFolder(Environment("APPDATA"), Environment("XDG_DATA_HOME"), Environment("HOME"));
}

// Turns a failed StoreResult into CliError, so main reports the store's own message and exits
// non-zero.
void Check(const StoreResult& result)
{
    if (!result.Ok())
        throw CliError(result.message);
}

// The record's bytes are kPlayerRecordBytes starting at RecordOffset(record). The record number
// must lie inside the image, or subspan goes past its end.
std::span<const std::uint8_t> Record(const PropertiesImage& image, int record)
{
    return std::span(image).subspan(RecordOffset(record), kPlayerRecordBytes);
}

void Run(const StatsOptions& options)
{
    const SettingsStore store(DataFolderOf(options));
    // Prepare must succeed before the file is read, because ReadAll is only reached after the
    // store's opening check.
    Check(store.Prepare());
    PropertiesImage image;
    Check(store.File().ReadAll(image));
    // The players header is the first kPlayersHeaderBytes of the image, ahead of the records.
    const PlayersHeader players = ParsePlayersHeader(std::span(image).first(kPlayersHeaderBytes));
    // Without --player, the slot is the one RecordInUse picks from the settings of record 0. This
    // is the same choice store get makes.
    const int slot =
        options.player ? *options.player : RecordInUse(FromBlock(ParseSettingsBlock(Record(image, 0))));
    const PlayerSlot& player = players[static_cast<std::size_t>(slot)];
    // A slot without a player is refused here, before its record is read or its name printed.
    if (!player.used)
        throw CliError("no player in slot " + std::to_string(slot));
    const Settings settings = FromBlock(ParseSettingsBlock(Record(image, slot)));
    const StatisticsBlock statistics = ParseStatistics(Record(image, slot));
    // Without --game, the stored LastGameId is clamped into 0..kLastGameId, so it can index the
    // statistics even when out of range. For example, a stored -3 becomes game 0.
    const GameId game = options.game ? *options.game : std::clamp<int>(settings.LastGameId, 0, kLastGameId);
    const LanguageTexts texts = LoadLanguage(ProgramFolder(options.programDir), LanguageInUse(settings));

    StatusInput input;
    input.settings = &settings;
    input.statistics = &statistics;
    input.texts = &texts;
    input.iq = player.iq;
    input.gameOnTable = true;
    input.gameId = game;
    // The stored variant only belongs to the last game played. Any other game asked for with
    // --game is shown with variant 0.
    input.gameVariant = game == settings.LastGameId ? settings.LastGameVariant : 0;
    input.extraPlayers = settings.ExtraPlayers;
    input.windowWidth = kDefaultWindowWidth;
    // The status texts come from RefreshStatusLine. input points at locals, so it must not outlive
    // this function.
    const StatusLine line = RefreshStatusLine(input);

    // The counters are indexed by game, the same game the status line was built for.
    const GameCounters& counters = statistics[static_cast<std::size_t>(game)];
    nlohmann::json status = nlohmann::json::array();
    for (const std::string& text : line.texts)
        status.push_back(text);
    PrintJson({{"player", slot},
               {"name", Cp1251ToUtf8(player.name)},
               {"iq", player.iq},
               {"counters",
                {{"won", counters[kResultWon]},
                 {"lost", counters[kResultLost]},
                 {"drawn", counters[kResultDrawn]}}},
               {"status", status}});
}

}  // namespace

static const Registrar reg("stats", "Print a player's IQ, counters and status-bar texts", [](CLI::App& app) {
    auto options = std::make_shared<StatsOptions>();
    app.add_option("--data", options->data,
                   "Data folder holding properties.dat (default: the program's own)");
    app.add_option("--player", options->player, "Player slot 0..9 (default: the player in use)")
        ->check(CLI::Range(0, static_cast<int>(kPlayerSlotCount) - 1));
    app.add_option("--game", options->game, "GameId 0..97 (default: the player's last game)")
        ->check(CLI::Range(0, kLastGameId));
    app.add_option("--program-dir", options->programDir, kProgramDirHelp);
    app.callback([options] { Run(*options); });
});

}  // namespace karvolint::cli
