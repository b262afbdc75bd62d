// The Durak rules and computer players on the positions they meet most: a card tested against an
// attack, one lead or cover decision, a defence against six cards, a refill of six hands.

#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "core/games/durak/computer.h"
#include "core/games/durak/rules.h"
#include "core/table/card_names.h"

namespace karvolint::durak {
namespace {

// Writes the named cards into the pile from slot 0 upward, then sets the pile's count to the
// number of names. Slots past that count keep their old cards, so the count alone marks where the
// pile ends.
void Fill(GameState& state, int pile, std::string_view names)
{
    const auto cards = CardsFromNames(names);
    for (std::size_t i = 0; i < cards.size(); ++i)
        PileSlot(state, pile, static_cast<int>(i)) = cards[i];
    PileCountOf(state, pile) = static_cast<int>(cards.size());
}

// Seat 0 attacks and seat 1 defends, and hearts are trump for every seat. Seat 0 holds six
// diamonds, seat 1 holds eight mixed cards, and twelve cards wait in the talon.
std::unique_ptr<GameState> TwoPlayers()
{
    auto state = std::make_unique<GameState>();
    state->PlayerTrump.fill(kSuitHearts);
    state->TurnPlayer = 0;
    state->Defender = 1;
    state->FirstBoutDone = 1;
    Fill(*state, HandPile(0), "6D 9D 10D JD QD KD");
    Fill(*state, HandPile(1), "AH 9H KS QS 10C 8C 8S 7D");
    Fill(*state, Talon, "6H 6C 6S 7C 7S 8D 9C 9S 10S JC JS QC");
    return state;
}

void BM_Beats(benchmark::State& bench)
{
    const DurakRules rules = MakeDurakRules(12, kThrowIn, {});
    const CardSlot attacks[4] = {CardFromName("6S"), CardFromName("9C"), CardFromName("QH"),
                                 CardFromName("7D")};
    const CardSlot covers[4] = {CardFromName("AS"), CardFromName("6H"), CardFromName("KH"),
                                CardFromName("8D")};
    int i = 0;
    // The attack index changes every iteration and the cover index every fourth, so each 16
    // iterations test all 16 pairs. For example, i = 5 tests attacks[1] (9C) against covers[1]
    // (6H).
    for (auto _ : bench) {
        benchmark::DoNotOptimize(Beats(rules, attacks[i & 3], covers[(i >> 2) & 3], kSuitHearts));
        ++i;
    }
}
BENCHMARK(BM_Beats);

void BM_CoverCard(benchmark::State& bench)
{
    auto state = TwoPlayers();
    // Seat 1 must cover a single 7S in the attack row, with spades, hearts and clubs in hand.
    Fill(*state, AttackRow, "7S");
    const DurakRules rules = MakeDurakRules(0, kThrowIn, {});
    Rng rng(1);
    for (auto _ : bench)
        benchmark::DoNotOptimize(CoverCard(*state, rules, 1, 0, rng, {}));
}
BENCHMARK(BM_CoverCard);

void BM_LeadCard(benchmark::State& bench)
{
    auto state = TwoPlayers();
    DurakOptions options;
    // The style is set on entry 1 of the opponents, which is the seat that LeadCard is asked about
    // below.
    options.opponents[1].style = kStyleEnthusiast;
    const DurakRules rules = MakeDurakRules(0, kThrowIn, options);
    Rng rng(1);
    for (auto _ : bench)
        benchmark::DoNotOptimize(LeadCard(*state, rules, 1, rng, {}));
}
BENCHMARK(BM_LeadCard);

void BM_DefendAllSixCards(benchmark::State& bench)
{
    auto state = TwoPlayers();
    // Seat 1 faces six low attack cards with nine cards, six of them hearts, so every attack card
    // has a possible cover.
    Fill(*state, HandPile(1), "AH KH QH JH 10H 9H 8S 8C 7D");
    Fill(*state, AttackRow, "7S 7C 6D 6S 6C 7H");
    Fill(*state, HandPile(0), "8D 9D 10D JD QD KD AD");
    Fill(*state, Talon, "6H 9C");
    const DurakRules rules = MakeDurakRules(0, kThrowIn, {});
    Rng rng(1);
    for (auto _ : bench) {
        const DefendPlan plan = DefendAll(*state, rules, 1, rng, {});
        benchmark::DoNotOptimize(plan.result);
    }
}
BENCHMARK(BM_DefendAllSixCards);

void BM_RefillSixPlayers(benchmark::State& bench)
{
    auto start = std::make_unique<GameState>();
    start->PlayerTrump.fill(kSuitHearts);
    // Four extra players make six seats, each given two spades. The 24-card talon can refill each
    // hand to six.
    start->ExtraPlayers = 4;
    for (int p = 0; p < kPlayers; ++p)
        Fill(*start, HandPile(p), "6S 7S");
    Fill(*start, Talon, "6H 6C 7C 8C 9C 10C JC QC KC AC 6D 7D 8D 9D 10D JD QD KD AD 8S 9S 10S JS QS");
    DurakOptions options;
    options.ExtraPlayers = 4;
    options.DeckSize = 52;
    const DurakRules rules = MakeDurakRules(0, kThrowIn, options);
    auto state = std::make_unique<GameState>(*start);
    // Only the hands and the talon change; putting them back costs a few copies of 156 bytes,
    // which the figure includes.
    for (auto _ : bench) {
        // Refill moves cards from the talon into the hands. Without this restore, the talon would
        // be empty after the first iteration, and every later iteration would time a refill with
        // nothing to draw.
        for (int pile : {0, 1, 2, 3, 4, 5, Talon}) {
            state->Piles[static_cast<std::size_t>(pile)] = start->Piles[static_cast<std::size_t>(pile)];
            state->PileCount[static_cast<std::size_t>(pile)] =
                start->PileCount[static_cast<std::size_t>(pile)];
        }
        benchmark::DoNotOptimize(Refill(rules, *state, 2));
    }
}
BENCHMARK(BM_RefillSixPlayers);

}  // namespace
}  // namespace karvolint::durak
