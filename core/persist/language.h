#pragma once
// The language files: INI files beside the program that give every numbered interface text of one
// language, and the switch between languages from the language menu and the F9 key.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/persist/language_texts.h"

namespace karvolint {

inline constexpr int kLanguageRussian = 0;
inline constexpr int kLanguageEnglish = 1;
inline constexpr int kLanguageGerman = 2;
inline constexpr int kLanguageCount = 3;

// The folder of the language files inside the program folder.
inline constexpr std::string_view kLanguageFolder = "Language";

// The only section of a language file that the program reads.
inline constexpr std::string_view kLanguageSection = "MainForm";

// The file name of a language ("russian.lng", "english.lng", "german.lng"), or nothing for an index
// that names no language.
std::optional<std::string> LanguageFileName(int language);

// programFolder / "Language" / file name, or nothing for an index that names no language.
std::optional<std::filesystem::path> LanguageFilePath(const std::filesystem::path& programFolder,
                                                      int language);

// Reads the texts out of the bytes of a language file. The file is UTF-8 (a leading byte order mark is
// skipped); a file without the mark whose bytes are not valid UTF-8 is taken as Windows-1251, the code
// page of older language files. Only keys "0".."1299" written without leading zeros in section
// "MainForm" count; everything else is ignored. The texts come back as UTF-8.
LanguageTexts ParseLanguageFile(std::string_view bytes);

// Every key of section "MainForm" as it is written, in file order, including keys that name no text
// ("0042", "1300", "x"). Tools that write or check language files use it to find such keys.
std::vector<std::string> LanguageFileKeys(std::string_view bytes);

// A language file holds 1300 short texts, some tens of kilobytes; a file larger than this is damaged
// or no language file, and is not read into memory.
inline constexpr std::size_t kLargestLanguageFileBytes = 4 * 1024 * 1024;

// Reads the language file of `language` from the program folder. A missing or unreadable file, and
// one larger than kLargestLanguageFileBytes, gives 1300 empty texts and no message: the menus then
// simply show nothing.
LanguageTexts LoadLanguage(const std::filesystem::path& programFolder, int language);

// The interface language closest to the system's, from the English name of the system's language
// ("Russian", "German", ...): for messages shown before the settings can say which language the
// user chose. Every other language gives English.
int LanguageOfSystem(std::string_view englishLanguageName);

// What asked for a change of language.
enum class LanguageTrigger {
    MenuItem,  // one of the items "Русский", "Английский", "Немецкий", with tag 0, 1 or 2
    F9Key,  // goes round Russian, English and German, and from German back to Russian
};

// The language to switch to, or nothing when the language stays as it is. Nothing means that no
// file is read and no setting is written: choosing the language already in use does nothing, and a
// menu tag that names no language is refused the same way.
std::optional<int> SetLanguage(int current, LanguageTrigger trigger, int tag = 0);

}  // namespace karvolint
