/*
 * Reads and writes the settings of the player in use by index or by name, and converts them to and
 * from the on-disk block. Every per-setting switch and copy below is generated from the one
 * settings list, so each case uses the index the table gives. Name lookups go through FindSetting
 * and then the index overloads. The InUse helpers clamp the settings used as indexes into the
 * range their users can take.
 */
#include "core/persist/settings.h"

#include "core/persist/language.h"

#include <algorithm>

namespace karvolint {

namespace {

// The low 16 bits of a value, read as a signed 16-bit number, as the store writes it.
std::int16_t Low16(int value)
{
    // Masking and casting through uint16 keep only the low 16 bits: 65535 becomes -1 and 70000
    // becomes 4464.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

}  // namespace

std::optional<int> FindSetting(std::string_view name)
{
    // A linear search for an exact, case-sensitive match.
    for (const SettingInfo& info : kSettingTable) {
        if (info.name == name)
            return info.index;
    }
    return std::nullopt;
}

std::optional<int> GetSetting(const Settings& settings, int index)
{
    // The member is converted to int, so a check box reads back as 0 or 1.
    switch (index) {
#define KARVOLINT_SETTING_GET(index, name, def, max, kind) \
    case index:                                            \
        return static_cast<int>(settings.name);
        KARVOLINT_SETTINGS(KARVOLINT_SETTING_GET)
#undef KARVOLINT_SETTING_GET
        default:
            return std::nullopt;
    }
}

std::optional<int> GetSetting(const Settings& settings, std::string_view name)
{
    const std::optional<int> index = FindSetting(name);
    if (!index)
        return std::nullopt;
    return GetSetting(settings, *index);
}

int GetSetting(const Settings& settings, SettingId id)
{
    // The dereference relies on every SettingId coming from the list, so each one has a case.
    return *GetSetting(settings, static_cast<int>(id));
}

bool SetSetting(Settings& settings, int index, int value)
{
    // A check box becomes true for any non-zero low half; 65536 has low bits 0 and gives false.
    const std::int16_t stored = Low16(value);
    switch (index) {
#define KARVOLINT_SETTING_SET(index, name, def, max, kind)                           \
    case index:                                                                      \
        settings.name = static_cast<SettingTypeOf<SettingKind::kind>::Type>(stored); \
        return true;
        KARVOLINT_SETTINGS(KARVOLINT_SETTING_SET)
#undef KARVOLINT_SETTING_SET
        default:
            return false;
    }
}

bool SetSetting(Settings& settings, std::string_view name, int value)
{
    const std::optional<int> index = FindSetting(name);
    return index && SetSetting(settings, *index, value);
}

void SetSetting(Settings& settings, SettingId id, int value)
{
    // The result is dropped because every SettingId has a case.
    SetSetting(settings, static_cast<int>(id), value);
}

SettingsBlock ToBlock(const Settings& settings)
{
    // The static_assert on the table puts each of the 226 indexes in the list once, so every entry
    // of the block is written.
    SettingsBlock block{};
#define KARVOLINT_SETTING_TO_BLOCK(index, name, def, max, kind) \
    block[index] = static_cast<std::int16_t>(settings.name);
    KARVOLINT_SETTINGS(KARVOLINT_SETTING_TO_BLOCK)
#undef KARVOLINT_SETTING_TO_BLOCK
    return block;
}

Settings FromBlock(const SettingsBlock& block)
{
    // The defaults of a fresh struct are all overwritten from the block.
    Settings settings;
#define KARVOLINT_SETTING_FROM_BLOCK(index, name, def, max, kind) \
    settings.name = static_cast<SettingTypeOf<SettingKind::kind>::Type>(block[index]);
    KARVOLINT_SETTINGS(KARVOLINT_SETTING_FROM_BLOCK)
#undef KARVOLINT_SETTING_FROM_BLOCK
    return settings;
}

int ColorThemeInUse(const Settings& settings)
{
    // The table accepts 18, which is clamped here to 17.
    return std::clamp<int>(settings.ColorTheme, 0, kColorThemeCount - 1);
}

int BackImageInUse(const Settings& settings)
{
    // A value of 0 becomes 364; the default 371 is kept.
    return std::clamp<int>(settings.BackImage, kFirstBackImage, kLastBackImage);
}

int BackNumberInUse(const Settings& settings)
{
    // The default 371 gives back number 7.
    return BackImageInUse(settings) - kFirstBackImage;
}

int ShufflePassesInUse(const Settings& settings)
{
    // A stored 0 becomes 1; the upper bound is the table maximum, 10000.
    return std::clamp<int>(settings.ShufflePasses, 1, SettingAt(SettingId::ShufflePasses).max);
}

int PropertiesPageInUse(const Settings& settings)
{
    // The 22 the table accepts is clamped to 21.
    return std::clamp<int>(settings.PropertiesPage, 0, kLastPropertiesPage);
}

int LanguageInUse(const Settings& settings)
{
    return std::clamp<int>(settings.Language, 0, kLanguageCount - 1);
}

}  // namespace karvolint
