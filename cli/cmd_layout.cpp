// karvolint-cli layout --game G [--variant V] [--players N] --width W --height H
// [--client-width CW --client-height CH]: where every card of the game lies in a window of that
// outer size, as JSON:
//   {"handSpread":[[start,step] x 53], "rowStepA":[27], "rowStepB":[27], "computerRowY", "userRowY",
//    "attackRowY", "coverRowY", "attackRowX", "coverRowX", "ya", "yb",
//    "talonLabel":{"x","yAbove","yBelow"}, "piles":[{"pile","slots":[[x,y] x 52]}]}
// Only the piles the game lays out are listed. Without the client size it is the outer size less
// the window decoration of the program's main window.

#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/layout_window.h"
#include "core/table/layout.h"

namespace karvolint::cli {

namespace {

nlohmann::json LayoutToJson(const GameState& state, const TableLayout& layout)
{
    nlohmann::json spreads = nlohmann::json::array();
    for (const HandSpreadEntry& s : state.HandSpread)
        spreads.push_back({s.start, s.step});
    nlohmann::json piles = nlohmann::json::array();
    for (int pile = 0; pile < kPiles; ++pile) {
        if (!layout.laidOutPiles.test(static_cast<std::size_t>(pile)))
            continue;
        nlohmann::json slots = nlohmann::json::array();
        for (int slot = 0; slot < kSlots; ++slot) {
            slots.push_back({state.PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)],
                             state.PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)]});
        }
        piles.push_back({{"pile", pile}, {"slots", slots}});
    }
    return {{"handSpread", spreads},
            {"rowStepA", layout.rowStepA},
            {"rowStepB", layout.rowStepB},
            {"computerRowY", layout.computerRowY},
            {"userRowY", layout.userRowY},
            {"attackRowY", layout.attackRowY},
            {"coverRowY", layout.coverRowY},
            {"attackRowX", layout.attackRowX},
            {"coverRowX", layout.coverRowX},
            {"ya", layout.ya},
            {"yb", layout.yb},
            {"talonLabel",
             {{"x", layout.talonLabelX},
              {"yAbove", layout.talonLabelYAbove},
              {"yBelow", layout.talonLabelYBelow}}},
            {"piles", piles}};
}

}  // namespace

static const Registrar reg("layout", "Print where every card of a game lies in a window of a given size",
                           [](CLI::App& app) {
                               auto options = std::make_shared<TableOptions>();
                               AddTableOptions(app, *options);
                               app.callback([options] {
                                   auto state = std::make_unique<GameState>();
                                   const TableLayout layout = LayoutForOptions(*options, *state);
                                   PrintJson(LayoutToJson(*state, layout));
                               });
                           });

}  // namespace karvolint::cli
