/*
 * Turns a stored settings record into DurakOptions and combines a game id, sub-variant and options
 * into DurakRules. Values used as counts or indexes are clamped: the deck size, the extra players,
 * the stash, the trump limit and each opponent's style, level and sharper. MakeDurakRules clamps
 * the deck size and player count again, so rules built from any options keep LowestRank and
 * Players in range.
 */
#include "core/games/durak/variants.h"

#include <algorithm>

#include "core/persist/settings.h"

namespace karvolint::durak {

namespace {

constexpr int kSmallestDeck = 20;
constexpr int kFullDeck = 52;
constexpr int kDeckStep = 4;
constexpr int kMaxExtraPlayers = 4;
constexpr int kMaxStyle = kStyleProfessional;
constexpr int kMaxLevel = 3;
constexpr int kMaxSharper = 2;
constexpr int kMaxStash = 3;
constexpr int kMaxTrumpsAtDeal = 4;

// The deck sizes the game deals are 20 to 52 in steps of four; anything else is read as the nearest
// smaller one, so that the lowest rank stays a whole rank.
int DeckSizeInUse(int stored)
{
    const int clamped = std::clamp(stored, kSmallestDeck, kFullDeck);
    // For example, 37 gives 37 - (17 % 4) = 36, 50 gives 48, 10 is raised to 20, and 60 is lowered
    // to 52.
    return clamped - (clamped - kSmallestDeck) % kDeckStep;
}

}  // namespace

DurakOptions DurakOptionsFrom(const Settings& settings)
{
    DurakOptions o;
    o.DeckSize = DeckSizeInUse(settings.DeckSize);
    // Clamping to 0..4 keeps Players() between 2 and 6.
    o.ExtraPlayers = std::clamp<int>(settings.ExtraPlayers, 0, kMaxExtraPlayers);
    o.ThrowUpMore6Cards = settings.ThrowUpMore6Cards;
    o.LastCards = settings.LastCards;
    o.FirstDiscardTransfer = settings.FirstDiscardTransfer;
    o.Travel = settings.Travel;
    o.Shustry = settings.Shustry;
    o.NaOtboi = settings.NaOtboi;
    o.ChastOtboi = settings.ChastOtboi;
    o.ChangeTrump = settings.ChangeTrump;
    o.TrumpChangeEnd = settings.TrumpChangeEnd;
    o.Zanachka = std::clamp<int>(settings.Zanachka, 0, kMaxStash);
    o.Circular = settings.Circular;
    o.DurakTrumpsCardsMax = std::clamp<int>(settings.DurakTrumpsCardsMax, 0, kMaxTrumpsAtDeal);
    o.ReturnBeatCards = settings.ReturnBeatCards;
    // The five numbered settings fill opponents 1 to 5; entry 0 keeps its defaults.
    const std::array<int, 5> styles = {settings.StyleGame1, settings.StyleGame2, settings.StyleGame3,
                                       settings.StyleGame4, settings.StyleGame5};
    const std::array<int, 5> levels = {settings.Level1, settings.Level2, settings.Level3, settings.Level4,
                                       settings.Level5};
    const std::array<int, 5> sharpers = {settings.LevelSharper1, settings.LevelSharper2,
                                         settings.LevelSharper3, settings.LevelSharper4,
                                         settings.LevelSharper5};
    for (std::size_t k = 0; k < styles.size(); ++k) {
        Opponent& opponent = o.opponents[k + 1];
        opponent.style = std::clamp(styles[k], 0, kMaxStyle);
        opponent.level = std::clamp(levels[k], 0, kMaxLevel);
        opponent.sharper = std::clamp(sharpers[k], 0, kMaxSharper);
    }
    return o;
}

DurakRules MakeDurakRules(GameId id, int subVariant, const DurakOptions& options)
{
    DurakRules rules;
    rules.variant = VariantOf(id);
    rules.subVariant = subVariant;
    rules.options = options;
    // These values are clamped again here, so options that did not come from DurakOptionsFrom
    // still give a whole lowest rank and a valid player count.
    rules.options.DeckSize = DeckSizeInUse(options.DeckSize);
    rules.options.ExtraPlayers = std::clamp(options.ExtraPlayers, 0, kMaxExtraPlayers);
    // Reverse is played blind, so every computer plays the child's random game.
    if (rules.variant.reverse) {
        // This loop also covers unused entry 0, so every entry ends with the child style.
        for (Opponent& opponent : rules.options.opponents)
            opponent.style = kStyleChild;
    }
    return rules;
}

}  // namespace karvolint::durak
