#pragma once
// The colour themes of the program's windows, by the index stored as `ColorTheme`.

#include <array>
#include <string_view>

namespace karvolint {

inline constexpr int kVisualStyleCount = 18;
// The plain system look.
inline constexpr int kSystemVisualStyle = 17;

inline constexpr std::array<std::string_view, kVisualStyleCount> kVisualStyleNames = {
    "Amethyst Kamri",
    "Aqua Light Slate",
    "Charcoal Dark Slate",
    "Cyan Dusk",
    "Cyan Night",
    "Emerald Light Slate",
    "Iceberg Classico",
    "Lavender Classico",
    "Light",
    "Luna",
    "Metropolis UI Blue",
    "Obsidian",
    "Sapphire Kamri",
    "Silver",
    "Slate Classico",
    "Smokey Quartz Kamri",
    "Turquoise Gray",
    "Windows",
};

// A stored index outside the list falls back to the system look.
constexpr int ClampVisualStyle(int index)
{
    return index >= 0 && index < kVisualStyleCount ? index : kSystemVisualStyle;
}

}  // namespace karvolint
