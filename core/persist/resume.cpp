/*
 * Decides from StartFresh and the exit save's presence whether start resumes the last deal, and
 * removes a stale exit save.
 */
#include "core/persist/resume.h"

#include <system_error>

namespace karvolint {

bool ResumesExitSave(const Settings& settings, const SavedGamePlaces& places)
{
    if (settings.StartFresh)
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(AutoSaveFile(places, AutoSave::Exit), error);
}

bool DiscardExitSave(const SavedGamePlaces& places)
{
    std::error_code error;
    const std::filesystem::path file = AutoSaveFile(places, AutoSave::Exit);
    // A file already gone counts as discarded.
    if (!std::filesystem::is_regular_file(file, error))
        return true;
    return std::filesystem::remove(file, error);
}

}  // namespace karvolint
