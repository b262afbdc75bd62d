// The repair of the settings that the user starts from the settings dialog, and its record in
// properties.log.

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
    PropertiesImage image;
    if (StoreResult read = file_.ReadAll(image); !read.Ok()) {
        report.result = WithNews(prepared, read);
        return report;
    }
    for (int r = 0; r < static_cast<int>(kPlayerRecordCount); ++r) {
        ByteReader reader(image, RecordOffset(r) + kSettingsOffset);
        for (const SettingInfo& info : kSettingTable) {
            const std::int16_t value = reader.I16();
            if (value >= 0 && value <= info.max)
                continue;
            report.values.push_back({r, info.index, value});
            ByteWriter(image, reader.Position() - 2).I16(info.defaultValue);
        }
    }
    report.repaired = static_cast<int>(report.values.size());
    if (report.repaired == 0)
        return report;

    StoreResult written = file_.Replace(image);
    if (written.Ok() && !WriteRepairLog(file_.LogPath(), memory.settings.SettingsVersion, report.values)) {
        written = {StoreError::WriteFailed, false, "cannot write " + file_.LogPath().string(), {}};
    }
    report.result = WithNews(prepared, written);
    return report;
}

}  // namespace karvolint
