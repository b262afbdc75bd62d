/*
 * Finds the help file to open for a topic and a language. SettingsPageTopic maps a page of the
 * settings dialog to a topic, defaulting to the index. HelpTarget looks under the program's "Help"
 * folder for the compiled file first, then the topic's page, then the language's index page.
 * PlainPageName decides whether a topic may name a file at all.
 */
#include "core/shell/help.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace karvolint {

namespace {

inline constexpr std::string_view kHelpFolder = "Help";
inline constexpr std::string_view kPagesFolder = "html";
inline constexpr std::string_view kIndexPage = "index.htm";
inline constexpr std::string_view kCompiledExtension = ".chm";
inline constexpr std::string_view kPageExtension = ".htm";

// Topic names are letters, digits, '_' and '-' before ".htm": nothing that could climb out of the
// help folder or name a folder inside it.
bool PlainPageName(std::string_view topic)
{
    // Rejects the empty index topic, a bare ".htm" with no stem, and any other extension, so such
    // topics fall through to the index page.
    if (topic.size() <= kPageExtension.size() || !topic.ends_with(kPageExtension))
        return false;
    const std::string_view stem = topic.substr(0, topic.size() - kPageExtension.size());
    // No '.', '/' or '\\' can pass, so "../x.htm" and "a/b.htm" are refused.
    return std::all_of(stem.begin(), stem.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

bool IsFile(const std::filesystem::path& path)
{
    // The error_code overload turns a missing file or an access error into false rather than an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string_view SettingsPageTopic(int page)
{
    if (page < 0 || page >= static_cast<int>(kSettingsPageTopics.size()))
        return help_topic::kIndex;
    return kSettingsPageTopics[static_cast<std::size_t>(page)];
}

std::filesystem::path HelpTarget(const std::filesystem::path& programFolder, int language,
                                 std::string_view topic)
{
    if (language < 0 || language >= static_cast<int>(kHelpNames.size()))
        language = 0;
    const std::string name(kHelpNames[static_cast<std::size_t>(language)]);
    const std::filesystem::path help = programFolder / kHelpFolder;

    const std::filesystem::path compiled = help / (name + std::string(kCompiledExtension));
    // Once the compiled file exists, the topic plays no part.
    if (IsFile(compiled))
        return compiled;

    const std::filesystem::path pages = help / name;
    if (PlainPageName(topic)) {
        const std::filesystem::path page = pages / kPagesFolder / topic;
        if (IsFile(page))
            return page;
    }
    const std::filesystem::path index = pages / kIndexPage;
    if (IsFile(index))
        return index;
    // An empty path when no file exists; the caller has to check for it.
    return {};
}

}  // namespace karvolint
