#include "core/persist/text_catalogue.h"

#include <algorithm>
#include <array>

namespace karvolint {

namespace {

using enum TextSubsystem;

constexpr std::array kCatalogue = {
    TextUse{22, 22, Shell, "title joint where a game has no variant or no network mark", {}, true},
    TextUse{239, 285, Shell, "game names 0..46 (239 + GameId): title, proposed save file name"},
    TextUse{300, 336, Shell, "game names 61..97 (239 + GameId); 47..60 are unassigned"},
    TextUse{345, 345, Shell, "title joint before a Durak variant", {}, true},
    TextUse{346, 349, Shell, "title: Durak variants 0..3"},
    TextUse{350, 357, Shell, "title: Czech Durak variants 0..7"},
    TextUse{358, 360, Shell, "title: Spider with 1, 2, 4 suits"},
    TextUse{361, 362, Shell, "title: Memory with 36, 52 cards"},
    TextUse{499, 500, Dialogs, "dialog buttons OK and Cancel"},
    TextUse{503, 503, Shell, "title: before the player's name"},
    TextUse{504, 504, Shell, "title: network game mark"},
    TextUse{538, 762, Shell, "captions of the 225 menu items (538 + item index)"},
    TextUse{1028, 1028, Shell, "title: before the rank title"},
    TextUse{1029, 1036, Shell, "rank titles by IQ: 190, 150, 130, 90, 70, 50, 25, 0 and above"},
};

constexpr bool Ordered()
{
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (kCatalogue[i].first > kCatalogue[i].last)
            return false;
        if (i > 0 && kCatalogue[i - 1].last >= kCatalogue[i].first)
            return false;
    }
    return kCatalogue.front().first >= 0 && kCatalogue.back().last <= 1299;
}
static_assert(Ordered(), "text uses must be ordered, non-overlapping and within 0..1299");

}  // namespace

std::span<const TextUse> TextCatalogue()
{
    return kCatalogue;
}

const TextUse* FindTextUse(int n)
{
    const auto it = std::upper_bound(kCatalogue.begin(), kCatalogue.end(), n,
                                     [](int value, const TextUse& use) { return value < use.first; });
    if (it == kCatalogue.begin())
        return nullptr;
    const TextUse& use = *(it - 1);
    return n <= use.last ? &use : nullptr;
}

}  // namespace karvolint
