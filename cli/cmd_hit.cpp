// karvolint-cli hit --game G [--variant V] [--players N] --seed S --width W --height H
// [--client-width CW --client-height CH] [--set Name=Value ...] [--net-role R] --x X --y Y: deals the
// game with the seed, lays it out for the window and prints the card under the pointer at (X, Y):
//   {"pile":p, "slot":s}
// The user's hand cards are pile 0 and their slot; a click on a talon that the game lets the user
// click is that talon's pile and slot 1000; nothing under the pointer is {"pile":-1, "slot":-1}.

#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/layout_window.h"
#include "cli/state_json.h"
#include "core/games/durak/pile_roles.h"
#include "core/table/pointer.h"

namespace karvolint::cli {

namespace {

struct HitOptions {
    DealOptions deal;
    int x = 0;
    int y = 0;
};

// The pile and slot of what the hit test found.
nlohmann::json HitToJson(const GameState& state, int hit)
{
    constexpr int kUserHand = 0;
    int pile = kNoSlot;
    int slot = kNoSlot;
    if (hit == kTalonClick) {
        pile = state.SelectedPile >= 0 ? state.SelectedPile : durak::Talon;
        slot = kTalonClick;
    } else if (state.KeySlot >= 0) {
        pile = kUserHand;
        slot = state.KeySlot;
    } else if (state.SelectedPile >= 0) {
        pile = state.SelectedPile;
        slot = state.SelectedSlot;
    }
    return {{"pile", pile}, {"slot", slot}};
}

}  // namespace

static const Registrar reg("hit", "Deal a game and print the card under the pointer", [](CLI::App& app) {
    auto options = std::make_shared<HitOptions>();
    AddDealOptions(app, options->deal);
    app.add_option("--x", options->x, "Pointer x in the window's client area")->required();
    app.add_option("--y", options->y, "Pointer y in the window's client area")->required();
    app.callback([options] {
        DealtTable table = DealAndLayOut(options->deal);
        PointerState pointer;
        const PointerFacts facts = PointerFactsFor(table.settings, options->deal.netRole);
        const int hit = HitTest(*table.state, pointer, table.layout, facts, options->x, options->y);
        PrintJson(HitToJson(*table.state, hit));
    });
});

}  // namespace karvolint::cli
