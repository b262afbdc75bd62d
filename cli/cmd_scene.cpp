// karvolint-cli scene --game G [--variant V] [--players N] --seed S --width W --height H
// [--client-width CW --client-height CH] [--set Name=Value ...] [--net-role R]: deals the game with
// the seed, lays it out for the window and prints the table's draw operations in painting order:
//   {"background", "textColour", "ops":[{"kind","image","x","y","faceUp","selected","pile","slot"}],
//    "texts":[{"role","x","y","value"}]}

#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/layout_window.h"
#include "cli/state_json.h"
#include "core/table/scene.h"

namespace karvolint::cli {

namespace {

struct SceneOptions {
    TableOptions table;
    std::int64_t seed = 0;
    std::vector<std::string> sets;
    int netRole = kNoNetRole;
};

const char* KindName(DrawKind kind)
{
    switch (kind) {
        case DrawKind::Card:
            return "card";
        case DrawKind::TurnedBack:
            return "turnedBack";
        case DrawKind::Overlay:
            return "overlay";
        case DrawKind::TrumpPicture:
            return "trumpPicture";
        case DrawKind::OrderedSuit:
            return "orderedSuit";
        case DrawKind::Arrow:
            return "arrow";
        case DrawKind::DebertsPicture:
            return "debertsPicture";
    }
    return "?";
}

const char* ColourName(TableTextColour colour)
{
    switch (colour) {
        case TableTextColour::Dark:
            return "dark";
        case TableTextColour::ButtonFace:
            return "buttonFace";
        case TableTextColour::Unchanged:
            break;
    }
    return "unchanged";
}

nlohmann::json SceneToJson(const Scene& scene)
{
    nlohmann::json ops = nlohmann::json::array();
    for (const DrawOp& op : scene.ops) {
        ops.push_back({{"kind", KindName(op.kind)},
                       {"image", op.image},
                       {"x", op.x},
                       {"y", op.y},
                       {"faceUp", op.faceUp},
                       {"selected", op.selected},
                       {"pile", op.pile},
                       {"slot", op.slot}});
    }
    nlohmann::json texts = nlohmann::json::array();
    for (const SceneText& text : scene.texts)
        texts.push_back({{"role", "talonCount"}, {"x", text.x}, {"y", text.y}, {"value", text.value}});
    return {{"background", scene.background},
            {"textColour", ColourName(scene.textColour)},
            {"ops", ops},
            {"texts", texts}};
}

}  // namespace

static const Registrar reg("scene", "Deal a game and print the table's draw operations", [](CLI::App& app) {
    auto options = std::make_shared<SceneOptions>();
    AddTableOptions(app, options->table);
    app.add_option("--seed", options->seed, "Seed of the shuffle, as the program uses the time in seconds")
        ->required();
    app.add_option("--set", options->sets, "A setting by name, Name=Value; may be repeated");
    app.add_option("--net-role", options->netRole, "-1 no network game, 1 serving side, 0 connecting side")
        ->check(CLI::Range(kNoNetRole, kNetLeader));
    app.callback([options] {
        const DealtTable table =
            DealAndLayOut(options->table, options->seed, options->sets, options->netRole);
        SceneFlags flags;
        flags.netRole = options->netRole;
        PrintJson(SceneToJson(RedrawTable(*table.state, table.layout, table.settings, flags)));
    });
});

}  // namespace karvolint::cli
