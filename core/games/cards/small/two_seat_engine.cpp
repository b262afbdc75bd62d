/*
 * Implements what the two-seat engines share: the match score, a census of the cards, and how a
 * deal ends. dealOver_ is set the first time Judge reports the deal over, and from then on
 * EndIfOver returns early. That way the match score moves once per deal, however often the end is
 * asked for. Flights are made only while the stage records. Moves are queued for the partner only
 * when a network is set.
 */
#include "core/games/cards/small/two_seat_engine.h"

#include <algorithm>
#include <cstdint>

#include "core/persist/statistics.h"

namespace karvolint::cards {

void CountMatchResult(GameState& state, int result)
{
    // Any result other than won or lost moves neither count.
    if (result == kResultWon)
        ++state.PlayerScore[kUser];
    else if (result == kResultLost)
        ++state.PlayerScore[kOtherSeat];
}

std::string CheckCardCensus(const GameState& state, std::initializer_list<CensusPile> piles, int dealt,
                            std::initializer_list<int> free)
{
    // One bit per card code, so every code must be below 64. A second card with a code already
    // seen is reported as doubled.
    std::uint64_t seen = 0;
    int cards = 0;
    // Marks the piles that may hold cards: those of the census and the free ones.
    std::bitset<kPiles> counted;
    for (const CensusPile& census : piles)
        counted.set(static_cast<std::size_t>(census.pile));
    for (const int pile : free)
        counted.set(static_cast<std::size_t>(pile));
    // Every pile, free ones included, must have a count from 0 to kSlots that equals its present
    // cards.
    for (int pile = 0; pile < kPiles; ++pile) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        if (count < 0 || count > kSlots || CountPresent(state.Piles[static_cast<std::size_t>(pile)]) != count)
            return "the count of pile " + std::to_string(pile) + " differs from its cards";
        if (!counted.test(static_cast<std::size_t>(pile)) && count != 0)
            return "pile " + std::to_string(pile) + " holds cards it never holds in this game";
    }
    // Only census piles add to `seen` and `cards`. Cards in free piles are not counted toward
    // `dealt`.
    for (const CensusPile& census : piles) {
        const int count = state.PileCount[static_cast<std::size_t>(census.pile)];
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!SlotPresent(state, census.pile, slot))
                continue;
            const std::uint64_t bit = std::uint64_t{1} << SlotCardCode(state, census.pile, slot);
            // In a packed pile, a card at or beyond the count means a hole lies below it. For
            // example, a count of 2 with cards at slots 0 and 3.
            if ((census.packed && slot >= count) || (seen & bit) != 0)
                return "pile " + std::to_string(census.pile) + " slot " + std::to_string(slot) +
                       " is out of place or doubled";
            seen |= bit;
            ++cards;
        }
    }
    if (cards != dealt)
        return std::to_string(cards) + " cards where " + std::to_string(dealt) + " were dealt";
    return {};
}

EngineOutcome TwoSeatEngine::Outcome() const
{
    // While the deal runs, the outcome is the default one, not over.
    if (!dealOver_)
        return {};
    return {true, Judge().result};
}

bool TwoSeatEngine::TakeUpEnded()
{
    // Unlike EndIfOver, this moves no match score and tells the stage nothing.
    dealOver_ = Judge().over;
    return dealOver_;
}

bool TwoSeatEngine::EndIfOver(EndAsk ask)
{
    if (dealOver_)
        return true;
    const EngineOutcome judged = Judge();
    if (!judged.over)
        return false;
    dealOver_ = true;
    // The score moves before the deal-end test, so that test sees the updated match.
    CountMatchResult(State(), judged.result);
    // When no test is set, or the test returns false, the stage is told directly that the deal is
    // over.
    if (!deps_.dealEndTest || !deps_.dealEndTest(State(), deps_.stage, ask))
        deps_.stage.DealOver();
    return true;
}

void TwoSeatEngine::Caption(int status, int button)
{
    ShowCaption(State(), deps_.stage, status, button);
}

void TwoSeatEngine::Frame()
{
    deps_.stage.Frame(State());
}

void TwoSeatEngine::BeforeUserMove()
{
    if (deps_.beforeUserMove)
        deps_.beforeUserMove(State());
}

void TwoSeatEngine::Send(int kind, int value)
{
    if (deps_.network)
        outbox_.push_back({value, kind});
}

void TwoSeatEngine::FlyFrom(int pile, int slot, FlightPoint from, FlightPoint to, int effect, bool faceUp)
{
    // When the stage is not recording, the card's image is not even looked up.
    if (!deps_.stage.Recording())
        return;
    const int image = faceUp ? SlotImageIndex(State(), pile, slot, deps_.settings.DeckStyle)
                             : BackImageInUse(deps_.settings);
    FlyCard(deps_.stage, deps_.settings, {image, pile, slot, from, to, effect});
}

}  // namespace karvolint::cards
