// karvolint-cli shuffle --seed S [--passes N] [--block B] [--repeat K]: the deck after K shuffles of
// a fresh deck, each seeded with S, as 52 card codes of slots 0..51.

#include <cstdint>
#include <memory>
#include <string>

#include "cli/command.h"
#include "core/persist/settings.h"
#include "core/table/cards.h"

namespace karvolint::cli {

namespace {

// Each shuffle takes up to a few milliseconds; this keeps a run within seconds.
constexpr int kMaxRepeat = 1000;

struct ShuffleOptions {
    std::int64_t seed = 0;
    int passes = SettingAt(SettingId::ShufflePasses).defaultValue;
    int block = SettingAt(SettingId::ShuffleBlock).defaultValue;
    int repeat = 1;
};

}  // namespace

static const Registrar reg("shuffle", "Shuffle a fresh deck and print its card codes", [](CLI::App& app) {
    auto options = std::make_shared<ShuffleOptions>();
    const int maxPasses = SettingAt(SettingId::ShufflePasses).max;
    app.add_option("--seed", options->seed, "Seed of every shuffle, as the program uses the time in seconds")
        ->required();
    app.add_option("--passes", options->passes, "Shuffle passes, 1.." + std::to_string(maxPasses))
        ->check(CLI::Range(1, maxPasses));
    app.add_option("--block", options->block, "Cards moved per step minus one, 0..3")
        ->check(CLI::Range(0, kMaxShuffleBlock));
    app.add_option("--repeat", options->repeat, "Shuffles of the same deck, 1.." + std::to_string(kMaxRepeat))
        ->check(CLI::Range(1, kMaxRepeat));
    app.callback([options] {
        Deck deck;
        Rng rng;
        for (int i = 0; i < options->repeat; ++i)
            ShuffleDeck(deck, rng, options->seed, options->block, options->passes);
        nlohmann::json codes = nlohmann::json::array();
        for (const CardSlot& slot : deck.slots)
            codes.push_back(CardCode(slot));
        PrintJson({{"deck", codes}});
    });
});

}  // namespace karvolint::cli
