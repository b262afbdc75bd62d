/*
 * Works out the program's folders from values the caller passes in. DataFolder takes the first
 * non-empty of three environment values and appends the product folder, and FindProgramFolder
 * probes two candidate folders for a language folder.
 */
#include "core/persist/folders.h"

#include <system_error>

#include "core/persist/language.h"
#include "core/shell/product.h"

namespace karvolint {

namespace {

std::string WithSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

// An empty variable counts as unset, so an empty APPDATA falls through to the XDG value.
bool Given(const std::optional<std::string>& value)
{
    return value.has_value() && !value->empty();
}

}  // namespace

std::string DataFolder(const std::optional<std::string>& appData,
                       const std::optional<std::string>& xdgDataHome, const std::optional<std::string>& home)
{
    std::string base;
    if (Given(appData)) {
        base = *appData;
    } else if (Given(xdgDataHome)) {
        base = *xdgDataHome;
    } else if (Given(home)) {
        base = WithSlash(*home) + ".local/share";
    } else {
        // No home at all (a bare service account): fall back to the working folder rather than "/".
        base = ".";
    }
    // WithSlash covers values given without a trailing '/': home "/home/u" gives
    // "/home/u/.local/share/", then the product folder and a final '/'.
    return WithSlash(base) + kDataFolderName + "/";
}

std::filesystem::path FindProgramFolder(const std::filesystem::path& executableFolder)
{
    const std::filesystem::path installed = (executableFolder / kInstalledProgramFolder).lexically_normal();
    for (const std::filesystem::path& folder : {executableFolder, installed}) {
        // The error_code overload keeps an unreadable candidate from throwing; it simply counts as
        // having no language folder.
        std::error_code error;
        if (std::filesystem::is_directory(folder / kLanguageFolder, error))
            return folder;
    }
    return executableFolder;
}

}  // namespace karvolint
