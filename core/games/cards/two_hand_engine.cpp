/*
 * Checks that a position's cards add up, moves cards between the talon and the hands of a
 * GameState, and turns the end of a deal into cleared captions, a stage call and a finding.
 * CheckCardCensus walks every pile once and reports only the first inconsistency it meets as text,
 * empty when it finds none. DrawTalonTop records the card's flight on the stage before it changes
 * the piles, so the flight starts from a place that still holds the card. EndDealIfOver tells the
 * window or the stage that a deal is over, and ResultFinding builds what is reported for it.
 */
#include "core/games/cards/two_hand_engine.h"

#include <algorithm>
#include <cstdint>

#include "core/persist/statistics.h"
#include "core/sound/effects.h"
#include "core/table/captions.h"
#include "core/table/hand_flight.h"

namespace karvolint::cards {

namespace {

// A drawn deal shows this message.
constexpr int kDrawnMessage = 3;

// A linear search of the short list.
bool Among(std::initializer_list<int> piles, int pile)
{
    return std::find(piles.begin(), piles.end(), pile) != piles.end();
}

}  // namespace

std::string CheckCardCensus(const GameState& state, std::initializer_list<int> cardPiles,
                            std::initializer_list<int> copyPiles, int cards, std::string_view game)
{
    // The census keeps one bit per card code in a 64-bit word, so it relies on every card code
    // being below 64.
    std::uint64_t seen = 0;
    int counted = 0;
    for (int pile = 0; pile < kPiles; ++pile) {
        const int count = state.PileCount[static_cast<std::size_t>(pile)];
        const bool cardPile = Among(cardPiles, pile);
        // A pile in neither list must be empty, and this is tested before its contents are looked
        // at.
        if (!cardPile && !Among(copyPiles, pile) && count != 0)
            return "pile " + std::to_string(pile) + " holds cards in " + std::string(game);
        // For example, count 3 with slots 0, 1 and 3 present passes this test, but the loop below
        // stops at the hole in slot 2; together the two tests mean the cards are packed from slot
        // 0.
        if (count < 0 || count > kSlots || CountPresent(state.Piles[static_cast<std::size_t>(pile)]) != count)
            return "the count of pile " + std::to_string(pile) + " differs from its cards";
        for (int slot = 0; slot < count; ++slot) {
            if (!SlotPresent(state, pile, slot))
                return "pile " + std::to_string(pile) + " has a hole at slot " + std::to_string(slot);
            const std::uint64_t bit = std::uint64_t{1} << SlotCardCode(state, pile, slot);
            // Copy piles are checked for packing only, so their cards may repeat those of the card
            // piles.
            if (!cardPile)
                continue;
            if ((seen & bit) != 0)
                return "pile " + std::to_string(pile) + " slot " + std::to_string(slot) + " is doubled";
            seen |= bit;
            ++counted;
        }
    }
    // Only the card piles are counted, so copies never make up for a missing card.
    if (counted != cards)
        return std::to_string(counted) + " cards where " + std::to_string(cards) + " were dealt";
    return {};
}

void DrawTalonTop(const EngineDeps& deps, int hand, bool userRow)
{
    GameState& state = deps.state;
    // top is -1 when the talon is empty; slot is the first free place at the end of the hand.
    const int top = state.PileCount[kTalon] - 1;
    const int slot = state.PileCount[static_cast<std::size_t>(hand)];
    // An empty talon or a full hand leaves everything unchanged and records no flight.
    if (top < 0 || slot >= kSlots)
        return;
    if (deps.stage.Recording()) {
        const int image = userRow ? SlotImageIndex(state, kTalon, top, deps.settings.DeckStyle)
                                  : BackImageInUse(deps.settings);
        // The hand's spread is the one it takes with the new card.
        ++PileCountOf(state, hand);
        const FlightPoint to = HandPoint(state, deps.layout, hand, userRow, slot);
        --PileCountOf(state, hand);
        // The flight is recorded while the talon's top place still holds the card it starts from.
        FlyCard(deps.stage, deps.settings, {image, kTalon, top, PilePoint(state, kTalon, top), to, kNoSound});
    }
    // The card is copied to the hand before its talon place is cleared and both counts are
    // adjusted.
    PileSlot(state, hand, slot) = PileSlot(state, kTalon, top);
    PileSlot(state, kTalon, top) = CardSlot{};
    ++PileCountOf(state, hand);
    --PileCountOf(state, kTalon);
}

void TakeOutOfHand(GameState& state, int hand, int slot)
{
    const int count = state.PileCount[static_cast<std::size_t>(hand)];
    // A slot outside the hand's present cards is ignored.
    if (slot < 0 || slot >= count)
        return;
    for (int i = slot; i + 1 < count; ++i)
        PileSlot(state, hand, i) = PileSlot(state, hand, i + 1);
    PileSlot(state, hand, count - 1) = CardSlot{};
    --PileCountOf(state, hand);
}

bool EndDealIfOver(const EngineDeps& deps, bool over)
{
    if (!over)
        return false;
    ShowCaption(deps.state, deps.stage, kNoCaption, kNoCaption);
    // The stage is told the deal is over both when there is no end test and when the test answers
    // false.
    if (!deps.dealEndTest || !deps.dealEndTest(deps.state, deps.stage, EndAsk::AfterMove))
        deps.stage.DealOver();
    return true;
}

DealFinding ResultFinding(int result, const ResultEffects& effects)
{
    DealFinding finding;
    finding.over = true;
    finding.result = result;
    finding.phrase = kNoSound;
    // Only won and lost have their own cases; every other result is treated as a drawn deal.
    switch (result) {
        case kResultWon:
            finding.effect = effects.won;
            break;
        case kResultLost:
            finding.effect = effects.lost;
            break;
        // For won and lost the message keeps DealFinding's default value.
        default:
            finding.message = kDrawnMessage;
            finding.effect = effects.drawn;
            break;
    }
    return finding;
}

}  // namespace karvolint::cards
