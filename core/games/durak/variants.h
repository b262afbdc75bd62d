#pragma once
// The twenty-five Durak games as rows of data. Each row says what its game changes in the rules
// that all Durak games share; the rules read the row and never ask for a game number.

#include <array>
#include <cstdint>

#include "core/games/catalogue.h"

namespace karvolint {
struct Settings;
}

namespace karvolint::durak {

inline constexpr int kDurakGames = 25;
inline constexpr int kSubVariants = 4;

// Sub-variants of games 0 to 23.
inline constexpr int kPlain = 0;
inline constexpr int kThrowIn = 1;
inline constexpr int kTransfer = 2;
inline constexpr int kTransferAfterCovers = 3;

// Where the trump suit comes from.
enum class TrumpRule : std::uint8_t {
    // The suit of the talon's bottom card, or of the user's first card when the talon is empty.
    TalonBottom,
    // Always diamonds.
    Diamonds,
    // One suit for the user (talon slot 1), another for the computers (talon slot 0).
    TwoSuits,
    // No trump suit at all.
    None,
    // The suit to follow of the shedding game; no trump.
    SuitToFollow,
};

// The exception to "same suit and higher, or a trump on a non-trump".
enum class BeatingRule : std::uint8_t {
    Normal,
    // A spade is beaten only by a higher spade.
    SpadesOnlyBySpades,
    // A card of the lowest rank is beaten only by an ace.
    LowestOnlyByAce,
    // The user's covers are laid unchecked while he has chosen to bluff.
    MayBluff,
};

enum class TalonRule : std::uint8_t {
    Normal,
    // The trump card under the talon lies face down.
    HiddenTrumpCard,
    // The talon is ordered by rank, lowest at the bottom.
    SortedByRank,
    // Two decks: the talon holds up to 52 cards and is topped up from the second deck.
    TwoDecks,
    // No talon: the cards left after the deal stay out of play.
    None,
    // The whole deck is dealt out.
    DealtOut,
};

enum class RefillRule : std::uint8_t {
    // Every hand is filled up to six cards.
    UpToSix,
    // Only empty hands draw.
    EmptyHandsOnly,
};

enum class DiscardRule : std::uint8_t {
    Normal,
    // Every second discard goes back under the talon.
    EverySecondIntoTalon,
    // The last cover of each discarded bout becomes the trump card.
    LastCoverBecomesTrump,
    // The defender scores a point for every card he covered.
    DefenderScores,
};

// How a bout accepts further attacking cards in the throw-in sub-variants.
enum class ThrowInRule : std::uint8_t {
    // A card of a rank lying on the table.
    TableRank,
    // Any card is laid, and one that fits nothing makes the user take.
    AnyCard,
    // Once a cover lies, a new card must beat the last cover.
    BeatLastCover,
};

struct DurakVariant {
    GameId id = 0;
    // Bit v set: sub-variant v is offered.
    std::uint8_t subVariants = 0b1111;
    TrumpRule trump = TrumpRule::TalonBottom;
    BeatingRule beating = BeatingRule::Normal;
    TalonRule talon = TalonRule::Normal;
    RefillRule refill = RefillRule::UpToSix;
    DiscardRule discard = DiscardRule::Normal;
    ThrowInRule throwIn = ThrowInRule::TableRank;
    // Mechanics of their own.
    // The user plays blind; covers are laid first and tested afterwards.
    bool reverse = false;
    // The attacker may lead the top card of the talon.
    bool leadFromTalon = false;
    // Attacker and defender exchange hands after a bout.
    bool swapHands = false;
    // All dealt cards but the last of each hand are closed.
    bool closedCards = false;
    // A lead must have the rank of the leader's highest card.
    bool leadHighestRank = false;
    // A bout opens with three cards.
    bool openWithThree = false;
    // Before a bout the user may exchange cards with the talon.
    bool exchangeWithTalon = false;
    // A different game of shedding cards that only shares the menu and the piles.
    bool shedding = false;
    // The stash of reserve cards is dealt.
    bool stash = true;
    // The trump of the lowest rank may be exchanged for the trump card at the deal.
    bool changeTrumpAtDeal = true;
    // The deal limits the trumps in each hand.
    bool trumpLimit = true;
    // The table lies in the two plain rows: a click on its cards reaches the game (the hit test
    // finds them), and the covered table may stay for the user to take cards back.
    bool tableRowHits = true;
    bool tableRowsStay = true;

