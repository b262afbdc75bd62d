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

// Gives each DrawKind the name the JSON uses; a value not listed gives "?".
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
        case DrawKind::FocusFrame:
            return "focusFrame";
    }
    return "?";
}

// Unchanged and any value not listed both give "unchanged".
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

// Keeps scene.ops in the order RedrawTable produced them, which is the painting order, and gives
// each op its pile and slot as well as its image and position.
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
    auto options = std::make_shared<DealOptions>();
    AddDealOptions(app, *options);
    app.callback([options] {
        // DealAndLayOut gives the dealt state, its layout and the settings that RedrawTable needs.
        // Only netRole is copied from the options into the flags; the other SceneFlags fields keep
        // their defaults.
        const DealtTable table = DealAndLayOut(*options);
        SceneFlags flags;
        flags.netRole = options->netRole;
        PrintJson(SceneToJson(RedrawTable(*table.state, table.layout, table.settings, flags)));
    });
});

}  // namespace karvolint::cli
