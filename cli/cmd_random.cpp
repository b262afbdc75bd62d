// karvolint-cli random --seed S --count N: the generator's first N values after seeding with S.

#include <cstdint>
#include <memory>

#include "cli/command.h"
#include "core/table/rng.h"

namespace karvolint::cli {

namespace {

// Caps --count so the printed array holds at most a million values.
constexpr int kMaxCount = 1000000;

struct RandomOptions {
    std::int64_t seed = 0;
    int count = 0;
};

}  // namespace

static const Registrar reg(
    "random", "Print the random generator's first values after seeding", [](CLI::App& app) {
        auto options = std::make_shared<RandomOptions>();
        app.add_option("--seed", options->seed, "Seed, as the program uses the time in seconds")->required();
        app.add_option("--count", options->count, "Number of values, 0.." + std::to_string(kMaxCount))
            ->required()
            ->check(CLI::Range(0, kMaxCount));
        app.callback([options] {
            // The generator is seeded once and the values are consecutive Next() results. A run
            // with count 3 prints the same three values that begin a run with count 10.
            Rng rng(options->seed);
            nlohmann::json values = nlohmann::json::array();
            for (int i = 0; i < options->count; ++i)
                values.push_back(rng.Next());
            PrintJson({{"values", values}});
        });
    });

}  // namespace karvolint::cli