    constexpr bool Offers(int subVariant) const
    {
        return subVariant >= 0 && subVariant < 8 && ((subVariants >> subVariant) & 1) != 0;
    }
};

namespace detail {
constexpr std::array<DurakVariant, kDurakGames> MakeDurakVariants()
{
    std::array<DurakVariant, kDurakGames> rows{};
    for (int id = 0; id < kDurakGames; ++id)
        rows[static_cast<std::size_t>(id)].id = id;
    const auto at = [&rows](GameId id) -> DurakVariant& { return rows[static_cast<std::size_t>(id)]; };
    // 1 Japanese
    at(1).trump = TrumpRule::Diamonds;
    at(1).beating = BeatingRule::SpadesOnlyBySpades;
    // 2 Reverse
    at(2).reverse = true;
    at(2).throwIn = ThrowInRule::AnyCard;
    // 3 Armenian
    at(3).leadFromTalon = true;
    // 4 Beaten
    at(4).discard = DiscardRule::EverySecondIntoTalon;
    // 5 Circular
    at(5).swapHands = true;
    // 6 Magadan
    at(6).closedCards = true;
    // 7 Trump
    at(7).discard = DiscardRule::LastCoverBecomesTrump;
    // 8 Two-trump
    at(8).trump = TrumpRule::TwoSuits;
    // 9 Invisible
    at(9).talon = TalonRule::HiddenTrumpCard;
    // 10 Believe
    at(10).beating = BeatingRule::MayBluff;
    // 11 Albanian
    at(11).talon = TalonRule::SortedByRank;
    // 12 Royal
    at(12).beating = BeatingRule::LowestOnlyByAce;
    // 13 Tedious
    at(13).leadHighestRank = true;
    // 14 Big
    at(14).talon = TalonRule::TwoDecks;
    // 15 Three: throw-in only
    at(15).subVariants = 1 << kThrowIn;
    at(15).openWithThree = true;
    // 16 Point
    at(16).discard = DiscardRule::DefenderScores;
    // 17 Without trump
    at(17).trump = TrumpRule::None;
    // 18 With signs plays as plain Durak.
    // 19 Pokerfool
    at(19).exchangeWithTalon = true;
    // 20 Empty
    at(20).refill = RefillRule::EmptyHandsOnly;
    // 21 Chukcha
    at(21).talon = TalonRule::None;
    // 22 Piled
    at(22).talon = TalonRule::DealtOut;
    // 23 Road: throw-in and transfer only
    at(23).talon = TalonRule::DealtOut;
    at(23).subVariants = (1 << kThrowIn) | (1 << kTransfer);
    at(23).throwIn = ThrowInRule::BeatLastCover;
    // 24 Czech
    at(24).subVariants = 0xFF;
    at(24).trump = TrumpRule::SuitToFollow;
    at(24).shedding = true;
    at(24).stash = false;
    // The exchange of the lowest trump at the deal exists below Chukcha, the trump limit below Piled.
    for (int id = 21; id < kDurakGames; ++id)
        at(id).changeTrumpAtDeal = false;
    for (int id = 22; id < kDurakGames; ++id)
        at(id).trumpLimit = false;
    // Chukcha's, Piled's and Road's tables are not the plain two rows of the others.
    for (int id = 21; id < kDurakGames; ++id)
        at(id).tableRowHits = false;
    for (int id = 22; id < kDurakGames; ++id)
        at(id).tableRowsStay = false;
    return rows;
}
}  // namespace detail

// The rows, indexed by GameId.
inline constexpr std::array<DurakVariant, kDurakGames> kDurakVariants = detail::MakeDurakVariants();

constexpr bool IsDurakGame(GameId id)
{
    return id >= 0 && id < kDurakGames;
}

// The Durak games played in bouts of attack and defence (every one but the shedding game).
constexpr bool PlaysBouts(GameId id);

// The row of a Durak game; any id outside 0..24 gets the row of plain Durak.
constexpr const DurakVariant& VariantOf(GameId id)
{
    return kDurakVariants[static_cast<std::size_t>(IsDurakGame(id) ? id : 0)];
}

constexpr bool PlaysBouts(GameId id)
{
    return IsDurakGame(id) && !VariantOf(id).shedding;
}

// A computer opponent as the user set it up.
struct Opponent {
    // 0 child, 1 sucker, 2 enthusiast, 3 aggressor, 4 card sharper, 5 professional.
    int style = 5;
    // 0 low, 1 medium, 2 high, 3 super.
    int level = 2;
    // Cheating level of a card sharper: 0 none, 1 low, 2 high.
    int sharper = 0;
};

inline constexpr int kStyleChild = 0;
inline constexpr int kStyleSucker = 1;
inline constexpr int kStyleEnthusiast = 2;
inline constexpr int kStyleAggressor = 3;
inline constexpr int kStyleSharper = 4;
inline constexpr int kStyleProfessional = 5;

// The settings the Durak rules and computer players read, under their documented names.
struct DurakOptions {
    int DeckSize = 36;
    int ExtraPlayers = 0;
    bool ThrowUpMore6Cards = false;
    int LastCards = 0;
    bool FirstDiscardTransfer = false;
    bool Travel = false;
    bool Shustry = false;
    bool NaOtboi = false;
    bool ChastOtboi = false;
    int ChangeTrump = 0;
    bool TrumpChangeEnd = false;
    int Zanachka = 0;
    int Circular = 0;
    int DurakTrumpsCardsMax = 3;
    bool ReturnBeatCards = false;
    // Opponents 1 to 5; entry 0 is unused.
    std::array<Opponent, 6> opponents{};
};

// Everything a Durak rule needs to know about the game on the table: its row, the sub-variant and
// the settings in force.
struct DurakRules {
    DurakVariant variant;
    int subVariant = kPlain;
    DurakOptions options;

    constexpr bool ThrowInAllowed() const { return subVariant != kPlain; }
    constexpr bool TransferAllowed() const
    {
        return !variant.shedding && (subVariant == kTransfer || subVariant == kTransferAfterCovers);
    }
    // Players at the table, 2 to 6.
    constexpr int Players() const { return options.ExtraPlayers + 2; }
    // The lowest rank in the deck: the six for 36 cards, the two for 52, the ten for 20.
    constexpr int LowestRank() const { return (52 - options.DeckSize) / 4; }
};

// The options of a settings record. Values a damaged file may hold outside their range (the deck
// size, the number of players, the styles) are brought into range, since they are used as counts
// and indexes.
DurakOptions DurakOptionsFrom(const Settings& settings);

// The rules of game `id` (0..24) in sub-variant `subVariant` under these options.
DurakRules MakeDurakRules(GameId id, int subVariant, const DurakOptions& options);

}  // namespace karvolint::durak
