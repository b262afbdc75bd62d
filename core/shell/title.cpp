/*
 * Assembles the window title from numbered language texts in a fixed order: the game's name, a
 * variant part, an optional deal number, a network mark, the player's name and a rank title.
 * BuildTitle appends each piece, using AppendVariantPart for the variant and RankPosition to turn
 * the IQ into an offset among the rank titles. Parts a game lacks get the empty-part text rather
 * than being skipped.
 */
#include "core/shell/title.h"

#include <array>
#include <cmath>

#include "core/games/catalogue.h"

namespace karvolint {
namespace {

// A game's name is text 239 plus its id.
constexpr int kGameNameText = 239;
constexpr int kEmptyPartText = 22;
constexpr int kVariantLeadText = 345;
constexpr int kPlayerLeadText = 503;
constexpr int kNetworkText = 504;
constexpr int kRankLeadText = 1028;
constexpr int kRankTitleText = 1029;
constexpr int kDealNumberLeadText = 1272;

// Falls from 190 to 0, so RankPosition's scan stops at the highest threshold the IQ reaches; the
// position is added to kRankTitleText.
constexpr std::array<int, 8> kRankThresholds = {190, 150, 130, 90, 70, 50, 25, 0};

// A number that is not a variant of the game adds nothing rather than a neighbouring text.
void AppendVariantPart(std::string& title, const LanguageTexts& texts, GameId id, GameVariant variant)
{
    const auto add = [&](int n) { title += Text(texts, n); };
    const auto addVariant = [&](int first) {
        if (IsValidGame(id, variant)) {
            add(first + variant);
        }
    };
    // Led puts the lead text before the variant's name, and Trailing puts the name before an empty
    // part. In both, the name is text variantTitleText plus the variant, and it is left out when
    // the variant is not valid for the game.
    switch (GameRow(id).captions.variantTitle) {
        case VariantTitle::Led:
            add(kVariantLeadText);
            addVariant(GameRow(id).captions.variantTitleText);
            return;
        case VariantTitle::LedWithoutName:
            add(kVariantLeadText);
            add(kEmptyPartText);
            return;
        case VariantTitle::Trailing:
            addVariant(GameRow(id).captions.variantTitleText);
            add(kEmptyPartText);
            return;
        case VariantTitle::None:
            break;
    }
    add(kEmptyPartText);
    add(kEmptyPartText);
}

}  // namespace

int RankPosition(double iq)
{
    // For example, 149.9 becomes 149, which fails 190 and 150 and meets 130, giving position 2;
    // -0.5 becomes -0 and meets 0, giving 7.
    const double truncated = std::trunc(iq);
    for (std::size_t q = 0; q < kRankThresholds.size(); ++q) {
        if (kRankThresholds[q] <= truncated) {
            return static_cast<int>(q);
        }
    }
    // Reached only when no threshold matches: an IQ below 0 after truncation, or NaN, which fails
    // every comparison.
    return static_cast<int>(kRankThresholds.size()) - 1;
}

std::string BuildTitle(const LanguageTexts& texts, const TitleInput& input)
{
    if (!input.gameOnTable) {
        return {};
    }
    std::string title;
    // An unassigned id gets no name but still gets the variant part and the rest.
    if (IsAssignedGame(input.gameId)) {
        title += Text(texts, kGameNameText + input.gameId);
    }
    AppendVariantPart(title, texts, input.gameId, input.gameVariant);
    if (input.dealNumber) {
        title += Text(texts, kDealNumberLeadText);
        title += std::to_string(*input.dealNumber);
    }
    title += Text(texts, input.netRole != -1 ? kNetworkText : kEmptyPartText);
    title += Text(texts, kPlayerLeadText);
    title += input.playerName;
    title += Text(texts, kRankLeadText);
    title += Text(texts, kRankTitleText + RankPosition(input.iq));
    return title;
}

}  // namespace karvolint
