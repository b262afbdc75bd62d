// karvolint-cli store init|dump|get|set|repair [--data DIR]: look into and change properties.dat,
// the settings and statistics store, without the program.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/command.h"
#include "core/persist/folders.h"
#include "core/persist/store.h"
#include "core/text/cp1251.h"

namespace karvolint::cli {

namespace {

// Gives nullopt for an unset variable, and an empty string for a set but empty one.
std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// One object is shared by every subcommand. Only get and set fill name, only set fills value, and
// player stays empty unless --player is given.
struct StoreOptions {
    std::string data;
    std::string name;
    std::string value;
    std::optional<int> player;
};

// Without --data, the folder is the one DataFolder derives from APPDATA, XDG_DATA_HOME and HOME.
SettingsStore OpenStore(const StoreOptions& options)
{
    const std::filesystem::path folder =
        options.data.empty() ? std::filesystem::path(DataFolder(
                                   Environment("APPDATA"), Environment("XDG_DATA_HOME"), Environment("HOME")))
                             : std::filesystem::path(options.data);
    return SettingsStore(folder);
}

// Turns a failed StoreResult into CliError carrying the store's message.
void Check(const StoreResult& result)
{
    if (!result.Ok())
        throw CliError(result.message);
}

// The file as it lies on disk, after the opening check.
PropertiesImage ReadImage(const SettingsStore& store)
{
    // Each call runs Prepare again, so every read in Set goes through the opening check.
    Check(store.Prepare());
    PropertiesImage image;
    Check(store.File().ReadAll(image));
    return image;
}

// Spans kPlayerRecordBytes from RecordOffset(record); the record must lie inside the image.
std::span<const std::uint8_t> Record(const PropertiesImage& image, int record)
{
    return std::span(image).subspan(RecordOffset(record), kPlayerRecordBytes);
}

// Get and Set call this first, so an unknown name fails before any folder or file is opened.
int SettingIndex(const std::string& name)
{
    const std::optional<int> index = FindSetting(name);
    if (!index)
        throw CliError("no setting is called " + name);
    return *index;
}

// The record --player names, else that of the player in use as the program's start would pick it.
int ChosenRecord(const StoreOptions& options, const PropertiesImage& image)
{
    if (options.player)
        return *options.player;
    return RecordInUse(FromBlock(ParseSettingsBlock(Record(image, 0))));
}

// The JSON printed by get and set: the setting's name, the record it was read from and the value
// found there.
nlohmann::json ValueJson(const std::string& name, int record, int value)
{
    return {{"name", name}, {"player", record}, {"value", value}};
}

// Lists every slot of the header, unused ones included, with the slot number as its position.
nlohmann::json PlayersJson(const PlayersHeader& players)
{
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t k = 0; k < players.size(); ++k) {
        const PlayerSlot& slot = players[k];
        // A password is never shown; its length tells whether one is set.
        list.push_back({{"slot", k},
                        {"used", slot.used},
                        {"name", Cp1251ToUtf8(slot.name)},
                        {"passwordLength", slot.password.size()},
                        {"iq", slot.iq}});
    }
    return list;
}

// Settings are keyed by the names in kSettingTable and read from the block at each entry's index.
// Statistics hold one counter set per game, and partners keep the order of the record.
nlohmann::json RecordJson(std::span<const std::uint8_t> record, int index)
{
    nlohmann::json settings = nlohmann::json::object();
    const SettingsBlock block = ParseSettingsBlock(record);
    for (const SettingInfo& info : kSettingTable)
        settings[std::string(info.name)] = block[static_cast<std::size_t>(info.index)];
    nlohmann::json statistics = nlohmann::json::array();
    for (const GameCounters& counters : ParseStatistics(record))
        statistics.push_back(counters);
    nlohmann::json partners = nlohmann::json::array();
    for (const Partner& partner : ParsePartners(record)) {
        partners.push_back({{"name", Cp1251ToUtf8(partner.name)},
                            {"address", Cp1251ToUtf8(partner.address)},
                            {"port", partner.port}});
    }
    return {{"record", index}, {"settings", settings}, {"statistics", statistics}, {"partners", partners}};
}

// Prepare alone creates whatever is missing. The printed size is read from disk afterwards, so it
// shows the file as Prepare left it.
void Init(const StoreOptions& options)
{
    const SettingsStore store = OpenStore(options);
    Check(store.Prepare());
    const std::filesystem::path path = store.File().DataPath();
    PrintJson({{"path", path.string()}, {"size", std::filesystem::file_size(path)}});
}

// Prints all kPlayerRecordCount records starting at record 0, whether or not a player is using
// them.
void Dump(const StoreOptions& options)
{
    const PropertiesImage image = ReadImage(OpenStore(options));
    nlohmann::json records = nlohmann::json::array();
    for (int r = 0; r < static_cast<int>(kPlayerRecordCount); ++r)
        records.push_back(RecordJson(Record(image, r), r));
    PrintJson({{"players", PlayersJson(ParsePlayersHeader(std::span(image).first(kPlayersHeaderBytes)))},
               {"records", records}});
}

// Reads without writing; the value printed is the one stored in the chosen record at the setting's
// index.
void Get(const StoreOptions& options)
{
    const int index = SettingIndex(options.name);
    const PropertiesImage image = ReadImage(OpenStore(options));
    const int record = ChosenRecord(options, image);
    PrintJson(ValueJson(options.name, record, ParseSettingsBlock(Record(image, record))[index]));
}

// VALUE is parsed and checked before the store is opened, so a bad number leaves the file
// untouched.
void Set(const StoreOptions& options)
{
    const int index = SettingIndex(options.name);
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(options.value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // All characters must be consumed and the value must fit in 32 bits. "12" passes, "12a" stops
    // with used 2 of 3, and "3000000000" exceeds INT32_MAX. Leading spaces are skipped by stoll,
    // so " 12" passes.
    if (used == 0 || used != options.value.size() || value < INT32_MIN || value > INT32_MAX)
        throw CliError("VALUE must be a whole number, not " + options.value);
    const SettingsStore store = OpenStore(options);
    StoreMemory memory;
    // The record comes from the file before the write. It reaches WriteSetting only through
    // CurrentPlayer of an otherwise default StoreMemory.
    memory.settings.CurrentPlayer = static_cast<std::int16_t>(ChosenRecord(options, ReadImage(store)));
    Check(store.WriteSetting(memory, index, static_cast<int>(value)));
    const PropertiesImage image = ReadImage(store);
    // A write to CurrentPlayer is read back from record 0, and any other setting from RecordInUse
    // of memory as WriteSetting left it. The file is re-read, so the output shows what was stored
    // rather than VALUE itself.
    const int record = index == static_cast<int>(SettingId::CurrentPlayer) ? 0 : RecordInUse(memory.settings);
    PrintJson(ValueJson(options.name, record, ParseSettingsBlock(Record(image, record))[index]));
}

// The three steps run in order, LoadAtStart, then LoadSettings, then RepairSettings, and each
// failure stops the command. The count printed is report.repaired.
void Repair(const StoreOptions& options)
{
    const SettingsStore store = OpenStore(options);
    StoreMemory memory;
    Check(LoadAtStart(store, memory));
    Check(store.LoadSettings(memory));
    const RepairReport report = store.RepairSettings(memory);
    Check(report.result);
    PrintJson({{"repaired", report.repaired}});
}

}  // namespace

static const Registrar reg(
    "store", "Create, dump, read, change and repair the settings store", [](CLI::App& app) {
        auto options = std::make_shared<StoreOptions>();
        // Exactly one of init, dump, get, set or repair must follow "store".
        app.require_subcommand(1);
        app.add_option("--data", options->data,
                       "Data folder holding properties.dat (default: as the program)");

        // Adds --player to one subcommand with its own upper limit. get may read up to
        // kDefaultsRecord, while set only takes player slots.
        const auto playerOption = [options](CLI::App* sub, int last) {
            sub->add_option("--player", options->player,
                            "Record 0.." + std::to_string(last) + " (default: player in use)")
                ->check(CLI::Range(0, last));
        };
        CLI::App* init = app.add_subcommand("init", "Create the data folder and a fresh file if needed");
        init->callback([options] { Init(*options); });
        CLI::App* dump = app.add_subcommand("dump", "Print the players header and every record");
        dump->callback([options] { Dump(*options); });
        CLI::App* get = app.add_subcommand("get", "Print one setting as stored");
        get->add_option("NAME", options->name, "Setting name")->required();
        playerOption(get, kDefaultsRecord);
        get->callback([options] { Get(*options); });
        CLI::App* set =
            app.add_subcommand("set", "Write one setting (its low 16 bits) and print it as stored");
        set->add_option("NAME", options->name, "Setting name")->required();
        set->add_option("VALUE", options->value, "Whole number")->required();
        playerOption(set, static_cast<int>(kPlayerSlotCount) - 1);
        set->callback([options] { Set(*options); });
        CLI::App* repair =
            app.add_subcommand("repair", "Repair settings outside their limits and write properties.log");
        repair->callback([options] { Repair(*options); });
        // With fallthrough, an option a subcommand does not know, such as --data after "get NAME",
        // is passed up to the parent where --data is defined.
        for (CLI::App* sub : {init, dump, get, set, repair})
            sub->fallthrough();
    });

}  // namespace karvolint::cli
