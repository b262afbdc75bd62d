// karvolint-cli flight --from X,Y --to X,Y --speed S: the path of one flying card, as JSON:
//   {"steps":[[x,y],...], "pauses":N}
// Every one-pixel position in order, the start excluded, and the number of 1 ms rests taken at
// speed S (one-pixel steps between two rests; 0 rests after every step, as the table does).

#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "core/table/flight.h"

namespace karvolint::cli {

namespace {

// Far beyond any window, yet small enough that a path stays a few hundred thousand points.
inline constexpr int kMaxCoordinate = 100000;
inline constexpr int kMaxSpeed = 1000000;

int ParseCoordinate(std::string_view text, std::string_view option)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < -kMaxCoordinate ||
        value > kMaxCoordinate) {
        throw CliError(std::string(option) + " needs two whole numbers from -" +
                       std::to_string(kMaxCoordinate) + " to " + std::to_string(kMaxCoordinate) + " as X,Y");
    }
    return value;
}

FlightPoint ParsePoint(const std::string& text, std::string_view option)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        throw CliError(std::string(option) + " needs X,Y, not \"" + text + "\"");
    const std::string_view all(text);
    return {ParseCoordinate(all.substr(0, comma), option), ParseCoordinate(all.substr(comma + 1), option)};
}

}  // namespace

static const Registrar reg("flight", "Print the one-pixel path and the rests of one card flight",
                           [](CLI::App& app) {
                               auto from = std::make_shared<std::string>();
                               auto to = std::make_shared<std::string>();
                               auto speed = std::make_shared<int>(1);
                               app.add_option("--from", *from, "start X,Y")->required();
                               app.add_option("--to", *to, "target X,Y")->required();
                               app.add_option("--speed", *speed, "one-pixel steps between two 1 ms rests")
                                   ->required()
                                   ->check(CLI::Range(0, kMaxSpeed));
                               app.callback([from, to, speed] {
                                   const FlightPoint start = ParsePoint(*from, "--from");
                                   const FlightPoint target = ParsePoint(*to, "--to");
                                   const FlightPathResult path =
                                       FlightPath(start.x, start.y, target.x, target.y, *speed);
                                   nlohmann::json steps = nlohmann::json::array();
                                   for (const FlightPoint& p : path.steps)
                                       steps.push_back({p.x, p.y});
                                   PrintJson({{"steps", steps}, {"pauses", path.pauses}});
                               });
                           });

}  // namespace karvolint::cli
