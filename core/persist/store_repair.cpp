// The repair of the settings that the user starts from the settings dialog, and its record in
// properties.log.

#include <array>
#include <fstream>

#include "core/persist/binio.h"
#include "core/persist/store.h"

namespace karvolint {

namespace {

// The log is UTF-8 text, one line per repaired value after the version line.
bool WriteRepairLog(const std::filesystem::path& path, int settingsVersion,
                    const std::vector<RepairedValue>& values)
{
    std::ofstream log(path, std::ios::binary | std::ios::trunc);
    log << "Версия " << settingsVersion << '\n';
    for (const RepairedValue& v : values) {
        log << "игрок " << v.record << " параметр " << v.index << " значение " << v.oldValue << '\n';
    }
    log.close();
    return static_cast<bool>(log);
}

}  // namespace

RepairReport SettingsStore::RepairSettings(const StoreMemory& memory) const
{
    RepairReport report;
    const StoreResult prepared = file_.Prepare();
    report.result = prepared;
    if (!prepared.Ok())
        return report;
    // Only the eleven settings blocks are read to find the bad values; the whole file is read and
    // replaced only when there is something to repair.
    constexpr std::size_t kBlockBytes = kSettingCount * 2;
    std::array<std::array<std::uint8_t, kBlockBytes>, kPlayerRecordCount> blocks{};
    for (std::size_t r = 0; r < kPlayerRecordCount; ++r) {
        if (StoreResult read = file_.Read(RecordOffset(static_cast<int>(r)) + kSettingsOffset, blocks[r]);
            !read.Ok()) {
            report.result = WithNews(prepared, read);
            return report;
        }
        ByteReader reader(blocks[r]);
        for (const SettingInfo& info : kSettingTable) {
            const std::int16_t value = reader.I16();
            if (value < 0 || value > info.max)
                report.values.push_back({static_cast<int>(r), info.index, value});
        }
    }
    report.repaired = static_cast<int>(report.values.size());
    if (report.repaired == 0)
        return report;

    PropertiesImage image;
    StoreResult written = file_.ReadAll(image);
    if (written.Ok()) {
        for (const RepairedValue& v : report.values) {
            const std::size_t offset =
                RecordOffset(v.record) + kSettingsOffset + 2 * static_cast<std::size_t>(v.index);
            ByteWriter(image, offset).I16(kSettingTable[static_cast<std::size_t>(v.index)].defaultValue);
        }
        written = file_.Replace(image);
    }
    if (written.Ok() && !WriteRepairLog(file_.LogPath(), memory.settings.SettingsVersion, report.values)) {
        written = {StoreError::WriteFailed, false, "cannot write " + file_.LogPath().string(), {}};
    }
    report.result = WithNews(prepared, written);
    return report;
}

}  // namespace karvolint
